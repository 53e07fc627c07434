#pragma once

// The prize calendar's days: a calendar day begins at the refresh time of the setting "prize-calendar" (UTC, on the
// server clock), not at midnight, so two instants share a calendar day when their dates agree once the refresh time
// is taken off both. Without the setting (none) the warning "PrizeCalendarGameConfig is empty." is logged and the
// UTC date is the calendar day. Also the calendar's own file names, the reply test and the cached date's text form.
// Pure functions; any thread (the warning goes through the console).

#include "core/content/PrizeCalendarGameConfig.h"
#include "core/wire/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {
struct PrizeCalendarResponse;
template<class T> struct Response;
} // namespace ruvo

namespace ruvo::ui::PrizeCalendarDays {

// t less the refresh hours, then minutes, then seconds (never below the first representable instant).
DateTime AdjustTimeForRefresh(DateTime t, const PrizeCalendarGameConfig* config);
bool IsSameCalendarDay(DateTime a, DateTime b, const PrizeCalendarGameConfig* config);
// a falls on a calendar day before b's.
bool IsEarlierCalendarDay(DateTime a, DateTime b, const PrizeCalendarGameConfig* config);
// The start of the calendar day after now's: today's refresh instant while now is before it, else tomorrow's;
// without the setting now plus one day.
DateTime NextRefreshTime(DateTime now, const PrizeCalendarGameConfig* config);

// A reply the manager keeps: present, without error, with at least one day, a known status and a day number that
// is not 0 (an absent one passes).
bool IsAcceptedReply(const Response<PrizeCalendarResponse>& reply);

// The per-user files: "RewardCalendar" + id + ".dat" and "RewardCalendarSeenDate" + id + ".dat".
inline constexpr const char* DataFilePrefix = "RewardCalendar";
inline constexpr const char* SeenDateFilePrefix = "RewardCalendarSeenDate";
inline constexpr const char* FileExtension = ".dat";
std::string DataFileName(std::string_view userId);
std::string SeenDateFileName(std::string_view userId);
// The user id of a seen-date file's name: the text between the prefix and ".dat", only when it is one or more ASCII
// digits; none for any other name.
std::optional<std::string> UserIdOfSeenDateFile(std::string_view fileName);

// The RFC 1123 form ("Sun, 06 Nov 1994 08:49:37 GMT") of a UTC instant, and back (none when the text is not one).
std::string FormatRfc1123(DateTime utc);
std::optional<DateTime> ParseRfc1123(std::string_view text);

} // namespace ruvo::ui::PrizeCalendarDays
