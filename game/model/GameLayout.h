#pragma once

#include "core/games/ColumnDto.h"
#include "core/games/GameCellDto.h"
#include "core/games/GameLayoutDto.h"
#include "core/games/RollCategory.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo {

class DynamicGameboard;
class ScoreSheet;

// Tests on a board layout record; each is false for a missing record. IsTwoColumnLayout looks at the
// column member alone (the client layout also counts puzzle boards as two-column).
namespace GameLayoutDtoExtensions {
bool IsTwoColumnLayout(const GameLayoutDto* dto);
bool IsPuzzleLayout(const GameLayoutDto* dto);
bool IsTimedJackpotLayout(const GameLayoutDto* dto);
bool IsSolitaireLayout(const GameLayoutDto* dto);
bool IsStarsLayout(const GameLayoutDto* dto);
bool IsHarvestLayout(const GameLayoutDto* dto);
bool IsFeastLayout(const GameLayoutDto* dto);
bool IsGridLayout(const GameLayoutDto* dto);
bool IsBingoLayout(const GameLayoutDto* dto);
} // namespace GameLayoutDtoExtensions

// The client layout of a server-driven board: which category a cell scores, which cells a category
// has, how many cells there are and what kind of board it is. One subclass per kind of board. The
// flags describe the record, not the class: a record that sets two members has two flags true. A
// layout never changes after construction; the cell records it hands out belong to the game record
// and are shared, read-only.
class GameLayout {
public:
    virtual ~GameLayout() = default;
    GameLayout(const GameLayout&) = delete;
    GameLayout& operator=(const GameLayout&) = delete;

    // The client layout of the record's kind, decided by the first member set in the order puzzle,
    // column, grid, solitaire, stars, harvest, feast, survivor. Null, with the warning "Unsupported
    // GameLayout", for a missing record, one that sets none of them, and the kinds whose boards this
    // build does not have yet: every caller checks. `gameId` is for the puzzle board's elements.
    static std::shared_ptr<GameLayout> MakeGameLayout(
        const std::shared_ptr<GameLayoutDto>& layoutDto, const std::optional<std::string>& gameId);

    bool IsPuzzleLayout() const { return _isPuzzleLayout; }
    bool IsFeastLayout() const { return _isFeastLayout; }
    bool IsGridLayout() const { return _isGridLayout; }
    bool IsBingoLayout() const { return _isBingoLayout; }
    bool IsTwoColumnLayout() const { return _isTwoColumnLayout; }
    bool IsSolitaireLayout() const { return _isSolitaireLayout; }
    bool IsStarsLayout() const { return _isStarsLayout; }
    bool IsHarvestLayout() const { return _isHarvestLayout; }
    bool IsTimedJackpotLayout() const { return _isTimedJackpotLayout; }

    virtual std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const = 0;
    virtual std::vector<std::shared_ptr<const GameCellDto>> GetAllGameCellDtos() const = 0;
    virtual std::vector<std::shared_ptr<const GameCellDto>> GetCellsOfRollCategory(RollCategory category) const = 0;
    virtual std::shared_ptr<const GameCellDto> GetCellDtoById(int cellId) const = 0;
    virtual int CellCount() const = 0;
    // Boards whose cells a score sheet builds answer true and make the sheet for their gameboard.
    virtual bool UsesScoreSheetSystem() const { return false; }
    virtual std::unique_ptr<ScoreSheet> CreateScoreSheet(DynamicGameboard* gameboard) const;

protected:
    // Sets the flags from the whole record.
    explicit GameLayout(const GameLayoutDto* dto);

private:
    bool _isPuzzleLayout = false;
    bool _isFeastLayout = false;
    bool _isGridLayout = false;
    bool _isBingoLayout = false;
    bool _isTwoColumnLayout = false;
    bool _isSolitaireLayout = false;
    bool _isStarsLayout = false;
    bool _isHarvestLayout = false;
    bool _isTimedJackpotLayout = false;
};

// The built-in default layout could not be loaded or read; nothing is kept, the next call tries again.
class DefaultGameLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A board of two columns. The left column is the upper section: it carries the section bonus and its
// cells count towards it. A missing column layout, column or cell list reads as empty. Also the layout
// of the classic score sheet, through the built-in default layout (cells 1 to 13 for Ones to Chance).
class TwoColumnGameLayout : public GameLayout {
public:
    explicit TwoColumnGameLayout(const std::shared_ptr<GameLayoutDto>& dto);

    // A new layout over the one default record, loaded from the application resource
    // "DefaultGameLayout" on first use. Throws DefaultGameLayoutError (after a warning) when the
    // resource is missing or malformed.
    static std::shared_ptr<TwoColumnGameLayout> GetDefaultLayout();
    // The same, but null when the default layout cannot be had: for callers that can carry on without
    // it (a head-to-head game is played on the classic board either way).
    static std::shared_ptr<TwoColumnGameLayout> TryGetDefaultLayout();
    // Drops the loaded default record, so that the next call loads it again (tests of the resource).
    static void ForgetDefaultLayout();

    // The column record every other operation reads; the puzzle layout supplies its own.
    virtual std::shared_ptr<const ColumnGameLayoutDto> ColumnLayout() const { return _columnLayout; }

    // The first cell with the id, left column first; null with a warning when there is none.
    std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetAllGameCellDtos() const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetCellsOfRollCategory(RollCategory category) const override;
    // The last cell with the id: with a repeated id the right column's cell wins.
    std::shared_ptr<const GameCellDto> GetCellDtoById(int cellId) const override;
    int CellCount() const override;

    bool IsLeftColumnCell(int cellId) const;
    // Null when the column layout or the left column is missing.
    std::optional<std::vector<int>> LeftColumnCellIds() const;
    std::optional<int> GetIndexInLeftColumnByCellId(int cellId) const;
    std::optional<int> LeftColumnBonusThreshhold() const;
    std::optional<int> LeftColumnBonusPoints() const;
    int LeftColumnRowCount() const;
    int RightColumnRowCount() const;
    std::shared_ptr<const ColumnDto> LeftColumnDto() const;
    std::shared_ptr<const ColumnDto> RightColumnDto() const;

private:
    std::shared_ptr<const ColumnGameLayoutDto> _columnLayout;
};

// Reads the JSON form of a layout record (keys are the field names; a category is its number or its
// name): the column, stars and solitaire layouts, nothing else. Throws DefaultGameLayoutError naming what is
// wrong.
std::shared_ptr<GameLayoutDto> ReadGameLayoutJson(std::string_view json);

// The layout record of the application resource of that name (JSON), checked by check when given (it throws
// DefaultGameLayoutError for a record it refuses); none for a missing resource unless missingIsError. A
// failure writes the warning "Failed reading default game layout from <name>.json, exception: " with the
// reason and throws DefaultGameLayoutError.
std::shared_ptr<GameLayoutDto> ReadGameLayoutResource(
    const std::string& name, bool missingIsError, const std::function<void(const GameLayoutDto&)>& check = {});

} // namespace ruvo
