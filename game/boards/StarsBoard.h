#pragma once

#include "core/games/GridGameLayoutDto.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/GameLayout.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/ReusableGameModesGameData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// Three reels of cells, three cells of each shown at a time: a window of three columns by three
// visible rows. Three scored cells on one line of the window (a row or a diagonal) form a combo. A
// missing record or cell list reads as empty.
class StarsGameLayout : public GameLayout {
public:
    static constexpr int LeftColumn = 0;
    static constexpr int MiddleColumn = 1;
    static constexpr int RightColumn = 2;
    static constexpr int NumberOfVisibleCells = 3;
    static constexpr int NumberOfStarsColumns = 3;

    explicit StarsGameLayout(const std::shared_ptr<GameLayoutDto>& dto);

    // A sample board for previews, from the application resource "StarsGameLayout"; an empty layout
    // without the resource. A malformed resource is logged and throws DefaultGameLayoutError.
    static std::shared_ptr<StarsGameLayout> GetTestStarsGameLayout();

    const std::shared_ptr<const StarsGameLayoutDto>& StarsGameCellDto() const { return _starsLayout; }

    std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetAllGameCellDtos() const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetCellsOfRollCategory(RollCategory category) const override;
    // From the cell index, where a later cell with a repeated id wins.
    std::shared_ptr<const GameCellDto> GetCellDtoById(int cellId) const override;
    std::shared_ptr<const ruvo::StarsGameCellDto> GetStarsGameCellDto(int cellId) const;
    int CellCount() const override;
    bool UsesScoreSheetSystem() const override { return true; }
    // The stars score sheet (StarsScoreSheet.h).
    std::unique_ptr<ScoreSheet> CreateScoreSheet(DynamicGameboard* gameboard) const override;

    // The cells on the window, in list order; computed once. Empty without a record.
    const std::vector<std::shared_ptr<const ruvo::StarsGameCellDto>>& VisibleStarsCellDtos() const;
    std::shared_ptr<const ruvo::StarsGameCellDto> GetVisibleCellByCoordinates(int x, int y) const;
    // The reel row of the column's middle visible cell, where a spin stops; 0 for an empty column, and
    // 0 with an error line when the column has no such cell.
    int GetCenterVisibleCellIndexInColumn(int column) const;
    int MaxRowIndex() const;
    int MaxColumnIndex() const;
    // Entry k - 1 is the bonus for k combos in one turn; none without a record.
    std::optional<std::vector<std::int32_t>> ComboBonuses() const;
    int NumColumns() const { return static_cast<int>(_cellsByColumn.size()); }

private:
    const std::vector<std::shared_ptr<ruvo::StarsGameCellDto>>* Cells() const;

    std::shared_ptr<const StarsGameLayoutDto> _starsLayout;
    std::map<int, std::shared_ptr<const ruvo::StarsGameCellDto>> _cellsById;
    std::map<int, std::map<int, std::shared_ptr<const ruvo::StarsGameCellDto>>> _cellsByColumn;
    mutable std::optional<std::vector<std::shared_ptr<const ruvo::StarsGameCellDto>>> _visibleCells;
};

// One line of scored cells on the window. A list of no line shape is logged ("Invalid Stars: " and
// its cells as JSON) at Info level and kept.
class StarsCombo {
public:
    explicit StarsCombo(std::vector<std::shared_ptr<const StarsGameCellDto>> cellList);

    const std::vector<std::shared_ptr<const StarsGameCellDto>>& CellList() const { return _cellList; }
    // The visible row every cell shares; none for an empty list or when two differ.
    std::optional<int> Row() const;
    // Both false for an empty list.
    bool IsTopLeftToBottomRight() const;
    bool IsBottomLeftToTopRight() const;

private:
    std::vector<std::shared_ptr<const StarsGameCellDto>> _cellList;
};

// A player's total: the server's combo points (only a full player record carries them; below 1 they
// count as none) plus every cell's points, negative as 0.
class StarsGameState : public DefaultReusableGameModesGameState {
public:
    StarsGameState(std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> gameLayout);
    std::int64_t Score() const override;

private:
    std::shared_ptr<GamePlayerBaseDto> _player;
};

