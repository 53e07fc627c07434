// The shared part of the gameboard services: board replacement, the challenge confirmation and the
// outcome check of the open game.
#include "game/gameboard/GameboardServiceBase.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/DataTransferObjectShims.h"
#include "core/games/GameDto.h"
#include "core/games/GameGetResponse.h"
#include "game/gameboard/Gameboard.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManager.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/PvpGameData.h"
#include "platform/engine/World.h"
#include "services/account/UserService.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"

#include <deque>
#include <sstream>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("GameboardService");
}

IGameEntryPresenter* Presenter()
{
    return CommonServiceFactory::GetSeam<IGameEntryPresenter>();
}

// Falls back to the built-in English text when no presenter is registered.
std::string Text(const std::string& key, const std::string& defaultText)
{
    const auto* presenter = Presenter();
    return presenter ? presenter->GetString(key, defaultText) : defaultText;
}

void ClearDelayWeeklyGoalPopup()
{
    if (auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>()) {
        games->DelayWeeklyGoalPopup = false;
    }
}

void RaiseConfirmationAnalytics(const char* button)
{
    UXV5AnalyticsEvent event;
    event.ScreenType = "main_lobby";
    event.ModuleName = "play_turns";
    event.CardType = "pvp";
    event.ActionButton = button;
    event.ActionType = "click";
    DomainEvents::Raise(event);
}

// The stored list split at ","; a missing preference is the empty text, one empty entry.
std::deque<std::string> ReadConfirmationList(const engine::Preferences& preferences)
{
    std::deque<std::string> entries;
    std::stringstream stored(preferences.GetString(GameboardServiceBase::GameIdsShownConfirmationKey));
    std::string entry;
    while (std::getline(stored, entry, ',')) {
        entries.push_back(entry);
    }
    // Examples: "a,b" gives two entries from the loop alone, "a," gives "a" there and an empty one
    // here, and an empty text gives just the empty one. Reading and joining are thus exact
    // inverses.
    const auto text = preferences.GetString(GameboardServiceBase::GameIdsShownConfirmationKey);
    if (text.empty() || text.back() == ',') {
        entries.emplace_back(); // getline drops a trailing empty entry
    }
    return entries;
}

} // namespace

GameboardServiceBase::GameboardServiceBase(std::shared_ptr<IGameboardFactory> factory)
    : _factory(std::move(factory))
{ }

GameboardServiceBase::~GameboardServiceBase() = default;

void GameboardServiceBase::Awake()
{
    // The deleter does nothing, so the locator never owns or frees the component. That is why
    // OnDestroy has to take the entry out again.
    CommonServiceFactory::Register<IGameboardService>(
        std::shared_ptr<IGameboardService>(this, [](IGameboardService*) {}));
}

void GameboardServiceBase::OnDestroy()
{
    *_alive = false;
    // Another service may have registered itself since; its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<IGameboardService>() == this) {
        CommonServiceFactory::Unregister<IGameboardService>();
    }
}

bool GameboardServiceBase::RequestGameboard(
    const std::shared_ptr<GameGetResponse>&, engine::Handle<engine::GameObject>, bool)
{
    return false;
}

bool GameboardServiceBase::RequestGameboard(const std::shared_ptr<LocalGameData>&)
{
    return false;
}

bool GameboardServiceBase::RequestGameboard(const std::shared_ptr<GameEventResponse>&)
{
    return false;
}

bool GameboardServiceBase::RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&)
{
    return false;
}

bool GameboardServiceBase::PrepareGameboard(const std::shared_ptr<GameEventResponse>&)
{
    return false;
}

IPregameAnimationService* GameboardServiceBase::PregameAnimationService()
{
    return CommonServiceFactory::GetSeam<IPregameAnimationService>();
}

bool GameboardServiceBase::IsPreGameAnimationInProgress()
{
    const auto* pregame = PregameAnimationService();
    return pregame && pregame->IsTransitioning();
}

// Static and free of service state, so callbacks such as the alert's OnClose can call it after the
// service is gone. Without a presenter it does nothing.
void GameboardServiceBase::ReleaseRootInput()
{
    if (auto* presenter = Presenter()) {
        presenter->BlockRootInput(false);
    }
}

