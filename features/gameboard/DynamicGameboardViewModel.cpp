/*
 * Drives the game board screen: it takes the data of one board, puts itself on the navigation
 * stack, publishes bindable properties about that board and turns domain events into animations. A
 * board enters either by a push onto the stack or, when this screen is already on top, by an
 * in-place swap; either way an opening refresh event follows and the segue callbacks finish the
 * entry. Roll replays are deferred: refreshes and transitions set flags, and the flags are spent
 * once the screen is shown. Scoring steps of a played turn run through the shared action
 * sequencer, whose queue and events are cleared at each transition in or out so that steps of one
 * board do not run on the next. OnLoaded subscribes the handlers and OnDestroy must undo that,
 * because the handlers hold a plain pointer to the screen.
 */
#include "features/gameboard/DynamicGameboardViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSwapTransitionViewModel.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "platform/engine/Console.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SplashScreens.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"

namespace ruvo::ui {

namespace {

constexpr auto MainQueue = ActionSequencer::ActionQueueType::GameboardMainQueue;
constexpr const char* StartedScoreboardSpin = "StartedScoreboardSpinAnimation";

// One default-built event is created on first use and then handed out by reference, so repeated
// raises from refreshes and game over do not build a new one. Code that needs a specific value,
// such as HandleSegueComplete, builds its own event instead.
const UpdateEotoVisibilityEvent& SharedEotoVisibility()
{
    static const UpdateEotoVisibilityEvent shared;
    return shared;
}

// Subscribes the handler and appends a closure that undoes exactly this subscription. The closure
// keeps its own copy of the registration token, so the caller needs to keep nothing but the list,
// and UnregisterHandlers can treat events of different types alike.
template<class T, class F> void Listen(std::vector<std::function<void()>>& unregister, F&& handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

} // namespace

// The strings here are the names that bindings use, and the RaisePropertyChanged calls below
// repeat them as plain text. Renaming a property means changing both places, since the compiler
// does not connect them.
void DynamicGameboardViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = DynamicGameboardViewModel;
    registry.Define<VM, ViewModel>("DynamicGameboardViewModel")
        .Creatable()
        .Property("TransitionSegueComplete", &VM::TransitionSegueComplete)
        .Property("IsTransitioningToNewGame", &VM::IsTransitioningToNewGame)
        .Property("CellCount", &VM::CellCount)
        .Property("ColumnLayoutCellCount", &VM::ColumnLayoutCellCount)
        .Property("BingoCellCount", &VM::BingoCellCount)
        .Property("PlayingWithFewerCells", &VM::PlayingWithFewerCells)
        .Property("IsStars", &VM::IsStars)
        .Property("IsBingo", &VM::IsBingo)
        .Property("IsTwoColumn", &VM::IsTwoColumn)
        .Property("IsSolitaire", &VM::IsSolitaire)
        .Property("IsFeast", &VM::IsFeast)
        .Property("IsHarvest", &VM::IsHarvest)
        .Property("ShowGameboardTipOverlay", &VM::ShowGameboardTipOverlay, &VM::SetShowGameboardTipOverlay)
        .Property(
            "ShowGameboardTipOverlayStars", &VM::ShowGameboardTipOverlayStars, &VM::SetShowGameboardTipOverlayStars)
        .Property("IsScoreTipDisplayed", &VM::IsScoreTipDisplayed)
        .Property("ShouldBlockInput", &VM::ShouldBlockInput)
        .Property("IsPvPWagering", &VM::IsPvPWagering)
        .Property("DevicePlayerSubmitScore", &VM::DevicePlayerSubmitScore)
        .Property("ShouldHideBackButton", &VM::ShouldHideBackButton)
        .Property("IsBackButtonInteractive", &VM::IsBackButtonInteractive)
        .Property("ShouldShowHamburgerMenu", &VM::ShouldShowHamburgerMenu)
        .Property("ShouldShowCellScoreAnimation", &VM::ShouldShowCellScoreAnimation)
        .Property("FakeSnapshotTransparency", &VM::FakeSnapshotTransparency)
        .Property("PuzzleElementSpeedUpInputEnabled", &VM::PuzzleElementSpeedUpInputEnabled)
        .Property("FlyingMultiplierElementCount", &VM::FlyingMultiplierElementCount)
        .Method("PuzzleElementSpeedUpIntroAnimation", &VM::PuzzleElementSpeedUpIntroAnimation)
        .Method("TryPlayFakeTurnIfNeeded", &VM::TryPlayFakeTurnIfNeeded)
        .Method("OnLoaded", &VM::OnLoaded)
        .Method("NavigateBack", &VM::NavigateBack)
        .Method("UpdateGameboardBackButton", &VM::UpdateGameboardBackButton)
        .Method("Dismiss", &VM::Dismiss);
}

// --- Screen data and opening ---

void DynamicGameboardViewModel::SetData(const GameboardScreenData& data)
{
    _data = data;
    // The old behaviour is dropped before the new board is looked at. If the data holds no dynamic
    // board, the pointer stays null and NavigateBack does nothing, rather than acting for the
    // previous game.
    _backBehaviour.reset();
    if (auto board = CurrentDynamicGameboard()) {
        // A board can exist before its game data does, so the type falls back to None in that case
        // and GameData is not touched.
        const auto type = board->HasGameData() ? board->GameData()->GameType() : GameType::None;
        _backBehaviour = GameboardNavigateBackBehaviour::Create(type, board->EventType());
        RaiseAllPropertiesChanged();
    }
}

void DynamicGameboardViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
}

