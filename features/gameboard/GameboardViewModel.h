#pragma once

// The classic board's screen: the fixed two-column sheet of Ones to Chance, each category shown by a classic cell
// (GameboardCellViewModel_New) that the screen adds through the spawners under its grid when its scene has loaded.
// The classic gameboard service opens it (Show): in portrait it refreshes the board and pushes the screen (or swaps
// in place when it is already on top); in landscape it stays up and refreshes the same game or swaps another in. It
// shares the dynamic screen's entry and exit hooks, deferred roll replays and scoring steps of a played turn on the
// action sequencer's gameboard main queue, closes an open score tip with the back key and leaves the board by its
// own rules (nowhere after the last turn of a tree climb, to the tree-climb lobby, or to the main menu with the main
// lobby's page unless a tower view is in the stack, or nowhere while the new-player guidance asks for the social
// login, which it then prompts for). The guidance (the onboarding manager, taken when the scene has loaded) may hide
// the back button and the menu and shows its back-to-lobby dialog's next step on each of its changes. Registers itself
// in the service locator as itself and as IClassicGameboardScreen once its scene has loaded. Main thread only.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Seams.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class GameOverEvent;
struct InvitableFriendDto;
struct PlayedTurnEvent;
struct PlayerDieMovedtoScoreboardEvent;
} // namespace ruvo

namespace ruvo::engine {
class GameObject;
}

namespace ruvo::ui {

class ActionSequencer;
class IOnboardingManager;
struct AnimationEndedEvent;
struct GameboardCellScoreFinishedCountingEvent;
struct HardwareBackEvent;
struct OpponentDazuAnimationEndedEvent;
struct ToggleSubmitToolEvent;
struct TutorialCompletedEvent;

class GameboardViewModel : public CommonGameboardViewModel, public IClassicGameboardScreen {
public:
    static constexpr const char* HasVisitedGameboardKey = "Gameboard.HasVisitedGameboard";
    static constexpr const char* GridNotSetError = "Grid value not set in GameboardViewModel, this is very bad.";
    static constexpr const char* NotEnoughSpawnersError = "Number of children with GameboardCellViewModel_New under "
                                                          "Grid in GameboardViewModel not enough to cover the "
                                                          "RollCategory values.";
    // The turn-end advert after a played turn (the adverts' owner binds it).
    static inline engine::Hook<void(GameboardViewModel&)> PlayTurnEndAdvert {"GameboardViewModel::PlayTurnEndAdvert"};
    // The navigation stack's look-ups of screens by class (the tower and tree-climb lobby views).
    static constexpr const char* DmsTowerView = "DMSTowerViewModelVeo";
    static constexpr const char* TreeClimbLobbyView = "TreeClimbV2LobbyContainerViewModel";

    ~GameboardViewModel() override { UnregisterHandlers(); }
    static void Register(engine::TypeRegistry& registry);

    // --- Scene settings ---
    // The object whose children hold the cells' spawners.
    engine::Handle<engine::GameObject> _grid;
    // The guidance's dialog that leads the player back to the lobby.
    engine::Handle<OnboardingDialogViewModel> _onboardingBackToLobbyDialog;
    double kScoreboardSpinDelay = 1.2;

    // --- IGameboardScreen ---
    bool IsTransitioning() const override { return ViewModel::IsTransitioning(); }
    bool TransitionSegueComplete() const override { return _transitionSegueComplete; }
    bool IsTransitioningToNewGame() const override { return _isTransitioningToNewGame; }
    void Show(
        bool didShowPreGameAnim, bool ignoreOngoingTransition, bool skipSnapshot, bool didShowSplashScreen) override;

