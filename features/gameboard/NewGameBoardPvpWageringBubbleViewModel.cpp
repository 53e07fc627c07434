/*
 * Decides when the wagering bubble applies, builds its sentence and runs its countdown and its
 * departure. OnLoaded subscribes to the scrim event; OnScrimShown then checks the board, activates
 * the object and calls Show. Enabling the object starts two routines: UpdateTime writes _timeleft,
 * which TimerText formats, and Dismiss ends the display. An empty PvpWageringBubbleText means
 * there is nothing to say, and both OnScrimShown and OnGameboardRefreshed use it as that test.
 */
#include "features/gameboard/NewGameBoardPvpWageringBubbleViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/lobby/EndOfTurnScrimEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/IGameboardService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "services/network/ServerDateTime.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/TimeSpanExtensions.h"

namespace ruvo::ui {

namespace {

// Passes the hours only when they are given, for patterns with a second placeholder. If the lookup
// returns no value, the result is the English pattern itself with its placeholders unfilled.
std::string Formatted(const char* key, const char* english, const char* comment, const std::string& name,
    std::optional<int> hours = std::nullopt)
{
    auto text = hours ? LocalizationManager::GetFormattedString(key, english, comment, name, *hours)
                      : LocalizationManager::GetFormattedString(key, english, comment, name);
    return text.value_or(english);
}

} // namespace

void NewGameBoardPvpWageringBubbleViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = NewGameBoardPvpWageringBubbleViewModel;
    registry.Define<VM, ViewModel>("NewGameBoardPvpWageringBubbleViewModel")
        .Creatable()
        .Property("IsBubbleActive", &VM::IsBubbleActive, &VM::SetIsBubbleActive)
        .Property("PvpWageringBubbleText", &VM::PvpWageringBubbleText)
        .Property("TimerText", &VM::TimerText)
        .Setting("minSwipeDistance", &VM::minSwipeDistance)
        .Setting("maxSwipeTime", &VM::maxSwipeTime)
        .Setting("chatBubbleTime", &VM::chatBubbleTime)
        .Method("OnLoaded", &VM::OnLoaded);
}

void NewGameBoardPvpWageringBubbleViewModel::SetIsBubbleActive(bool active)
{
    // An unchanged value is not announced, so a view that writes the property back causes no
    // further round.
    if (_isActive == active)
        return;
    _isActive = active;
    RaisePropertyChanged("IsBubbleActive", engine::Value(active));
}

// Chooses between three outcomes. In an accepted game the opponent is told to play, but only while
// it is the opponent's turn. In a game not yet accepted the opponent is told to call the bet, but
// only after the first turn. Otherwise the text is empty.
std::string NewGameBoardPvpWageringBubbleViewModel::PvpWageringBubbleText() const
{
    auto board = Gameboard();
    if (!board || !board->HasGameData())
        return {};
    const auto limit = board->GameData()->TurnTimeLimitMinutes();
    const TimeSpan turnTime = limit ? TimeSpan::FromMinutes(*limit) : oneDay;
    // The cast drops the fraction: 90 minutes gives 1 hour, and 45 minutes gives 0, which selects
    // the "less than an hour" wording. This is the whole turn limit, not the time left, which
    // TimerText shows.
    const int hours = static_cast<int>(turnTime.TotalHours());
    const std::string opponent = uikit::RichText::Escape(board->OpponentPlayerName());
    if (board->GameData()->IsAccepted()) {
        if (board->CurrentPlayerId() != board->OpponentPlayerId())
            return {};
        const std::string name = board->IsSearchingForOpponent() ? LocalizationManager::GetString(
                                     "SearchingPalloUsername", "Searching...", "Shown while no opponent is found")
                                                                       .value_or("Searching...")
                                                                 : opponent;
        if (hours == 0)
            return Formatted("WaitingForPlayerTurnLessThanHour", "{0} has less than an hour to play their turn.",
                "Wagering bubble: the opponent's turn time is under an hour", name);
        return Formatted("WaitingForPlayerTurn", "{0} has {1} hours to play their turn.",
            "Wagering bubble: the opponent's turn time in hours", name, hours);
    }
    if (board->IsPlayerTurn() || board->TurnCount() != 1)
        return {};
    if (hours == 0)
        return Formatted("GameStartedLessThanHour", "Game on! {0} has less than an hour to call your bet.",
            "Wagering bubble: the opponent has under an hour to accept", opponent);
    return Formatted("GameStarted", "Game on! {0} has {1} hours to call your bet.",
        "Wagering bubble: the opponent's hours to accept", opponent, hours);
}

