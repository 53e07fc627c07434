#pragma once

// Handler interfaces of the domain-event bus.
//
// IDomainEventHandler<> is the marker base of every handler; IDomainEventHandler<T> handles one event
// class and a class may derive from it for several. Each IDomainEventHandler<T> base records T in the
// shared marker base while the object is built, in the order in which the class lists its bases, so
// the bus can ask an object which event classes it handles without run-time reflection.
// IDomainEventAutoHandler<T> marks a handler class that the bus makes and registers by itself from a
// handler library; such objects must not be registered by hand.

#include "services/core/DomainEventType.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace ruvo {

template<class T = void> class IDomainEventHandler;

template<class T> class IDomainEventAutoHandler;

namespace detail {
// Marks classes that derive from IDomainEventAutoHandler<T> for some T (checked at compile time).
struct DomainEventAutoHandlerTag {
protected:
    DomainEventAutoHandlerTag() = default;
    ~DomainEventAutoHandlerTag() = default;
};
} // namespace detail

struct HandledDomainEvent {
    DomainEventType Type;
    bool IsAutoHandler = false;
};

template<> class IDomainEventHandler<void> {
public:
    virtual ~IDomainEventHandler() = default;

    // The event classes that this object's class handles, in the order of its bases.
    const std::vector<HandledDomainEvent>& HandledEvents() const { return _handledEvents; }

    bool IsAutoHandlerOfAny() const
    {
        return std::any_of(
            _handledEvents.begin(), _handledEvents.end(), [](const auto& handled) { return handled.IsAutoHandler; });
    }

protected:
    IDomainEventHandler() = default;
    IDomainEventHandler(const IDomainEventHandler&) = default;
    IDomainEventHandler& operator=(const IDomainEventHandler&) { return *this; }

private:
    template<class T> friend class IDomainEventHandler;
    template<class T> friend class IDomainEventAutoHandler;

    std::vector<HandledDomainEvent> _handledEvents;
};

template<class T> class IDomainEventHandler : public virtual IDomainEventHandler<void> {
public:
    virtual void Handle(const T& evt) = 0;

protected:
    IDomainEventHandler() { _handledEvents.push_back({DomainEventType::Of<T>(), false}); }
    IDomainEventHandler(const IDomainEventHandler&) = default;
    IDomainEventHandler& operator=(const IDomainEventHandler&) = default;
};

template<class T>
class IDomainEventAutoHandler : public IDomainEventHandler<T>, public virtual detail::DomainEventAutoHandlerTag {
protected:
    IDomainEventAutoHandler()
    {
        for (auto& handled : this->_handledEvents) {
            if (handled.Type == DomainEventType::Of<T>()) {
                handled.IsAutoHandler = true;
            }
        }
    }
    IDomainEventAutoHandler(const IDomainEventAutoHandler&) = default;
    IDomainEventAutoHandler& operator=(const IDomainEventAutoHandler&) = default;
};

// The handler object that wraps a plain action; the bus hands it out from action registration, and the
// caller keeps it to unregister later.
template<class T> class GenericHandler final : public IDomainEventHandler<T> {
public:
    explicit GenericHandler(std::function<void(const T&)> action)
        : _action(std::move(action))
    { }

    void Handle(const T& evt) override
    {
        if (_action) {
            _action(evt);
        }
    }

private:
    std::function<void(const T&)> _action;
};

} // namespace ruvo
