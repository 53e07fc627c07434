#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MainThreadQueue.h"
#include "services/realtime/IPusherScheduler.h"

namespace ruvo {

// The scheduler of the running client: actions go to the world's main-thread queue, and timers are
// routines on the given host that wait in unscaled time (a time scale of 0 must not stop the
// reconnection). Made on the main thread; the world must outlive it.
class EnginePusherScheduler final : public IPusherScheduler {
public:
    EnginePusherScheduler(engine::MainThreadQueue& mainThread, engine::Handle<engine::Component> host);

    void Post(std::function<void()> action) override;
    std::shared_ptr<void> After(std::chrono::milliseconds delay, std::function<void()> action) override;

private:
    engine::MainThreadQueue& _mainThread;
    engine::Handle<engine::Component> _host;
};

} // namespace ruvo