class StarsGameData : public ReusableGameModesGameData {
public:
    explicit StarsGameData(std::shared_ptr<ruvo::GameDtoV2> game)
        : ReusableGameModesGameData(std::move(game))
    { }

    // Keeps the window the device player chose from before taking the new record: combos of a played
    // cell are judged on it, while the new layout already shows the reels after the spin.
    void UpdateGameData(std::shared_ptr<ruvo::GameDtoV2> game) override;
    using ReusableGameModesGameData::UpdateGameData;

    // Absent until the first update after construction.
    std::optional<std::vector<std::shared_ptr<const StarsGameCellDto>>> PreviousStarsVisibleCells;

    ruvo::GameType GameType() const override { return GameType::Stars; }
    bool UsesScoreSheet() const override { return true; }
    bool ShouldAlwaysShowInventory() const override { return true; }
    bool QualifyForBonusWithSingleQuintara() const override { return true; }
    bool InterstitialsDrivenByGamePlay() const override { return true; }
    bool ShouldShowVanityGameboard() const override { return true; }
    bool ShouldDisableMenuButtonWhenCantSubmitTurn() const override { return true; }
    bool DisableGameboardBonusRollStore() const override { return IsGameOver(); }
    bool ShouldShowLoadingSplashScreen() const override { return true; }
    bool ShouldSkipAdInLastTurn() const override { return true; }
    bool IsWeeklyChallengeCompatible() const override { return false; }
    bool IsPVE() const override { return true; }
};

// One cell of the stars score sheet.
class StarsCellInfo : public GameboardCategoryCellInfo {
public:
    static constexpr int InvisibleCellIndex = -1;

    // Without a cell nothing is set.
    StarsCellInfo(const IGameboardScoring* gameboard, const std::shared_ptr<const StarsGameCellDto>& cellDto);
    explicit StarsCellInfo(const std::shared_ptr<const StarsGameCellDto>& cellDto);

    // Takes the fields of a newer cell record (not the gameboard); nothing without one.
    void UpdateCellInfo(const std::shared_ptr<const StarsGameCellDto>& cellDto);
    void AssignGameboard(const IGameboardScoring* gameboard) { Gameboard = gameboard; }
    bool IsVisible() const { return VisibleRowIndex != InvisibleCellIndex; }
    // The dice in the cell's category; a five of a kind that would score 0 scores the bonus instead.
    int Evaluate(std::span<const std::int32_t> rolls) const override;
    // By reel row; a missing other cell sorts first (1).
    int CompareTo(const GameboardCategoryCellInfo* other) const override;
    std::string ToCellString() const;

    RollCategory CellCategory = RollCategory::Ones;
    int VisibleRowIndex = 0;
};

// The reels start (true) or stop (false) moving.
struct StarsSpinEvent {
    explicit StarsSpinEvent(bool isSpinning)
        : IsSpinning(isSpinning)
    { }
    bool IsSpinning;
};

// The player asked for the combo tips of the board.
struct StarsTipsDisplayEvent {
    explicit StarsTipsDisplayEvent(std::shared_ptr<const StarsGameLayout> layout)
        : GameLayout(std::move(layout))
    { }
    std::shared_ptr<const StarsGameLayout> GameLayout;
};

// What the combo overlay shows: the number of combos (lines of three) made at once and the layout's bonus
// points by number of lines (entry 0 for one line).
struct StarsComboOverlayModel {
    StarsComboOverlayModel(int rows, std::vector<std::int32_t> comboBonuses)
        : Rows(rows)
        , ComboBonuses(std::move(comboBonuses))
    { }
    int Rows = 0;
    std::vector<std::int32_t> ComboBonuses;
};

// The combo animation of the scored cells has finished: the combo overlay opens with the bonus earned. Made
// without arguments; the raiser sets the model.
struct StarsComboAchievedEvent {
    std::shared_ptr<StarsComboOverlayModel> OverlayModel;
};

} // namespace ruvo
