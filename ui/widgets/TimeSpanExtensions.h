#pragma once

// TimeSpanExtensions: the localized remaining-time texts of countdowns ("2d", "5h 30m", "1d 05hrs", "45s"). The unit
// texts come from the text table (never themed) and are prepared once per language; a countdown on screen is
// redrawn every second, so a caller may pass its own buffer and no strings are made for it. Main thread.

#include "core/wire/DateTime.h"
#include "core/wire/TimeSpan.h"

#include <string>
#include <string_view>

namespace ruvo::ui {

class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    // The countdown text of the span: at most maxUnits units (below 1: no limit) from days down to seconds, the
    // last unit written in its expanded form when canExpand ("1 day", "5mins"), and "0s" for a span with nothing
    // to show when showZeroWhenOutOfTime. Two days or more show the days alone.
    static std::string FriendlyText(
        TimeSpan span, int maxUnits = 0, bool canExpand = false, bool showZeroWhenOutOfTime = false);
    // The same, written into the caller's buffer (cleared first), or into the shared one without a buffer; answers
    // the buffer that holds the text.
    static std::string& FriendlyTextStringBuilder(TimeSpan span, int maxUnits = 0,
        std::string* resultContainer = nullptr, bool canExpand = false, bool showZeroWhenOutOfTime = false);

    // The span rounded to its largest unit (half to even: 1.5 days and 2.5 days are both "2d"; 24 rounded hours
    // is "1d"), as a one-unit countdown text.
    static std::string SingleUnitRoundedToNearestFriendlyText(TimeSpan span);
    // Whole weeks ("1 week", "3 weeks") when the rounded days are a multiple of 7, else the days expanded ("4
    // days", "1 day"); empty below half a day.
    static std::string GetRoundedWeeksOrDays(TimeSpan span);
    // How long ago a news item happened, from the time since it and its date: "A few moments ago", "61 Minutes
    // ago", "5 Hours ago", the day and month ("3 Mar") this year, "Last Year", "More Than A Year". These texts
    // are loaded on first use and kept for the process.
    static std::string FriendlyTextSince(TimeSpan since, const DateTime& eventDate);
    // "st", "nd", "rd" or "th" for a day of the month; empty outside 1 to 31.
    static std::string GetCardinalSufix(int dayOfMonth);
};

// The game's localized date texts, from the approximate server clock (so a changed device clock does not move
// them). Main thread.
class DateTimeTexts {
public:
    DateTimeTexts() = delete;

    // "just now" (a date ahead), "1 second ago", "~ seconds ago", "1 minute ago", "~ minutes ago" (below two
    // hours), "~ hours ago" (below two days), "~ days ago".
    static std::string LocalizedTimeSince(const DateTime& past);
    // The same ladder ahead: "Soon", "1 second", "~ seconds", ... "~ days".
    static std::string LocalizedTimeUntil(const DateTime& future);
    // The clock time of the date in the current language for the English pattern "h:mm tt" ("2:05 PM", "14:05
    // Uhr", "14h05", "14:05"); empty for another pattern or a language without a clock format.
    static std::string LocalizedTime(const DateTime& date, std::string_view englishBaseFormat);
    // Whether the date is before the server clock's now plus the seconds.
    static bool HasPassed(const DateTime& date, int addingSecondsToPass = 0);
};

} // namespace ruvo::ui
