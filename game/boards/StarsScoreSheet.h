#pragma once

#include "core/common/messages/Response.h"
#include "core/live_events/GameEventResponse.h"
#include "game/boards/StarsBoard.h"
#include "game/model/GamePlayerBaseDtoClient.h"
#include "game/model/ScoreSheet.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class StarsScoreSheet;

// Whether a respin is pending, and for how many combos: armed by the reels stopping, blocked once the
// game-mode game is over.
class RespinStatus {
public:
    static constexpr int DeactivatedComboCount = -1;

    explicit RespinStatus(int comboCount)
        : ComboCount(comboCount)
    { }

    int ComboCount;
    bool HasTournamentEnded = false;

    bool IsRespinActive() const { return !HasTournamentEnded && ComboCount != DeactivatedComboCount; }
    void DeactivateRespin()
    {
        ComboCount = DeactivatedComboCount;
        HasTournamentEnded = false;
    }
};

// One reel of the stars sheet: its cells by row and the five-cell window around the visible ones
// (above, the three visible, below; the reel wraps). The window is one list of five slots reused for
// the life of the column; it is rebuilt only after the column was refreshed or while a slot is empty.
class StarsColumnInfo : public IScoreSheetItem {
public:
    static constexpr int WindowSize = 5;

    StarsColumnInfo(int columnIndex, StarsScoreSheet* sheet);

    int ColumnIndex;
    // Sorted by row; none until the first cell is added.
    std::optional<std::vector<std::shared_ptr<StarsCellInfo>>> StarsCells;
    StarsScoreSheet* AssignedStarsScoreSheet;

    void AddCell(std::shared_ptr<StarsCellInfo> cell);
    void SortStarsCells();
    int NumOfCells() const;
    // The cell at that reel row; none, with a Debug line, for an index outside the column.
    std::shared_ptr<StarsCellInfo> GetCellAt(int index) const;
    const std::vector<std::shared_ptr<StarsCellInfo>>& VisibleCellWithNeigboringCells();
    // Each cell takes the layout's record at its column and row; ids, categories and visible rows follow.
    void UpdateColumn(const StarsGameLayout& layout);
    // By column index; a missing other column sorts first (1).
    int CompareTo(const StarsColumnInfo* other) const;

private:
    std::vector<std::shared_ptr<StarsCellInfo>> _window;
    std::map<int, std::shared_ptr<StarsCellInfo>> _cellsByRow;
    bool _dirty = false;
};

// One row of the stars tips: a turn with RowCount combos earns Points.
struct StarsTipOverlayRow {
    int RowCount = 0;
    int Points = 0;
};

// How a nudge ended when it did not leave the game going: the caller must tell a failed nudge from a
// game that the nudge (or the event's end) finished.
enum class StarsNudgeEnd {
    // No board or game data, or the server refused: nothing changed.
    Failed,
    // The event is over: its end-of-event warning is up.
    EventEnded,
    // The nudge finished the game: the game-over event was raised.
    GameOver,
};

// The score sheet of the stars board: three reels of cells, combos (three scored cells on one line of
// the window) and the respin state, and the stars actions (respin, nudge, more turns) through the
// game-modes manager. Made by the stars layout for its dynamic gameboard; its columns and cells keep
// their identity for the life of the board and are refreshed in place by each new layout.
class StarsScoreSheet : public ScoreSheet {
public:
    using ResponseCallback = std::function<void(const Response<GameEventResponse>&)>;
    using ReplyCallback = std::function<void(const std::shared_ptr<GameEventResponse>&)>;

    explicit StarsScoreSheet(ruvo::DynamicGameboard* gameboard);
    ~StarsScoreSheet() override;

    void PopulateCategoryCells(const GameLayout& layout, ruvo::DynamicGameboard* gameboard) override;
    void AssignCellIdToCellInfo(
        std::map<std::string, std::shared_ptr<GameboardCategoryCellInfo>>& cellInfoById) override;
    void UpdateCellInfoWithGameLayout(const GameLayout& layout);

