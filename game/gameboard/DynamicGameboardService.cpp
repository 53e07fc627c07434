// The current gameboard service: requests, game data, and putting the board on screen.

#include "game/gameboard/DynamicGameboardService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/GameDtoV2.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameLayoutDto.h"
#include "core/live_events/GameEventResponse.h"
#include "game/boards/BingoBoard.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/PuzzleBoard.h"
#include "game/boards/SolitaireBoard.h"
#include "game/boards/StarsBoard.h"
#include "game/gameboard/DynamicGameboardFactory.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/IGameboardVariantScenes.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManager.h"
#include "game/manager/LocalGameDataExtensions.h"
#include "game/model/PvpGameData.h"
#include "game/model/ReusableGameModesGameData.h"
#include "services/core/DomainEvents.h"
#include "services/device/DeviceQualityManager.h"
#include "services/features/FeatureService.h"

#include <optional>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("DynamicGameboardService");
}

} // namespace

GameboardScreenData::GameboardScreenData(
    std::shared_ptr<Gameboard> gameboard, ruvo::GameType gameType, GameEventType eventType)
    : DynamicGameboard(std::move(gameboard))
    , NavigateBackBehaviour(ChooseNavigateBack(gameType, eventType))
{ }

// The event decides before the game type: a DMS game in a TournamentsX event gets TournamentX, and
// the same game without an event gets Dms. In events without a case of their own, the game type
// still separates Puzzles (ZaveVirer) from the rest (Pvp).
GameboardNavigateBackKind GameboardScreenData::ChooseNavigateBack(ruvo::GameType gameType, GameEventType eventType)
{
    switch (eventType) {
    case GameEventType::TournamentsX:
        return GameboardNavigateBackKind::TournamentX;
    case GameEventType::VictoryRush:
        return GameboardNavigateBackKind::VictoryRush;
    case GameEventType::FamilyGames:
        return GameboardNavigateBackKind::GameNight;
    // None is the one event value that leaves this switch without returning, so the game type
    // switch below sees games without an event. A Puzzles game without an event has no case there
    // and ends as Pvp.
    case GameEventType::None:
        break;
    default:
        return gameType == GameType::Puzzles ? GameboardNavigateBackKind::ZaveVirer : GameboardNavigateBackKind::Pvp;
    }
    switch (gameType) {
    case GameType::DMS:
        return GameboardNavigateBackKind::Dms;
    case GameType::TreeClimb:
        return GameboardNavigateBackKind::TreeClimb;
    case GameType::FamilyFeast:
        return GameboardNavigateBackKind::Feast;
    default:
        return GameboardNavigateBackKind::Pvp;
    }
}

DynamicGameboardService::DynamicGameboardService(std::shared_ptr<IGameboardFactory> factory)
    : GameboardServiceBase(factory ? std::move(factory) : std::make_shared<DynamicGameboardFactory>())
{ }

IGameboardScreen* DynamicGameboardService::GameboardViewModel() const
{
    return CommonServiceFactory::GetSeam<IDynamicGameboardScreen>();
}

bool DynamicGameboardService::IsOverlayBoard(const Gameboard& gameboard)
{
    return gameboard.GameType() == GameType::Survivor;
}

// The result can be null while the screen is not registered: ShowGameboardWhenReady polls this
// method until it gives a screen, and PushGameboard checks the result again.
IGameboardScreen* DynamicGameboardService::ScreenFor(const Gameboard& gameboard) const
{
    if (IsOverlayBoard(gameboard)) {
        return CommonServiceFactory::GetSeam<IOverlayGameboardScreen>();
    }
    return GameboardViewModel();
}

// An opponent id of 0 counts as a real opponent, a negative one does not. The game data test
// stands before the reads of the game type and opponent, so a board without data is ruled out
// first.
bool DynamicGameboardService::IsRivalryMatch(const Gameboard& gameboard) const
{
    const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    return features && features->HasFeature("Head2HeadEndOfGameAnimationsV2") && gameboard.HasGameData()
        && gameboard.GameType() == GameType::PvP && gameboard.OpponentPlayerId() >= 0;
}

