/*
 * Switches the backdrop's canvas as the navigation stack reports changes of view. Start finds the
 * canvas and registers the handler; OnDestroy takes back the handler and a pending hide. Each
 * event stops the earlier hide before it decides anew, so at most one is pending.
 */
#include "features/lobby/MainLobbyBackground.h"

#include "core/common/CommonServiceFactory.h"
#include "features/lobby/IOpaqueFullscreenView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/IRootViewStack.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

void MainLobbyBackground::Start()
{
    _canvas = engine::Handle<uikit::Canvas>(GetComponent<uikit::Canvas>());
    // The handler captures this, so OnDestroy has to unregister it before the component is gone.
    _handler = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        std::function<void(const RootViewChangedEvent&)>([this](const RootViewChangedEvent&) { OnRootViewChanged(); }));
}

void MainLobbyBackground::OnDestroy()
{
    if (_hideRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_hideRoutine, "MainLobbyBackground.Hide");
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_handler);
    _handler.reset();
}

bool MainLobbyBackground::IsShown() const
{
    const auto* canvas = _canvas.Get();
    return canvas && canvas->Enabled();
}

void MainLobbyBackground::Show()
{
    if (auto* canvas = _canvas.Get())
        canvas->SetEnabled(true);
}

void MainLobbyBackground::OnRootViewChanged()
{
    // Each event starts the wait afresh: opaque views at 0 s and 0.6 s hide the backdrop at 1.6 s.
    if (_hideRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_hideRoutine, "MainLobbyBackground.Hide");
    const auto* stack = CommonServiceFactory::GetServiceIfExists<IRootViewStack>();
    // With no stack or no current view the cast below yields null, and the backdrop is shown.
    const auto* current = stack ? stack->Current() : nullptr;
    // On the framework's host: a screen pushed over the root switches the lobby's objects off, and with them any
    // routine of their own.
    if (dynamic_cast<const IOpaqueFullscreenView*>(current))
        _hideRoutine = TandriApplication::StartApplicationCoroutine(
            HideAfterDelay(engine::Handle<uikit::Canvas>(_canvas)), "MainLobbyBackground.Hide");
    else
        Show();
}

// Static and given a handle, because it runs on the application's host and must not rely on this
// component; the handle is asked again after the wait.
engine::Routine MainLobbyBackground::HideAfterDelay(engine::Handle<uikit::Canvas> canvas)
{
    co_await engine::WaitForSeconds {HideDelaySeconds};
    if (auto* target = canvas.Get())
        target->SetEnabled(false);
}

} // namespace ruvo::ui
