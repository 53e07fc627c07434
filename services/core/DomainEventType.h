#pragma once

// The identity of a domain-event class: its exact C++ type. Delivery keys on this, so a base class
// and its derived classes are different event classes.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace ruvo {

struct DomainEventType {
    std::type_index Type;

    template<class T> static DomainEventType Of() { return DomainEventType {std::type_index(typeid(T))}; }

    // The class name without namespaces ("XpChangedEvent"), for logs and default server-event names.
    std::string SimpleName() const;

    friend bool operator==(const DomainEventType&, const DomainEventType&) = default;
};

} // namespace ruvo