    // --- Bound properties ---
    bool Is3dDazuEnabled() const;
    bool ShowGameboardIntroOverlay() const { return false; }
    static bool HasVisitedGameboard();
    void SetHasVisitedGameboard(bool visited);
    bool IsScoreTipDisplayed() const { return _isScoreTipDisplayed; }
    void SetIsScoreTipDisplayed(bool displayed);
    // The guidance's first-turn dialog: its core loop guides the player back to the lobby.
    bool ShouldShowFirstTurnOnboardingDialog() const;
    bool ShouldShowEotoStartTurnOnboardingDialog() const { return false; }
    // The guidance's rule; false until the onboarding manager is known.
    bool ShouldHideBackButton() const;
    // Hidden by the guidance, else shown unless the game has ended (until the next refresh).
    bool ShouldShowHamburgerMenu() const;
    int LastRollPoints() const;
    int DevicePlayerSubmitScore() const;
    bool ShouldShowCellScoreAnimation() const { return _shouldShowCellScoreAnimation; }
    void SetShouldShowCellScoreAnimation(bool show);
    bool IsPvPWagering() const;
    bool IsDms() const;
    bool LastTurnSubmittedInTreeClimb() const;
    const std::shared_ptr<InvitableFriendDto>& InvitableFriend() const { return _invitableFriend; }
    void SetInvitableFriend(std::shared_ptr<InvitableFriendDto> invitableFriend)
    {
        _invitableFriend = std::move(invitableFriend);
    }
    const std::string& LastTransitionGameId() const { return _lastTransitionGameId; }
    bool NeedToAnimateOpponentRoll() const { return _needToAnimateOpponentRoll; }
    bool NeedToAnimateDevicePlayerRoll() const { return _needToAnimateDevicePlayerRoll; }

    // --- Commands and calls of other code ---
    void NavigateBack();
    void Dismiss();
    void DismissGameboardIntroOverlay();
    void QueuePlayAdvert();

    // CommonGameboardViewModel
    void OnLoaded() override;
    void OnGameboardRefreshed(GameDataUpdateContext context) override;
    void OnRegisteredCommandHandlers() override { RegisterChildViewModelsCommandHandlers(); }
    void OnUnregisteredCommandHandlers() override { UnregisterChildViewModelsCommandHandlers(); }

    // Segue hooks.
    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;
    void HandleSegueComplete() override;
    void HandleSegueOutBegin() override;
    void HandleSegueOutComplete() override;

protected:
    void OnDestroy() override;

private:
    static bool IsLandscape();
    void PlaceCells();
    void ActivateGrid();
    void SwapToCurrentGameboard();
    void UnregisterHandlers();
    void ClearSequencer();
    void CheckOpponentRoll();
    void CheckDevicePlayerRoll(GameDataUpdateContext context);
    void PlayOpponentRoll();
    void PlayDevicePlayerRoll();
    void RaiseBool(const char* name, bool value);
    // The manager taken at load while it is still the registered one.
    IOnboardingManager* Onboarding() const;
    void OnOnboardingChanged();

    void OnToggleSubmitTool(const ToggleSubmitToolEvent& event);
    void OnHardwareBack(const HardwareBackEvent& event);
    void OnGameOver(const GameOverEvent& event);
    void OnTutorialCompleted(const TutorialCompletedEvent& event);
    void OnPlayedTurn(const PlayedTurnEvent& event);
    void OnPlayerDieMoved(const PlayerDieMovedtoScoreboardEvent& event);
    void OnOpponentDazuAnimationEnded(const OpponentDazuAnimationEndedEvent& event);
    void OnCellScoreFinishedCounting(const GameboardCellScoreFinishedCountingEvent& event);
    void OnAnimationEnded(const AnimationEndedEvent& event);

    ActionSequencer* _actionSequencer = nullptr;
    IOnboardingManager* _onboardingManager = nullptr;
    std::uint64_t _onboardingToken = 0;
    bool _onboardingSubscribed = false;
    bool _shouldDisableTooltips = false;
    bool _shouldShowCellScoreAnimation = false;
    bool _needToAnimateOpponentRoll = false;
    bool _needToAnimateDevicePlayerRoll = false;
    bool _transitionSegueComplete = false;
    bool _isTransitioningToNewGame = false;
    bool _isScoreTipDisplayed = false;
    bool _loaded = false;
    std::string _lastTransitionGameId;
    std::shared_ptr<InvitableFriendDto> _invitableFriend;
    std::map<std::string, int> _lastOpponentTurnsShownByGame;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
