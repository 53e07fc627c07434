#pragma once

// Turns the visuals below it that a screen's own hiding does not cover (the particle systems' renderers) on while
// the last navigation change reported its view model as the new view, and off otherwise.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <memory>
#include <vector>

namespace ruvo::ui {

class RootViewStackVisibility : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRootViewChanged(const RootViewChangedEvent& event);

    std::vector<engine::Handle<engine::Component>> _renderers; // ParticleSystems
    engine::Handle<engine::Component> _viewModel;
    bool _viewModelLookedUp = false;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _handler;
};

} // namespace ruvo::ui