// The intro and a watchdog share one flag, and whichever sets it first wins. If the intro calls
// the show action in time, push runs once; if the watchdog gives up first, a late show action
// finds the flag set and does nothing. A caller that gets the flag back can therefore read true
// without the board having been pushed.
std::shared_ptr<const bool> GameboardServiceBase::StartPregameTransition(IPregameAnimationService& pregame,
    PregameTransition transition, std::function<void(bool didShowPregameAnim, bool skipSnapshot)> push)
{
    auto pushed = std::make_shared<bool>(false);
    // Read now because the transition is moved away below, and the watchdog needs the id for its
    // warning.
    const auto gameId = transition.Gameboard ? transition.Gameboard->GameId() : std::string();
    transition.ShowAction
        = [alive = AliveToken(), pushed, push = std::move(push)](bool didShowPregameAnim, bool skipSnapshot) {
              if (!alive.expired() && !*pushed) {
                  *pushed = true;
                  push(didShowPregameAnim, skipSnapshot);
              }
          };
    pregame.RunTransitionAnimation(std::move(transition));
    // The animation service may call the show action before it returns, and then there is nothing
    // left to watch.
    if (!*pushed) {
        StartCoroutine(WatchPregameTransition(pushed, gameId));
    }
    return pushed;
}

IGameboardSplash* GameboardServiceBase::GameboardSplash()
{
    return CommonServiceFactory::GetServiceIfExists<IGameboardSplash>();
}

// Wraps load so that it runs at most once, whoever asks first: the splash's completion callback,
// the timeout coroutine, or this method itself when there is no splash.
void GameboardServiceBase::ShowSplashThenLoad(const Gameboard& gameboard, bool isPush, std::function<void()> load)
{
    auto* splash = GameboardSplash();
    auto started = std::make_shared<bool>(false);
    auto start = [alive = AliveToken(), started, load = std::move(load)] {
        if (!alive.expired() && !*started) {
            *started = true;
            load();
        }
    };
    if (!splash) {
        start();
        return;
    }
    GameboardSplashRequest request;
    request.GameData = gameboard.GameData();
    request.EventData = gameboard.GameEventData();
    request.FakeDownload = splash->FakeGameboardDownload();
    // Copied rather than moved, because the timeout coroutine below needs the same callback. Both
    // copies share the one started flag.
    request.OnDownloadAndTransitionComplete = start;
    splash->ShowSplash(std::move(request), isPush);
    if (!*started) {
        StartCoroutine(LoadIfSplashNeverCompletes(started, std::move(start), gameboard.GameId()));
    }
}

// Fallback for ShowSplashThenLoad. It shares the started flag with the splash callback, so a
// splash that completes after the timeout does not load the board a second time.
engine::Routine GameboardServiceBase::LoadIfSplashNeverCompletes(
    std::shared_ptr<const bool> started, std::function<void()> start, std::string gameId)
{
    // The raw pointer stays valid because the shared pointer is a parameter kept in the coroutine
    // frame.
    const bool* done = started.get();
    engine::WaitUntil untilStarted([done] { return *done; }, WaitTimeoutSeconds);
    if (co_await untilStarted) {
        co_return;
    }
    Log()->Warn("The splash of game " + gameId + " did not come up in time; loading the gameboard behind it anyway");
    start();
}

// Takes the flag from StartPregameTransition. A timeout only adds a warning; the splash is removed
// in both cases, so it cannot stay on top of the board.
engine::Routine GameboardServiceBase::HideSplashWhenRevealed(std::shared_ptr<const bool> revealed, std::string gameId)
{
    const bool* shown = revealed.get();
    engine::WaitUntil untilShown([shown] { return *shown; }, WaitTimeoutSeconds);
    const bool inTime = co_await untilShown;
    if (!inTime) {
        Log()->Warn("The gameboard of game " + gameId + " was not revealed in time; removing its splash");
    }
    // Looked up again after the wait, as the splash service may have gone in the meantime.
    if (auto* splash = GameboardSplash()) {
        splash->RemoveSplashImmediately();
    }
}

// Watchdog for an intro that stalls. On a timeout it marks the board as pushed, which blocks a
// late show action, then clears the transitioning flag and releases the input.
engine::Routine GameboardServiceBase::WatchPregameTransition(std::shared_ptr<bool> pushed, std::string gameId)
{
    const bool* shown = pushed.get();
    engine::WaitUntil untilShown([shown] { return *shown; }, WaitTimeoutSeconds);
    if (co_await untilShown) {
        co_return;
    }
    // The intro never put the board up: let the player go on rather than wait behind a blocked screen.
    Log()->Warn("The pre-game transition did not show the gameboard of game " + gameId + " in time");
    *pushed = true;
    if (auto* pregame = PregameAnimationService()) {
        // Left set, the flag would make PrepareGameboard refuse each later game.
        pregame->SetIsTransitioning(false);
    }
    ReleaseRootInput();
}

