// The earlier gameboard services of the classic screen.

#include "game/gameboard/GameboardService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/GameGetResponse.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardFactory.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManager.h"
#include "game/manager/LocalGameDataExtensions.h"
#include "game/model/PvpGameData.h"
#include "services/core/DomainEvents.h"
#include "services/features/FeatureService.h"

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("GameboardService");
}

} // namespace

GameboardService::GameboardService(std::shared_ptr<IGameboardFactory> factory)
    : GameboardServiceBase(factory ? std::move(factory) : std::make_shared<GameboardFactory>())
{ }

IGameboardScreen* GameboardService::GameboardViewModel() const
{
    return ClassicScreen();
}

IClassicGameboardScreen* GameboardService::ClassicScreen() const
{
    return CommonServiceFactory::GetServiceIfExists<IClassicGameboardScreen>();
}

// Checked when a request arrives. The screen can still vanish while an alert or a coroutine waits,
// so the show methods look it up again.
bool GameboardService::CanOpen() const
{
    const auto* screen = ClassicScreen();
    return screen && !screen->IsTransitioningToNewGame();
}

// Sends the game down one of three paths: an unanswered challenge is confirmed first, a game whose
// outcome is Unknown is shown, and a decided game goes to game over without a board. The challenge
// test comes first, so a challenge is asked about whatever its outcome says.
bool GameboardService::RequestGameboard(const std::shared_ptr<GameGetResponse>& response,
    engine::Handle<engine::GameObject> initiatedFrom, bool skipConfirmation)
{
    if (!CanOpen() || !response || !response->Game) {
        ReleaseRootInput();
        return false;
    }
    const auto& game = response->Game;
    if (GameNeedsConfirmation(*game)) {
        // May run long after this call, from the alert's accept button. It holds the response to
        // keep the game alive and checks the token before it touches the service.
        auto show = [this, alive = AliveToken(), response] {
            if (!alive.expired()) {
                ShowGameboard(std::make_shared<PvpGameData>(response->Game), {}, response->Rivalry);
            }
        };
        if (skipConfirmation) {
            // Accepting changes the shared game to Playing and records its id, so it has to come
            // before the board data is built from that game.
            AcceptGameRequest(*game);
            show();
        } else {
            ShowGameRequestAlert(response, initiatedFrom, std::move(show));
        }
    } else if (game->Outcome == GameOutcome::Unknown) {
        ShowGameboard(std::make_shared<PvpGameData>(game), initiatedFrom, response->Rivalry);
    } else {
        RaiseHeadToHeadGameOver(response, initiatedFrom, false);
    }
    // True means that the request was taken up, not that a board is visible: the alert may still
    // be open, or the game may have gone to game over.
    return true;
}

// A given local game is converted to a game object. With null, the games manager prepares one, and
// without that manager the request fails and the input is released.
bool GameboardService::RequestGameboard(const std::shared_ptr<LocalGameData>& localGame)
{
    if (!CanOpen()) {
        ReleaseRootInput();
        return false;
    }
    std::shared_ptr<GameDto> game;
    if (localGame) {
        game = std::make_shared<GameDto>(LocalGameDataExtensions::GenerateLocalGameDtoFromData(*localGame));
    } else if (auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>()) {
        game = std::make_shared<GameDto>(LocalGameDataExtensions::PrepareLocalGame(*games));
    } else {
        Log()->Error("Cannot start a local game without the games manager");
        ReleaseRootInput();
        return false;
    }
    if (game->Outcome != GameOutcome::Unknown) {
        // Local games carry no reward context, rewards, rivalry or completion handler, hence the
        // null arguments.
        DomainEvents::Raise(GameOverEvent(game, nullptr, nullptr, GameType::PvP, {}, nullptr, nullptr, false));
    }
    ShowGameboard(std::make_shared<PassAndPlayGameData>(game), {}, nullptr);
    return true;
}

void GameboardService::ShowGameboard(std::shared_ptr<ruvo::GameData> gameData,
    engine::Handle<engine::GameObject> /*initiatedFrom*/, std::shared_ptr<RivalryDto> /*rivalry*/)
{
    auto* screen = ClassicScreen();
    // Preparing is evaluated first, so the current board is replaced or refreshed even when the
    // screen turns out to be missing.
    if (!PrepareGameboard(std::move(gameData), nullptr) || !screen) {
        ReleaseRootInput();
        return;
    }
    screen->Show(false, false, false, false);
    ReleaseRootInput();
}