// Formats the value UpdateTime last stored and computes nothing itself.
std::string NewGameBoardPvpWageringBubbleViewModel::TimerText() const
{
    return TimeSpanExtensions::FriendlyText(_timeleft, 2, false, false);
}

void NewGameBoardPvpWageringBubbleViewModel::Show()
{
    // Announced before the active check, so the label is current even when the bubble cannot be
    // shown now.
    RaisePropertyChanged("PvpWageringBubbleText", engine::Value(PvpWageringBubbleText()));
    if (!IsActiveAndEnabled())
        return;
    // A bubble already up is not brought in again. Restarting the routines gives it a full
    // chatBubbleTime from now and recomputes the countdown.
    if (_isActive) {
        StopRoutines();
        StartRoutines();
        return;
    }
    // No routine is started on this path; Reset starts them when the object is enabled.
    SetIsBubbleActive(true);
    Transition(nullptr, false);
}

// Overwrites both coroutine handles without stopping what they refer to, so a caller with a
// running pair must call StopRoutines first, as Show does.
void NewGameBoardPvpWageringBubbleViewModel::StartRoutines()
{
    if (Gameboard())
        _countdown = StartCoroutine(UpdateTime());
    _dismiss = StartCoroutine(Dismiss(chatBubbleTime));
}

void NewGameBoardPvpWageringBubbleViewModel::StopRoutines()
{
    StopCoroutine(_countdown);
    StopCoroutine(_dismiss);
}

void NewGameBoardPvpWageringBubbleViewModel::Reset()
{
    StartRoutines();
}

engine::Routine NewGameBoardPvpWageringBubbleViewModel::UpdateTime()
{
    auto board = Gameboard();
    if (!board || !board->HasGameData())
        co_return;
    const auto& game = board->GameData();
    const auto limit = game->TurnTimeLimitMinutes();
    const TimeSpan turnTime = limit ? TimeSpan::FromMinutes(*limit) : oneDay;
    // The turn is counted from the last move, or from the game's creation when no move was made.
    // With a limit of 120 minutes and a move 30 minutes ago, 90 minutes are left.
    const DateTime start = game->LastMoveDate().value_or(game->CreatedDate());
    _timeleft = (start + turnTime) - ServerClock::ApproximateServerTime().UtcNow();
    // The server clock was read once above; from here each pass takes off one second and waits
    // one. If no time is left the loop is skipped and TimerText is not announced.
    while (_timeleft.Ticks() > 0) {
        _timeleft = _timeleft - oneSecond;
        RaisePropertyChanged("TimerText", engine::Value(TimerText()));
        co_await engine::WaitForSeconds {1};
    }
}

engine::Routine NewGameBoardPvpWageringBubbleViewModel::Dismiss(float seconds)
{
    co_await engine::WaitForSeconds {seconds};
    TransitionOut(false);
}

double NewGameBoardPvpWageringBubbleViewModel::Now() const
{
    // Scaled time follows the engine's time scale, so maxSwipeTime is measured in game time.
    return GetWorld().GetTime().ScaledTime();
}

void NewGameBoardPvpWageringBubbleViewModel::BeginSwipe(uikit::Vector2 position)
{
    _fingerStartPos = position;
    _fingerStartTime = Now();
    _isSwipe = true;
}

// Both limits are strict. With the default settings, a rise from 100 to 170 in 0.3 seconds
// dismisses the bubble, while a rise to 150 is exactly 50 and does not. Only the vertical part
// counts, so sideways drift is ignored.
void NewGameBoardPvpWageringBubbleViewModel::EndSwipe(uikit::Vector2 position)
{
    _swipeVec = {position.X - _fingerStartPos.X, position.Y - _fingerStartPos.Y};
    _isSwipe = false;
    // Screen y grows upwards: an upward swipe has a positive y.
    if (Now() - _fingerStartTime < maxSwipeTime && _swipeVec.Y > minSwipeDistance)
        TransitionOut(false);
}

void NewGameBoardPvpWageringBubbleViewModel::HandleTouchSwipe()
{
    // The toolkit reports fingers that are down: a first finger appearing begins the swipe, its lifting ends it
    // where it was last seen.
    auto* events = uikit::EventSystem::Of(GetWorld());
    // Without an event system the list is empty, which ends a running swipe just as lifting the
    // finger does.
    const auto touches = events ? events->TouchPositions() : std::vector<uikit::Vector2> {};
    if (!touches.empty()) {
        if (!_touching)
            BeginSwipe(touches.front());
        _touching = true;
        // Stored on each pass because the list is empty once the finger lifts. Only the first
        // entry is followed, and the swipe goes on while any finger is down.
        _lastTouchPos = touches.front();
    } else if (_touching) {
        _touching = false;
        if (_isSwipe)
            EndSwipe(_lastTouchPos);
    }
}

