/*
 * Answers questions about a player by reading through to a shared record, and writes score,
 * display name, dice queue and bonus rolls back into it. Cell points take another path: they come
 * from the game state built in the constructor and go up from raw points, through the value with
 * or without the bonus, to list sums and the left column's score. The derived class holds a second
 * pointer to the same record under its fuller type, so changes made through either class show in
 * both.
 */
#include "game/model/GamePlayerBaseDtoClient.h"

#include "core/common/LogManager.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/GameLayout.h"
#include "game/rules/IRulesService.h"

#include <algorithm>

namespace ruvo {

GamePlayerBaseDtoClient::GamePlayerBaseDtoClient(
    std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> gameLayout)
    : _gamePlayerBaseDto(std::move(gamePlayerBaseDto))
    , _gameLayout(std::move(gameLayout))
{
    // The parameters have been moved from by now, so the body must read the members. Without a
    // record both the state and LastRoll stay unset.
    if (_gamePlayerBaseDto) {
        _gameState = GameStateBase::MakeGameState(_gamePlayerBaseDto, _gameLayout);
        // Converted once, here; no method of this class converts it again if the record's LastRoll
        // is replaced later.
        LastRoll = GameTurnDtoSubmittedDazu::FromGameTurnDto(_gamePlayerBaseDto->LastRoll.get(), _gameLayout);
    }
}

std::int32_t GamePlayerBaseDtoClient::UserId() const
{
    return _gamePlayerBaseDto ? _gamePlayerBaseDto->UserId : 0;
}

std::string GamePlayerBaseDtoClient::DisplayName() const
{
    return _gamePlayerBaseDto ? _gamePlayerBaseDto->DisplayName.value_or(std::string()) : std::string();
}

void GamePlayerBaseDtoClient::SetDisplayName(const std::string& displayName)
{
    // The name goes into the shared record, so other holders of the record see it; without a
    // record it is dropped.
    if (_gamePlayerBaseDto) {
        _gamePlayerBaseDto->DisplayName = displayName;
    }
}

std::int32_t GamePlayerBaseDtoClient::Score() const
{
    return _gamePlayerBaseDto ? _gamePlayerBaseDto->Score : 0;
}

void GamePlayerBaseDtoClient::SetScore(std::int32_t score)
{
    if (_gamePlayerBaseDto) {
        _gamePlayerBaseDto->Score = score;
    }
}

std::shared_ptr<DoOverStatusModel> GamePlayerBaseDtoClient::DoOverStatus() const
{
    return _gamePlayerBaseDto ? _gamePlayerBaseDto->DoOverStatus : nullptr;
}

std::int32_t GamePlayerBaseDtoClient::Level() const
{
    return _gamePlayerBaseDto ? _gamePlayerBaseDto->StarLevel : 0;
}

std::optional<std::string> GamePlayerBaseDtoClient::PictureUrlSmall() const
{
    // None can mean no record, no picture entry, or an entry without this size; callers can't tell
    // these apart.
    return _gamePlayerBaseDto && _gamePlayerBaseDto->UserPicture ? _gamePlayerBaseDto->UserPicture->Small
                                                                 : std::nullopt;
}

std::optional<std::string> GamePlayerBaseDtoClient::PictureUrlMedium() const
{
    return _gamePlayerBaseDto && _gamePlayerBaseDto->UserPicture ? _gamePlayerBaseDto->UserPicture->Medium
                                                                 : std::nullopt;
}

std::optional<std::string> GamePlayerBaseDtoClient::PictureUrlLarge() const
{
    return _gamePlayerBaseDto && _gamePlayerBaseDto->UserPicture ? _gamePlayerBaseDto->UserPicture->Large
                                                                 : std::nullopt;
}

std::shared_ptr<ruvo::EquippedVanityItems> GamePlayerBaseDtoClient::EquippedVanityItems() const
{
    return _gamePlayerBaseDto ? _gamePlayerBaseDto->EquippedVanityItems : nullptr;
}

// Inside the class the method's name hides the type of the same name, so the type has to be
// written with ruvo:: in front.
std::shared_ptr<ruvo::DefaultReusableGameModesGameState>
GamePlayerBaseDtoClient::DefaultReusableGameModesGameState() const
{
    // The cast also gives null when there is no state at all, so callers need just one check.
    return std::dynamic_pointer_cast<ruvo::DefaultReusableGameModesGameState>(_gameState);
}

int GamePlayerBaseDtoClient::GetRawPointsByCellId(int cellId) const
{
    if (auto state = DefaultReusableGameModesGameState()) {
        return state->GetRawPointsByCellId(cellId);
    }
    LogManager::Instance().GetLogger()->Info("Not supported game state");
    return -1;
}

bool GamePlayerBaseDtoClient::HasQuintaraBonusInCell(
    int cellId, const GameLayout* /*layout*/, const IRulesService* /*rulesService*/) const
{
    if (auto state = DefaultReusableGameModesGameState()) {
        return state->HasQuintaraBonusInCell(cellId);
    }
    LogManager::Instance().GetLogger()->Info("Not supported game state");
    return false;
}

bool GamePlayerBaseDtoClient::HasScoreInCell(int cellId, const GameLayout* /*layout*/) const
{
    // A cell scored with 0 counts as filled; only a negative value such as -1 means no score.
    // GetPointsByCellId can't serve for this test because it returns 0 in both cases.
    return GetRawPointsByCellId(cellId) >= 0;
}

std::int64_t GamePlayerBaseDtoClient::GetPointsByCellId(
    int cellId, const GameLayout* layout, const IRulesService* rulesService, bool includeQuintaraBonus) const
{
    // Raises the -1 of an open cell to 0, so that open cells don't lower a sum.
    std::int64_t points = std::max(GetRawPointsByCellId(cellId), 0);
    // The test is on the player's own layout, not the argument, which is only handed on. Without
    // layout or rules the bonus stays in, even when the caller asked to leave it out.
    if (!_gameLayout || !rulesService || includeQuintaraBonus) {
        return points;
    }
    // For example, with a bonus value of 100, a cell of 130 raw points that holds the bonus gives
    // 30 here and 130 when the bonus is included.
    if (HasQuintaraBonusInCell(cellId, layout, rulesService)) {
        return points - rulesService->FiveOfAKindBonusValue();
    }
    return points;
}

std::int64_t GamePlayerBaseDtoClient::GetPointsSumByCellIds(
    const std::vector<int>* cellIds, const IRulesService* rulesService, bool includeQuintaraBonus) const
{
    std::int64_t sum = 0;
    // A null list sums to 0. An id listed twice is counted twice.
    if (cellIds) {
        for (int cellId : *cellIds) {
            sum += GetPointsByCellId(cellId, _gameLayout.get(), rulesService, includeQuintaraBonus);
        }
    }
    return sum;
}

std::int64_t GamePlayerBaseDtoClient::LeftColumnScore(
    const IRulesService* rulesService, bool includeQuintaraBonus) const
{
    // The cast gives null both for a missing layout and for one of another kind, and either scores
    // 0.
    const auto* columns = dynamic_cast<const TwoColumnGameLayout*>(_gameLayout.get());
    if (!columns) {
        return 0;
    }
    // Kept in a local so that the pointer passed to the sum stays valid during the call.
    auto ids = columns->LeftColumnCellIds();
    return ids ? GetPointsSumByCellIds(&*ids, rulesService, includeQuintaraBonus) : 0;
}

// The base gets a copy of the pointer and only the member takes it by move. The base is
// initialized first, so moving there would leave _gamePlayerDto null.
GamePlayerDtoClient::GamePlayerDtoClient(
    std::shared_ptr<GamePlayerDto> gamePlayerDto, std::shared_ptr<const GameLayout> gameLayout)
    : GamePlayerBaseDtoClient(gamePlayerDto, std::move(gameLayout))
    , _gamePlayerDto(std::move(gamePlayerDto))
{ }

std::optional<std::vector<std::int32_t>> GamePlayerDtoClient::RolledDazu() const
{
    return _gamePlayerDto ? _gamePlayerDto->RolledDazu : std::nullopt;
}

void GamePlayerDtoClient::SetRolledDazu(const std::vector<std::int32_t>& values)
{
    if (_gamePlayerDto) {
        // Replaces the whole queue; nothing is appended.
        _gamePlayerDto->RolledDazu = values;
    }
}

std::int32_t GamePlayerDtoClient::GameBonusRollCount() const
{
    // Reads the record instead of the base's own counter, so without a record a count that was set
    // is lost and 0 comes back.
    return _gamePlayerDto ? _gamePlayerDto->FreeBonusRollCount : 0;
}

void GamePlayerDtoClient::SetGameBonusRollCount(std::int32_t count)
{
    if (_gamePlayerDto) {
        _gamePlayerDto->FreeBonusRollCount = count;
    }
}

std::shared_ptr<StarsColumnNudgeStatusDto> GamePlayerDtoClient::GetColumnNudgeStatusForColumn(int columnIndex) const
{
    // The order matters: each part is reached through the one tested before it.
    if (!_gamePlayerDto || !_gamePlayerDto->StarsStatus || !_gamePlayerDto->StarsStatus->ColumnNudgeStatus) {
        return nullptr;
    }
    const auto& statuses = *_gamePlayerDto->StarsStatus->ColumnNudgeStatus;
    auto found = statuses.find(columnIndex);
    // The index is looked up as a key, not a position, so gaps are fine. A found entry may itself
    // hold null, which is why the callers below test the result again.
    return found == statuses.end() ? nullptr : found->second;
}

int GamePlayerDtoClient::FreeNudgeCountOfColumn(int columnIndex) const
{
    auto status = GetColumnNudgeStatusForColumn(columnIndex);
    return status ? status->FreeNudgesCount : 0;
}

bool GamePlayerDtoClient::NudgeAvailableForColumn(int columnIndex) const
{
    auto status = GetColumnNudgeStatusForColumn(columnIndex);
    return status && status->NudgeAvailable;
}

std::string GamePlayerDtoClient::NudgeCostCommodityKeyForColumn(int columnIndex) const
{
    auto status = GetColumnNudgeStatusForColumn(columnIndex);
    // A column without a status and a status without a key both give the empty text.
    return status ? status->CostCommodityKey.value_or(std::string()) : std::string();
}

int GamePlayerDtoClient::NudgeCostQuantityForColumn(int columnIndex) const
{
    auto status = GetColumnNudgeStatusForColumn(columnIndex);
    return status ? status->CostQuantity : 0;
}

bool GamePlayerDtoClient::SolitaireDrawAvailable() const
{
    return _gamePlayerDto && _gamePlayerDto->SolitaireDrawStatus && _gamePlayerDto->SolitaireDrawStatus->DrawAvailable;
}

std::string GamePlayerDtoClient::SolitaireDrawCostCommodityKey() const
{
    return _gamePlayerDto && _gamePlayerDto->SolitaireDrawStatus
        ? _gamePlayerDto->SolitaireDrawStatus->CostCommodityKey.value_or(std::string())
        : std::string();
}

int GamePlayerDtoClient::SolitaireDrawCostQuantity() const
{
    return _gamePlayerDto && _gamePlayerDto->SolitaireDrawStatus ? _gamePlayerDto->SolitaireDrawStatus->CostQuantity
                                                                 : 0;
}

int GamePlayerDtoClient::SolitaireFreeDrawsCount() const
{
    return _gamePlayerDto && _gamePlayerDto->SolitaireDrawStatus ? _gamePlayerDto->SolitaireDrawStatus->FreeDrawsCount
                                                                 : 0;
}

int GamePlayerDtoClient::StarsTurnsRemaining() const
{
    return _gamePlayerDto && _gamePlayerDto->StarsStatus ? _gamePlayerDto->StarsStatus->TurnsRemaining : 0;
}

int GamePlayerDtoClient::StarsCompletedCombos() const
{
    return _gamePlayerDto && _gamePlayerDto->StarsStatus ? _gamePlayerDto->StarsStatus->CompletedCombos : 0;
}

namespace ClientGameStateDtoExtensions {
const GameCellStateDto* GetGameCellStateDtoByCellId(const ClientGameStateDto* state, int cellId)
{
    if (!state || !state->Gameboard) {
        return nullptr;
    }
    auto found = std::find_if(state->Gameboard->begin(), state->Gameboard->end(),
        [cellId](const GameCellStateDto& cell) { return cell.GameCellId == cellId; });
    // Points into the state's own list, so it is valid only while that list lives and isn't
    // resized.
    return found == state->Gameboard->end() ? nullptr : &*found;
}
} // namespace ClientGameStateDtoExtensions

} // namespace ruvo
