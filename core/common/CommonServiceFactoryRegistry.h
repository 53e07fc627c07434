#pragma once

// Remembers every service slot that was ever written through Register or Unregister, so that the
// services' shut-down can empty them all. A slot only ever filled by lazy creation is not listed and
// keeps its instance. Slots are never removed from the list.
//
// The list has its own mutex, so services of different types may be registered from several threads
// at once. Lock order: a slot's mutex, then the registry's; ShutDownAll copies the list first and
// empties the slots outside the registry's mutex.

#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

namespace ruvo {

class CommonServiceFactoryRegistry {
public:
    // A slot is identified by the function that empties it.
    using SlotIdentity = void (*)();

    static void Register(SlotIdentity slot);
    static void ShutDownAll();

    // Declares the slot of an interface (a polymorphic type named I...) as a seam (platform/engine/Seams.h);
    // other types are ignored. Answers true. Run once per slot type, when the program starts.
    static bool DeclareInterfaceSeam(const std::type_info& type, bool (*isBound)(const void*));
    // The seam's name: the type without the root namespace ("IGameboardScheduler", "sdk::IUrlOpener").
    static std::string SeamName(const std::type_info& type);
    // Reports a look-up of an unbound interface seam (one warning per seam).
    static void ReportUnbound(const std::type_info& type);
};

} // namespace ruvo
