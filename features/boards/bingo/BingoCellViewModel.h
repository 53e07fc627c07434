#pragma once

// The two view models of one cell of the Bingo grid, given the same BingoCellInfo as data. BingoCellViewModel is the
// interactive score cell: category icon and title, the pending score while the player chooses, the scored value
// (the five-of-a-kind bonus value for a zero that carries it), the dice-submit and count-up effects, the
// score-threshold effect of the board's last submitted cell and the score tip, placed in one of four corners by the
// cell's half of the grid. BingoBackgroundCellViewModel is the tile behind it: checkerboard shading and edge flags.
// Both cross a cell scored with zero out, but only once the first die of its submission has arrived. They keep no
// game state: every property reads the board when read. The score cell is inert until its board transitions in and
// hears its twelve events until the board transitions out; the board's last animated cell is held by the score sheet
// above the cell (one per board), never process-wide. Main thread.

#include "core/games/RollCategory.h"
#include "features/boards/GridCellEdges.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/presentation/ScoreAnimationData.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {
class BingoCellInfo;
class DynamicGameboard;
class Gameboard;
struct PlayerDieMovedtoScoreboardEvent;
} // namespace ruvo

namespace ruvo::ui {

class BingoScoreSheetViewModel;
class GameboardSkinViewModel;

// What both views of a cell derive from its cell info; false, 0 or -1 without a cell info or board.
struct BingoCellFacts {
    const BingoCellInfo* Info = nullptr;

    ruvo::Gameboard* Board() const;
    int CellId() const;
    bool IsScoreLocked() const;
    int DevicePlayerScoreWithQuintara() const;
    bool HasPendingScore() const;
    // The grid is square: MaxRows serves for both axes.
    GridCellEdges Edges() const;
};

// Keeps a bingo cell info out of the data, else the one it had.
std::shared_ptr<BingoCellInfo> TakeBingoCellInfo(const engine::Value& data, std::shared_ptr<BingoCellInfo> previous);

class BingoCellViewModel : public ViewModel, public GridCellEdgeProperties<BingoCellViewModel> {
public:
    static void Register(engine::TypeRegistry& registry);
    ~BingoCellViewModel() override;

    // Scene settings: the four places the score tip may point at.
    engine::Handle<uikit::RectTransform> _tipLocationUpperLeft;
    engine::Handle<uikit::RectTransform> _tipLocationUpperRight;
    engine::Handle<uikit::RectTransform> _tipLocationLowerLeft;
    engine::Handle<uikit::RectTransform> _tipLocationLowerRight;

    // The cell's data: a boxed std::shared_ptr<GameboardCategoryCellInfo> that is a bingo cell.
    void SetData(const engine::Value& data) override;
    const std::shared_ptr<BingoCellInfo>& CellInfo() const { return _bingoCellInfo; }
    // Forgets the cell info (whose board may be gone); the sheet calls it before it hands the grid out again.
    void ClearCellInfo();

    // --- Bound properties ---
    int PendingScore() const;
    bool IsScoreEmpty() const { return !HasPendingScore() && !IsScoreLocked(); }
    int DevicePlayerScore() const;
    int DevicePlayerScoreWithQuintaraBonus() const;
    int DevicePlayerSubmitScore() const { return _devicePlayerSubmitScore; }
    bool HasPendingScore() const { return Facts().HasPendingScore(); }
    bool HasQuintaraBonus() const;
    engine::Color PreviewScoreGlowColor() const;
    engine::Color PreviewScoreTextColor() const;
    bool ShouldShowCellScoreAnimation() const { return _isCellScoreAnimationDisplayed; }
    std::optional<ruvo::ui::ScoreAnimationData> ScoreAnimationData() const { return _scoreAnimationData; }
    bool ShouldShowHighAnimationThreshold() const { return _shouldShowHighAnimationThreshold; }
    bool ShouldShowMediumAnimationThreshold() const { return _shouldShowMediumAnimationThreshold; }
    bool ShouldShowLowerAnimationThreshold() const { return _shouldShowLowerAnimationThreshold; }
    std::shared_ptr<uikit::Sprite> CellIcon() const;
    std::string CellTitle() const;
    std::string CategoryIconText() const;
    bool CategoryIconContainsText() const { return !CategoryIconText().empty(); }
    ruvo::RollCategory CellCategory() const;
    int CellId() const { return Facts().CellId(); }
    bool IsScoreLocked() const { return Facts().IsScoreLocked(); }
    int DevicePlayerScoreWithQuintara() const { return Facts().DevicePlayerScoreWithQuintara(); }
    GridCellEdges Edges() const { return Facts().Edges(); }