void NewGameBoardPvpWageringBubbleViewModel::HandleMouseSwipe()
{
    auto* events = uikit::EventSystem::Of(GetWorld());
    const bool held = events && events->IsMouseButtonHeld();
    const auto* mouse = events ? events->GetPointerData(-1) : nullptr;
    if (held && !_mouseDown && !_isSwipe && mouse)
        BeginSwipe(mouse->Position);
    else if (!held && _mouseDown && _isSwipe && mouse)
        EndSwipe(mouse->Position);
    // Updated last: the branches above detect a press or a release by comparing held with the
    // value from the previous call.
    _mouseDown = held;
}

void NewGameBoardPvpWageringBubbleViewModel::Update()
{
    CommonGameboardViewModel::Update();
    HandleTouchSwipe();
}

void NewGameBoardPvpWageringBubbleViewModel::OnScrimShown()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    auto board = Gameboard();
    if (!service || !stack || !board || !service->GameboardViewModel())
        return;
    auto* top = stack->GetViewModelOnTop();
    // The cast brings the top view model to the same interface type as the service's gameboard, so
    // the pointers can be compared. With another screen on top the bubble stays away.
    if (!top || dynamic_cast<IGameboardScreen*>(top) != service->GameboardViewModel())
        return;
    if (board->GameType() != GameType::PvPWagering || board->TurnCount() <= 0 || PvpWageringBubbleText().empty())
        return;
    // Must come before Show, which returns early while the object is inactive.
    GetGameObject().SetActive(true);
    Show();
}

void NewGameBoardPvpWageringBubbleViewModel::OnGameboardRefreshed(GameDataUpdateContext context)
{
    CommonGameboardViewModel::OnGameboardRefreshed(context);
    auto board = Gameboard();
    // A missing board is given a status outside the two accepted ones. This method only hides the
    // bubble; showing it is left to OnScrimShown.
    const auto status = board ? board->GetGameStatus() : GameStatus::Expired;
    const bool applies = board && (status == GameStatus::Requested || status == GameStatus::Playing)
        && board->GameType() == GameType::PvPWagering && !board->IsPlayerTurn() && !PvpWageringBubbleText().empty()
        && context != GameDataUpdateContext::OpenNewGameboard;
    if (!applies)
        GetGameObject().SetActive(false);
}

void NewGameBoardPvpWageringBubbleViewModel::OnParentWillTransitionOut()
{
    CommonGameboardViewModel::OnParentWillTransitionOut();
    // With the flag cleared, the next Show takes the transition path instead of merely restarting
    // the routines.
    SetIsBubbleActive(false);
}

void NewGameBoardPvpWageringBubbleViewModel::Awake()
{
    // Set ahead of the base Awake so that the flag is already in place when it runs.
    subscribeToParentTransitions = true;
    CommonGameboardViewModel::Awake();
}

void NewGameBoardPvpWageringBubbleViewModel::OnEnable()
{
    CommonGameboardViewModel::OnEnable();
    Reset();
}

void NewGameBoardPvpWageringBubbleViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    // A repeated load must not subscribe twice. The subscription is not tied to enabling, because
    // OnGameboardRefreshed deactivates the object and the scrim event must still get through to
    // activate it again.
    if (!_unregister.empty())
        return;
    auto registered = DomainEvents::RegisterDomainEventHandler<EndOfTurnOverlayScrimShownEvent>(
        std::function<void(const EndOfTurnOverlayScrimShownEvent&)>(
            [this](const EndOfTurnOverlayScrimShownEvent&) { OnScrimShown(); }));
    _unregister.push_back(
        [registered] { DomainEvents::UnregisterDomainEventHandler<EndOfTurnOverlayScrimShownEvent>(*registered); });
}

void NewGameBoardPvpWageringBubbleViewModel::UnregisterHandlers()
{
    for (auto& unregister : _unregister)
        unregister();
    // Emptied so that the destructor's later call finds nothing to undo.
    _unregister.clear();
}

void NewGameBoardPvpWageringBubbleViewModel::OnDestroy()
{
    UnregisterHandlers();
    CommonGameboardViewModel::OnDestroy();
}

} // namespace ruvo::ui