// Raises the transitioning flag, asks the tutorial to load its screen and starts the intro from
// the load callback. The loaded flag is shared with WatchTutorialLoad: whichever sets it first
// decides whether the intro runs or the attempt is dropped. True means that loading was started,
// not that the screen is up.
bool GameboardServiceBase::OpenOnboardingTutorial(std::function<void()> onLoaded)
{
    auto* pregame = PregameAnimationService();
    auto* tutorial = CommonServiceFactory::GetSeam<IOnboardingTutorial>();
    if (!pregame || pregame->IsTransitioning() || !tutorial) {
        return false;
    }
    // Set before loading starts, so a second request made during the load is refused by the check
    // above.
    pregame->SetIsTransitioning(true);
    auto loaded = std::make_shared<bool>(false);
    tutorial->ShowTutorial(
        [this, alive = AliveToken(), loaded, onLoaded = std::move(onLoaded)](IGameboardScreen* screen) {
            // Ignores a second callback, one that comes after the timeout, and one that outlives
            // the service.
            if (alive.expired() || *loaded) {
                return;
            }
            *loaded = true;
            // Told as soon as the callback arrives, even if the missing screen below then stops
            // the transition.
            if (onLoaded) {
                onLoaded();
            }
            // Both services are fetched again, because the load may take a while and the pointers
            // from the outer call may no longer hold.
            auto* pregame = PregameAnimationService();
            const auto* tutorial = CommonServiceFactory::GetSeam<IOnboardingTutorial>();
            if (!pregame || !screen) {
                if (pregame) {
                    // No intro will run that could end the transition, so the flag raised above is
                    // taken back here.
                    pregame->SetIsTransitioning(false);
                }
                return;
            }
            auto game = std::make_shared<GameDto>();
            game->StartContext = StartContext::FTUEForcedBotPlayGame;
            const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
            // Without a logged-in user the first player stays unset and the intro still runs.
            if (users && users->User()) {
                game->Player1 = DataTransferObjectShims::DeviceUserInfoToPlayerDto(users->User().get(), std::nullopt);
            }
            game->Player2 = std::make_shared<PlayerDto>();
            game->Player2->DisplayName = tutorial ? tutorial->OnboardingBotName() : std::string();
            game->Player2->Name = game->Player2->DisplayName;
            // No board is prepared for the bot game: its screen runs the scripted game itself.
            PregameTransition transition;
            transition.Gameboard = _currentGameboard;
            transition.GameData = std::make_shared<PvpGameData>(game);
            transition.Screen = screen;
            transition.ShowAction
                = [screen](bool didShowPregameAnim, bool) { screen->Show(didShowPregameAnim, false, false, false); };
            transition.IsComplete = [screen] { return screen->TransitionSegueComplete(); };
            pregame->RunTransitionAnimation(std::move(transition));
        });
    // The tutorial may call back before ShowTutorial returns; only a load that is still open needs
    // the watchdog.
    if (!*loaded) {
        StartCoroutine(WatchTutorialLoad(loaded));
    }
    return true;
}

engine::Routine GameboardServiceBase::WatchTutorialLoad(std::shared_ptr<bool> loaded)
{
    const bool* raw = loaded.get();
    engine::WaitUntil untilLoaded([raw] { return *raw; }, WaitTimeoutSeconds);
    if (co_await untilLoaded) {
        co_return;
    }
    Log()->Warn("The onboarding tutorial's gameboard did not load in time");
    *loaded = true; // a late load no longer starts a transition
    if (auto* pregame = PregameAnimationService()) {
        pregame->SetIsTransitioning(false);
    }
}

