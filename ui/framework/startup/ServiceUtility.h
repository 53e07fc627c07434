#pragma once

// ServiceUtility: calls code with a service as soon as the service locator holds it, so that managers and
// screens created in any order need not order their own start-up. A wait polls the locator once per frame
// in a routine owned by the world (it outlives the scene that asked), and gives up after its time-out: the
// handler then never runs, the give-up is logged with the service names, and the caller's time-out action
// (when given) runs instead. While at least one single-service wait is open, ServiceWaitEvent says so,
// raised once when the first wait opens and once when the last one ends (served or timed out).
//
// The handler may run after its requester has been destroyed: capture handles, not raw pointers. Main thread.

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEventType.h"

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace ruvo::shell {

struct ServiceWaitEvent {
    bool IsWaiting = false;
};

class ServiceUtility {
public:
    ServiceUtility() = delete;

    static constexpr double DefaultTimeoutSeconds = 30;

    // At once, inside the call, when the service exists; else once it exists, or never after the time-out.
    template<class T>
    static void WaitForService(std::function<void(T&)> handler, double timeoutSeconds = DefaultTimeoutSeconds,
        std::function<void()> onTimedOut = {})
    {
        if (CommonServiceFactory::ServiceExists<T>()) {
            handler(CommonServiceFactory::GetService<T>());
            return;
        }
        StartWaiting();
        Watch(
            [handler = std::move(handler)] {
                if (!CommonServiceFactory::ServiceExists<T>())
                    return false;
                FinishWaiting();
                handler(CommonServiceFactory::GetService<T>());
                return true;
            },
            timeoutSeconds, Names<T>(),
            [onTimedOut = std::move(onTimedOut)] {
                FinishWaiting();
                if (onTimedOut)
                    onTimedOut();
            });
    }

    // Two to four services, handed over in the order of the type arguments once all exist. These waits are
    // not counted and raise no ServiceWaitEvent.
    template<class... Ts>
    requires(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 4) static void WaitForServices(
        std::type_identity_t<std::function<void(Ts&...)>> handler, double timeoutSeconds = DefaultTimeoutSeconds,
        std::function<void()> onTimedOut = {})
    {
        Watch(
            [handler = std::move(handler)] {
                if (!(CommonServiceFactory::ServiceExists<Ts>() && ...))
                    return false;
                handler(CommonServiceFactory::GetService<Ts>()...);
                return true;
            },
            timeoutSeconds, Names<Ts...>(),
            [onTimedOut = std::move(onTimedOut)] {
                if (onTimedOut)
                    onTimedOut();
            });
    }

    // Open single-service waits.
    static int NumWaitingFor() { return _numWaitingFor; }
    // Forgets the count (tests).
    static void Reset() { _numWaitingFor = 0; }

private:
    template<class... Ts> static std::string Names()
    {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + DomainEventType {typeid(Ts)}.SimpleName()), ...);
        return names;
    }
    static void StartWaiting();
    static void FinishWaiting();
    // Evaluates the condition now and then once per frame until it holds (it performs the hand-over) or the
    // time-out passes.
    static void Watch(
        std::function<bool()> condition, double timeoutSeconds, std::string names, std::function<void()> onTimedOut);
    static engine::Routine WatchRoutine(
        std::function<bool()> condition, double timeoutSeconds, std::string names, std::function<void()> onTimedOut);

    static inline int _numWaitingFor = 0;
};

} // namespace ruvo::shell
