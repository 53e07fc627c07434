/*
 * Collects particle systems at Start and switches their renderers on each navigation event, by
 * comparing the new view with its own view model.
 */
#include "ui/navigation/RootViewStackVisibility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

void RootViewStackVisibility::Start()
{
    for (auto* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        _renderers.emplace_back(system);
    _handler = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        std::function<void(const RootViewChangedEvent&)>(
            [this](const RootViewChangedEvent& event) { OnRootViewChanged(event); }));
}

void RootViewStackVisibility::OnDestroy()
{
    // Withdrawn with the component, so the handler never reaches a destroyed one.
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_handler);
    _handler.reset();
}

void RootViewStackVisibility::OnRootViewChanged(const RootViewChangedEvent& event)
{
    // Looked up once, even if nothing is found; the handle then stays empty and later events turn
    // the renderers off.
    if (!_viewModelLookedUp) {
        _viewModelLookedUp = true;
        _viewModel = GetComponentInParent<ViewModel>(true);
    }
    // Without the null test, an event with no new view would match an empty handle and turn them
    // on.
    const bool on = event.NewView && event.NewView == _viewModel.Get();
    for (const auto& handle : _renderers)
        if (auto* system = static_cast<engine::ParticleSystem*>(handle.Get()))
            system->Renderer.Enabled = on;
}

} // namespace ruvo::ui
