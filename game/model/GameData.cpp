/*
 * Turns the records behind a game into the answers that the rest of the game asks for: objective
 * kind, outcome, device player and opponent, bonus eligibility and loading scene. The base class
 * computes these from virtual getters such as Player1, GameType and GameOutcome, so a subclass
 * supplies the raw values and inherits the reasoning. The objective tests all go through one
 * look-up of the type id. DefaultGameData is the two-player form, wrapping each player record and
 * taking the default layout.
 */
#include "game/model/GameData.h"

#include "core/common/LogManager.h"
#include "core/wire/WireEnum.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "game/rules/IRulesService.h"
#include "services/network/LoggedInUser.h"

#include <array>
#include <sstream>
#include <string_view>

namespace ruvo {

namespace GameDtoV2Extension {
namespace {

// An empty id counts as no objective, just like a missing one. The pointer leads into the record
// itself, so it is good only while the record lives and its objective is unchanged.
const std::string* ObjectiveTypeId(const GameDtoV2* game)
{
    if (!game || !game->Objective || !game->Objective->GameObjectiveTypeId
        || game->Objective->GameObjectiveTypeId->empty()) {
        return nullptr;
    }
    return &*game->Objective->GameObjectiveTypeId;
}

bool TypeIdIsOneOf(const GameDtoV2* game, std::initializer_list<std::string_view> ids)
{
    const auto* id = ObjectiveTypeId(game);
    if (!id) {
        return false;
    }
    for (auto candidate : ids) {
        if (*id == candidate) {
            return true;
        }
    }
    return false;
}

} // namespace

// True for every non-empty id, including one that none of the narrower tests below recognises.
bool IsObjectiveGame(const GameDtoV2* game)
{
    return ObjectiveTypeId(game) != nullptr;
}
bool IsSolitaireScoreObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"SolitaireScore"});
}
bool IsSolitaireStacksObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"SolitaireStacks"});
}
bool IsSolitaireCategoryObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"SolitaireCategory"});
}
bool IsStarsScoreObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"StarsScore"});
}
bool IsStarsCombosObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"StarsCombos"});
}
bool IsStarsCategoryObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"StarsCategory"});
}
bool IsBingoScoreObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"BingoScore"});
}
// Score objectives cut across the boards, so this overlaps the board tests: "BingoScore" satisfies
// both this and IsBingoObjectiveGame.
bool IsScoreObjectiveGame(const GameDtoV2* game)
{
    return IsSolitaireScoreObjectiveGame(game) || IsStarsScoreObjectiveGame(game) || IsBingoScoreObjectiveGame(game);
}
bool IsBingoObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(
        game, {"BingoScore", "BingoLines", "BingoLinesHorizontal", "BingoLinesVertical", "BingoLinesDiagonal"});
}
bool IsStarsObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"StarsCategory", "StarsCombos", "StarsScore"});
}
bool IsSolitaireObjectiveGame(const GameDtoV2* game)
{
    return TypeIdIsOneOf(game, {"SolitaireCategory", "SolitaireScore", "SolitaireStacks"});
}
bool IsCategoryObjectiveGame(const GameDtoV2* game)
{
    return IsStarsCategoryObjectiveGame(game) || IsSolitaireCategoryObjectiveGame(game);
}
// Looks at the status alone, so a game without an objective can be pending, while a NotStarted one
// is not.
bool HasPendingGame(const GameDtoV2* game)
{
    return game && game->Status == PvEGameStatus::Playing;
}

} // namespace GameDtoV2Extension

// Unknown stands for a game without a result yet, and IsGameOver reads it that way. Mapping
// NotStarted or Playing to anything else would make a running game look finished.
GameOutcome GameData::PvEGameStatusToGameOutcome(PvEGameStatus status)
{
    switch (status) {
    case PvEGameStatus::Won:
        return GameOutcome::Won;
    case PvEGameStatus::Tied:
        return GameOutcome::Tied;
    case PvEGameStatus::Lost:
        return GameOutcome::Lost;
    case PvEGameStatus::NotStarted:
    case PvEGameStatus::Playing:
        break;
    }
    return GameOutcome::Unknown;
}