void DynamicGameboardViewModel::Show(
    bool didShowPreGameAnim, bool ignoreOngoingTransition, bool skipSnapshot, bool didShowSplashScreen)
{
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // When this screen is already the active top of the stack, pushing it again makes no sense, so
    // the new board is swapped in by a coroutine. That routine raises its own opening refresh,
    // hence the early return before StartRefreshWhenVisible.
    if (IsActiveAndEnabled() && stack && stack->Current() == this) {
        TandriApplication::StartOrRestartApplicationCoroutine(
            _swapRoutine, TransitionToNewGameboard(skipSnapshot), "DynamicGameboardViewModel swap");
        return;
    }
    // The splash screen case is tested first and wins if both flags are set: the board is then
    // placed behind the splash instead of being pushed over it. The ongoing-transition flag
    // matters just for the plain push.
    if (stack) {
        if (didShowSplashScreen)
            stack->AddViewBehindViewOfType<shell::SplashScreensViewModel>(this, false, false);
        else if (didShowPreGameAnim)
            stack->PushWithoutTransition(this, false);
        else
            stack->Push(this, false, false, ignoreOngoingTransition, {});
    } else {
        engine::Console::LogWarning("DynamicGameboardViewModel: no navigation stack to show the board on");
    }
    StartRefreshWhenVisible();
}

// The game id is read now and passed by value, so the refresh concerns the board that was current
// when the screen was shown, even if SetData changes the board while the routine waits.
void DynamicGameboardViewModel::StartRefreshWhenVisible()
{
    if (CurrentDynamicGameboard())
        TandriApplication::StartOrRestartApplicationCoroutine(
            _refreshRoutine, RefreshWhenVisible(_data.DynamicGameboard->GameId()), "DynamicGameboardViewModel refresh");
}

// Polls once per frame until the screen is visible, then raises the opening refresh. The id is a
// by-value parameter so that it lives in the coroutine frame across suspensions; a reference could
// dangle after the first await.
engine::Routine DynamicGameboardViewModel::RefreshWhenVisible(std::string gameId)
{
    const engine::Handle<DynamicGameboardViewModel> self(this);
    double waited = 0;
    while (self && !self->IsVisible()) {
        // Adding up frame times bounds the wait. With a limit of 1 second and frames of 0.25
        // seconds, for example, the refresh would be dropped after four frames without visibility.
        if (waited >= RefreshWaitLimitSeconds) {
            engine::Console::LogWarning(
                "DynamicGameboardViewModel: the board did not become visible; its opening refresh is dropped");
            co_return;
        }
        co_await engine::WaitForNextFrame {};
        // The screen may be destroyed during the await, so the handle is tested before each use.
        // If it is gone, the loop condition ends the loop and the final check skips the event.
        if (self)
            waited += self->GetWorld().GetTime().DeltaTime();
    }
    if (self)
        DomainEvents::Raise(GameboardRefreshEvent {gameId, GameDataUpdateContext::OpenNewGameboard, false});
}

// Swaps boards without leaving the screen: take the picture, reset the per-board state, refresh,
// then run the transition. The handle is tested again after steps that can run other code, because
// the screen may be destroyed in the meantime.
engine::Routine DynamicGameboardViewModel::TransitionToNewGameboard(bool skipSnapshot)
{
    const engine::Handle<DynamicGameboardViewModel> self(this);
    // The old board stays on screen as a picture while the new one comes in.
    if (auto* swap = CommonServiceFactory::GetServiceIfExists<GameboardSwapTransitionViewModel>();
        swap && !skipSnapshot) {
        engine::Routine snapshot = swap->ReplaceCurrentViewWithSnapShot();
        co_await std::move(snapshot);
        if (!self)
            co_return;
    }
    // Stays set until HandleSegueComplete clears it at the end of the transition started below.
    _isTransitioningToNewGame = true;
    // Must be cleared before the raise that follows, because ShouldShowHamburgerMenu answers false
    // as long as it is set, for instance after a game over on the old board.
    _shouldDisableTooltips = false;
    RaiseWithValue("ShouldShowHamburgerMenu");
    if (!self)
        co_return;
    // Steps still queued for the old board are discarded before the refresh. Clearing later could
    // also throw away steps that the refresh handlers have just queued for the new board.
    if (_actionSequencer) {
        _actionSequencer->Clear(MainQueue);
        _actionSequencer->ClearEvents();
    }
    RaiseOpeningRefresh();
    Transition(nullptr, false);
}

