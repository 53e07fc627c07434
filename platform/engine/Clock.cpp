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

} // namespace ruvo::engine
