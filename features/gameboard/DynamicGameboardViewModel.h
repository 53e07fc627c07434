#pragma once

// The screen of every board the dynamic gameboard service opens, whatever its layout. It keeps the screen data the
// service hands over (SetData, then Show) and follows the gameboard service's current board from then on. It owns the
// opening (push, behind the splash, or a swap in place when it is already on top), the entry and exit hooks, the back
// key and the back-button and menu rules, the deferred roll replays, the scoring steps of a played turn on the action
// sequencer's gameboard main queue, and the layout flags its scene's bindings switch sub-trees by. Child view models
// live in the scene below it. The opening's refresh waits for the screen to be visible for at most
// RefreshWaitLimitSeconds; that routine and the swap run on the framework host and are stopped when the screen goes.
// Registers itself in the service locator under its own type and as IDynamicGameboardScreen while it lives.
// Main thread only.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/PuzzleBoardIntro.h"
#include "game/gameboard/GameboardNavigateBackBehaviour.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "ui/widgets/Sequenceable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class DynamicGameboard;
class GameboardCategoryCellInfo;
class GameOverEvent;
class ScoreSheet;
struct PlayedTurnEvent;
struct PlayerDieMovedtoScoreboardEvent;
struct TurnSubmitEndEvent;
} // namespace ruvo

namespace ruvo::ui {

class ActionSequencer;
struct AnimationEndedEvent;
struct GameboardCellScoreFinishedCountingEvent;
struct HardwareBackEvent;
struct OpponentDazuAnimationEndedEvent;

// The Bingo board's line sequencer as the screen sees it (the Bingo board's views build it): while IsPlaying
// (announced by that name) the screen blocks input; the celebration animation reaches it through the screen.
class IBingoAnimationSequencer : public IPropertyNotifyingManager {
public:
    virtual bool IsPlaying() const = 0;
    virtual void SetBingoAnimationSequenceable(Sequenceable* sequenceable) = 0;
};

class DynamicGameboardViewModel : public CommonGameboardViewModel, public IDynamicGameboardScreen {
public:
    static constexpr int MaxRowCount = 7;
    // The opening's wait for the screen to become visible gives up after this long (and logs a warning).
    static constexpr double RefreshWaitLimitSeconds = 10;
    // The turn-end advert after a played turn (the adverts' owner binds it).
    static inline engine::Hook<void(DynamicGameboardViewModel&, std::optional<int>)> PlayTurnEndAdvert {
        "DynamicGameboardViewModel::PlayTurnEndAdvert"};

    ~DynamicGameboardViewModel() override { UnregisterHandlers(); }

    static void Register(engine::TypeRegistry& registry);

    // Scene setting: the wait between the first finished cell count and the submission animation's end.
    double kScoreboardSpinDelay = 1.2;

    // --- IGameboardScreen ---
    bool IsTransitioning() const override { return ViewModel::IsTransitioning(); }
    bool TransitionSegueComplete() const override { return _transitionSegueComplete; }
    void SetData(const GameboardScreenData& data) override;
    void SetData(const engine::Value& data) override;
    void Show(
        bool didShowPreGameAnim, bool ignoreOngoingTransition, bool skipSnapshot, bool didShowSplashScreen) override;

    // --- Bound properties ---
    std::shared_ptr<ruvo::DynamicGameboard> CurrentDynamicGameboard() const;
    const std::shared_ptr<GameboardNavigateBackBehaviour>& NavigateBackBehaviour() const { return _backBehaviour; }
    bool IsTransitioningToNewGame() const { return _isTransitioningToNewGame; }
    std::vector<std::shared_ptr<GameboardCategoryCellInfo>> Cells() const;
    int CellCount() const { return static_cast<int>(Cells().size()); }
    std::optional<std::vector<std::shared_ptr<GameboardCategoryCellInfo>>> ColumnLayoutCells() const;
    int ColumnLayoutCellCount() const;
    std::optional<std::vector<std::shared_ptr<GameboardCategoryCellInfo>>> BingoCells() const;
    int BingoCellCount() const;
    bool PlayingWithFewerCells() const { return CellCount() < 14; }
    bool IsStars() const;
    bool IsBingo() const;
    bool IsTwoColumn() const;
    bool IsSolitaire() const;
    bool IsFeast() const;
    bool IsHarvest() const;
    bool ShowGameboardTipOverlay() const { return _showGameboardTipOverlay; }
    void SetShowGameboardTipOverlay(bool show);
    bool ShowGameboardTipOverlayStars() const { return _showGameboardTipOverlayStars; }
    void SetShowGameboardTipOverlayStars(bool show);
    bool IsScoreTipDisplayed() const { return false; }
    bool IsPvPWagering() const;
    int DevicePlayerSubmitScore() const;
    bool ShouldHideBackButton() const { return ShouldGameStatusHideBackButton(); }
    bool IsBackButtonInteractive() const;
    bool ShouldShowHamburgerMenu() const;
    bool ShouldShowCellScoreAnimation() const { return _shouldShowCellScoreAnimation; }
    void SetShouldShowCellScoreAnimation(bool show);
    std::shared_ptr<uikit::Sprite> FakeSnapshot() const;
    float FakeSnapshotTransparency() const { return FakeSnapshot() ? 1.0f : 0.0f; }
    // The puzzle board's intro and fake turns.
    bool PuzzleElementSpeedUpInputEnabled() const { return _puzzleIntro.PuzzleElementSpeedUpInputEnabled(); }
    std::vector<std::shared_ptr<PuzzleElement>> FlyingMultiplierElements() const
    {
        return _puzzleIntro.FlyingMultiplierElements();
    }
    int FlyingMultiplierElementCount() const { return static_cast<int>(FlyingMultiplierElements().size()); }
    void PuzzleElementSpeedUpIntroAnimation() { _puzzleIntro.PuzzleElementSpeedUpIntroAnimation(); }
    void TryPlayFakeTurnIfNeeded() { _puzzleIntro.TryPlayFakeTurnIfNeeded(); }
    PuzzleBoardIntro& PuzzleIntro() { return _puzzleIntro; }
    // True while the Bingo line sequencer plays a sequence with input blocked.
    bool ShouldBlockInput() const;
    // The Bingo sequencer (a component) registers itself; the celebration scene hands over its object, whose first
    // Sequenceable (on it or below) goes to the sequencer, now or once the sequencer has registered.
    void SetBingoAnimationSequencer(engine::Component& sequencer);
    void SetBingoAnimationSequenceable(engine::GameObject& celebration);

