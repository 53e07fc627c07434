#pragma once

// Time helpers of the platform SDK layer.

#include <chrono>
#include <cstdint>

namespace ruvo::sdk::DateTimeExt {

// 1970-01-01 00:00:00 UTC plus that many seconds.
// A time point holds nanoseconds, so about 292 years either side of 1970: seconds beyond that give the
// earliest or latest time point instead of overflowing.
inline std::chrono::system_clock::time_point FromUnixTime(std::int64_t unixTime)
{
    using Clock = std::chrono::system_clock;
    constexpr auto latest
        = std::chrono::duration_cast<std::chrono::seconds>(Clock::time_point::max().time_since_epoch());
    constexpr auto earliest
        = std::chrono::duration_cast<std::chrono::seconds>(Clock::time_point::min().time_since_epoch());
    if (unixTime >= latest.count())
        return Clock::time_point::max();
    if (unixTime <= earliest.count())
        return Clock::time_point::min();
    return Clock::time_point(std::chrono::seconds(unixTime));
}

} // namespace ruvo::sdk::DateTimeExt
