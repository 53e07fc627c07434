#pragma once

// Remembers every service slot that was ever written through Register or Unregister, so that the
// services' shut-down can empty them all. A slot only ever filled by lazy creation is not listed and
// keeps its instance. Slots are never removed from the list.
//
// The list has its own mutex, so services of different types may be registered from several threads
// at once. Lock order: a slot's mutex, then the registry's; ShutDownAll copies the list first and
// empties the slots outside the registry's mutex.

#include <mutex>
#include <vector>

namespace ruvo {

class CommonServiceFactoryRegistry {
public:
    // A slot is identified by the function that empties it.
    using SlotIdentity = void (*)();

    static void Register(SlotIdentity slot);
    static void ShutDownAll();
};

} // namespace ruvo