// Raises the event at once, without the wait in RefreshWhenVisible, since the swap runs on a
// screen that was already active on top of the stack.
void DynamicGameboardViewModel::RaiseOpeningRefresh()
{
    if (auto board = CurrentDynamicGameboard())
        DomainEvents::Raise(GameboardRefreshEvent {board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
}

// --- Properties ---

std::shared_ptr<ruvo::DynamicGameboard> DynamicGameboardViewModel::CurrentDynamicGameboard() const
{
    // The cast gives null both when no board is set and when the stored board is of another kind,
    // so callers need a single null check for the two cases.
    return std::dynamic_pointer_cast<ruvo::DynamicGameboard>(_data.DynamicGameboard);
}

std::vector<std::shared_ptr<GameboardCategoryCellInfo>> DynamicGameboardViewModel::Cells() const
{
    auto board = CurrentDynamicGameboard();
    return board ? board->GameboardCategoryCells() : std::vector<std::shared_ptr<GameboardCategoryCellInfo>> {};
}

// No value means that the column layout does not apply, which differs from a column board with
// zero cells. A board without game data still counts as a column board here.
std::optional<std::vector<std::shared_ptr<GameboardCategoryCellInfo>>>
DynamicGameboardViewModel::ColumnLayoutCells() const
{
    auto board = CurrentDynamicGameboard();
    if (!board || (board->HasGameData() && board->GameData()->IsBingo()))
        return std::nullopt;
    return Cells();
}

int DynamicGameboardViewModel::ColumnLayoutCellCount() const
{
    auto cells = ColumnLayoutCells();
    return cells ? static_cast<int>(cells->size()) : 0;
}

// Counterpart of ColumnLayoutCells, but game data is required. Once a board has game data, exactly
// one of the two returns a value; before that, the column version does.
std::optional<std::vector<std::shared_ptr<GameboardCategoryCellInfo>>> DynamicGameboardViewModel::BingoCells() const
{
    auto board = CurrentDynamicGameboard();
    if (!board || !board->HasGameData() || !board->GameData()->IsBingo())
        return std::nullopt;
    return Cells();
}

// For a Bingo board with 25 cells this gives 25 while ColumnLayoutCellCount gives 0; for a column
// board with 13 cells the results are 0 and 13.
int DynamicGameboardViewModel::BingoCellCount() const
{
    auto cells = BingoCells();
    return cells ? static_cast<int>(cells->size()) : 0;
}

// Generates one getter per flag. Each answers false while there is no board or no game data, so
// bindings can read them before a game is set. The generated getter and the game data method share
// the name passed in.
#define RUVO_GAME_DATA_FLAG(Name)                                                                                      \
    bool DynamicGameboardViewModel::Name() const                                                                       \
    {                                                                                                                  \
        auto board = Gameboard();                                                                                      \
        return board && board->HasGameData() && board->GameData()->Name();                                             \
    }
RUVO_GAME_DATA_FLAG(IsStars)
RUVO_GAME_DATA_FLAG(IsBingo)
RUVO_GAME_DATA_FLAG(IsTwoColumn)
RUVO_GAME_DATA_FLAG(IsSolitaire)
RUVO_GAME_DATA_FLAG(IsFeast)
RUVO_GAME_DATA_FLAG(IsHarvest)
#undef RUVO_GAME_DATA_FLAG

void DynamicGameboardViewModel::SetShowGameboardTipOverlay(bool show)
{
    _showGameboardTipOverlay = show;
    RaisePropertyChanged("ShowGameboardTipOverlay", engine::Value(show));
}

void DynamicGameboardViewModel::SetShowGameboardTipOverlayStars(bool show)
{
    _showGameboardTipOverlayStars = show;
    RaisePropertyChanged("ShowGameboardTipOverlayStars", engine::Value(show));
}

// The tier is optional text, and a tier that is present but empty counts as no wager, just like a
// missing one.
bool DynamicGameboardViewModel::IsPvPWagering() const
{
    auto board = Gameboard();
    if (!board || !board->HasGameData())
        return false;
    auto tier = board->GameData()->PvpWageringTier();
    return tier && !tier->empty();
}

// A pending score takes precedence over the points of the last roll: with 30 pending and 18 from
// the last roll the result is 30, and without a pending score it is 18.
int DynamicGameboardViewModel::DevicePlayerSubmitScore() const
{
    auto board = Gameboard();
    if (!board)
        return 0;
    return board->HasPendingScore() ? board->PendingScore() : board->DevicePlayerLastRollPoints();
}

// Setting the current value again raises nothing. Callers that want to restart the animation
// therefore have to pass through false first, as OnCellScoreFinishedCounting does.
void DynamicGameboardViewModel::SetShouldShowCellScoreAnimation(bool show)
{
    if (_shouldShowCellScoreAnimation == show)
        return;
    _shouldShowCellScoreAnimation = show;
    RaisePropertyChanged("ShouldShowCellScoreAnimation", engine::Value(show));
}

// Null unless the back behaviour is the kind that carries a snapshot, and also null before SetData
// has created a behaviour.
std::shared_ptr<uikit::Sprite> DynamicGameboardViewModel::FakeSnapshot() const
{
    auto* withSnapshot = dynamic_cast<GameboardNavigateBackBehaviourWithSnapshot*>(_backBehaviour.get());
    return withSnapshot ? withSnapshot->FakeSnapshot() : nullptr;
}

// --- Back button and menu rules ---

bool DynamicGameboardViewModel::IsGameOver() const
{
    auto board = Gameboard();
    return board && board->IsGameOver();
}

// Decides per game type whether the device player has nothing left to submit. Types not listed,
// such as Local, fall to the default and answer false, so this rule does not hide the back button
// for them.
bool DynamicGameboardViewModel::LastTurnSubmitted() const
{
    auto board = Gameboard();
    if (!board || !board->HasGameData())
        return false;
    switch (board->GameData()->GameType()) {
    // Solitaire looks at game over alone and ignores the submitted-last-turn state that the other
    // listed types use.
    case GameType::Solitaire:
        return board->IsGameOver();
    case GameType::Stars:
    case GameType::Bingo:
    case GameType::Columns:
    case GameType::Puzzles:
    case GameType::Survivor:
        return board->HasDeviceUserSubmittedLastTurn() || board->IsGameOver();
    // Here the opponent's last turn counts as the end as well, in place of the game over test used
    // by the group above.
    case GameType::DMS:
        return board->HasDeviceUserSubmittedLastTurn() || board->IsLastDMSOpponentTurn();
    default:
        return false;
    }
}

bool DynamicGameboardViewModel::HasDeviceUserSubmittedLastTurn() const
{
    auto board = Gameboard();
    return board && board->HasDeviceUserSubmittedLastTurn();
}

ruvo::ScoreSheet* DynamicGameboardViewModel::BoardScoreSheet() const
{
    auto board = CurrentDynamicGameboard();
    return board ? board->ScoreSheet() : nullptr;
}

// True guarantees that the board and its score sheet are both non-null. Callers rely on this when
// they dereference BoardScoreSheet without a check, so the last operand must stay.
bool DynamicGameboardViewModel::UsesScoreSheet() const
{
    auto board = CurrentDynamicGameboard();
    return board && board->GameLayout() && board->GameLayout()->UsesScoreSheetSystem() && board->ScoreSheet();
}

// A board with a score sheet lets the sheet or game over hide the button; other boards follow the
// per-type rule in LastTurnSubmitted.
bool DynamicGameboardViewModel::ShouldGameStatusHideBackButton() const
{
    if (UsesScoreSheet())
        return BoardScoreSheet()->ShouldHideBackButton() || IsGameOver();
    return LastTurnSubmitted();
}

bool DynamicGameboardViewModel::IsBackButtonInteractive() const
{
    auto board = Gameboard();
    // Survivor boards answer false whatever their state, which also makes OnHardwareBack ignore
    // the hardware button there.
    if (board && board->HasGameData() && board->GameData()->GameType() == GameType::Survivor)
        return false;
    if (UsesScoreSheet())
        return !BoardScoreSheet()->ShouldDisableBackButton() || !IsGameOver();
    return !LastTurnSubmitted();
}

// The answer is true without a board or with a real opponent: an id of 42 gives true at once,
// while -1 or 0 leaves the decision to the game data flag. The tooltip flag overrides all of this
// and is tested first.
bool DynamicGameboardViewModel::ShouldShowHamburgerMenu() const
{
    if (_shouldDisableTooltips)
        return false;
    auto board = Gameboard();
    // -1 is the records' "no opponent"; the board answers 0 when it has no opponent player at all.
    if (!board || (board->OpponentPlayerId() != -1 && board->OpponentPlayerId() != 0))
        return true;
    return board->HasGameData() && board->GameData()->ShouldAlwaysShowHamburgerMenu();
}

// Recomputes the named property and sends the fresh value with the notification. Only the three
// names below are known; another name would be raised with false, so a new property needs its own
// branch here.
void DynamicGameboardViewModel::RaiseWithValue(const char* name)
{
    const std::string property(name);
    bool value = false;
    if (property == "ShouldShowHamburgerMenu")
        value = ShouldShowHamburgerMenu();
    else if (property == "ShouldHideBackButton")
        value = ShouldHideBackButton();
    else if (property == "IsBackButtonInteractive")
        value = IsBackButtonInteractive();
    RaisePropertyChanged(property, engine::Value(value));
}

void DynamicGameboardViewModel::RaiseBackButton()
{
    RaiseWithValue("ShouldHideBackButton");
    RaiseWithValue("IsBackButtonInteractive");
}

void DynamicGameboardViewModel::UpdateGameboardBackButton()
{
    RaiseBackButton();
}

// --- The Bingo line sequencer ---

IBingoAnimationSequencer* DynamicGameboardViewModel::BingoSequencer() const
{
    // The handle stores a plain component, so the interface is looked up again on each call. Null
    // means that no sequencer is set or that the handle no longer yields one.
    return dynamic_cast<IBingoAnimationSequencer*>(_bingoAnimationSequencer.Get());
}

bool DynamicGameboardViewModel::ShouldBlockInput() const
{
    const auto* sequencer = BingoSequencer();
    return sequencer && sequencer->IsPlaying();
}

// Unsubscribing needs the sequencer itself, so it happens before the handle is cleared. If the
// component is already gone, the token is simply dropped. Calling this with nothing set has no
// effect.
void DynamicGameboardViewModel::ReleaseBingoSequencer()
{
    if (auto* sequencer = BingoSequencer(); sequencer && _bingoSequencerToken)
        sequencer->PropertyChanges().Unsubscribe(*_bingoSequencerToken);
    _bingoSequencerToken.reset();
    _bingoAnimationSequencer = {};
}

// The sequencer and the celebration can arrive in either order. Each setter stores its own part
// and links the two if the other is already there, so whichever comes second makes the connection.
void DynamicGameboardViewModel::SetBingoAnimationSequencer(engine::Component& sequencer)
{
    // Runs before the type check, so passing a component that is not a Bingo sequencer leaves the
    // screen with none instead of keeping the old one.
    ReleaseBingoSequencer();
    auto* bingo = dynamic_cast<IBingoAnimationSequencer*>(&sequencer);
    if (!bingo)
        return;
    _bingoAnimationSequencer = engine::Handle<engine::Component>(&sequencer);
    // The callback captures a bare this pointer. It stays valid because OnDestroy releases the
    // sequencer, which removes the subscription.
    _bingoSequencerToken = bingo->PropertyChanges().Subscribe([this](const std::string& name) {
        if (name == "IsPlaying")
            RaisePropertyChanged("ShouldBlockInput", ShouldBlockInput());
    });
    if (auto* celebration = _bingoAnimationSequenceable.Get())
        bingo->SetBingoAnimationSequenceable(celebration);
}

void DynamicGameboardViewModel::SetBingoAnimationSequenceable(engine::GameObject& celebration)
{
    // Stored even when no sequencer is known yet; SetBingoAnimationSequencer picks it up later.
    _bingoAnimationSequenceable = engine::Handle<Sequenceable>(celebration.GetComponentInChildren<Sequenceable>(true));
    if (auto* sequencer = BingoSequencer(); sequencer && _bingoAnimationSequenceable)
        sequencer->SetBingoAnimationSequenceable(_bingoAnimationSequenceable.Get());
}

// Stars boards have their own overlay property, so exactly one of the two is changed, depending on
// the current board. The other keeps its value.
void DynamicGameboardViewModel::ToggleShowGameboardTipOverlay(bool show)
{
    if (IsStars())
        SetShowGameboardTipOverlayStars(show);
    else
        SetShowGameboardTipOverlay(show);
}

void DynamicGameboardViewModel::Dismiss()
{
    DomainEvents::Raise(ToggleSubmitToolEvent {false, std::nullopt});
}

void DynamicGameboardViewModel::NavigateBack()
{
    if (!_backBehaviour)
        return;
    // Only the snapshot behaviour gets a callback, because the two snapshot properties have to be
    // announced again once its picture is ready for display.
    if (dynamic_cast<GameboardNavigateBackBehaviourWithSnapshot*>(_backBehaviour.get())) {
        // The callback may run after this screen is destroyed, so it holds a handle and does
        // nothing when that no longer resolves.
        const engine::Handle<DynamicGameboardViewModel> self(this);
        _backBehaviour->NavigateBack([self] {
            if (auto* screen = self.Get()) {
                screen->RaisePropertyChanged("FakeSnapshot");
                screen->RaisePropertyChanged(
                    "FakeSnapshotTransparency", engine::Value(screen->FakeSnapshotTransparency()));
            }
        });
    } else {
        _backBehaviour->NavigateBack(nullptr);
    }
}

void DynamicGameboardViewModel::OnHardwareBack(const HardwareBackEvent& /*event*/)
{
    // The hardware button follows the same rules as the one on screen: if that is hidden or not
    // interactive, or another screen is on top, the press is ignored.
    if (!IsActiveAndOnTopOfViewStack() || ShouldHideBackButton() || !IsBackButtonInteractive())
        return;
    DomainEvents::Raise(NavigateBackEvent::Instance());
    NavigateBack();
}

// --- Deferred roll replays ---

void DynamicGameboardViewModel::CheckOpponentRoll()
{
    auto board = Gameboard();
    // A replay needs game data, a non-Local game, a recorded opponent roll, and a moment when the
    // opponent has just moved: either it is the player's turn or the opponent made the last turn
    // of a DMS game. Otherwise a flag left from earlier is cleared too.
    if (!board || !board->HasGameData() || board->GameData()->GameType() == GameType::Local
        || !(board->IsPlayerTurn() || board->IsLastDMSOpponentTurn()) || !board->OpponentLastRoll()) {
        _needToAnimateOpponentRoll = false;
        return;
    }
    // Compares the turn count last replayed for this game with the board's count. If 3 was
    // remembered and the board says 4, the replay is due; if both say 3, it is not. A game without
    // an entry counts as 0.
    auto remembered = _lastOpponentTurnsShownByGame.find(board->GameId());
    const int shown = remembered == _lastOpponentTurnsShownByGame.end() ? 0 : remembered->second;
    // A turn whose replay was shown is not replayed: the opening refresh can come after the entry has already
    // played the replay, and a flag kept set then would replay the same turn at the next entry.
    _needToAnimateOpponentRoll = shown != board->OpponentLastTurnCount();
}

// This only ever sets the flag. It stays set across refreshes while the screen is not shown, until
// PlayDevicePlayerRoll plays the replay and clears it.
void DynamicGameboardViewModel::CheckDevicePlayerRoll(GameDataUpdateContext context)
{
    auto board = Gameboard();
    const bool dms = board && board->HasGameData() && board->GameData()->GameType() == GameType::DMS;
    if (context == GameDataUpdateContext::TurnSubmitted || (context == GameDataUpdateContext::NewOpponentTurn && dms))
        _needToAnimateDevicePlayerRoll = true;
}

void DynamicGameboardViewModel::PlayOpponentRoll()
{
    // A pending puzzle intro plays the replay when it ends.
    if (!_needToAnimateOpponentRoll || _puzzleIntro.NeedToAnimatePuzzleElements())
        return;
    DomainEvents::Raise(BeginOpponentRollAnimationEvent {});
    _needToAnimateOpponentRoll = false;
}

void DynamicGameboardViewModel::PlayDevicePlayerRoll()
{
    if (!_needToAnimateDevicePlayerRoll)
        return;
    DomainEvents::Raise(BeginDevicePlayerRollAnimationEvent {});
    _needToAnimateDevicePlayerRoll = false;
}

// Remembers the replayed turn when its animation has ended, not when it starts, so an interrupted
// replay remains due. After a replay at count 4, the next CheckOpponentRoll finds 4 on both sides
// and asks for nothing.
void DynamicGameboardViewModel::OnOpponentDazuAnimationEnded(const OpponentDazuAnimationEndedEvent& /*event*/)
{
    auto board = Gameboard();
    if (board && board->HasGameData())
        _lastOpponentTurnsShownByGame[board->GameId()] = board->OpponentLastTurnCount();
}

void DynamicGameboardViewModel::OnGameOver(const GameOverEvent& event)
{
    // The finished game no longer needs its entry, and removing it keeps the map from growing with
    // each game. The event may lack the game record or carry a missing or empty id, in which case
    // nothing is removed.
    if (event.GameDto && event.GameDto->GameId && !event.GameDto->GameId->empty())
        _lastOpponentTurnsShownByGame.erase(*event.GameDto->GameId);
    DomainEvents::Raise(SharedEotoVisibility());
    // Set before the raise so that the menu is reported as hidden. The next refresh or board swap
    // clears it again.
    _shouldDisableTooltips = true;
    RaiseWithValue("ShouldShowHamburgerMenu");
}

// --- Refresh ---

void DynamicGameboardViewModel::OnGameboardRefreshed(GameDataUpdateContext context)
{
    // Both checks run even if the screen is not shown. The flags then wait, and
    // HandleSegueComplete plays what is due when the board comes in.
    CheckOpponentRoll();
    CheckDevicePlayerRoll(context);
    if (IsShownActive()) {
        // On opening, the opponent replay is not started here; the score visual is only reset so
        // that the replay can follow at the end of the segue. Without a due replay, a fake turn
        // may be played instead.
        if (context == GameDataUpdateContext::OpenNewGameboard) {
            if (_needToAnimateOpponentRoll)
                DomainEvents::Raise(ResetOpponentGameboardScoreVisualEvent {});
            else
                TryPlayFakeTurnIfNeeded();
            RaisePropertyChanged("FlyingMultiplierElementCount", engine::Value(FlyingMultiplierElementCount()));
        } else if (context == GameDataUpdateContext::TurnSubmitted) {
            PlayDevicePlayerRoll();
            RaiseBackButton();
        } else if (context == GameDataUpdateContext::NewOpponentTurn) {
            PlayOpponentRoll();
        }
    }
    DomainEvents::Raise(SharedEotoVisibility());
    _shouldDisableTooltips = false;
    RaiseWithValue("ShouldShowHamburgerMenu");
}

// --- Transitions ---

void DynamicGameboardViewModel::ClearTriggerTracking()
{
    if (auto board = Gameboard())
        board->TrackSubmissionAnimationCompleted();
    // Both the waiting steps and the record of past events are cleared. If the events stayed,
    // HasEventOccurred would still report the scoreboard spin of an earlier turn and
    // OnCellScoreFinishedCounting would return early.
    if (_actionSequencer) {
        _actionSequencer->Clear(MainQueue);
        _actionSequencer->ClearEvents();
    }
}

void DynamicGameboardViewModel::OnWillTransitionIn()
{
    CommonGameboardViewModel::OnWillTransitionIn();
    // Has to come before the event below, which carries both replay flags to its listeners.
    CheckOpponentRoll();
    DomainEvents::Raise(
        OnGameboardWillTransitionInEvent {Gameboard(), _needToAnimateOpponentRoll, _needToAnimateDevicePlayerRoll});
    _transitionSegueComplete = false;
    ClearTriggerTracking();
    _puzzleIntro.Prepare();
}

// Finishes an entry: the snapshot of the old board is removed, due replays start, and the
// transition flags are reset before listeners hear that the segue is complete.
void DynamicGameboardViewModel::HandleSegueComplete()
{
    CommonGameboardViewModel::HandleSegueComplete();
    _transitionSegueComplete = true;
    if (auto* swap = CommonServiceFactory::GetServiceIfExists<GameboardSwapTransitionViewModel>())
        swap->HideSnapShot();
    auto board = Gameboard();
    if (IsShownActive() && board) {
        PlayOpponentRoll();
        PlayDevicePlayerRoll();
        // The pulse is for a fresh game in which the player moves first, that is, with a turn
        // count of 0 on the player's own turn.
        if (board->IsPlayerTurn() && board->TurnCount() == 0)
            RaiseTrigger("NewGamePulseTrigger");
        if (!board->IsPlayerTurn())
            DomainEvents::Raise(UpdateEotoVisibilityEvent {true});
    }
    _isTransitioningToNewGame = false;
    DomainEvents::Raise(GameboardSegueCompletedEvent {IsVisible(), board});
}

void DynamicGameboardViewModel::OnWillTransitionOut()
{
    CommonGameboardViewModel::OnWillTransitionOut();
    DomainEvents::Raise(OnGameboardWillTransitionOutEvent {Gameboard()});
    ClearTriggerTracking();
}

void DynamicGameboardViewModel::HandleSegueOutBegin()
{
    CommonGameboardViewModel::HandleSegueOutBegin();
    DomainEvents::Raise(OnGameboardSegueOutBeginEvent {Gameboard()});
}

void DynamicGameboardViewModel::HandleSegueOutComplete()
{
    CommonGameboardViewModel::HandleSegueOutComplete();
    _puzzleIntro.Stop();
    // The picture is released only after the screen has finished moving out, since it may be shown
    // until then. The raises afterwards make bindings let go of the sprite and set its
    // transparency to 0.
    if (auto* withSnapshot = dynamic_cast<GameboardNavigateBackBehaviourWithSnapshot*>(_backBehaviour.get())) {
        withSnapshot->ReleaseFakeSnapshot();
        RaisePropertyChanged("FakeSnapshot");
        RaisePropertyChanged("FakeSnapshotTransparency", engine::Value(0.0f));
    }
    DomainEvents::Raise(OnGameboardSegueOutCompleteEvent {Gameboard()});
}

// --- Scoring steps of a played turn ---

void DynamicGameboardViewModel::OnCellScoreFinishedCounting(const GameboardCellScoreFinishedCountingEvent& event)
{
    // Several cells may finish counting for one turn; the first one starts the spin, and the
    // recorded event makes the later ones return here until the sequencer's events are cleared.
    if (event.IsTutorial || !_actionSequencer || _actionSequencer->HasEventOccurred(StartedScoreboardSpin)
        || !IsShownActive())
        return;
    // This event also releases the advert step that OnPlayedTurn left waiting for it.
    _actionSequencer->TriggerEvent(StartedScoreboardSpin);
    // The setter ignores an unchanged value, so going through false guarantees a change to true
    // and restarts the animation even if it was still marked as running.
    SetShouldShowCellScoreAnimation(false);
    SetShouldShowCellScoreAnimation(true);
    const engine::Handle<DynamicGameboardViewModel> self(this);
    // The submission is marked as complete only after the spin has had time to play. The board is
    // looked up when the delay ends, through a handle, as the screen may be gone by then.
    _actionSequencer->QueueDelayWithAdditionalAction(
        "WaitForScoreboardSpinAnimation", MainQueue, kScoreboardSpinDelay, [self] {
            if (auto* screen = self.Get())
                if (auto board = screen->Gameboard())
                    board->TrackSubmissionAnimationCompleted();
        });
}

void DynamicGameboardViewModel::OnAnimationEnded(const AnimationEndedEvent& event)
{
    // The puzzle intro gets each animation end first, before the filters below, because it waits
    // for animations other than the scoreboard spin.
    _puzzleIntro.OnAnimationEnded(event);
    if (event.AnimationName != "ScoreboardSpin" || !IsShownActive())
        return;
    SetShouldShowCellScoreAnimation(false);
    DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
}

void DynamicGameboardViewModel::OnPlayerDieMoved(const PlayerDieMovedtoScoreboardEvent& event)
{
    auto board = CurrentDynamicGameboard();
    // The dice arrive one event at a time, and reacting to the first alone keeps the score from
    // being announced once per die.
    if (!event.IsFirstDie() || event.IsTutorial || !board)
        return;
    if (_actionSequencer)
        _actionSequencer->TriggerEvent("PlayerDieMovedtoScoreboardEvent");
    if (board->HasGameData() && board->GameData()->IsBingo()) {
        // Cell ids are text on the board but a number in the event, so the number is converted: 12
        // is matched against "12".
        const std::string id = std::to_string(event.RollCellId);
        for (const auto& cell : board->GameboardCategoryCells()) {
            if (cell && cell->GameCellId == id) {
                board->AchieveBingoWhenNewBingoDetected(*cell);
                break;
            }
        }
        const engine::Handle<DynamicGameboardViewModel> self(this);
        // The scores are read when the step runs, not when it is queued, so the event carries the
        // board's state at that moment.
        auto raise = [self] {
            auto current = self ? self->Gameboard() : nullptr;
            const int increase = current ? current->DevicePlayerLastRollPoints() : 0;
            const std::int64_t score = current ? current->PlayerScore() : 0;
            DomainEvents::Raise(ScoreChangedEvent {true, score, true, false, increase});
            return true;
        };
        // Queued behind the steps already on the main queue, or run at once when there is no
        // sequencer, so the score change is announced either way.
        if (_actionSequencer)
            _actionSequencer->QueueAction("ScoreChanged", MainQueue, raise);
        else
            raise();
        return;
    }
    // Boards other than Bingo skip the queue and announce the player's score directly, with an
    // increase of 0.
    if (auto player = board->DevicePlayer())
        DomainEvents::Raise(ScoreChangedEvent {true, player->Score(), true, false, 0});
}

void DynamicGameboardViewModel::OnPlayedTurn(const PlayedTurnEvent& event)
{
    auto board = Gameboard();
    if (!IsShownActive() || event.IsTutorial || !board || !board->HasGameData() || !board->DevicePlayer())
        return;
    const auto type = board->GameData()->GameType();
    if (type == GameType::Local || type == GameType::Tutorial)
        return;
    // A turn event that arrives while a fake turn is being played stops here, so it neither starts
    // another fake turn nor schedules an advert.
    if (board->TurnSubmitter() && board->TurnSubmitter()->IsPlayingFakeTurn())
        return;
    if (board->GameData()->IsSoloGame)
        TryPlayFakeTurnIfNeeded();
    // Kept in a member because the advert step runs later, when the spin event fires, and
    // QueuePlayAdvert reads it then.
    _submittedCellId = event.CellId;
    if (!_actionSequencer)
        return;
    const engine::Handle<DynamicGameboardViewModel> self(this);
    // The step is tied to the start of the scoreboard spin, so the advert is not queued before the
    // cell scores have finished counting.
    _actionSequencer->PerformActionWhenEventTriggered(
        "QueuePlayAdvert", MainQueue,
        [self] {
            if (auto* screen = self.Get())
                screen->QueuePlayAdvert();
            return true;
        },
        StartedScoreboardSpin);
}

void DynamicGameboardViewModel::QueuePlayAdvert()
{
    PlayTurnEndAdvert(*this, _submittedCellId);
}

void DynamicGameboardViewModel::OnTurnSubmitEnd(const TurnSubmitEndEvent& /*event*/)
{
    RaiseBackButton();
}

// --- Lifecycle ---

void DynamicGameboardViewModel::Awake()
{
    CommonGameboardViewModel::Awake();
    // The shared pointers have an empty owner and merely point at this object, so the service
    // registry does not delete it. The engine controls its lifetime, which is why OnDestroy has to
    // take both registrations back.
    CommonServiceFactory::Register<DynamicGameboardViewModel>(
        std::shared_ptr<DynamicGameboardViewModel>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IDynamicGameboardScreen>(
        std::shared_ptr<IDynamicGameboardScreen>(std::shared_ptr<void>(), this));
}

void DynamicGameboardViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    // A filled list shows that the handlers are already subscribed. Without this check a second
    // load would register them again and each event would be handled twice.
    if (!_unregister.empty())
        return;
    ToggleShowGameboardTipOverlay(false);
    _actionSequencer = ActionSequencer::Instance();
    Listen<GameboardCellScoreFinishedCountingEvent>(
        _unregister, [this](const GameboardCellScoreFinishedCountingEvent& e) { OnCellScoreFinishedCounting(e); });
    Listen<AnimationEndedEvent>(_unregister, [this](const AnimationEndedEvent& e) { OnAnimationEnded(e); });
    Listen<TurnSubmitEndEvent>(_unregister, [this](const TurnSubmitEndEvent& e) { OnTurnSubmitEnd(e); });
    Listen<HardwareBackEvent>(_unregister, [this](const HardwareBackEvent& e) { OnHardwareBack(e); });
    Listen<GameOverEvent>(_unregister, [this](const GameOverEvent& e) { OnGameOver(e); });
    Listen<PlayedTurnEvent>(_unregister, [this](const PlayedTurnEvent& e) { OnPlayedTurn(e); });
    Listen<OpponentDazuAnimationEndedEvent>(
        _unregister, [this](const OpponentDazuAnimationEndedEvent& e) { OnOpponentDazuAnimationEnded(e); });
    Listen<PlayerDieMovedtoScoreboardEvent>(
        _unregister, [this](const PlayerDieMovedtoScoreboardEvent& e) { OnPlayerDieMoved(e); });
    _puzzleIntro.RegisterHandlers();
}

// Clearing the list after running the closures prevents a second unsubscribe and lets OnLoaded
// subscribe afresh.
void DynamicGameboardViewModel::UnregisterHandlers()
{
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    _puzzleIntro.UnregisterHandlers();
}

void DynamicGameboardViewModel::OnDestroy()
{
    // Both routines are stopped first, so neither resumes while the rest of the screen is being
    // taken apart.
    TandriApplication::StopApplicationCoroutine(_refreshRoutine, "DynamicGameboardViewModel refresh");
    TandriApplication::StopApplicationCoroutine(_swapRoutine, "DynamicGameboardViewModel swap");
    UnregisterHandlers();
    ReleaseBingoSequencer();
    // Another instance may have registered itself since this one woke, so each registration is
    // removed only if it still points here.
    if (CommonServiceFactory::GetServiceIfExists<DynamicGameboardViewModel>() == this)
        CommonServiceFactory::Unregister<DynamicGameboardViewModel>();
    if (CommonServiceFactory::GetServiceIfExists<IDynamicGameboardScreen>() == this)
        CommonServiceFactory::Unregister<IDynamicGameboardScreen>();
    CommonGameboardViewModel::OnDestroy();
}

} // namespace ruvo::ui
