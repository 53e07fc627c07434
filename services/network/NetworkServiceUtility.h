#pragma once

// NetworkServiceUtility: lets a screen wait until the device has a connection again, announcing the
// loss and the return of connectivity on the domain-event bus. The waiting routine runs on the world,
// so it keeps running when the screen that asked goes away. Main thread.

#include "platform/engine/Routine.h"

#include <functional>

namespace ruvo {

class NetworkServiceUtility {
public:
    NetworkServiceUtility() = delete;

    // Whether the device has a connection now; without one it also starts the waiting routine.
    static bool CheckAndWaitOnNetworkConnectivity(std::function<void()> connectivityRegainedCallback);
    // Raises the offline event, waits one check per frame for connectivity, raises the online event and
    // calls the callback.
    static engine::Routine WaitForNetworkConnectivity(std::function<void()> callback);
};

} // namespace ruvo