    // --- Read by the above and the overlay screen ---
    bool LastTurnSubmitted() const;
    bool HasDeviceUserSubmittedLastTurn() const;
    bool ShouldGameStatusHideBackButton() const;
    bool NeedToAnimateOpponentRoll() const { return _needToAnimateOpponentRoll; }
    bool NeedToAnimateDevicePlayerRoll() const { return _needToAnimateDevicePlayerRoll; }

    // --- Called by other code ---
    void NavigateBack();
    void UpdateGameboardBackButton();
    void ToggleShowGameboardTipOverlay(bool show);
    void Dismiss();
    void QueuePlayAdvert();
    // The opponent's roll replay held back by the puzzle intro.
    void PlayPendingOpponentRoll() { PlayOpponentRoll(); }
    // The cell of the turn whose advert decision is pending; the decision clears it.
    std::optional<int> SubmittedCellId() const { return _submittedCellId; }
    void ClearSubmittedCellId() { _submittedCellId.reset(); }

    // CommonGameboardViewModel
    void OnLoaded() override;
    void OnGameboardRefreshed(GameDataUpdateContext context) override;

    // Segue hooks.
    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;
    void HandleSegueComplete() override;
    void HandleSegueOutBegin() override;
    void HandleSegueOutComplete() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Starts (or restarts) the opening's refresh, raised once the screen is visible, on the framework host.
    void StartRefreshWhenVisible();

private:
    engine::Routine RefreshWhenVisible(std::string gameId);
    engine::Routine TransitionToNewGameboard(bool skipSnapshot);
    void UnregisterHandlers();
    void ClearTriggerTracking();
    void CheckOpponentRoll();
    void CheckDevicePlayerRoll(GameDataUpdateContext context);
    void PlayOpponentRoll();
    void PlayDevicePlayerRoll();
    void RaiseOpeningRefresh();
    ruvo::ScoreSheet* BoardScoreSheet() const;
    bool UsesScoreSheet() const;
    bool IsGameOver() const;
    void RaiseBackButton();
    void RaiseWithValue(const char* name);

    void OnCellScoreFinishedCounting(const GameboardCellScoreFinishedCountingEvent& event);
    void OnAnimationEnded(const AnimationEndedEvent& event);
    void OnTurnSubmitEnd(const TurnSubmitEndEvent& event);
    void OnHardwareBack(const HardwareBackEvent& event);
    void OnGameOver(const GameOverEvent& event);
    void OnPlayedTurn(const PlayedTurnEvent& event);
    void OnOpponentDazuAnimationEnded(const OpponentDazuAnimationEndedEvent& event);
    void OnPlayerDieMoved(const PlayerDieMovedtoScoreboardEvent& event);

    GameboardScreenData _data;
    std::shared_ptr<GameboardNavigateBackBehaviour> _backBehaviour;
    ActionSequencer* _actionSequencer = nullptr;
    bool _shouldDisableTooltips = false;
    bool _shouldShowCellScoreAnimation = false;
    bool _showGameboardTipOverlay = false;
    bool _showGameboardTipOverlayStars = false;
    bool _needToAnimateOpponentRoll = false;
    bool _needToAnimateDevicePlayerRoll = false;
    bool _transitionSegueComplete = false;
    bool _isTransitioningToNewGame = false;
    std::map<std::string, int> _lastOpponentTurnsShownByGame;
    std::optional<int> _submittedCellId;
    engine::Coroutine _refreshRoutine;
    engine::Coroutine _swapRoutine;
    std::vector<std::function<void()>> _unregister;
    PuzzleBoardIntro _puzzleIntro {*this};
    engine::Handle<engine::Component> _bingoAnimationSequencer;
    engine::Handle<Sequenceable> _bingoAnimationSequenceable;
    std::optional<engine::CallbackList<const std::string&>::Token> _bingoSequencerToken;
    IBingoAnimationSequencer* BingoSequencer() const;
    void ReleaseBingoSequencer();
};

} // namespace ruvo::ui