// Ends in one of three ways: refused with the current board untouched, the same game refreshed in
// place, or the old board disposed and a new one requested from the factory. Callers that raise
// the transitioning flag themselves must do so after this call, or it refuses their own game.
bool GameboardServiceBase::PrepareGameboard(
    std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> eventData)
{
    if (IsPreGameAnimationInProgress()) {
        Log()->Warn("Tried to prepare a gameboard while another one was transitioning");
        return false;
    }
    if (!gameData) {
        Log()->Error("Cannot prepare gameboard. gameData is null.");
        return false;
    }
    // A board that was disposed (the player left it) is never refreshed and shown again: a new one is made.
    if (_currentGameboard && !_currentGameboard->IsDisposed()
        && _currentGameboard->GameId() == gameData->GameId().value_or("")) {
        // The board object is kept, and the new data reaches it through this event. A missing id
        // is compared as empty text.
        DomainEvents::Raise(GameDataUpdateEvent(gameData, eventData, GameDataUpdateContext::GameDataRefresh));
        return true;
    }
    if (_currentGameboard) {
        // The old board is disposed before its successor exists, so the two never overlap. If
        // there is no factory, or it returns null, no board is current afterwards and the result
        // is false.
        _currentGameboard->Dispose();
        _currentGameboard.reset();
    }
    if (!_factory) {
        Log()->Error("Cannot prepare gameboard: no gameboard factory");
        return false;
    }
    _currentGameboard = _factory->CreateGameboard(std::move(gameData), std::move(eventData));
    return _currentGameboard != nullptr;
}

// Only the challenged side is asked: the device user must be Player2 of a PvP game that is still
// Requested. Without a user or a game id the answer is false, and the game takes the normal path.
bool GameboardServiceBase::GameNeedsConfirmation(const GameDto& game) const
{
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    const auto user = users ? users->User() : nullptr;
    return game.GameMode == GameMode::PvP && game.Status == GameStatus::Requested && game.Player2 && user
        && game.Player2->UserId == user->Id && game.GameId && !HasSeenConfirmationForGame(*game.GameId);
}

bool GameboardServiceBase::HasSeenConfirmationForGame(const std::string& gameId) const
{
    const auto entries = ReadConfirmationList(GetWorld().GetPreferences());
    // Whole entries are compared, so the id "12" is not found in a list that holds only "123".
    return std::find(entries.begin(), entries.end(), gameId) != entries.end();
}

// Rewrites the whole preference, oldest entry first. An id that is already listed is added again
// and takes another place.
void GameboardServiceBase::MarkGameShownConfirmation(const std::string& gameId)
{
    auto& preferences = GetWorld().GetPreferences();
    auto entries = ReadConfirmationList(preferences);
    // With ten entries stored, one is dropped and one added, so the list stays at ten. A first
    // mark starts from the single empty entry and stores ",g1"; that empty entry holds a place
    // until the tenth mark pushes it out.
    if (entries.size() >= MaxConfirmationEntries) {
        entries.pop_front();
    }
    entries.push_back(gameId);
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        joined += (i == 0 ? "" : ",") + entries[i];
    }
    preferences.SetString(GameIdsShownConfirmationKey, joined);
}

// Changes the caller's game object in place. The accept callbacks build their board data from the
// same object afterwards, so they see it as Playing.
void GameboardServiceBase::AcceptGameRequest(GameDto& game)
{
    MarkGameShownConfirmation(game.GameId.value_or(""));
    game.IsGameAccepted = true;
    game.Status = GameStatus::Playing;
    RaiseConfirmationAnalytics("accept");
}

// Returns as soon as the alert is handed over; the outcome arrives through its callbacks. Accept
// and dismiss need the service and check the token, while close uses only static helpers and runs
// without that check.
void GameboardServiceBase::ShowGameRequestAlert(const std::shared_ptr<GameGetResponse>& response,
    engine::Handle<engine::GameObject> initiatedFrom, std::function<void()> onAccepted)
{
    auto* presenter = Presenter();
    if (!presenter) {
        // Nobody can ask the player: the challenge stays unanswered and opens with the prompt next time.
        Log()->Warn("No presenter to ask for the challenge confirmation");
        ReleaseRootInput();
        return;
    }
    const auto& first = response->Game->Player1;
    std::string message
        = Text("ChallengeConfirmDialogMessage", "{0} has challenged you to a game of Ruvo! Do you accept?");
    // Replaces only the first placeholder, three characters long: "{0} has challenged you" with
    // the name "Player7" becomes "Player7 has challenged you". A text without a placeholder is
    // shown as it is, and an unnamed challenger leaves the place empty.
    if (const auto at = message.find("{0}"); at != std::string::npos) {
        message.replace(at, 3, first && first->DisplayName ? *first->DisplayName : "");
    }
    GameEntryAlert alert;
    alert.Title = Text("ChallengeConfirmDialogTitle", "Challenge!");
    alert.Message = std::move(message);
    alert.ActionLabel = Text("Yes", "Yes");
    alert.DeclineLabel = Text("No", "No");
    alert.DisableBackButtonDismiss = true;
    alert.IsConfirm = true;
    alert.DontUseDismissOnClose = true;
    const auto alive = AliveToken();
    // Holding the response keeps the game alive for as long as the alert is open.
    alert.OnAccept = [this, alive, response, onAccepted = std::move(onAccepted)] {
        if (alive.expired()) {
            return;
        }
        // Must precede onAccepted, which shows the board and expects an accepted game.
        AcceptGameRequest(*response->Game);
        if (onAccepted) {
            onAccepted();
        }
        ClearDelayWeeklyGoalPopup();
    };
    alert.OnDismiss = [this, alive, response, initiatedFrom] {
        if (!alive.expired()) {
            DeclineGameRequest(response, initiatedFrom);
        }
    };
    alert.OnClose = [] {
        ReleaseRootInput();
        ClearDelayWeeklyGoalPopup();
    };
    presenter->ShowAlert(std::move(alert));
}