    // --- Commands and operations ---
    void OnScoreCellClick();
    void ShowTip();
    void OnBecomeInvisible();

    // --- Read by tests and the sheet ---
    bool IsSetUp() const { return _isOnVisibleSetUpReady; }
    bool IsInSubmissionAnim() const { return _isInSubmissionAnim; }
    std::size_t RegisteredHandlerCount() const { return _handlers.Count(); }
    uikit::RectTransform* ToolTipLocation() const { return _toolTipLocationRectTransform.Get(); }
    GameboardSubmitToolViewModel::ArrowLocation ScoreTipArrowLocation() const { return _scoreTipArrowLocation; }
    bool IsTipReversed() const;

    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BingoCellFacts Facts() const { return {_bingoCellInfo.get()}; }
    ruvo::DynamicGameboard* DynamicBoard() const;
    BingoScoreSheetViewModel* Sheet() const;
    bool IsTutorialBoard() const;
    void RegisterEventHandlers();
    void UnregisterEventHandlers();
    void ClearPendingScore();
    void RaisePendingScoreProperties();
    void ChooseTipLocation();
    void OnTurnSubmitStart();
    void OnThreshold(bool& flag, const char* name);
    void SetShouldShowCellScoreAnimation(bool value);

    std::shared_ptr<BingoCellInfo> _bingoCellInfo;
    bool _shouldShowHighAnimationThreshold = false;
    bool _shouldShowLowerAnimationThreshold = false;
    bool _shouldShowMediumAnimationThreshold = false;
    bool _isCellScoreAnimationDisplayed = false;
    bool _hasPendingAnimation = false;
    std::optional<ruvo::ui::ScoreAnimationData> _scoreAnimationData;
    engine::Handle<uikit::RectTransform> _devicePlayerScoreTargetTransform;
    engine::Handle<uikit::RectTransform> _toolTipLocationRectTransform;
    GameboardSubmitToolViewModel::ArrowLocation _scoreTipArrowLocation
        = GameboardSubmitToolViewModel::ArrowLocation::Top;
    mutable GameboardSkinViewModel* _gameboardSkin = nullptr;
    mutable bool _skinLookedUp = false;
    GameboardEventRegistrations _handlers;
    GameboardSubmitToolViewModel* _scoreBoxTipViewModel = nullptr;
    bool _isInSubmissionAnim = false;
    bool _isOnVisibleSetUpReady = false;
    bool _isRegisteredEventHandlers = false;
    int _devicePlayerSubmitScore = 0;
};

class BingoBackgroundCellViewModel : public ViewModel, public GridCellEdgeProperties<BingoBackgroundCellViewModel> {
public:
    static void Register(engine::TypeRegistry& registry);
    ~BingoBackgroundCellViewModel() override;

    void SetData(const engine::Value& data) override;
    const std::shared_ptr<BingoCellInfo>& CellInfo() const { return _bingoCellInfo; }
    void ClearCellInfo();

    // --- Bound properties ---
    ruvo::Gameboard* Gameboard() const { return Facts().Board(); }
    int DevicePlayerScore() const;
    int DevicePlayerScoreWithQuintara() const { return Facts().DevicePlayerScoreWithQuintara(); }
    int CellId() const { return Facts().CellId(); }
    bool IsScoreLocked() const { return Facts().IsScoreLocked(); }
    bool HasPendingScore() const { return Facts().HasPendingScore(); }
    // A checkerboard whose top-left tile is dimmed.
    bool IsDimmed() const;
    GridCellEdges Edges() const { return Facts().Edges(); }

    bool IsInSubmissionAnim() const { return _isInSubmissionAnim; }
    std::size_t RegisteredHandlerCount() const { return _handlers.Count(); }
    void OnParentWillTransitionOut() override { _isInSubmissionAnim = false; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BingoCellFacts Facts() const { return {_bingoCellInfo.get()}; }
    void OnVisibility(bool visible);

    std::shared_ptr<BingoCellInfo> _bingoCellInfo;
    GameboardEventRegistrations _handlers;
    bool _isInSubmissionAnim = false;
    std::optional<engine::CallbackList<bool>::Token> _visibilityToken;
};

// Raises "CrossOutOn" on a scored zero that is not flying in, else "CrossOutOff".
void RaiseBingoCrossOut(ViewModel& viewModel, const BingoCellFacts& facts, bool isInSubmissionAnim);
// The first die of a submission reached the cell: "ScoredZero" for a zero scored here (outside the tutorial). True
// when the die was this cell's.
bool HandleBingoFirstDie(
    ViewModel& viewModel, const BingoCellFacts& facts, const ruvo::PlayerDieMovedtoScoreboardEvent& event);

} // namespace ruvo::ui
