#pragma once

#include <cstdint>
#include <string>

namespace ruvo {

// Higher is more severe; a minimum level L lets through every level at or above L.
enum class LogLevel : std::int32_t {
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Fatal = 5,
};

std::string ToString(LogLevel level);

} // namespace ruvo
