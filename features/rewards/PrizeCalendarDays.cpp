/*
 * Turns the daily refresh time into calendar-day arithmetic by shifting instants back by the
 * refresh offset and comparing plain dates. The same offset, added instead of taken off, gives the
 * next refresh instant. The remaining functions build and parse the per-user file names and the
 * text form of a date, and decide which server replies are kept.
 */
#include "features/rewards/PrizeCalendarDays.h"

#include "core/common/messages/Response.h"
#include "core/live_events/LiveEventRoutes.h"
#include "platform/engine/Console.h"
#include "services/network/ServerDateTime.h"

#include <array>
#include <cstdio>

namespace ruvo::ui::PrizeCalendarDays {

namespace {

TimeSpan RefreshOffset(const PrizeCalendarGameConfig& config)
{
    return TimeSpan::FromHours(config.RefreshTimeHours) + TimeSpan::FromMinutes(config.RefreshTimeMinutes)
        + TimeSpan::FromSeconds(config.RefreshTimeSeconds);
}

constexpr std::array<const char*, 7> Weekdays {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> Months {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

DateTime AdjustTimeForRefresh(DateTime t, const PrizeCalendarGameConfig* config)
{
    if (!config) {
        engine::Console::LogWarning("PrizeCalendarGameConfig is empty.");
        return t;
    }
    // With a refresh at 08:00, 2 March 07:59 becomes 1 March 23:59 and still counts as 1 March,
    // while 08:00 becomes midnight of 2 March.
    const std::int64_t ticks = t.Ticks() - RefreshOffset(*config).Ticks();
    if (ticks < DateTime::MinTicks)
        return DateTime(DateTime::MinTicks, t.Kind());
    // Reached only with a negative offset.
    if (ticks > DateTime::MaxTicks)
        return DateTime(DateTime::MaxTicks, t.Kind());
    return DateTime(ticks, t.Kind());
}

bool IsSameCalendarDay(DateTime a, DateTime b, const PrizeCalendarGameConfig* config)
{
    return AdjustTimeForRefresh(a, config).Date().Ticks() == AdjustTimeForRefresh(b, config).Date().Ticks();
}

bool IsEarlierCalendarDay(DateTime a, DateTime b, const PrizeCalendarGameConfig* config)
{
    return AdjustTimeForRefresh(a, config).Date().Ticks() < AdjustTimeForRefresh(b, config).Date().Ticks();
}

DateTime NextRefreshTime(DateTime now, const PrizeCalendarGameConfig* config)
{
    if (!config)
        return now.AddDays(1);
    const DateTime today = now.Date() + RefreshOffset(*config);
    // The comparison is strict: with a refresh at 08:00, a time of exactly 08:00 gives tomorrow's
    // 08:00.
    return now < today ? today : today.AddDays(1);
}

bool IsAcceptedReply(const Response<PrizeCalendarResponse>& reply)
{
    if (reply.Error || !reply.Data)
        return false;
    const auto& data = *reply.Data;
    return data.CalendarDays && !data.CalendarDays->empty() && data.PlayerDayStatus != PrizeCalendarDayStatus::Unknown
        && data.PlayerDayNumber != 0;
}

std::string DataFileName(std::string_view userId)
{
    return std::string(DataFilePrefix) + std::string(userId) + FileExtension;
}

std::string SeenDateFileName(std::string_view userId)
{
    return std::string(SeenDateFilePrefix) + std::string(userId) + FileExtension;
}

std::optional<std::string> UserIdOfSeenDateFile(std::string_view fileName)
{
    const std::string_view prefix = SeenDateFilePrefix;
    const std::string_view extension = FileExtension;
    // The `<=` demands at least one character for the id and keeps prefix and extension from
    // overlapping. `RewardCalendarSeenDate42.dat` has 28 characters, less 22 and 4, which leaves
    // `42`.
    if (fileName.size() <= prefix.size() + extension.size() || !fileName.starts_with(prefix)
        || !fileName.ends_with(extension))
        return std::nullopt;
    const auto id = fileName.substr(prefix.size(), fileName.size() - prefix.size() - extension.size());
    for (const char c : id)
        if (c < '0' || c > '9')
            return std::nullopt;
    return std::string(id);
}

std::string FormatRfc1123(DateTime utc)
{
    // Day 0 is Monday, 1 January 0001, so adding 1 lines the count up with a table that starts on
    // Sunday.
    const auto weekday = static_cast<std::size_t>((utc.Ticks() / TimeSpan::TicksPerDay + 1) % 7);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Weekdays[weekday], utc.Day(),
        Months[static_cast<std::size_t>(utc.Month() - 1)], utc.Year(), utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

std::optional<DateTime> ParseRfc1123(std::string_view text)
{
    // Checked apart from the parser, so a text with another zone ending or none is refused
    // whatever the parser accepts.
    if (!text.ends_with(" GMT"))
        return std::nullopt;
    return TryParseHttpDate(text);
}

} // namespace ruvo::ui::PrizeCalendarDays
