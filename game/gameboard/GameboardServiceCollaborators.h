#pragma once

// What the gameboard services and the game-entry paths of the games manager ask of the screens layer
// above them (the gameboard screens, the pre-game intro, the loading splash, the navigation stack, alerts,
// the busy spinner and the root screen's input block). Each is a small interface that the screens register in the
// service locator (CommonServiceFactory); the services look them up at the point of use and do
// without any that is missing.

#include "core/common/messages/Error.h"
#include "core/games/GameType.h"
#include "core/live_events/GameEventType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo {

class GameData;
class GameEventData;
class Gameboard;
struct GameGetResponse;
struct RivalryDto;

// An alert of the gameboard services and the games manager. Labels and texts are already localized.
struct GameEntryAlert {
    std::string Title;
    std::string Message;
    std::string ActionLabel = "OK";
    std::string DeclineLabel;
    // Two buttons (accept, decline).
    bool IsConfirm = false;
    bool IsError = false;
    bool DisableBackButtonDismiss = false;
    // Closing the alert runs OnClose only, not OnDismiss.
    bool DontUseDismissOnClose = false;
    std::function<void()> OnAccept;
    // The player declined or dismissed it.
    std::function<void()> OnDismiss;
    // The alert closed, whichever way.
    std::function<void()> OnClose;
};

// Alerts, the blocking busy spinner and the root screen's input block.
class IGameEntryPresenter {
public:
    virtual ~IGameEntryPresenter() = default;
    virtual void ShowAlert(GameEntryAlert alert) = 0;
    // A blocking busy spinner: every BeginBusy is matched by one EndBusy; it closes with the last one.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Blocks (true) or releases (false) input on the root screen.
    virtual void BlockRootInput(bool block) = 0;
    // The localized text of a key; the English default when the key has no text.
    virtual std::string GetString(const std::string& /*key*/, const std::string& defaultText) const
    {
        return defaultText;
    }
};

// Where the player returns to when leaving a dynamic gameboard; the screens turn the kind into the
// navigation behaviour of that name.
enum class GameboardNavigateBackKind {
    Pvp,
    TournamentX,
    VictoryRush,
    GameNight,
    ZaveVirer,
    Dms,
    TreeClimb,
    Feast,
};

// What the gameboard screen is given with a board.
struct GameboardScreenData {
    GameboardScreenData() = default;
    // The back behaviour is chosen from the game type and event type.
    GameboardScreenData(std::shared_ptr<Gameboard> gameboard, ruvo::GameType gameType, GameEventType eventType);

    static GameboardNavigateBackKind ChooseNavigateBack(ruvo::GameType gameType, GameEventType eventType);

    std::shared_ptr<Gameboard> DynamicGameboard;
    GameboardNavigateBackKind NavigateBackBehaviour = GameboardNavigateBackKind::Pvp;
};

// A gameboard screen (the dynamic board's, the overlay board's of Survivor games, the classic one).
class IGameboardScreen {
public:
    virtual ~IGameboardScreen() = default;
    virtual bool IsTransitioning() const = 0;
    // The screen's transition in has completed.
    virtual bool TransitionSegueComplete() const = 0;
    virtual void SetData(const GameboardScreenData& /*data*/) { }
    virtual void Show(
        bool didShowPregameAnim, bool ignoreOngoingTransition, bool skipSnapshot, bool didShowSplashScreen)
        = 0;
};

// Registered under these types: the dynamic board's screen, the overlay screen and the classic screen.
class IDynamicGameboardScreen : public IGameboardScreen { };
class IOverlayGameboardScreen : public IGameboardScreen { };
class IClassicGameboardScreen : public IGameboardScreen {
public:
    virtual bool IsTransitioningToNewGame() const = 0;
};

// One run of the pre-game transition.
struct PregameTransition {
    std::shared_ptr<ruvo::Gameboard> Gameboard;
    std::shared_ptr<ruvo::GameData> GameData;
    engine::Handle<engine::GameObject> InitiatedFrom;
    std::shared_ptr<RivalryDto> Rivalry;
    IGameboardScreen* Screen = nullptr;
    // Puts the board on screen (didShowPregameAnim, skipGameboardSnapshot).
    std::function<void(bool, bool)> ShowAction;
    // The board's screen has finished its transition.
    std::function<bool()> IsComplete;
    bool WillLoadTournamentScene = false;
    std::shared_ptr<ruvo::GameEventData> EventData;
};