// An empty name counts as loaded, as there is nothing to wait for. A name that was never recorded
// and one recorded as false both count as not loaded; find is used so that asking does not add an
// entry.
bool DynamicGameboardService::HasSceneLoaded(const std::string& sceneName) const
{
    if (sceneName.empty()) {
        return true;
    }
    const auto found = _sceneLoaded.find(sceneName);
    return found != _sceneLoaded.end() && found->second;
}

// Returns null when the game is missing, has no layout, or has one that no branch builds data for.
// PrepareGameboard takes null as a refusal, so a new kind of layout needs its branch here before
// its games can open.
std::shared_ptr<ruvo::GameData> DynamicGameboardService::ConstructGameData(const std::shared_ptr<GameDtoV2>& game)
{
    const auto* layout = game ? game->GameLayout.get() : nullptr;
    if (!layout) {
        return nullptr;
    }
    // The first layout that is set decides.
    if (layout->HarvestLayout) {
        return std::make_shared<HarvestGameData>(game);
    }
    if (layout->StarsLayout) {
        return std::make_shared<StarsGameData>(game);
    }
    if (layout->GridLayout) {
        return std::make_shared<BingoGameData>(game);
    }
    if (layout->SolitaireLayout) {
        return std::make_shared<SolitaireGameData>(game);
    }
    if (layout->PuzzleLayout) {
        return std::make_shared<DefaultPuzzleGameData>(game, true);
    }
    // Stands before the column test on purpose of order: a game that carries both a survivor and a
    // column layout gets null here, not a column board.
    if (layout->SurvivorLayout) {
        return nullptr;
    }
    if (layout->ColumnLayout) {
        return std::make_shared<DefaultReusableGameModesGameData>(game, true);
    }
    return nullptr;
}

// Null means that the board is created without event data, which is the result both for a missing
// response and for an event type outside the list. The record keeps the whole response, so the
// board can reach it for as long as the record lives.
std::shared_ptr<ruvo::GameEventData> DynamicGameboardService::ConstructEventData(
    const std::shared_ptr<GameEventResponse>& response, const std::shared_ptr<ruvo::GameData>& /*gameData*/)
{
    if (!response) {
        return nullptr;
    }
    switch (response->EventType) {
    case GameEventType::VictoryRush:
    case GameEventType::TournamentsX:
    case GameEventType::ZaveVirerLobby:
    case GameEventType::ZaveVirerPtr:
    case GameEventType::Survivor:
    case GameEventType::FamilyGames: {
        // The events' own companions derive from this record and come with their event screens.
        auto eventData = std::make_shared<ruvo::GameEventData>();
        eventData->EventId = response->EventId.value_or("");
        eventData->EventType = response->EventType;
        eventData->GameEventResponse = response;
        return eventData;
    }
    default:
        return nullptr;
    }
}

// True means that the request was taken up, not that a board is showing: it is also returned while
// the confirmation alert is still open and for a game that is already over. The refusals in this
// method release the root input before returning false.
bool DynamicGameboardService::RequestGameboard(const std::shared_ptr<GameGetResponse>& response,
    engine::Handle<engine::GameObject> initiatedFrom, bool skipConfirmation)
{
    if (!response || !response->Game) {
        Log()->Error("Cannot open a gameboard for a reply without a game");
        ReleaseRootInput();
        return false;
    }
    // On the reply's own record: later changes to it are seen by the game data.
    auto gameData = std::make_shared<PvpGameData>(response->Game);
    if (GameNeedsConfirmation(*response->Game)) {
        if (!skipConfirmation) {
            // The alert can answer long after this call has returned, so the callback holds its
            // own copies of the response and game data, and tests the alive token before it
            // touches the service.
            ShowGameRequestAlert(
                response, initiatedFrom, [this, alive = AliveToken(), response, gameData, initiatedFrom] {
                    if (!alive.expired()) {
                        PreShowGameboard(response, gameData, initiatedFrom);
                    }
                });
            return true;
        }
        // With the confirmation skipped there is no alert to accept the request, so it is accepted
        // here before the board is prepared.
        AcceptGameRequest(*response->Game);
    }
    return PreShowGameboard(response, gameData, initiatedFrom);
}

