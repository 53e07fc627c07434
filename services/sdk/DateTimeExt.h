#pragma once

// Time helpers of the platform SDK layer.

#include <chrono>
#include <cstdint>

namespace ruvo::sdk::DateTimeExt {

// 1970-01-01 00:00:00 UTC plus that many seconds.
inline std::chrono::system_clock::time_point FromUnixTime(std::int64_t unixTime)
{
    return std::chrono::system_clock::time_point(std::chrono::seconds(unixTime));
}

} // namespace ruvo::sdk::DateTimeExt
