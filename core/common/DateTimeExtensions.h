#pragma once

#include "core/wire/DateTime.h"

#include <cstdint>

namespace ruvo::DateTimeExtensions {

// Milliseconds since the Unix epoch, never negative: a time at or before the epoch gives 0. A local
// or unspecified time is converted to UTC first.
std::int64_t EpochMs(const DateTime& dateTime);

// A local or unspecified time converted with the machine's time zone; UTC is returned as it is.
DateTime ToUniversalTime(const DateTime& dateTime);

// The current time, kind UTC.
DateTime UtcNow();

} // namespace ruvo::DateTimeExtensions
