#pragma once

// ClientActionLog: the offline log of client actions that still have to reach the server (route
// "clientactions"). Start-up initialises it on the services' routine host when offline support is on.
// Made so far: its start (state reset, the logout and shut-down handlers on the bus) and the pending flag;
// recording, storing and delivering actions come with the client-action work. Static; main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace ruvo {

template<class T> class GenericHandler;
struct UserLoggedOutEvent;
struct ShutDownEvent;

class ClientActionLog {
public:
    ClientActionLog() = delete;

    // Forgets everything pending and registers the handlers of a logout and of the services' shut-down.
    static void Initialize(engine::Handle<engine::Component> routineRunner);

    static bool HasPendingClientActionsToSend() { return _hasPendingClientActionsToSend; }

private:
    static inline engine::Handle<engine::Component> _routineRunner;
    static inline bool _hasPendingClientActionsToSend = false;
    static inline std::shared_ptr<GenericHandler<UserLoggedOutEvent>> _onLoggedOut;
    static inline std::shared_ptr<GenericHandler<ShutDownEvent>> _onShutDown;
};

} // namespace ruvo
