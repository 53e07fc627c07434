#pragma once

// The clock the platform SDK's in-app messaging reads: the server's time for the messages' date windows and the
// device's for the frequency windows of impressions. The game supplies it at start-up; without one the SDK reads the
// world's device clock. Any thread may ask.

#include <chrono>

namespace ruvo {

class IClockProvider {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~IClockProvider() = default;
    // The game's estimate of the server's UTC time.
    virtual TimePoint GetServerTime() const = 0;
    // The device clock's UTC time.
    virtual TimePoint GetDeviceTime() const = 0;
};

} // namespace ruvo