bool DynamicGameboardService::PreShowGameboard(const std::shared_ptr<GameGetResponse>& response,
    const std::shared_ptr<ruvo::GameData>& gameData, engine::Handle<engine::GameObject> initiatedFrom)
{
    // A game with a known outcome gets no board: the game-over event is raised in its place, and
    // the caller sees success.
    if (response->Game->Outcome != GameOutcome::Unknown) {
        RaiseHeadToHeadGameOver(response, initiatedFrom, true);
        return true;
    }
    // Refused while another board is transitioning: no show would put this game up.
    if (!GameboardServiceBase::PrepareGameboard(gameData, nullptr)) {
        ReleaseRootInput();
        return false;
    }
    ShowGameboard(CurrentGameboard(), initiatedFrom);
    return true;
}

// Given data is converted to a game record; without it the games manager prepares one. As in the
// other requests, a finished game leads to the game-over event and not to a board.
bool DynamicGameboardService::RequestGameboard(const std::shared_ptr<LocalGameData>& localGame)
{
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
        DomainEvents::Raise(GameOverEvent(game, nullptr, nullptr, GameType::PvP, {}, nullptr, nullptr, false));
        return true;
    }
    RequestGameboard(std::make_shared<LocalGameModeGameData>(game));
    // The overload called above returns nothing, so success is read back from the current board:
    // if preparation was refused and another game's board is still current, the ids differ and the
    // answer is false.
    return CurrentGameboard() && CurrentGameboard()->GameId() == game->GameId.value_or("");
}

void DynamicGameboardService::RequestGameboard(std::shared_ptr<ruvo::GameData> gameData)
{
    if (!GameboardServiceBase::PrepareGameboard(std::move(gameData), nullptr)) {
        ReleaseRootInput();
        return;
    }
    ShowGameboard(CurrentGameboard(), {});
}

bool DynamicGameboardService::RequestGameboard(const std::shared_ptr<GameEventResponse>& response)
{
    if (!PrepareGameboard(response)) {
        ReleaseRootInput();
        return false;
    }
    ShowGameboard(CurrentGameboard(), {});
    return true;
}

// Prepares without showing and leaves the root input alone on failure; the request above releases
// it. The game data is checked before the base class is called, so an unsupported layout leaves
// the current board as it was.
bool DynamicGameboardService::PrepareGameboard(const std::shared_ptr<GameEventResponse>& response)
{
    if (!response || !response->Game) {
        return false;
    }
    auto gameData = ConstructGameData(response->Game);
    if (!gameData) {
        // Showing would put the previous game's board up under this game's name.
        Log()->Error("No gameboard matches the layout of game " + response->Game->GameId.value_or("?"));
        return false;
    }
    auto eventData = ConstructEventData(response, gameData);
    return GameboardServiceBase::PrepareGameboard(std::move(gameData), std::move(eventData));
}

void DynamicGameboardService::ShowGameboard(
    std::shared_ptr<Gameboard> gameboard, engine::Handle<engine::GameObject> initiatedFrom)
{
    if (!gameboard) {
        Log()->Error("Error processing Gameboard - Can't show a Gameboard if the Current Gameboard is null.");
        ReleaseRootInput();
        return;
    }
    // Read in its own statement because the next one moves the board away, and the order in which
    // call arguments are evaluated is not fixed.
    const bool overlay = IsOverlayBoard(*gameboard);
    StartCoroutine(ShowGameboardWhenReady(std::move(gameboard), initiatedFrom, overlay));
}