// Shows the busy state, records the answer locally and sends the decline. The reply handler then
// either reports an error or passes the returned game to game over.
void GameboardServiceBase::DeclineGameRequest(
    const std::shared_ptr<GameGetResponse>& response, engine::Handle<engine::GameObject> initiatedFrom)
{
    auto* presenter = Presenter();
    if (presenter) {
        presenter->BeginBusy();
    }
    const auto gameId = response->Game->GameId.value_or("");
    // Recorded before the reply is known, so the player is not prompted for this game again even
    // if sending fails.
    MarkGameShownConfirmation(gameId);
    RaiseConfirmationAnalytics("decline");
    ClearDelayWeeklyGoalPopup();
    // Ends the spinner and reports a failed decline; a decline that cannot be sent fails at once.
    auto answered = [initiatedFrom](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
        // Uses no member of the service, so a reply that arrives after its destruction still ends
        // the busy state. The presenter is looked up again because time has passed since
        // BeginBusy.
        auto* presenter = Presenter();
        if (presenter) {
            presenter->EndBusy();
        }
        // A reply without a game counts as a failure too, since game over needs the game.
        if (error || !reply || !reply->Game) {
            if (presenter) {
                GameEntryAlert alert;
                alert.IsError = true;
                alert.Title = Text("DeclineMatchError", "Unable to Decline Game");
                alert.Message = Text("DeclineMatchErrorMEssage",
                    "We ran into an error while declining the game. Please try again in a moment.");
                presenter->ShowAlert(std::move(alert));
            }
            ReleaseRootInput();
            return;
        }
        // The input stays blocked until the game-over event has been handled; the failure path
        // above releases it directly.
        RaiseHeadToHeadGameOver(reply, initiatedFrom, true);
    };
    if (auto* decliner = CommonServiceFactory::GetServiceIfExists<IGameRequestDecliner>()) {
        decliner->DeclineGameRequest(gameId, std::move(answered));
    } else {
        Log()->Error("Cannot decline the challenge: no games manager to send it");
        // Runs the same handler at once with an error, so the busy state begun above ends and the
        // player sees the alert.
        answered(std::make_shared<Error>(), nullptr);
    }
}

// The flag decides who releases the input. With true, the event carries a handler that does it;
// with false, the handler stays empty and the input is left alone. The response and its game must
// not be null.
void GameboardServiceBase::RaiseHeadToHeadGameOver(const std::shared_ptr<GameGetResponse>& response,
    engine::Handle<engine::GameObject> initiatedFrom, bool unblockInputWhenHandled)
{
    std::function<void()> handled;
    if (unblockInputWhenHandled) {
        handled = [] { ReleaseRootInput(); };
    }
    DomainEvents::Raise(GameOverEvent(response->Game, response->EndGameRewardContext, response->EndGameRewards,
        GameType::PvP, initiatedFrom, response->Rivalry, std::move(handled), false));
}

// Raises game over only when the response holds a decided game, that game is the one on the
// current board, and the board's screen is on top. In all other cases it silently does nothing.
void GameboardServiceBase::CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>& response)
{
    if (!response || !response->Game || response->Game->Outcome == GameOutcome::Unknown || !_currentGameboard
        || _currentGameboard->GameId() != response->Game->GameId.value_or("")) {
        return;
    }
    const auto* navigation = CommonServiceFactory::GetSeam<IGameboardNavigation>();
    const auto* screen = GameboardViewModel();
    // A board hidden under another screen must not bring up game over there. Without navigation
    // this cannot be determined, so nothing is raised.
    if (!navigation || !screen || !navigation->IsOnTop(screen)) {
        return;
    }
    RaiseHeadToHeadGameOver(response, {}, false);
}

} // namespace ruvo
