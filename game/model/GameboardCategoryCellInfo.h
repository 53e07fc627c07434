#pragma once

#include "core/games/ColumnDto.h"
#include "core/games/GameCellDto.h"
#include "core/games/RollCategory.h"
#include "game/rules/GameboardScoring.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

// The description of one position of a server-driven board's grid: a cell that scores a category, the
// bonus cell under a column, a filler that keeps columns level, or a bingo cell. The gameboard builds
// them from the layout and sets MaxRows (and, on the harvest board, the chunk and section); a
// description holds its board's scoring hooks and its layout cell by reference and owns neither (the
// board outlives its descriptions). A description made from a missing record stays empty: no board,
// no id, and Evaluate gives 0.
class GameboardCategoryCellInfo {
public:
    static constexpr std::string_view BonusSectionCellId = "BonusSectionCellId";
    static constexpr std::string_view EmptyCellId = "EmptyCellId";
    static constexpr int UnknownScoreCellId = -1;

    virtual ~GameboardCategoryCellInfo() = default;

    const IGameboardScoring* Gameboard = nullptr;
    // The layout cell's id in decimal, a bonus cell's "BonusSectionCellIdX<x>Y<y>", or "EmptyCellId".
    std::optional<std::string> GameCellId;
    int X = 0;
    int Y = 0;
    int ColumnChunkIndex = 0;
    int SectionIndex = 0;
    bool IsScoreCell = false;
    int MaxRows = 0;

    // The id as a decimal integer; UnknownScoreCellId when it is not one.
    int CellIdInt() const;

    // Reading order: by row, then by column; a missing other cell sorts first (1).
    virtual int CompareTo(const GameboardCategoryCellInfo* other) const;
    virtual bool IsBingoCell() const { return false; }
    virtual bool IsPuzzleCell() const { return false; }
    virtual bool IsSurvivorCell() const { return false; }
    // The points that these dice values would score in this cell.
    virtual int Evaluate(std::span<const std::int32_t> rolls) const = 0;

    // For sorting lists of descriptions into reading order.
    static bool InReadingOrder(
        const std::shared_ptr<GameboardCategoryCellInfo>& left, const std::shared_ptr<GameboardCategoryCellInfo>& right)
    {
        return right && right->CompareTo(left.get()) > 0;
    }

protected:
    GameboardCategoryCellInfo() = default;
};

// A cell of a two-column or puzzle board that scores its category, times its multiplier.
class RegularCategoryCellInfo : public GameboardCategoryCellInfo {
public:
    RegularCategoryCellInfo(
        const IGameboardScoring* gameboard, std::shared_ptr<const GameCellDto> cellDto, int x, int y);

    RollCategory CellCategory = RollCategory::Ones;

    virtual float Multiplier() const { return _multiplier; }
    virtual void SetMultiplier(float multiplier) { _multiplier = multiplier; }
    // Above 1: a multiplier of exactly 1 does not count.
    bool CellHasMultiplier() const { return Multiplier() > 1.0F; }
    // Takes the multiplier again from the layout cell.
    void UpdateMultiplier();
    const std::shared_ptr<const GameCellDto>& CellDto() const { return _cellDto; }

    // The category's score times the multiplier's whole part (2.5 doubles, 0.5 gives 0); the
    // five-of-a-kind joker rule is not applied. Clamped to the int range.
    int Evaluate(std::span<const std::int32_t> rolls) const override;

private:
    std::shared_ptr<const GameCellDto> _cellDto;
    float _multiplier = 0.0F;
};

// A cell of a bingo grid, at the grid cell's row and column, with the five-of-a-kind joker treatment
// that the board grants.
class BingoCellInfo : public GameboardCategoryCellInfo {
public:
    BingoCellInfo(const IGameboardScoring* gameboard, const std::shared_ptr<const GridGameCellDto>& cellDto);

    RollCategory CellCategory = RollCategory::Ones;

    bool IsBingoCell() const override { return true; }
    int Evaluate(std::span<const std::int32_t> rolls) const override;
};

// The bonus cell under a column with a bonus rule: it shows the upper-section bonus the device player
// has earned.
class BonusSectionCategoryCellInfo : public GameboardCategoryCellInfo {
public:
    BonusSectionCategoryCellInfo(
        const IGameboardScoring* gameboard, const std::shared_ptr<const ColumnBonusDto>& bonusDto, int x, int y);

    std::optional<std::int32_t> BonusScoreThreshold;
    std::optional<std::int32_t> BonusPoints;

    int Evaluate(std::span<const std::int32_t> rolls) const override;
};

// A filler that keeps the columns level.
class EmptyCategoryCellInfo : public GameboardCategoryCellInfo {
public:
    EmptyCategoryCellInfo(int x, int y);

    int Evaluate(std::span<const std::int32_t> /*rolls*/) const override { return 0; }
};

// A filler made by a score sheet; told apart from the board's own fillers by its class.
class ScoreSheetEmptyCellInfo : public EmptyCategoryCellInfo {
public:
    using EmptyCategoryCellInfo::EmptyCategoryCellInfo;
};

} // namespace ruvo
