#include "game/gameboard/DynamicGameboard.h"

#include "core/common/LogManager.h"

#include <algorithm>

namespace ruvo {

DynamicGameboard::DynamicGameboard(std::shared_ptr<ruvo::GameData> gameData,
    std::shared_ptr<IRulesService> rulesService, std::shared_ptr<ITurnSubmitter> turnSubmitter,
    std::shared_ptr<IRollService> rollService, bool skipGetGameTurnDto,
    std::shared_ptr<ruvo::GameEventData> gameEventData)
    : Gameboard(std::move(gameData), std::move(rulesService), std::move(turnSubmitter), std::move(rollService),
        skipGetGameTurnDto, std::move(gameEventData))
{
    PopulateCategoryCells();
}

const std::shared_ptr<ruvo::GameLayout>& DynamicGameboard::GameLayout() const
{
    static const std::shared_ptr<ruvo::GameLayout> none;
    return GameData() ? GameData()->GameLayout() : none;
}

void DynamicGameboard::Add(std::shared_ptr<GameboardCategoryCellInfo> cell)
{
    if (cell->GameCellId) {
        _gameboardCellIdToCellInfo[*cell->GameCellId] = cell;
    }
    _gameboardCategoryCells.push_back(std::move(cell));
}

void DynamicGameboard::PopulateCategoryCells()
{
    _gameboardCategoryCells.clear();
    _gameboardCellIdToCellInfo.clear();
    const auto& layout = GameLayout();
    if (layout && layout->UsesScoreSheetSystem()) {
        _scoreSheet = layout->CreateScoreSheet(this);
        if (_scoreSheet) {
            _scoreSheet->PopulateCategoryCells(*layout, this);
            _scoreSheet->AssignCellIdToCellInfo(_gameboardCellIdToCellInfo);
        }
        return;
    }
    if (const auto* columns = dynamic_cast<const TwoColumnGameLayout*>(layout.get())) {
        ProcessTwoColumnGameLayout(*columns);
        return;
    }
    LogManager::Instance().GetLogger("Gameboard")->Warn("Gameboard is set with an invalid layout");
}

void DynamicGameboard::ProcessTwoColumnGameLayout(const TwoColumnGameLayout& layout)
{
    int minRows = std::max(
        layout.LeftColumnRowCount() + (layout.LeftColumnBonusPoints() ? 1 : 0), layout.RightColumnRowCount());
    int rows = std::max(AddColumnCategoryCells(layout.LeftColumnDto().get(), 0, minRows),
        AddColumnCategoryCells(layout.RightColumnDto().get(), 1, minRows));
    for (auto& cell : _gameboardCategoryCells) {
        cell->MaxRows = rows;
    }
}

int DynamicGameboard::AddColumnCategoryCells(const ColumnDto* column, int columnIndex, int minRows)
{
    int row = 0;
    if (column && column->GameCells) {
        // The left column keeps its seventh row for the bonus cell.
        int limit = columnIndex == 0 ? MaxRowCount - 1 : MaxRowCount;
        for (const auto& cell : *column->GameCells) {
            if (row >= limit) {
                break;
            }
            if (!cell) {
                continue;
            }
            Add(std::make_shared<RegularCategoryCellInfo>(this, cell, columnIndex, row));
            ++row;
        }
    }
    if (column && column->Bonus) {
        Add(std::make_shared<BonusSectionCategoryCellInfo>(this, column->Bonus, columnIndex, row));
        ++row;
    }
    while (row < minRows) {
        Add(std::make_shared<EmptyCategoryCellInfo>(columnIndex, row));
        ++row;
    }
    return row;
}

int DynamicGameboard::EvaluateScoreByGameCellId(const std::string& cellId, std::span<const std::int32_t> values) const
{
    auto found = _gameboardCellIdToCellInfo.find(cellId);
    if (values.empty() || found == _gameboardCellIdToCellInfo.end() || !found->second) {
        return 0;
    }
    try {
        return found->second->Evaluate(values);
    } catch (const std::exception& error) {
        LogManager::Instance().GetLogger("Gameboard")->Warn(std::string("The roll cannot be scored: ") + error.what());
        return DefaultPendingScoreValue;
    }
}

void DynamicGameboard::SelectCellId(std::optional<int> cellId)
{
    if (cellId == SelectedCellId()) {
        return;
    }
    if (cellId) {
        if (!GameData()) {
            SetSelection(cellId, SelectedRollCategory());
            return;
        }
        auto roll = CurrentRoll();
        if (GameLayout() && roll) {
            auto category = GameLayout()->GetRollCategoryByCellId(*cellId);
            SetSelection(cellId, category);
            auto values = roll->RollIntArray();
            // A cell description multiplies what the rules give: a negative result is never a score.
            SetPendingScore(category && values ? EvaluateScoreByGameCellId(std::to_string(*cellId), *values)
                                               : DefaultPendingScoreValue);
        } else {
            SetSelection(cellId, SelectedRollCategory());
        }
    } else {
        SetSelection(std::nullopt, std::nullopt);
        SetPendingScore(DefaultPendingScoreValue);
    }
    if (GameData()) {
        RaiseSelectedCellChanged(_submittingFakeTurn);
    }
}

std::int64_t DynamicGameboard::GetPlayerScore(
    const ClientPlayerData* player, int cellId, bool includeQuintaraBonus) const
{
    return player && GameData() ? player->GetPointsByCellId(cellId, GameLayout().get(), Rules(), includeQuintaraBonus)
                                : 0;
}

bool DynamicGameboard::HasPlayerScore(const ClientPlayerData* player, int cellId) const
{
    return player && GameData() && player->HasScoreInCell(cellId, GameLayout().get());
}

bool DynamicGameboard::HasPlayerQuintaraBonus(const ClientPlayerData* player, int cellId) const
{
    return player && GameData() && player->HasQuintaraBonusInCell(cellId, GameLayout().get(), Rules());
}

bool DynamicGameboard::HasDevicePlayerScore(int cellId) const
{
    return HasPlayerScore(DevicePlayer().get(), cellId);
}

bool DynamicGameboard::HasOpponentPlayerScore(int cellId) const
{
    return HasPlayerScore(OpponentDto().get(), cellId);
}

std::int64_t DynamicGameboard::GetDevicePlayerScore(int cellId) const
{
    return GetPlayerScore(DevicePlayer().get(), cellId, false);
}

std::int64_t DynamicGameboard::GetDevicePlayerScoreWithQuintaraBonus(int cellId) const
{
    return GetPlayerScore(DevicePlayer().get(), cellId, true);
}

std::int64_t DynamicGameboard::GetOpponentPlayerScore(int cellId) const
{
    return GetPlayerScore(OpponentDto().get(), cellId, false);
}

std::int64_t DynamicGameboard::GetOpponentPlayerScoreWithQuintaraBonus(int cellId) const
{
    return GetPlayerScore(OpponentDto().get(), cellId, true);
}

bool DynamicGameboard::HasOpponentPlayerQuintaraBonus(int cellId) const
{
    return HasPlayerQuintaraBonus(OpponentDto().get(), cellId);
}

bool DynamicGameboard::HasDevicePlayerQuintaraBonus(int cellId) const
{
    return HasPlayerQuintaraBonus(DevicePlayer().get(), cellId);
}

std::int64_t DynamicGameboard::GetDevicePlayerScoreWithQuintaraIfNotScoredWithoutQuintaraIfScored(int cellId) const
{
    auto score = GetDevicePlayerScore(cellId);
    if (score == 0 && HasDevicePlayerQuintaraBonus(cellId) && Rules()) {
        return Rules()->FiveOfAKindBonusValue();
    }
    return score;
}

std::int64_t DynamicGameboard::GetUpperSectionScore(bool isOpponent) const
{
    auto opponent = OpponentDto();
    if (isOpponent && opponent) {
        return opponent->LeftColumnScore(Rules(), false);
    }
    auto device = DevicePlayer();
    return device ? device->LeftColumnScore(Rules(), false) : 0;
}

bool DynamicGameboard::HasEmptyQuintaraCell() const
{
    const auto& layout = GameLayout();
    if (!layout) {
        return false;
    }
    for (const auto& cell : layout->GetCellsOfRollCategory(RollCategory::Quintara)) {
        if (cell && !HasDevicePlayerScore(cell->GameCellId)) {
            return true;
        }
    }
    return false;
}

Gameboard::QuintaraAnimType DynamicGameboard::CheckForQuintara() const
{
    if (!IsCurrentRollQuintara()) {
        return QuintaraAnimType::NoAnim;
    }
    if (HasEmptyQuintaraCell()) {
        return QuintaraAnimType::FirstQuintara;
    }
    return ShouldQualifyForQuintaraBonus() ? QuintaraAnimType::ExtraQuintara : QuintaraAnimType::NoAnim;
}

bool DynamicGameboard::HasDevicePlayerPendingQuintaraBonus(int cellId) const
{
    if (GameData() && GameData()->QualifyForBonusWithSingleQuintara() && Rules()
        && PendingScore() == Rules()->FiveOfAKindValue() && HasPendingScore()) {
        return false; // the five of a kind is scored for its own points
    }
    if (!HasRolled() || !ShouldQualifyForQuintaraBonus() || !HasPendingScore()) {
        return false;
    }
    if (SelectedCellId() != cellId) {
        return false;
    }
    if (SelectedRollCategory() == RollCategory::Quintara && !CanHaveQuintaraBonusOnQuintaraCell()) {
        return false;
    }
    return IsCurrentRollQuintara();
}

bool DynamicGameboard::ShowToolTipsInScoredCells() const
{
    const auto& layout = GameLayout();
    return !(layout && (layout->IsStarsLayout() || layout->IsBingoLayout()));
}

bool DynamicGameboard::ShouldAlwaysShowInventory() const
{
    return GameData() && GameData()->ShouldAlwaysShowInventory();
}

bool DynamicGameboard::IsGameOver() const
{
    return GameData() && GameData()->IsGameOver();
}

bool DynamicGameboard::DisabledMenuButton() const
{
    const auto& layout = GameLayout();
    if (layout && layout->UsesScoreSheetSystem() && _scoreSheet) {
        return _scoreSheet->ShouldDisableMenuButton();
    }
    if (!GameData() || !GameData()->ShouldDisableMenuButtonWhenCantSubmitTurn()) {
        return false;
    }
    auto device = DevicePlayer();
    auto state = device ? device->GetGameStateBase() : nullptr;
    if (state && state->TurnCount() == state->GameboardSize()) {
        return true;
    }
    return IsSubmittingTurn();
}

} // namespace ruvo
