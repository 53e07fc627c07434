/*
 * Reads the steady clock for monotonic time and the system clock for UTC, and offers a plain sleep
 * and one that another thread can cut short through a flag guarded by a mutex.
 */
#include "platform/engine/Clock.h"

#include <thread>

namespace ruvo::engine {

std::chrono::nanoseconds SystemClock::Monotonic() const
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::system_clock::time_point SystemClock::UtcNow() const
{
    return std::chrono::system_clock::now();
}

void SystemClock::SleepFor(std::chrono::nanoseconds duration)
{
    if (duration.count() > 0)
        std::this_thread::sleep_for(duration);
}

void SystemClock::SleepUnlessWoken(std::chrono::nanoseconds duration)
{
    std::unique_lock lock(_mutex);
    if (duration.count() > 0)
        _woken.wait_for(lock, duration, [this] { return _wakeUp; });
    // Cleared even when no wait took place, so an old wake cannot shorten the next sleep.
    _wakeUp = false;
}

void SystemClock::WakeSleeper()
{
    {
        std::lock_guard lock(_mutex);
        _wakeUp = true;
    }
    _woken.notify_all();
}

} // namespace ruvo::engine
