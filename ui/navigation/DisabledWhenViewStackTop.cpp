/*
 * Switches the component's object on while the navigation stack is deeper than one and off
 * otherwise, provided landscape is forced when Start runs. Start first registers for
 * RootViewChangedEvent and then sets the state from the present depth, so the object need not wait
 * for an event.
 */
#include "ui/navigation/DisabledWhenViewStackTop.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/navigation/RootViewStack.h"

#include <functional>

namespace ruvo::ui {

void DisabledWhenViewStackTop::Start()
{
    if (!shell::ScreenManager::ForceLandscape)
        return;
    // The handler holds a handle, so an event that finds the object gone does nothing.
    engine::Handle<engine::GameObject> self(&GetGameObject());
    _rootViewChangedHandler = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        std::function<void(const RootViewChangedEvent&)>([self](const RootViewChangedEvent& changed) {
            if (engine::GameObject* object = self.Get())
                object->SetActive(changed.NewDepth > 1);
        }));
    // A missing stack counts as empty and hides the object.
    const RootViewStack* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    GetGameObject().SetActive(stack && stack->Depth() > 1);
}

void DisabledWhenViewStackTop::OnDestroy()
{
    if (_rootViewChangedHandler)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_rootViewChangedHandler);
    _rootViewChangedHandler.reset();
}

} // namespace ruvo::ui