// Says only how far the game has come, so the winner must be read from the outcome: a Lost game
// has GameStatus::Won here but GameOutcome::Lost above.
GameStatus GameData::PvEGameStatusToGameStatus(PvEGameStatus status)
{
    switch (status) {
    case PvEGameStatus::NotStarted:
        return GameStatus::Requested;
    case PvEGameStatus::Playing:
        return GameStatus::Playing;
    case PvEGameStatus::Tied:
        return GameStatus::Tied;
    // Won means the game ended with a winner, whoever won.
    case PvEGameStatus::Won:
    case PvEGameStatus::Lost:
        return GameStatus::Won;
    }
    // The status is checked on the wire, so no other value is ever read.
    return GameStatus::Playing;
}

// The logged-in id is read once, so both players are compared with the same user. If both carry
// that id, the first player is returned.
std::shared_ptr<ClientPlayerData> GameData::DevicePlayer() const
{
    auto deviceUserId = ILoggedInUser::Current();
    auto player1 = Player1();
    if (player1 && deviceUserId && player1->UserId() == *deviceUserId) {
        return player1;
    }
    auto player2 = Player2();
    if (player2 && deviceUserId && player2->UserId() == *deviceUserId) {
        return player2;
    }
    LogManager::Instance().GetLogger()->Debug("[GameData]: Neither player data Id matches device player id");
    return nullptr;
}

// Takes the first player who is not the logged-in user. With user 7 and players 7 and 9, the first
// is passed over and 9 is returned; with nobody logged in, or a user who is neither player, the
// first one present is returned. The warning is also reached when the player who would qualify is
// missing.
std::shared_ptr<ClientPlayerData> GameData::OpponentPlayer() const
{
    auto deviceUserId = ILoggedInUser::Current();
    auto player1 = Player1();
    if (player1 && (!deviceUserId || player1->UserId() != *deviceUserId)) {
        return player1;
    }
    auto player2 = Player2();
    if (player2 && (!deviceUserId || player2->UserId() != *deviceUserId)) {
        return player2;
    }
    LogManager::Instance().GetLogger()->Warn(
        "[GameData]: Unable to determine OpponentPlayer because both player Id matches device player id");
    return nullptr;
}

// One failing cell decides: with two such cells scoring 50 and 0, the second gives false. If the
// layout has no such cell, the loop never runs and the answer is true.
bool GameData::DevicePlayerQualifiesForQuintaraBonus(const IRulesService* rulesService) const
{
    if (!rulesService || !_gameLayout || QualifyForBonusWithSingleQuintara()) {
        return true;
    }
    auto device = DevicePlayer();
    for (const auto& cell : _gameLayout->GetCellsOfRollCategory(RollCategory::Quintara)) {
        // Without a device player no cell holds a score of its.
        if (!device || device->GetPointsByCellId(cell->GameCellId, _gameLayout.get(), rulesService, false) < 1) {
            return false;
        }
    }
    return true;
}

// A game in Finalizing counts as over even while its outcome is still Unknown.
bool GameData::IsGameOver() const
{
    return GameOutcome() != GameOutcome::Unknown || GameStatus() == GameStatus::Finalizing;
}

bool GameData::ShouldShowTurnIndicator() const
{
    return !HasSoloWinConditionScore() && GameType() != GameType::Local;
}

// The three types in the switch win over the layout. Feast is recognised by its layout rather than
// by a type, and is tested before Harvest, so a Harvest game on a feast layout would load the
// feast scene.
std::optional<std::string> GameData::LoadScene() const
{
    switch (GameType()) {
    case GameType::Bingo:
        return "LoadScene.Bingo";
    case GameType::Solitaire:
        return "LoadScene.Solitaire";
    case GameType::Stars:
        return "LoadScene.Stars";
    default:
        break;
    }
    if (IsFeast()) {
        return "LoadScene.Feast";
    }
    if (GameType() == GameType::Harvest) {
        return "LoadScene.Harvest";
    }
    return std::nullopt;
}

