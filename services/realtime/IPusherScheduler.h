#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace ruvo {

// Where the realtime protocol client runs its main-thread work and waits out its reconnection
// back-off: the main thread's queue and timers on the engine's clock, never a sleep on a socket
// thread.
class IPusherScheduler {
public:
    virtual ~IPusherScheduler() = default;
    // From any thread: runs the action on the main thread, in posting order.
    virtual void Post(std::function<void()> action) = 0;
    // Main thread: runs the action on the main thread once the delay has passed (at least one frame
    // later), unless the returned token has been released by then.
    [[nodiscard]] virtual std::shared_ptr<void> After(std::chrono::milliseconds delay, std::function<void()> action)
        = 0;
};

} // namespace ruvo
