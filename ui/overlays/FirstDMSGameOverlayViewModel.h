#pragma once

// FirstDMSGameOverlayViewModel: the one-time explanation on the gameboard of the player's first Ruvo Master Showdown
// game (game type DMS). Each time its parent view is about to transition in it shows when the tips service is there,
// the current gameboard is a Showdown game and the explanation has not been seen on this device; it goes when the
// player dismisses it, rolls or presses back, and from then on the device remembers it as seen. On any other board
// it never shows and lets the back key and the rolls pass. Main thread.

#include "platform/engine/Reflection.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>

namespace ruvo {
class Gameboard;
struct NewDevicePlayerRollEvent;
} // namespace ruvo

namespace ruvo::ui {

struct HardwareBackEvent;

// What the overlay uses of the tips service (the new-user guidance's contextual prompts): whether the first Showdown
// game's explanation is still due on this device, and marking it seen. Implemented by ContextualPromptsManager
// (features/onboarding), registered by the host.
class IFirstDMSGamePrompts {
public:
    static constexpr const char* DMSGameboardNUXComplete = "DMSGameboardNUXComplete";
    virtual ~IFirstDMSGamePrompts() = default;
    virtual bool CheckForFirstDMSGame() const = 0;
    virtual void SeenFirstDMSGamePopUp() = 0;
};

class FirstDMSGameOverlayViewModel : public ViewModel {
public:
    // How long the overlay waits for the tips service before it gives up (it then never shows).
    static constexpr double PromptsWaitSeconds = 30;

    FirstDMSGameOverlayViewModel();
    static void Register(engine::TypeRegistry& registry);

    bool ShowOverlay() const { return _showOverlay; }
    void SetShowOverlay(bool show);
    std::shared_ptr<ruvo::Gameboard> Gameboard() const;
    // A current Showdown gameboard and the overlay active and enabled.
    bool CanDismiss() const;
    // Marks the explanation seen and hides the overlay.
    void Dismiss();

    void OnParentWillTransitionIn() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsShowdownBoard() const;
    void DismissIfShown();

    IFirstDMSGamePrompts* _contextualPromptsManager = nullptr;
    bool _showOverlay = false;
    std::shared_ptr<GenericHandler<HardwareBackEvent>> _backHandler;
    std::shared_ptr<GenericHandler<ruvo::NewDevicePlayerRollEvent>> _rollHandler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