// The pre-game intro. Its transitioning flag is the one guard against opening two gameboards at once:
// the services set it before a transition; the intro clears it when the transition ends.
class IPregameAnimationService {
public:
    virtual ~IPregameAnimationService() = default;
    virtual bool IsTransitioning() const = 0;
    virtual void SetIsTransitioning(bool transitioning) = 0;
    // Plays the intro when due, calls the show action, waits for the completion test, then clears the
    // transitioning flag.
    virtual void RunTransitionAnimation(PregameTransition transition) = 0;
    // Whether the intro will play for the game: a board it opens then loads behind the game-board splash. The
    // intro screen decides; one that does not say has no intro for any game.
    virtual bool ShouldShowPregameAnim(const ruvo::GameData& /*gameData*/, bool /*isOnboardingBotGame*/) const
    {
        return false;
    }
};

// What the game-board splash is asked to show.
struct GameboardSplashRequest {
    std::shared_ptr<ruvo::GameData> GameData;
    std::shared_ptr<ruvo::GameEventData> EventData;
    // The download bar is simulated (the developer setting of the splash).
    bool FakeDownload = false;
    // Called once the splash is on screen: its transition has ended, and so has any skin download it shows.
    std::function<void()> OnDownloadAndTransitionComplete;
};

// The loading splash that covers a board while it loads (the shell's game-board splash, which start-up registers).
class IGameboardSplash {
public:
    virtual ~IGameboardSplash() = default;
    // The developer setting that simulates the download of a board's skin behind the splash.
    virtual bool FakeGameboardDownload() const = 0;
    // Pushes the splash over the current screen (isPush), or puts it in that screen's place.
    virtual void ShowSplash(GameboardSplashRequest request, bool isPush) = 0;
    virtual void RemoveSplashImmediately() = 0;
};

// The navigation stack as the services and the game-entry paths use it.
class IGameboardNavigation {
public:
    virtual ~IGameboardNavigation() = default;
    // The view model on top of the stack is this screen.
    virtual bool IsOnTop(const IGameboardScreen* screen) const = 0;
    // Pops the top view.
    virtual void Pop() = 0;
    virtual bool IsMainMenuInStack() const { return true; }
    virtual void PushMainMenuWithoutTransition() { }
    // The preloader screen is still up.
    virtual bool IsPreloaderShown() const { return false; }
    // Pops down to the root screen.
    virtual void PopToRoot() { }
    // The root screen is active and on top, and neither it nor the tab bar is transitioning.
    virtual bool IsRootReady() const { return true; }
    // The scratcher lobby is in the stack, and whether a scratcher is being redeemed there.
    virtual bool IsScratcherLobbyInStack() const { return false; }
    virtual bool IsRedeemingScratcher() const { return false; }
    // Pops to the scratcher lobby and dismisses it; then runs the completion.
    virtual void DismissScratcherLobby(std::function<void()> completion)
    {
        if (completion) {
            completion();
        }
    }
};

// The rivalry with an opponent (the player profile's rivalry manager); answers once, none without one.
class IRivalryLookup {
public:
    virtual ~IRivalryLookup() = default;
    virtual void GetRivalryDataAsync(
        const std::string& opponentPlayerId, std::function<void(std::shared_ptr<RivalryDto>)> answer)
        = 0;
};

// The scripted first game against the onboarding bot.
class IOnboardingTutorial {
public:
    virtual ~IOnboardingTutorial() = default;
    // Loads the bot game's stand-alone gameboard screen and calls onLoaded with it once it is ready.
    virtual void ShowTutorial(std::function<void(IGameboardScreen*)> onLoaded) = 0;
    virtual std::string OnboardingBotName() const = 0;
};

// Declining a challenge on the server (the games manager's game actions).
class IGameRequestDecliner {
public:
    virtual ~IGameRequestDecliner() = default;
    virtual void DeclineGameRequest(
        const std::string& gameId, std::function<void(const ErrorPtr&, const std::shared_ptr<GameGetResponse>&)> done)
        = 0;
};

} // namespace ruvo
