#pragma once

// The process-wide service locator: one static slot per service type T, reached straight from the
// type (no map, no allocation). Every service, manager and shared view model is registered here
// under a service type (a concrete class or an interface) and looked up at the point of use.
//
// Threads: looking up a held instance is one atomic load, with no lock, from any thread. Register,
// Unregister and lazy creation take the slot's own mutex; creation checks again under it, so one
// type's parameterless constructor runs at most once even when several threads ask at once. That
// constructor runs under the slot's mutex and may look up other types, never its own.
//
// Lifetime: a slot holds its instance by shared_ptr (Register takes one, so other owners may share it). Look-ups hand
// out plain references, and an instance that is replaced, unregistered or emptied by ShutDownAll is not released but
// retired into its slot, where it stays alive until the process ends; so a reference obtained from the locator never
// dangles, even when another thread replaces the service meanwhile. The locator never destroys, disposes or notifies a
// service. The cost is one retained instance per distinct instance ever registered for a type (an instance registered
// again is not retained twice); in this client that is start-up's services plus the few screen view models that
// register while they live.
//
// Interfaces are seams (platform/engine/Seams.h): the slot of every polymorphic type named I... declares itself when
// the program starts, and GetSeam looks such an interface up with a warning when nothing is registered. Nothing else
// logs.

#include "core/common/CommonServiceFactoryRegistry.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ruvo {

class CommonServiceFactory {
public:
    // Stores `service` as the held instance of T, replacing any earlier one. A null service is a
    // programming error (std::invalid_argument) that leaves the slot untouched.
    template<class T, class U>
    requires std::is_convertible_v<U*, T*>
    static void Register(std::shared_ptr<U> service)
    {
        if (!service)
            throw std::invalid_argument("service");
        ServiceContainer<T>::SetService(std::shared_ptr<T>(std::move(service)));
    }

    template<class T> static void Unregister() { ServiceContainer<T>::SetService(nullptr); }

    template<class T> static bool ServiceExists() { return ServiceContainer<T>::Exists(); }

    // The held instance; when none is held, constructs one with T's parameterless constructor and
    // keeps it. A type that cannot be constructed that way (an interface, an abstract class, no
    // default constructor) fails with std::logic_error; a throwing constructor passes its exception
    // on. Either way the slot stays empty and the next call tries again.
    template<class T> static T& GetService() { return ServiceContainer<T>::Service(); }

    // Null when nothing is held; never creates.
    template<class T> static T* GetServiceIfExists() { return ServiceContainer<T>::Current(); }

    // The same for a seam, a collaborator whose owner may not be built: null when nothing is held, and then the
    // seam's warning (once per process) says that the caller goes on without it.
    template<class T> static T* GetSeam()
    {
        if (T* held = ServiceContainer<T>::Current())
            return held;
        CommonServiceFactoryRegistry::ReportUnbound(typeid(T));
        return nullptr;
    }

private:
    template<class T> class ServiceContainer {
    public:
        static T* Current()
        {
            (void)_declared;
            return _fast.load(std::memory_order_acquire);
        }
        static bool Exists() { return Current() != nullptr; }

        static T& Service()
        {
            if (T* held = Current())
                return *held;
            std::lock_guard lock(_lock);
            if (T* held = _fast.load(std::memory_order_relaxed))
                return *held;
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                auto created = std::make_shared<T>();
                T* raw = created.get();
                _held.Value.Service = std::move(created);
                _fast.store(raw, std::memory_order_release);
                return *raw;
            } else {
                throw std::logic_error("The service type has no parameterless constructor and nothing is registered "
                                       "for it");
            }
        }

        static void SetService(std::shared_ptr<T> service)
        {
            (void)_declared;
            std::lock_guard lock(_lock);
            auto& held = _held.Value;
            if (held.Service && held.Service != service
                && std::find(held.Retired.begin(), held.Retired.end(), held.Service) == held.Retired.end())
                held.Retired.push_back(held.Service);
            held.Service = std::move(service);
            _fast.store(held.Service.get(), std::memory_order_release);
            CommonServiceFactoryRegistry::Register(&Clear);
        }

    private:
        static void Clear() { SetService(nullptr); }
        static bool IsBound(const void*) { return Exists(); }
        static bool Declare()
        {
            if constexpr (std::is_polymorphic_v<T>)
                return CommonServiceFactoryRegistry::DeclareInterfaceSeam(typeid(T), &IsBound);
            else
                return false;
        }
        // Instantiated with the slot, so every interface the program looks up or registers is a listed seam.
        static inline const bool _declared = Declare();

        struct Held {
            std::shared_ptr<T> Service;
            std::vector<std::shared_ptr<T>> Retired;
        };
        // Never destroyed: services outlive static destruction, so a service's own destructor can
        // never run at exit against slots that are already gone. Constant-initialised, so a slot is
        // usable from any static initialiser.
        union Immortal {
            constexpr Immortal()
                : Value()
            { }
            ~Immortal() { }
            Held Value;
        };

        static inline std::atomic<T*> _fast {nullptr};
        static inline std::mutex _lock;
        static inline Immortal _held;
    };
};

// Gives a class a static Instance that is nothing but the locator's look-up of that class.
template<class T> class Singleton {
public:
    static T& Instance() { return CommonServiceFactory::GetService<T>(); }

protected:
    Singleton() = default;
};

} // namespace ruvo
