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

// Whole milliseconds between the Unix epoch and the date as it stands (its kind is not converted), truncated
// toward zero; negative before the epoch.
std::int64_t GetCurrentMilliseconds(const DateTime& dateTime);

// The same calendar date and clock time without the fraction of the second (the kind is kept).
DateTime TrimMilliseconds(const DateTime& dateTime);

// True for the largest date, 9999-12-31 23:59:59, whatever the fraction of its second: the server's "never
// ends", for which countdowns are hidden.
bool IsServerMaxValue(const DateTime& dateTime);

} // namespace ruvo::DateTimeExtensions
