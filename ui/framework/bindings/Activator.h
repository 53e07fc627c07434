#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/framework/viewmodel/FrameworkServices.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

// The framework host's activator: view models with managed activation or activation states register here and are
// shown and hidden by their own rules (ShouldBeActive) and named states, at every state change of their own and in
// a pass after every frame's updates. A view model with a segue is transitioned instead of switched, once it is not
// transitioning any more. A view model that fails is reported and dropped from the pass.
class Activator : public engine::Component, public IActivator {
public:
    void RegisterViewModel(ViewModel* viewModel) override;
    void UnregisterViewModel(ViewModel* viewModel) override;
    // The registered view models still alive, in registration order.
    std::vector<ViewModel*> ViewModels() const;

    // A state of the view model that is about to change (state changes are told before they take effect).
    struct PendingState {
        std::string Name;
        bool IsActive = false;
    };
    static void UpdateActivation(ViewModel& viewModel, const std::optional<PendingState>& pending = std::nullopt);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::Handle<ViewModel> Model;
        engine::CallbackList<ViewModel*, std::string, bool>::Token Subscription {};
    };
    void Leave(Entry& entry);

    std::vector<Entry> _viewModels;
};

} // namespace ruvo::ui
