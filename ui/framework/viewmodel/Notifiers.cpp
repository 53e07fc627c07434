/*
 * Assigns a colour only when a component differs, by exact comparison without tolerance, and
 * raises an event on the bus when a component is disabled.
 */
#include "ui/framework/viewmodel/Notifiers.h"

#include "services/core/DomainEvents.h"

namespace ruvo::ui {

bool SetPropertyUtility::SetColor(engine::Color& current, const engine::Color& newValue)
{
    if (current.R == newValue.R && current.G == newValue.G && current.B == newValue.B && current.A == newValue.A)
        return false;
    current = newValue;
    return true;
}

void ObjectDisabledNotifier::OnDisable()
{
    DomainEvents::Raise(ObjectDisabledEvent {EventName});
}

} // namespace ruvo::ui