    // None outside the columns, and none with a warning when the position holds another item.
    std::shared_ptr<StarsColumnInfo> ColumnInfoByColumnIndex(int location) const;
    std::shared_ptr<StarsColumnInfo> LeftColumnInfo() const { return ColumnInfoByColumnIndex(0); }
    std::shared_ptr<StarsColumnInfo> MiddleColumnInfo() const { return ColumnInfoByColumnIndex(1); }
    std::shared_ptr<StarsColumnInfo> RightColumnInfo() const { return ColumnInfoByColumnIndex(2); }
    std::optional<std::vector<std::shared_ptr<StarsCellInfo>>> SpecifiedColumnCells(int column) const;
    // The visible cells, sorted by row; none for none.
    static std::optional<std::vector<std::shared_ptr<StarsCellInfo>>> SpecifiedVisibleCells(
        const std::optional<std::vector<std::shared_ptr<StarsCellInfo>>>& cells);

    // The combos through the cell at (column x, visible row y) of the window: its row, and the
    // diagonals it lies on. None without a stars game on the board or without a window.
    std::optional<std::vector<StarsCombo>> GetNewCombo(
        int x, int y, const std::optional<std::vector<std::shared_ptr<const StarsGameCellDto>>>& window) const;
    // Every combo of the layout's window; none (not empty) when there is none.
    std::optional<std::vector<StarsCombo>> FindAllCombosInStarsLayout(const ruvo::StarsGameLayout* layout) const;
    // The combos that the played cell made on the window the player chose from.
    void AchieveComboWhenNewComboDetected(const std::shared_ptr<const StarsGameCellDto>& playedCell,
        const std::function<void(const std::optional<std::vector<StarsCombo>>&)>& handler) const;

    bool StarsCellHasCombo(int cellId) const;
    void AddCurrentTurnCombos(const std::vector<StarsCombo>& combos);
    void ClearCurrentTurnCombos() { _currentTurnCombos.clear(); }
    int CurrentTurnComboCount() const { return static_cast<int>(_currentTurnCombos.size()); }
    std::optional<std::vector<std::int32_t>> ComboBonuses() const;

    int RespinComboCount() const { return _respinStatus.ComboCount; }
    bool IsRespinActive() const { return _respinStatus.IsRespinActive(); }
    void SyncRespinComboCount() { _respinStatus.ComboCount = CurrentTurnComboCount(); }
    void SetRespinTournamentOver(bool isOver) { _respinStatus.HasTournamentEnded = isOver; }
    void DeactivateRespin() { _respinStatus.DeactivateRespin(); }

    // Nothing without a board and game data; a failed call runs onFailure.
    void Respin(GameEventType eventType, ResponseCallback onSuccess, std::function<void()> onFailure);
    // onSuccess only when the nudge leaves the game going; otherwise onFailure with how it ended.
    void Nudge(
        GameEventType eventType, int column, ResponseCallback onSuccess, std::function<void(StarsNudgeEnd)> onFailure);
    // Nothing without a board and game data; a failed call runs onFailure.
    void BuyTurns(GameEventType eventType, const std::string& commodityKey, int costQuantity, ReplyCallback onSuccess,
        std::function<void()> onFailure);
    void HandleSuccesfulBuyTurns(const std::shared_ptr<GameEventResponse>& response, const ReplyCallback& onSuccess);

    std::optional<std::string> EventId() const;
    std::shared_ptr<ruvo::GamePlayerDtoClient> GamePlayerDtoClient() const;
    const ruvo::StarsGameLayout* StarsGameLayout() const;

    GameType GameModeType() const override { return GameType::Stars; }
    bool ShouldDisableMenuButton() const override;
    bool ShouldHideBackButton() const override;
    bool ShouldDisableBackButton() const override { return false; }
    bool ShouldSkipAds(const GameCellDto* cell) const override;

    // Installed by the stars screen while it shows; a column's screen calls it when its nudge ends.
    std::function<void()> NudgeCompleteAction;

private:
    const StarsGameData* Stars() const;
    // Takes the reply's game and tells the end of the game: the end-of-event warning then the
    // game-over event, or the game-over event at once. True when the game is over.
    bool ApplyReply(const std::shared_ptr<GameEventResponse>& response, GameEventType eventType, bool& eventEnded);

    std::vector<StarsCombo> _currentTurnCombos;
    RespinStatus _respinStatus {RespinStatus::DeactivatedComboCount};
    // Replies that arrive after the board is gone find this false.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
