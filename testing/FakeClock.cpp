/*
 * Keeps monotonic and UTC time as two nanosecond counters that Advance moves together; sleeping
 * and advancing by seconds both go through it, and only SetUtcNow moves UTC alone.
 */
#include "testing/FakeClock.h"

#include <cmath>

namespace ruvo::testing {

namespace {
// 2024-01-01T00:00:00Z
constexpr std::int64_t StartUtcSeconds = 1704067200;
} // namespace

FakeClock::FakeClock()
    : _utc(StartUtcSeconds * 1'000'000'000LL)
{ }

std::chrono::system_clock::time_point FakeClock::UtcNow() const
{
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(_utc.load())));
}

void FakeClock::SleepFor(std::chrono::nanoseconds duration)
{
    // A zero or negative sleep does nothing, so sleeping cannot turn the time back.
    if (duration.count() > 0)
        Advance(duration);
}

void FakeClock::Advance(std::chrono::nanoseconds duration)
{
    _monotonic += duration.count();
    _utc += duration.count();
}

void FakeClock::AdvanceSeconds(double seconds)
{
    // Rounded, not cut, so a product just below a whole nanosecond does not lose one.
    Advance(std::chrono::nanoseconds(static_cast<std::int64_t>(std::llround(seconds * 1e9))));
}

void FakeClock::SetUtcNow(std::chrono::system_clock::time_point now)
{
    _utc = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
}

} // namespace ruvo::testing
