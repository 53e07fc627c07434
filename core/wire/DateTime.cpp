/*
 * Converts between calendar dates and the tick count that a DateTime stores. The constructor
 * checks the parts and turns them into days and then ticks; Year, Month, Day and ToString divide
 * the ticks back into days and recover the date. Add works on ticks alone and keeps the kind.
 * Results that cannot be represented throw std::out_of_range.
 */
#include "core/wire/DateTime.h"

#include <cstdio>
#include <stdexcept>

namespace ruvo {
namespace {

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    static constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    std::int64_t y = year - 1;
    // Counts the full years before this one with their leap days, then the months and days.
    // 2021-03-05 gives 737300 + 505 - 20 + 5 + 59 + 4 = 737853.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[month - 1] + day - 1;
    // The month table counts February as 28 days.
    if (leap && month > 2) {
        ++days;
    }
    return days;
}

// The month must already be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

struct Civil {
    int Year, Month, Day;
};

// Division here truncates toward zero, so the shifted day number must not be negative.
Civil CivilFromDays(std::int64_t days)
{
    // Shift to 0000-03-01 so that the leap day ends a year (Howard Hinnant's algorithm).
    std::int64_t z = days + 306; // 0001-01-01 is 306 days after 0000-03-01
    // 146097 is the number of days in 400 Gregorian years. Day 737853 gives z 738159, era 5 and
    // day 7674 of that era.
    std::int64_t era = z / 146097;
    std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365: (7674 - 5) / 365 is year 21 of the era.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and five of them span 153 days; day 4 of the year gives month
    // 0, so March 5.
    std::int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February end the shifted year, so they belong to the next calendar year.
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

} // namespace

void DateTime::ThrowTicksOutOfRange()
{
    throw std::out_of_range("DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind)
{
    // The month is checked before DaysInMonth runs, which would otherwise read outside its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0
        || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0
        || millisecond > 999) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour
        + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond
        + millisecond * TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const
{
    return CivilFromDays(_ticks / TimeSpan::TicksPerDay).Year;
}

int DateTime::Month() const
{
    return CivilFromDays(_ticks / TimeSpan::TicksPerDay).Month;
}

int DateTime::Day() const
{
    return CivilFromDays(_ticks / TimeSpan::TicksPerDay).Day;
}

DateTime DateTime::Add(TimeSpan span) const
{
    std::int64_t ticks = 0;
    // Catches both 64-bit overflow and a sum outside the valid tick range.
    if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks) || !IsValidTicks(ticks)) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(ticks, _kind);
}

std::string DateTime::ToString() const
{
    Civil civil = CivilFromDays(_ticks / TimeSpan::TicksPerDay);
    char text[64];
    // The ticks below a second are padded to seven digits, so 5 ticks print as .0000005. Only UTC
    // values get a Z; the other kinds look alike.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", civil.Year, civil.Month, civil.Day,
        Hour(), Minute(), Second(), static_cast<long long>(_ticks % TimeSpan::TicksPerSecond),
        _kind == DateTimeKind::Utc ? "Z" : "");
    return text;
}

} // namespace ruvo