std::optional<int> GameData::LeftColumnBonusThreshhold() const
{
    // The cast gives null both for no layout and for a layout that is not two-column, so one test
    // covers the two cases.
    const auto* columns = dynamic_cast<const TwoColumnGameLayout*>(_gameLayout.get());
    return columns ? columns->LeftColumnBonusThreshhold() : std::nullopt;
}

std::optional<int> GameData::LeftColumnBonusPoints() const
{
    const auto* columns = dynamic_cast<const TwoColumnGameLayout*>(_gameLayout.get());
    return columns ? columns->LeftColumnBonusPoints() : std::nullopt;
}

namespace {

// A missing value prints as nothing, which keeps it apart in the log from a real 0.
template<class T> std::string Text(const std::optional<T>& value)
{
    if (!value) {
        return std::string();
    }
    std::ostringstream out;
    out << *value;
    return out.str();
}

std::string PlayerText(const std::shared_ptr<ClientPlayerData>& player)
{
    return player ? std::to_string(player->UserId()) + " " + player->DisplayName() : std::string();
}

const char* Flag(bool value)
{
    return value ? "True" : "False";
}

} // namespace

// Goes through the virtual getters, so the text shows what a subclass reports. DevicePlayer and
// OpponentPlayer write their own log lines when they find nobody, so building this text can add
// lines to the log. The last roll prints as ordinal and points: ordinal 3 with 25 points gives
// "3:25".
std::string GameData::ToString() const
{
    auto lastRoll = LastRoll();
    std::ostringstream out;
    out << "[GameData: GameId=" << GameId().value_or(std::string())
        << ", StartContext=" << wire::EnumToString(StartContext()) << ", Player1=" << PlayerText(Player1())
        << ", Player2=" << PlayerText(Player2()) << ", IsAccepted=" << Flag(IsAccepted()) << ", LastRoll="
        << (lastRoll ? std::to_string(lastRoll->CategoryOrdinal()) + ":" + std::to_string(lastRoll->Points) : "")
        << ", CurrentPlayerId=" << CurrentPlayerId() << ", GameType=" << wire::EnumToString(GameType())
        << ", GameOutcome=" << wire::EnumToString(GameOutcome()) << ", GameStatus=" << wire::EnumToString(GameStatus())
        << ", CreatedDate=" << CreatedDate().Ticks()
        << ", LastMoveDate=" << (LastMoveDate() ? std::to_string(LastMoveDate()->Ticks()) : "")
        << ", TurnTimeLimitMinutes=" << Text(TurnTimeLimitMinutes()) << ", IsGiftingGame=" << Flag(IsGiftingGame())
        << ", FreshStartCost=" << Text(FreshStartCost()) << ", FreshStartCostKey=" << Text(FreshStartCostKey())
        << ", ShowFreshStartPrompt=" << Flag(ShowFreshStartPrompt) << ", DevicePlayer=" << PlayerText(DevicePlayer())
        << ", OpponentPlayer=" << PlayerText(OpponentPlayer()) << ", PvpWageringTier=" << Text(PvpWageringTier())
        << ", IsPhantom=" << Flag(IsPhantom()) << ", HasSoloWinConditionScore=" << Flag(HasSoloWinConditionScore())
        << ", ShouldShowTurnIndicator=" << Flag(ShouldShowTurnIndicator()) << ", IsSoloGame=" << Flag(IsSoloGame)
        << "]";
    return out.str();
}

DefaultGameData::DefaultGameData(const GameDto* game)
{
    // The Try form yields null instead of throwing, so the constructor goes on to set the players
    // even without a layout.
    SetGameLayout(TwoColumnGameLayout::TryGetDefaultLayout());
    SetPlayers(game);
}

// Both wrappers are created even when the game or a player record is null, so the two pointers are
// set afterwards and it is the wrapper that has to cope with a null record. Whoever still holds an
// old wrapper keeps the old one, so players should be fetched again after an update.
void DefaultGameData::SetPlayers(const GameDto* game)
{
    _player1 = std::make_shared<PlayerDtoClientPlayerData>(game ? game->Player1 : nullptr);
    _player2 = std::make_shared<PlayerDtoClientPlayerData>(game ? game->Player2 : nullptr);
}

} // namespace ruvo