// Waits for the screen, asks for the rivalry if the match has one, then either pushes the board
// directly (overlay) or goes through scenes, splash and pre-game transition. The parameters are
// taken by value so that they live in the routine across its waits; references could dangle after
// the first one.
engine::Routine DynamicGameboardService::ShowGameboardWhenReady(
    std::shared_ptr<Gameboard> gameboard, engine::Handle<engine::GameObject> initiatedFrom, bool overlay)
{
    // Waits are locals of the routine: a temporary that captures the board would be destroyed twice.
    const Gameboard* raw = gameboard.get();
    // The condition holds a raw pointer, which stays valid because the routine's own gameboard
    // parameter owns the board for the whole wait.
    engine::WaitUntil untilScreen([this, raw] { return ScreenFor(*raw) != nullptr; }, WaitTimeoutSeconds);
    const bool hasScreen = co_await untilScreen;
    if (!hasScreen) {
        Log()->Warn("Gave up showing the gameboard of game " + gameboard->GameId() + ": its screen never appeared");
        ReleaseRootInput();
        co_return;
    }
    if (ScreenFor(*gameboard)->IsTransitioning()) {
        ReleaseRootInput();
        co_return;
    }
    std::shared_ptr<RivalryDto> rivalry;
    auto* rivalries = CommonServiceFactory::GetSeam<IRivalryLookup>();
    if (!overlay && rivalries && IsRivalryMatch(*gameboard)) {
        // The outer optional tells whether an answer came, the inner pointer what it was, so an
        // answer of null ends the wait as "no rivalry". The holder is shared with the callback: an
        // answer that comes after the timeout still writes to live memory.
        auto answer = std::make_shared<std::optional<std::shared_ptr<RivalryDto>>>();
        rivalries->GetRivalryDataAsync(std::to_string(gameboard->OpponentPlayerId()),
            [answer](std::shared_ptr<RivalryDto> found) { *answer = std::move(found); });
        const auto* held = answer.get();
        engine::WaitUntil untilAnswered([held] { return held->has_value(); }, WaitTimeoutSeconds);
        if (co_await untilAnswered) {
            rivalry = **answer;
        } else {
            Log()->Warn("No rivalry answer in time for game " + gameboard->GameId() + "; showing without it");
        }
    }
    // Tested after the waits, since the board can be replaced while the routine is suspended.
    if (gameboard->IsDisposed()) {
        co_return; // a newer board has replaced it; its own show goes on
    }
    if (overlay) {
        // Survivor boards go on their overlay screen without a pre-game transition.
        PushGameboard(gameboard, false, false, true, false);
        co_return;
    }
    auto* pregame = PregameAnimationService();
    if (pregame && pregame->IsTransitioning()) {
        Log()->Warn("Trying an open a gameboard when there is already a gameboard transition in queue");
        ReleaseRootInput();
        co_return;
    }
    if (pregame) {
        // Set before the scenes load, so that a second show arriving during the load finds the
        // flag in the test above and gives up.
        pregame->SetIsTransitioning(true);
    }
    const auto& data = gameboard->GameData();
    const auto scene = data ? data->LoadScene() : std::nullopt;
    // Must be worked out before LoadVariantScenes runs: that records the scene as loaded, after
    // which this would come out false even for the first tournament board.
    const bool willLoadTournamentScene
        = scene && gameboard->EventType() == GameEventType::TournamentsX && !HasSceneLoaded(*scene);
    // Both paths end in this step. It gets true when the board was already pushed behind a splash,
    // and false when StartTransition still has to push it.
    auto onLoaded = [this, gameboard, initiatedFrom, rivalry, willLoadTournamentScene](bool didShowSplashScreen) {
        return StartTransition(gameboard, initiatedFrom, rivalry, willLoadTournamentScene, didShowSplashScreen);
    };
    if (ShouldShowSplash(*gameboard, true)) {
        ShowSplashThenLoad(*gameboard, true,
            [this, gameboard, onLoaded] { StartCoroutine(LoadGameboardThenHideSplash(gameboard, onLoaded)); });
        // The routine ends here, and the splash callback starts LoadGameboardThenHideSplash, which
        // does the loading and calls onLoaded itself.
        co_return;
    }
    co_await LoadVariantScenes(gameboard);
    onLoaded(false);
}

