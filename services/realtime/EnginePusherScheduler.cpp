/*
 * Runs actions on the main thread, either queued at once or after a delay that a coroutine on the
 * host component waits out. The coroutine holds the delay's token weakly, so a caller that lets go
 * of it cancels the action.
 */
#include "services/realtime/EnginePusherScheduler.h"

#include "core/common/LogManager.h"
#include "platform/engine/Routine.h"

namespace ruvo {

namespace {

// Parameters live in the routine's frame, so nothing here is a temporary of the co_await.
engine::Routine RunAfter(double seconds, std::weak_ptr<void> token, std::function<void()> action)
{
    engine::WaitForSecondsRealtime wait {seconds};
    co_await wait;
    // Tested after the wait, because the caller may let go of the token at any moment during it.
    if (token.lock())
        action();
}

} // namespace

EnginePusherScheduler::EnginePusherScheduler(
    engine::MainThreadQueue& mainThread, engine::Handle<engine::Component> host)
    : _mainThread(mainThread)
    , _host(std::move(host))
{ }

void EnginePusherScheduler::Post(std::function<void()> action)
{
    _mainThread.Post(std::move(action));
}

std::shared_ptr<void> EnginePusherScheduler::After(std::chrono::milliseconds delay, std::function<void()> action)
{
    // The value is never read; only the token's lifetime counts.
    auto token = std::make_shared<int>(0);
    auto* host = _host.Get();
    if (!host) {
        LogManager::Instance().GetLogger("Pusher")->Error("No routine host for the realtime channel's timers");
        return token;
    }
    (void)host->StartCoroutine(RunAfter(static_cast<double>(delay.count()) / 1000.0, token, std::move(action)));
    return token;
}

} // namespace ruvo
