#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/framework/viewmodel/FrameworkServices.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <vector>

namespace ruvo::ui {

// The framework host's activator: the view models that are shown and hidden by their own rules and named states
// register here, in order. Switching them is not built yet; it only keeps the list.
class Activator : public engine::Component, public IActivator {
public:
    void RegisterViewModel(ViewModel* viewModel) override;
    void UnregisterViewModel(ViewModel* viewModel) override;
    // The registered view models still alive, in registration order.
    std::vector<ViewModel*> ViewModels() const;

private:
    std::vector<engine::Handle<ViewModel>> _viewModels;
};

} // namespace ruvo::ui