// Only starts the coroutine, so a request can answer true before the board is prepared or shown.
// Later failures show up as released input, not as a return value.
void GameboardServiceVeo::ShowGameboard(std::shared_ptr<ruvo::GameData> gameData,
    engine::Handle<engine::GameObject> initiatedFrom, std::shared_ptr<RivalryDto> rivalry)
{
    StartCoroutine(ShowRoutine(std::move(gameData), initiatedFrom, std::move(rivalry)));
}

// The parameters are taken by value because they must live in the coroutine frame across the wait.
engine::Routine GameboardServiceVeo::ShowRoutine(std::shared_ptr<ruvo::GameData> gameData,
    engine::Handle<engine::GameObject> initiatedFrom, std::shared_ptr<RivalryDto> rivalry)
{
    engine::WaitUntil untilReady(
        [this] { return ClassicScreen() != nullptr && PregameAnimationService() != nullptr; }, WaitTimeoutSeconds);
    const bool ready = co_await untilReady;
    // Looked up after the wait, since it may have appeared meanwhile. A timeout leaves two cases:
    // no screen means giving up, while a screen without the animation service falls back to the
    // plain show below.
    auto* pregame = PregameAnimationService();
    if (!ready && !ClassicScreen()) {
        Log()->Warn("Gave up showing the classic gameboard: its screen never appeared");
        ReleaseRootInput();
        co_return;
    }
    if (!pregame) {
        GameboardService::ShowGameboard(std::move(gameData), initiatedFrom, std::move(rivalry));
        co_return;
    }
    if (pregame->IsTransitioning()) {
        ReleaseRootInput();
        co_return;
    }
    // Prepared before the flag is set: preparing refuses while a transition runs.
    if (!PrepareGameboard(gameData, nullptr)) {
        ReleaseRootInput();
        co_return;
    }
    // From here on PrepareGameboard refuses every other game until the flag is cleared, by the
    // animation service or by the watchdog that StartPregameTransition starts.
    pregame->SetIsTransitioning(true);
    // Captures by value because a copy is stored in the splash callback and can run after this
    // coroutine has ended. The returned flag tells HideSplashWhenRevealed when the splash may go.
    auto startTransition = [this, gameData, initiatedFrom, rivalry]() -> std::shared_ptr<const bool> {
        auto* pregame = PregameAnimationService();
        if (!pregame) { // gone while the splash came up
            if (auto* screen = ClassicScreen()) {
                screen->Show(false, false, false, false);
            }
            ReleaseRootInput();
            // Already true, so a splash waiting on this flag is removed without running into the
            // timeout.
            return std::make_shared<const bool>(true);
        }
        PregameTransition transition;
        transition.Gameboard = CurrentGameboard();
        transition.GameData = gameData;
        transition.InitiatedFrom = initiatedFrom;
        transition.Rivalry = rivalry;
        transition.Screen = ClassicScreen();
        transition.IsComplete = [this] {
            const auto* screen = ClassicScreen();
            // A missing screen counts as complete, as it has no segue left to wait for.
            return !screen || screen->TransitionSegueComplete();
        };
        return StartPregameTransition(
            *pregame, std::move(transition), [this](bool didShowPregameAnim, bool skipSnapshot) {
                if (auto* screen = ClassicScreen()) {
                    screen->Show(didShowPregameAnim, false, skipSnapshot, false);
                }
                ReleaseRootInput();
            });
    };
    // The skin decision. No board has a vanity gameboard yet, so only the simulated download of the developer
    // setting loads behind the splash: the intro starts once the splash is up, and the splash goes once the board is
    // revealed.
    const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    const auto* splash = GameboardSplash();
    if (features && features->HasFeature("VanityGameboards") && splash && splash->FakeGameboardDownload()) {
        const auto gameboard = CurrentGameboard();
        // The board cannot be null here, because PrepareGameboard returned true above and that
        // requires a current board.
        ShowSplashThenLoad(*gameboard, true, [this, gameboard, startTransition] {
            StartCoroutine(HideSplashWhenRevealed(startTransition(), gameboard->GameId()));
        });
        co_return;
    }
    startTransition();
}

} // namespace ruvo
