#pragma once

#include "platform/engine/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace ruvo::testing {

// A clock that moves only when a test says so. Monotonic time starts at zero; UTC starts at 2024-01-01T00:00:00Z
// and moves with Advance (SetUtcNow jumps it alone, like a user changing the device clock). SleepFor advances,
// so World::Run finishes at once. Safe from any thread.
class FakeClock final : public engine::IClock {
public:
    FakeClock();

    std::chrono::nanoseconds Monotonic() const override { return std::chrono::nanoseconds(_monotonic.load()); }
    std::chrono::system_clock::time_point UtcNow() const override;
    void SleepFor(std::chrono::nanoseconds duration) override;

    void Advance(std::chrono::nanoseconds duration);
    void AdvanceSeconds(double seconds);
    void SetUtcNow(std::chrono::system_clock::time_point now);

private:
    std::atomic<std::int64_t> _monotonic {0};
    std::atomic<std::int64_t> _utc; // nanoseconds since the epoch
};

} // namespace ruvo::testing
