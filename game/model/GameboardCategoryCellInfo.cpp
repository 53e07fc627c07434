/*
 * Turns layout records into descriptions of grid cells and scores dice for them through the
 * board's hooks. Each constructor that takes a record returns before storing anything when the
 * record is null, and the later null checks on the board are what make such a cell score 0. A
 * regular cell keeps its record so that the multiplier can be read again, while bingo and bonus
 * cells copy their values once. Only the regular cell multiplies what the hook returns.
 */
#include "game/model/GameboardCategoryCellInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ruvo {

int GameboardCategoryCellInfo::CellIdInt() const
{
    if (!GameCellId || GameCellId->empty()) {
        return UnknownScoreCellId;
    }
    const char* begin = GameCellId->data();
    const char* end = begin + GameCellId->size();
    // std::from_chars accepts a minus sign but no plus sign, so "+12" is read as 12 by stepping
    // over the plus.
    if (*begin == '+') {
        ++begin;
    }
    int value = 0;
    auto [rest, error] = std::from_chars(begin, end, value);
    // The whole text has to be consumed: "12a" stops at the letter and gives -1, as does a number
    // too large for int.
    return error == std::errc() && rest == end ? value : UnknownScoreCellId;
}

int GameboardCategoryCellInfo::CompareTo(const GameboardCategoryCellInfo* other) const
{
    if (!other) {
        return 1;
    }
    if (Y != other->Y) {
        return Y < other->Y ? -1 : 1;
    }
    if (X != other->X) {
        return X < other->X ? -1 : 1;
    }
    return 0;
}

RegularCategoryCellInfo::RegularCategoryCellInfo(
    const IGameboardScoring* gameboard, std::shared_ptr<const GameCellDto> cellDto, int x, int y)
{
    if (!cellDto) {
        return;
    }
    // The parameter is empty after the move, so everything below reads from the member.
    _cellDto = std::move(cellDto);
    Gameboard = gameboard;
    GameCellId = std::to_string(_cellDto->GameCellId);
    // A virtual call during construction runs this class's version, not an override in a derived
    // class.
    SetMultiplier(_cellDto->Multiplier);
    CellCategory = _cellDto->Category;
    X = x;
    Y = y;
    IsScoreCell = true;
}

void RegularCategoryCellInfo::UpdateMultiplier()
{
    if (_cellDto) {
        SetMultiplier(_cellDto->Multiplier);
    }
}

namespace {

// The multiplier comes from the server: its whole part is taken only once it is known to fit (a NaN
// counts as 0), and the product is clamped, so no conversion is ever out of range.
int TimesWholeMultiplier(int score, float multiplier)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // A NaN would pass through both clamps and make the final cast undefined, so it is caught
    // first. Clamping before the multiplication also keeps infinity out of it, since a score of 0
    // times infinity would be NaN.
    double whole = std::isnan(multiplier) ? 0.0 : std::trunc(std::clamp<double>(multiplier, lowest, highest));
    double product = std::clamp(static_cast<double>(score) * whole, lowest, highest);
    return static_cast<int>(product);
}

} // namespace

int RegularCategoryCellInfo::Evaluate(std::span<const std::int32_t> rolls) const
{
    int score = Gameboard ? Gameboard->ScoreRollForCategory(rolls, CellCategory) : 0;
    return TimesWholeMultiplier(score, Multiplier());
}

BingoCellInfo::BingoCellInfo(const IGameboardScoring* gameboard, const std::shared_ptr<const GridGameCellDto>& cellDto)
{
    if (!cellDto) {
        return;
    }
    Gameboard = gameboard;
    GameCellId = std::to_string(cellDto->GameCellId);
    X = cellDto->Column;
    Y = cellDto->Row;
    IsScoreCell = false;
    CellCategory = cellDto->Category;
}

int BingoCellInfo::Evaluate(std::span<const std::int32_t> rolls) const
{
    if (!Gameboard) {
        return 0;
    }
    int cellId = CellIdInt();
    // An id of "-1" parses to the same value as a failed parse, so the text is compared to tell
    // them apart. Any numeric id gets the joker treatment only when the board finds it pending for
    // that cell.
    if (cellId != UnknownScoreCellId || GameCellId == "-1") {
        return Gameboard->ScoreRollForCategoryWithQuintaraIfDevicePlayerHasPendingQuintaraBonus(
            cellId, rolls, CellCategory);
    }
    return Gameboard->ScoreRollForCategoryWithQuintara(rolls, CellCategory);
}

BonusSectionCategoryCellInfo::BonusSectionCategoryCellInfo(
    const IGameboardScoring* gameboard, const std::shared_ptr<const ColumnBonusDto>& bonusDto, int x, int y)
{
    if (!bonusDto) {
        return;
    }
    Gameboard = gameboard;
    GameCellId = std::string(BonusSectionCellId) + "X" + std::to_string(x) + "Y" + std::to_string(y);
    BonusScoreThreshold = bonusDto->BonusScoreThreshold;
    BonusPoints = bonusDto->BonusPoints;
    X = x;
    Y = y;
}

int BonusSectionCategoryCellInfo::Evaluate(std::span<const std::int32_t> /*rolls*/) const
{
    return Gameboard ? Gameboard->DevicePlayerUpperSectionBonusScore() : 0;
}

EmptyCategoryCellInfo::EmptyCategoryCellInfo(int x, int y)
{
    X = x;
    Y = y;
    GameCellId = std::string(EmptyCellId);
}

} // namespace ruvo
