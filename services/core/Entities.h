#pragma once

// Entities: announces on the domain-event bus that a record arrived or changed, one event type per
// record type, so that a screen that shows a game or a summary can refresh from the object it gets.
// One event object per type is reused for every announcement: a handler that keeps it sees its Entity
// change with the next one. Main thread.

#include "services/core/DomainEvents.h"

#include <memory>

namespace ruvo {

// The changed entity, shared with its owner (a listener sees later changes to it too).
template<class T> struct DomainEntityReceivedEvent {
    std::shared_ptr<T> Entity;
};

namespace Entities {
template<class T> DomainEntityReceivedEvent<T>& SharedEvent()
{
    static DomainEntityReceivedEvent<T> event;
    return event;
}

template<class T> void RaiseEntityChanged(std::shared_ptr<T> entity)
{
    auto& event = SharedEvent<T>();
    event.Entity = std::move(entity);
    DomainEvents::Raise(event);
}
} // namespace Entities

} // namespace ruvo
