#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ruvo::engine {

// The one source of time of a world: monotonic time for game and real time, wall-clock UTC for dates, and the
// frame loop's sleep. Tests pass a fake that only moves when told to, so every time-dependent path is
// deterministic. Implementations must be safe to read from any thread.
class IClock {
public:
    virtual ~IClock() = default;

    // Monotonic time since an arbitrary origin; never goes back.
    virtual std::chrono::nanoseconds Monotonic() const = 0;
    // The device's UTC wall clock (may jump when the user changes it).
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Blocks the frame loop for about this long (a fake clock advances instead).
    virtual void SleepFor(std::chrono::nanoseconds duration) = 0;
    // Blocks for at most this long, and less once WakeSleeper is called from any thread (also when it was
    // called before the sleep began and no sleep has ended since). A fake clock advances, as for SleepFor.
    virtual void SleepUnlessWoken(std::chrono::nanoseconds duration) { SleepFor(duration); }
    virtual void WakeSleeper() { }
};

class SystemClock final : public IClock {
public:
    std::chrono::nanoseconds Monotonic() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
    void SleepFor(std::chrono::nanoseconds duration) override;
    void SleepUnlessWoken(std::chrono::nanoseconds duration) override;
    void WakeSleeper() override;

private:
    std::mutex _mutex;
    std::condition_variable _woken;
    bool _wakeUp = false;
};

} // namespace ruvo::engine
