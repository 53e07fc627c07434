#include "core/common/DateTimeExtensions.h"

#include "core/common/CommonConstants.h"

#include <chrono>
#include <ctime>

namespace ruvo::DateTimeExtensions {

DateTime ToUniversalTime(const DateTime& dateTime)
{
    if (dateTime.Kind() == DateTimeKind::Utc)
        return dateTime;
    // Let the C library resolve the local wall-clock second (daylight saving included), then put
    // the fraction of the second back.
    const std::int64_t sinceEpoch = dateTime.Ticks() - DateTime::UnixEpochTicks;
    std::int64_t wholeSeconds = sinceEpoch / TimeSpan::TicksPerSecond;
    std::int64_t fraction = sinceEpoch % TimeSpan::TicksPerSecond;
    if (fraction < 0) {
        fraction += TimeSpan::TicksPerSecond;
        --wholeSeconds;
    }
    const auto asIfUtc = static_cast<std::time_t>(wholeSeconds);
    std::tm fields {};
    gmtime_r(&asIfUtc, &fields);
    fields.tm_isdst = -1;
    const std::time_t utc = std::mktime(&fields);
    const std::int64_t ticks
        = DateTime::UnixEpochTicks + static_cast<std::int64_t>(utc) * TimeSpan::TicksPerSecond + fraction;
    if (!DateTime::IsValidTicks(ticks))
        return DateTime(ticks < DateTime::MinTicks ? DateTime::MinTicks : DateTime::MaxTicks, DateTimeKind::Utc);
    return DateTime(ticks, DateTimeKind::Utc);
}

std::int64_t EpochMs(const DateTime& dateTime)
{
    const DateTime utc = ToUniversalTime(dateTime);
    if (utc <= CommonConstants::UnixEpoch)
        return 0;
    // Milliseconds in double precision (ticks times 0.0001), then truncated, as the platform's date
    // arithmetic counts them; far from the epoch this can be one above the exact count.
    const double milliseconds = static_cast<double>(utc.Ticks() - CommonConstants::UnixEpoch.Ticks()) * 0.0001;
    return static_cast<std::int64_t>(milliseconds);
}

DateTime UtcNow()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(now);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

std::int64_t GetCurrentMilliseconds(const DateTime& dateTime)
{
    return (dateTime.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

DateTime TrimMilliseconds(const DateTime& dateTime)
{
    return DateTime(dateTime.Ticks() - dateTime.Ticks() % TimeSpan::TicksPerSecond, dateTime.Kind());
}

bool IsServerMaxValue(const DateTime& dateTime)
{
    return TrimMilliseconds(dateTime).Ticks() == TrimMilliseconds(DateTime::MaxValue()).Ticks();
}

} // namespace ruvo::DateTimeExtensions
