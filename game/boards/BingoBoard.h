#pragma once

#include "core/games/GridGameLayoutDto.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/GameLayout.h"
#include "game/model/ReusableGameModesGameData.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// A square grid of cells; each completed row, column or diagonal (a bingo) earns BonusPoints. The
// server counts a player's bingos; the client finds lines only to show them. A missing grid or cell
// list reads as empty.
class BingoGameLayout : public GameLayout {
public:
    explicit BingoGameLayout(const std::shared_ptr<GameLayoutDto>& dto);

    std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetAllGameCellDtos() const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetCellsOfRollCategory(RollCategory category) const override;
    std::shared_ptr<const GameCellDto> GetCellDtoById(int cellId) const override;
    int CellCount() const override;

    std::optional<int> BonusPoints() const;
    // The side of the grid: the square root of the cell count in single precision, truncated.
    int RowCount() const;
    // Rows, columns and the two diagonals: 2 * RowCount() + 2; 0 without a grid.
    int PossibleBingoCount() const;
    // The first cell at column x and row y, or null.
    std::shared_ptr<const GridGameCellDto> GetCellByCoordinates(int x, int y) const;
    // Every line of the grid: rows, columns, the falling and the rising diagonal (2n + 2 lines, n the
    // square root of the cell count rounded, which differs from RowCount for counts that are not
    // squares). Positions without a cell are left out of their line; none without a grid.
    std::vector<std::vector<std::shared_ptr<const GridGameCellDto>>> GetAllPossibleBingoCombos() const;

private:
    const std::vector<std::shared_ptr<GridGameCellDto>>* Cells() const;

    std::shared_ptr<const GridGameLayoutDto> _gridLayout;
};

// One line of cells. A line that is neither a row, a column nor a diagonal is logged as an error
// ("Invalid bingo: " and its cells as JSON) and kept.
class Bingo {
public:
    explicit Bingo(std::vector<std::shared_ptr<const GridGameCellDto>> cellList);

    const std::vector<std::shared_ptr<const GridGameCellDto>>& CellList() const { return _cellList; }
    // The row (column) every cell shares; none when they differ or there are no cells.
    std::optional<int> Row() const;
    std::optional<int> Column() const;
    // True for an empty line.
    bool IsTopLeftToBottomRight() const;
    bool IsBottomLeftToTopRight() const;

private:
    std::vector<std::shared_ptr<const GridGameCellDto>> _cellList;
};

// The lines a scored roll just completed.
struct BingoAchievedEvent {
    std::vector<Bingo> Bingos;
};

// A player's total on a bingo board: every scored cell's points (negative as 0) plus BingoCount times
// the layout's BonusPoints. 0 without a state, cell list or layout.
class BingoGameState : public DefaultReusableGameModesGameState {
public:
    using DefaultReusableGameModesGameState::DefaultReusableGameModesGameState;
    std::int64_t Score() const override;
};

class BingoGameData : public ReusableGameModesGameData {
public:
    explicit BingoGameData(std::shared_ptr<ruvo::GameDtoV2> game)
        : ReusableGameModesGameData(std::move(game))
    { }

    ruvo::GameType GameType() const override { return GameType::Bingo; }
    bool ShouldAlwaysShowInventory() const override { return false; }
    bool QualifyForBonusWithSingleQuintara() const override { return false; }
    bool InterstitialsDrivenByGamePlay() const override { return true; }
    bool ShouldShowVanityGameboard() const override { return false; }
    bool ShouldDisableMenuButtonWhenCantSubmitTurn() const override { return true; }
    bool DisableGameboardBonusRollStore() const override { return DeviceStateHasSubmittedLastTurn(); }
    bool ShouldShowLoadingSplashScreen() const override { return true; }
    bool ShouldSkipAdInLastTurn() const override { return true; }
    bool IsWeeklyChallengeCompatible() const override { return false; }
    bool IsPVE() const override { return true; }
};

// One star of the bingo tally.
class BingoStarInfo {
public:
    BingoStarInfo(int bingoStarId, bool isCompleted, int bonusPoints)
        : Id(bingoStarId)
        , IsCompleted(isCompleted)
        , BonusPoints(bonusPoints)
    { }

    // Completes the star and tells the handlers.
    void CompleteBingoStar();

    int Id = 0;
    bool IsCompleted = false;
    int BonusPoints = 0;
    // The screen element that draws the star; set by that screen.
    std::shared_ptr<void> BingoStarViewModel;

    // Handlers of the star's completion; the id removes one again.
    int AddOnBingoStarCompleted(std::function<void()> handler);
    void RemoveOnBingoStarCompleted(int handlerId);

private:
    std::vector<std::pair<int, std::function<void()>>> _onBingoStarCompleted;
    int _nextHandlerId = 0;
};

} // namespace ruvo
