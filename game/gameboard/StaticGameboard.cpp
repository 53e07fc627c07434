/*
 * Answers score questions about the classic board by turning a cell id into a category and reading
 * that category from a player's sheet. A stored cell holds the score and a five-of-a-kind bonus as
 * one number; GetPlayerScore takes them apart, and the other queries build on it. The cell methods
 * pick the device player or the opponent and answer false or 0 for an unknown cell. Nothing is
 * kept here, so answers follow the current game data.
 */
#include "game/gameboard/StaticGameboard.h"

#include "game/model/ClassicBoardCells.h"
#include "game/model/PlayerDtoClientPlayerData.h"

namespace ruvo {

std::optional<int> StaticGameboard::CategoryToCellId(RollCategory category)
{
    return ClassicBoardCells::CellIdOfCategory(category);
}

std::optional<RollCategory> StaticGameboard::CellIdToCategory(int cellId)
{
    return ClassicBoardCells::CategoryOfCellId(cellId);
}

StaticGameboard::StaticGameboard(std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<IRulesService> rulesService,
    std::shared_ptr<ITurnSubmitter> turnSubmitter, std::shared_ptr<IRollService> rollService)
    : Gameboard(
        std::move(gameData), std::move(rulesService), std::move(turnSubmitter), std::move(rollService), false, nullptr)
{ }

const ruvo::DefaultGameData* StaticGameboard::DefaultGameData() const
{
    return dynamic_cast<const ruvo::DefaultGameData*>(GameData().get());
}

// Gives 0 for an unfilled cell, for no player and for a player of another kind, so use
// HasPlayerScore to tell an unfilled cell from a scored zero. With a bonus value of 50, a Fives
// cell holding 75 gives 25 without the bonus and 75 with it.
std::int64_t StaticGameboard::GetPlayerScore(
    const ClientPlayerData* player, RollCategory category, bool includeQuintaraBonus) const
{
    const auto* headToHead = dynamic_cast<const PlayerDtoClientPlayerData*>(player);
    if (!headToHead || !Rules()) {
        return 0;
    }
    int raw = headToHead->GameState()->GetPlayerScoreRaw(category);
    if (raw < 0) {
        return 0;
    }
    int bonus = Rules()->FiveOfAKindBonusValue();
    // Only a bonus can take a cell other than the five-of-a-kind cell to the bonus's value.
    if (!includeQuintaraBonus && category != RollCategory::Quintara && bonus > 0 && raw >= bonus) {
        return raw - bonus;
    }
    return raw;
}

bool StaticGameboard::HasPlayerScore(const ClientPlayerData* player, RollCategory category) const
{
    const auto* headToHead = dynamic_cast<const PlayerDtoClientPlayerData*>(player);
    return headToHead && headToHead->GameState()->HasPlayerScore(category);
}

// The bonus is not stored separately but recognised by the cell's size. The five-of-a-kind cell is
// left out because its own score would look like a bonus.
bool StaticGameboard::HasPlayerQuintaraBonus(const ClientPlayerData* player, RollCategory category) const
{
    if (category == RollCategory::Quintara || !Rules()) {
        return false;
    }
    return GetPlayerScore(player, category, true) >= Rules()->FiveOfAKindBonusValue();
}

std::optional<RollCategory> StaticGameboard::GetRollCategoryByCellId(int cellId) const
{
    return CellIdToCategory(cellId);
}

bool StaticGameboard::HasDevicePlayerScore(int cellId) const
{
    auto category = CellIdToCategory(cellId);
    return category && HasPlayerScore(DevicePlayer().get(), *category);
}

bool StaticGameboard::HasOpponentPlayerScore(int cellId) const
{
    auto category = CellIdToCategory(cellId);
    return category && HasPlayerScore(OpponentDto().get(), *category);
}

std::int64_t StaticGameboard::GetDevicePlayerScore(int cellId) const
{
    auto category = CellIdToCategory(cellId);
    return category ? GetPlayerScore(DevicePlayer().get(), *category, false) : 0;
}

std::int64_t StaticGameboard::GetDevicePlayerScoreWithQuintaraBonus(int cellId) const
{
    auto category = CellIdToCategory(cellId);
    return category ? GetPlayerScore(DevicePlayer().get(), *category, true) : 0;
}

std::int64_t StaticGameboard::GetOpponentPlayerScore(int cellId) const
{
    auto category = CellIdToCategory(cellId);
    return category ? GetPlayerScore(OpponentDto().get(), *category, false) : 0;
}

bool StaticGameboard::HasOpponentPlayerQuintaraBonus(int cellId) const
{
    auto category = CellIdToCategory(cellId);
    return category && HasPlayerQuintaraBonus(OpponentDto().get(), *category);
}

bool StaticGameboard::HasDevicePlayerQuintaraBonus(int cellId) const
{
    auto category = CellIdToCategory(cellId);
    return category && HasPlayerQuintaraBonus(DevicePlayer().get(), *category);
}

// A pending bonus is not in the sheet yet, so it is judged from the current roll and the selected
// cell.
bool StaticGameboard::HasDevicePlayerPendingQuintaraBonus(int cellId) const
{
    return HasRolled() && HasPlayedQuintara() && HasPendingScore() && SelectedCellId() == cellId
        && IsCurrentRollQuintara();
}

// Bonuses are left out, so a Fives cell holding 25 + 50 adds 25 here. Unfilled cells add 0.
std::int64_t StaticGameboard::GetUpperSectionScore(bool isOpponent) const
{
    auto player = isOpponent ? OpponentDto() : DevicePlayer();
    std::int64_t sum = 0;
    for (auto category : UpperSectionCategories) {
        sum += GetPlayerScore(player.get(), category, false);
    }
    return sum;
}

// An unfilled five-of-a-kind cell makes this roll the first one. A cell with points makes it an
// extra one, and a cell scored as zero gives no animation.
Gameboard::QuintaraAnimType StaticGameboard::CheckForQuintara() const
{
    if (!IsCurrentRollQuintara()) {
        return QuintaraAnimType::NoAnim;
    }
    // Relies on the cell mapping having an entry for this category.
    auto cell = *CategoryToCellId(RollCategory::Quintara);
    if (!HasDevicePlayerScore(cell)) {
        return QuintaraAnimType::FirstQuintara;
    }
    return GetDevicePlayerScoreWithQuintaraBonus(cell) > 0 ? QuintaraAnimType::ExtraQuintara : QuintaraAnimType::NoAnim;
}

// None when the opponent has no last category or when that category has no cell.
std::optional<int> StaticGameboard::LastRollCellId() const
{
    auto category = OpponentLastRollCategory();
    return category ? CategoryToCellId(*category) : std::nullopt;
}

} // namespace ruvo
