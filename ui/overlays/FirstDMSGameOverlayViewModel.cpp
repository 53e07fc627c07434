/*
 * Decides, each time the parent view is about to transition in, whether to show a one-time
 * explanation, and hides it again on dismissal. Awake starts a timed wait for the prompts service
 * and listens for back keys and dice rolls, which dismiss the overlay on a DMS board. Dismissing
 * tells the service that the explanation was seen, so the next check can refuse it.
 */
#include "ui/overlays/FirstDMSGameOverlayViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/GameType.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <functional>

namespace ruvo::ui {

void FirstDMSGameOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = FirstDMSGameOverlayViewModel;
    registry.Define<VM, ViewModel>("FirstDMSGameOverlayViewModel")
        .Creatable()
        .Property("ShowOverlay", &VM::ShowOverlay)
        .Method("Dismiss", &VM::Dismiss);
}

FirstDMSGameOverlayViewModel::FirstDMSGameOverlayViewModel()
{
    // The decision to show is made in OnParentWillTransitionIn, so the overlay depends on
    // following its parent's transitions.
    subscribeToParentTransitions = true;
}

void FirstDMSGameOverlayViewModel::Awake()
{
    ViewModel::Awake();
    // The wait can end after this overlay is destroyed. The callback holds a weak reference and
    // leaves the members alone once OnDestroy has dropped _alive.
    std::weak_ptr<bool> alive = _alive;
    shell::ServiceUtility::WaitForService<IFirstDMSGamePrompts>(
        [this, alive](IFirstDMSGamePrompts& prompts) {
            if (!alive.expired())
                _contextualPromptsManager = &prompts;
        },
        PromptsWaitSeconds);
    _backHandler = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(
        std::function<void(const HardwareBackEvent&)>([this](const HardwareBackEvent&) { DismissIfShown(); }));
    _rollHandler = DomainEvents::RegisterDomainEventHandler<NewDevicePlayerRollEvent>(
        std::function<void(const NewDevicePlayerRollEvent&)>(
            [this](const NewDevicePlayerRollEvent&) { DismissIfShown(); }));
}

void FirstDMSGameOverlayViewModel::OnDestroy()
{
    // Dropped first, so a wait that ends from here on finds the overlay gone. The two handlers
    // capture this and are removed for the same reason.
    _alive.reset();
    if (_backHandler)
        DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*_backHandler);
    if (_rollHandler)
        DomainEvents::UnregisterDomainEventHandler<NewDevicePlayerRollEvent>(*_rollHandler);
    _backHandler.reset();
    _rollHandler.reset();
    ViewModel::OnDestroy();
}

void FirstDMSGameOverlayViewModel::SetShowOverlay(bool show)
{
    // Bindings are notified only of real changes, so repeated dismissals raise nothing.
    if (_showOverlay == show)
        return;
    _showOverlay = show;
    RaisePropertyChanged("ShowOverlay", engine::Value(show));
}

std::shared_ptr<ruvo::Gameboard> FirstDMSGameOverlayViewModel::Gameboard() const
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? service->CurrentGameboard() : nullptr;
}

bool FirstDMSGameOverlayViewModel::IsShowdownBoard() const
{
    const auto board = Gameboard();
    // No service or no current board counts as not being a DMS board.
    return board && board->GameType() == GameType::DMS;
}

bool FirstDMSGameOverlayViewModel::CanDismiss() const
{
    // Tests the board and the overlay's active state, not ShowOverlay. On other boards a back key
    // or roll therefore never marks the explanation seen.
    return IsShowdownBoard() && IsActiveAndEnabled();
}

void FirstDMSGameOverlayViewModel::Dismiss()
{
    // The tips service may have gone (a restart); the overlay still goes.
    if (auto* prompts = CommonServiceFactory::GetServiceIfExists<IFirstDMSGamePrompts>())
        prompts->SeenFirstDMSGamePopUp();
    SetShowOverlay(false);
}

void FirstDMSGameOverlayViewModel::DismissIfShown()
{
    if (CanDismiss())
        Dismiss();
}

void FirstDMSGameOverlayViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    // The service found by the wait, read again from the locator: it may have been replaced since.
    auto* prompts
        = _contextualPromptsManager ? CommonServiceFactory::GetServiceIfExists<IFirstDMSGamePrompts>() : nullptr;
    // The order matters: a missing service ends the test before it is called, and the seen check
    // is made only on a DMS board. A false result also hides an overlay left showing from an
    // earlier transition.
    SetShowOverlay(prompts && IsShowdownBoard() && prompts->CheckForFirstDMSGame());
}

} // namespace ruvo::ui
