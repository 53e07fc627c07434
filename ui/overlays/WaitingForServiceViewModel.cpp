/*
 * Compares each ServiceWaitEvent with whether the overlay's object is active and starts a
 * transition only when the two differ, so repeated events change nothing.
 */
#include "ui/overlays/WaitingForServiceViewModel.h"

#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ServiceUtility.h"

namespace ruvo::ui {

void WaitingForServiceViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<WaitingForServiceViewModel, ViewModel>("WaitingForServiceViewModel").Creatable();
}

void WaitingForServiceViewModel::Start()
{
    ViewModel::Start();
    // The bus calls this handler directly, so the overlay still hears of a wait after it has
    // deactivated its own object below.
    _serviceWaitHandler = DomainEvents::RegisterDomainEventHandler<shell::ServiceWaitEvent>(
        [this](const shell::ServiceWaitEvent& event) { HandleServiceWait(event); });
    GetGameObject().SetActive(false);
}

void WaitingForServiceViewModel::OnDestroy()
{
    // The handler captures this object, so it has to leave the bus before the object is gone.
    if (_serviceWaitHandler)
        DomainEvents::UnregisterDomainEventHandler<shell::ServiceWaitEvent>(*_serviceWaitHandler);
    _serviceWaitHandler.reset();
    ViewModel::OnDestroy();
}

void WaitingForServiceViewModel::HandleServiceWait(const shell::ServiceWaitEvent& event)
{
    const bool active = GetGameObject().ActiveSelf();
    if (event.IsWaiting && !active)
        Transition(nullptr, false);
    else if (!event.IsWaiting && active)
        TransitionOut(false);
}

} // namespace ruvo::ui