// Returns at once for game data that names no scene. Otherwise it loads the scenes if they are not
// yet recorded, and then prepares the score sheet for this board.
engine::Routine DynamicGameboardService::LoadVariantScenes(std::shared_ptr<Gameboard> gameboard)
{
    const auto& data = gameboard->GameData();
    const auto scene = data ? data->LoadScene() : std::nullopt;
    if (!scene) {
        co_return;
    }
    auto* scenes = CommonServiceFactory::GetSeam<IGameboardVariantScenes>();
    if (!scenes) {
        // Without the screens' loader the variant counts as loaded once its first board is up, so that later boards
        // of that kind come without a splash.
        SceneLoaded(*scene, true);
        co_return;
    }
    if (!HasSceneLoaded(*scene)) {
        scenes->LoadScenes(*scene);
        const std::string name = *scene;
        engine::WaitUntil untilReady([scenes, name] { return scenes->AreScenesReady(name); }, WaitTimeoutSeconds);
        if (co_await untilReady) {
            SceneLoaded(*scene, true);
        } else {
            // The board still opens (without its variant's sheet); the next board of the kind tries again.
            Log()->Warn("The scenes of " + *scene + " were not ready in time for game " + gameboard->GameId());
        }
    }
    // Also reached when the scenes were loaded for an earlier board, since the sheet is set up per
    // board. It is skipped when the board was disposed during the wait or the scenes did not get
    // ready.
    if (!gameboard->IsDisposed() && HasSceneLoaded(*scene)) {
        scenes->InitializeScoreSheetViewModel(*gameboard);
    }
}

// The returned flag tells the splash routine when the board may be revealed. Without a pre-game
// service nothing is left to wait for, so it is true from the start, and the board is pushed here
// unless a splash has already covered that.
std::shared_ptr<const bool> DynamicGameboardService::StartTransition(const std::shared_ptr<Gameboard>& gameboard,
    engine::Handle<engine::GameObject> initiatedFrom, std::shared_ptr<RivalryDto> rivalry, bool willLoadTournamentScene,
    bool didShowSplashScreen)
{
    auto* pregame = PregameAnimationService();
    if (!pregame) {
        if (!didShowSplashScreen) {
            PushGameboard(gameboard, false, false, true, false);
        }
        return std::make_shared<const bool>(true);
    }
    PregameTransition transition;
    transition.Gameboard = gameboard;
    transition.GameData = gameboard->GameData();
    transition.InitiatedFrom = initiatedFrom;
    transition.Rivalry = std::move(rivalry);
    transition.Screen = GameboardViewModel();
    transition.WillLoadTournamentScene = willLoadTournamentScene;
    transition.EventData = gameboard->GameEventData();
    // Looks the screen up on each call instead of keeping a pointer that could go stale. A screen
    // that is gone counts as complete, so it cannot hold the transition open.
    transition.IsComplete = [] {
        const auto* screen = CommonServiceFactory::GetSeam<IDynamicGameboardScreen>();
        return !screen || screen->TransitionSegueComplete();
    };
    // Behind a splash the board has been pushed already.
    return StartPregameTransition(*pregame, std::move(transition),
        [this, gameboard, didShowSplashScreen](bool didShowPregameAnim, bool skipSnapshot) {
            if (!didShowSplashScreen) {
                PushGameboard(gameboard, didShowPregameAnim, false, skipSnapshot, false);
            }
        });
}

// Game data that asks for a splash gets one until its scene is recorded as loaded; data that asks
// for it on every show gets it even then.
bool DynamicGameboardService::ShouldShowLoadingSplashScreen(const ruvo::GameData* gameData) const
{
    if (!gameData || !gameData->ShouldShowLoadingSplashScreen()) {
        return false;
    }
    return gameData->ShouldAlwaysShowLoadingSplashScreen() || !HasSceneLoaded(gameData->LoadScene().value_or(""));
}

