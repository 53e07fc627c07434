#pragma once

// StartGamesViewModel: the lobby's big start-game button. A press opens the new-game overlay (origin
// "BigStartGameButton") after a short button animation, holding an invisible busy state from the press until half a
// second after the overlay has been pushed. While the core loop of the guidance is not complete the same press
// starts the scripted game against the onboarding bot at its start step (for a new player) or opens the overlay at
// that step for an existing player and at the recommended-games step, and does nothing at the other steps. A return
// from the search bar to play with pallos reopens the overlay without the wait.
//
// Presses are ignored while the turns module blocks input, while this view or a parent is transitioning, and while
// the bot game is being started. Main thread; the waits are engine-stepped routines.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/FadesAndGrabbers.h"

#include <cstdint>
#include <memory>

namespace ruvo::ui {

class IOnboardingManager;
class IndeterminateOperationPopup;
class NewGameOverlayViewModel;
class TurnsModuleViewModel;
struct IndeterminateOperation;
struct NavigationBetweenPlayWithPallosAndSearchBarEvent;

class StartGamesViewModel : public ViewModel {
public:
    static constexpr double DefaultNewGameScreenDelay = 0.25;
    static constexpr const char* PressedParticleTrigger = "IsNewGameButtonPressedParticleActive";

    // Settings (scene data).
    double _newGameScreenDelay = DefaultNewGameScreenDelay;
    // The dice decoration on the button; may be absent.
    engine::Handle<SwipeRotateObject> _dazuSwipeRotate;

    StartGamesViewModel();
    ~StartGamesViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    // ---- command
    void StartGame();

    // ---- properties
    bool ShowStartGame() const;
    bool IsLoadingGame() const { return _isLoadingGame; }
    void SetIsLoadingGame(bool loading);
    bool HomeLobbyIsCoreV2Onboarding() const;
    bool HomeLobbyV2IsTaskListNewGameOnboarding() const;
    TurnsModuleViewModel* GetTurnsModuleViewModel() const;
    bool IsBusy() const { return static_cast<bool>(_indeterminateOperation); }

    // Ends the busy state after the delay (nothing when none is running).
    void EndIndeterminateOperation(double delay);
    // The before-push action of the overlay opened by a press.
    void ShowNewGameOverlay(NewGameOverlayViewModel& overlay);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IOnboardingManager* Onboarding() const;
    void OnNavigationBetweenPlayAndSearch(const NavigationBetweenPlayWithPallosAndSearchBarEvent& event);
    void StartOnboardingBotGame();
    engine::Routine OpenOverlay();
    engine::Routine AdvanceCoreLoopAfterBotGame();
    engine::Routine EndAfter(double delay);

    IOnboardingManager* _onboardingManager = nullptr;
    std::uint64_t _onboardingToken = 0;
    bool _isLoadingGame = false;
    bool _skipGameScreenDelay = false;
    std::unique_ptr<IndeterminateOperationPopup> _popup;
    std::shared_ptr<IndeterminateOperation> _indeterminateOperation;
    std::shared_ptr<GenericHandler<NavigationBetweenPlayWithPallosAndSearchBarEvent>> _navigationHandler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