// Without a splash object or game data the answer is no. Loading is a reason both when pushing and
// when coming back; the pre-game intro counts for a push alone, so PopBackToGameboard does not
// bring up a splash for it.
bool DynamicGameboardService::ShouldShowSplash(const Gameboard& gameboard, bool isPush) const
{
    const auto& data = gameboard.GameData();
    if (!data || !GameboardSplash()) {
        return false;
    }
    if (ShouldShowLoadingSplashScreen(data.get())) {
        return true;
    }
    // No board has a vanity gameboard yet: the pre-game intro decides. The onboarding bot's game never comes this
    // way (it opens through the tutorial).
    const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    const auto* pregame = PregameAnimationService();
    return isPush && features && features->HasFeature("Head2HeadEndOfGameAnimationsV2") && pregame
        && pregame->ShouldShowPregameAnim(*data, false);
}

// The order matters: the scenes load first, the board is pushed while the splash covers it, a
// pause lets it settle, and then the pre-game step runs and the splash goes. A null onLoaded, as
// passed by PopBackToGameboard, skips the pre-game step and counts as revealed at once.
engine::Routine DynamicGameboardService::LoadGameboardThenHideSplash(
    std::shared_ptr<Gameboard> gameboard, std::function<std::shared_ptr<const bool>(bool didShowSplashScreen)> onLoaded)
{
    // The board wait: the variant's scenes load behind the splash.
    co_await LoadVariantScenes(gameboard);
    PushGameboard(gameboard, false, true, true, true);
    co_await engine::WaitForSeconds {DeviceQualityManager::IsSlowDevice() ? WaitAfterGameboardSegueCompleteSlowDevice
                                                                          : WaitAfterGameboardSegueComplete};
    // The pre-game wait.
    auto revealed = onLoaded ? onLoaded(true) : std::make_shared<const bool>(true);
    co_await HideSplashWhenRevealed(std::move(revealed), gameboard->GameId());
}

// With no board or no screen nothing is shown, but the root input is still released at the end, so
// callers that finish with a push need not do it themselves.
void DynamicGameboardService::PushGameboard(const std::shared_ptr<Gameboard>& gameboard, bool didShowPregameAnim,
    bool ignoreOngoingTransition, bool skipSnapshot, bool didShowSplashScreen)
{
    auto* screen = gameboard ? ScreenFor(*gameboard) : nullptr;
    if (screen) {
        const auto& current = CurrentGameboard();
        // The game and event types for the back navigation come from the current board, and from
        // the given board when there is no current one.
        screen->SetData(GameboardScreenData(gameboard, current ? current->GameType() : gameboard->GameType(),
            current ? current->EventType() : gameboard->EventType()));
        screen->Show(didShowPregameAnim, ignoreOngoingTransition, skipSnapshot, didShowSplashScreen);
    }
    ReleaseRootInput();
}

// An overlay board is pushed again on its own screen. Another board whose scene still calls for a
// splash is reloaded behind it, without a pre-game step. In the remaining cases popping the top
// view is enough.
void DynamicGameboardService::PopBackToGameboard()
{
    const auto& gameboard = CurrentGameboard();
    if (gameboard && IsOverlayBoard(*gameboard)) {
        PushGameboard(gameboard, false, false, true, false);
        return;
    }
    if (gameboard && ShouldShowSplash(*gameboard, false)) {
        ShowSplashThenLoad(
            *gameboard, false, [this, gameboard] { StartCoroutine(LoadGameboardThenHideSplash(gameboard, nullptr)); });
        return;
    }
    // The board is under the view on top: popping that view uncovers it.
    if (auto* navigation = CommonServiceFactory::GetSeam<IGameboardNavigation>()) {
        navigation->Pop();
    }
}

} // namespace ruvo
