/*
 * Turns spans and dates into short localized texts. The countdown side prepares unit texts and
 * ready-made amount strings for the current language, and a Writer appends units from large to
 * small until the allowed number is used up. The time-since side picks one text by the size of the
 * span, either in FriendlyTextSince() or in Ladder(), which is given the distance from the
 * server's present. Both sides cache their texts in function statics and reload them when the
 * language code changes.
 */
#include "ui/widgets/TimeSpanExtensions.h"

#include "core/common/StringExtensions.h"
#include "core/common/StringFormat.h"
#include "services/network/ServerDateTime.h"
#include "ui/localization/LocalizationManager.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ruvo::ui {

namespace {

// The unit texts of one language and the amounts written into them.
struct UnitTexts {
    // False until the first load, so that an empty language code is not mistaken for one already
    // loaded.
    bool Loaded = false;
    std::string Language;
    std::string DayLabel, DaysExpanded, DayExpanded, HourExpanded, MinuteExpanded, SecondExpanded;
    // [unit][0: short, 1: expanded][0: one digit, 1: two digits][amount]; units: 0 hours, 1 minutes, 2 seconds.
    std::array<std::array<std::array<std::vector<std::string>, 2>, 2>, 3> Tables;
    // Day counts 0 to 98 as text; larger ones are converted when they are written.
    std::vector<std::string> SimpleNumbers;
    // Receives the result when the caller brings no container, so the next such call overwrites
    // it.
    std::string Shared;
};

UnitTexts& Texts()
{
    static UnitTexts texts;
    return texts;
}

// Falls back to the English text when the lookup gives none, so callers need no check for a
// missing translation.
std::string Text(const char* key, const char* english, const char* note)
{
    return LocalizationManager::GetString(key, english, note, false).value_or(english);
}

// Puts the amount at every ~ of the unit text: "~h" with "5" becomes "5h". A text without ~ comes
// back unchanged.
std::string Replaced(const std::string& unit, const std::string& amount)
{
    std::string out;
    for (const char c : unit) {
        if (c == '~')
            out += amount;
        else
            out += c;
    }
    return out;
}

// The amount itself is the index, so entry 5 of "~m" is "5m", or "05m" with two digits.
std::vector<std::string> Table(const std::string& unit, int count, bool twoDigits)
{
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, twoDigits ? "%02d" : "%d", i);
        entries.push_back(Replaced(unit, digits));
    }
    return entries;
}

void LoadIfNeeded()
{
    UnitTexts& t = Texts();
    const std::string& language = LocalizationManager::CurrentLanguageCode();
    // The tables hold finished translated strings, so a change of language code means building
    // them all again.
    if (t.Loaded && t.Language == language)
        return;
    const std::string daysOnly = Text("FriendlyTimeSpanDaysOnly", "~d", "Indicates how many days remain for timer");
    const std::array<std::string, 3> shortUnits
        = {Text("FriendlyTimeSpanHoursOnly", "~h", "Indicates how many hours remain for timer"),
            Text("FriendlyTimeSpanMinutesOnly", "~m", "Indicates how many minutes remain for timer"),
            Text("FriendlyTimeSpanSecondsOnly", "~s", "Indicates how many seconds remain for timer")};
    t.DaysExpanded
        = Text("FriendlyTimeSpanDaysExpandedOnly", "days", "Indicates how many days remain for timer expanded");
    t.DayExpanded = Text("FriendlyTimeSpanDayExpandedOnly", "day", "Indicates 1 day remains for timer expanded");
    const std::array<std::string, 3> expandedUnits = {
        Text("FriendlyTimeSpanHoursExpandedOnly", "~hrs", "Indicates how many hours remain for timer expanded"),
        Text("FriendlyTimeSpanMinutesExpandedOnly", "~mins", "Indicates how many minutes remain for timer expanded"),
        Text("FriendlyTimeSpanSecondsExpandedOnly", "~secs", "Indicates how many seconds remain for timer expanded")};
    t.HourExpanded = Text("FriendlyTimeSpanHourExpandedOnly", "hr", "Indicates 1 hour remains for timer expanded");
    t.MinuteExpanded = Text(
        "FriendlyTimeSpanMinuteExpandedOnly", "min", "Indicates 1 minute of this unit remains for timer expanded");
    t.SecondExpanded = Text(
        "FriendlyTimeSpanSecondExpandedOnly", "sec", "Indicates 1 second of this unit remains for timer expanded");
    // Days are written as a plain number followed by this label, so the ~ is dropped: "~d" becomes
    // "d".
    t.DayLabel.clear();
    for (const char c : daysOnly)
        if (c != '~')
            t.DayLabel += c;
    for (std::size_t unit = 0; unit < 3; ++unit)
        for (std::size_t expanded = 0; expanded < 2; ++expanded) {
            const std::string& text = expanded ? expandedUnits[unit] : shortUnits[unit];
            // Ten entries cover 0 to 9, since Unit() asks for two digits above 9. Sixty two-digit
            // entries are enough for minutes and seconds, and hours stop at 23.
            t.Tables[unit][expanded][0] = Table(text, 10, false);
            t.Tables[unit][expanded][1] = Table(text, 60, true);
        }
    t.SimpleNumbers.clear();
    for (int i = 0; i < 99; ++i)
        t.SimpleNumbers.push_back(std::to_string(i));
    t.Shared.reserve(1000);
    t.Language = language;
    t.Loaded = true;
}

// Appends units to Out and carries what a unit must know about the ones before it. Units have to
// be written from large to small, because padding and form depend on UnitsLeft and UnitUsed.
struct Writer {
    std::string& Out;
    bool CanExpand;
    // How many more units may be written, the current one included while Amount() runs.
    int UnitsLeft;
    // Set once something has been written; later units then get a leading space and two digits.
    bool UnitUsed = false;

    // One unit's amount: the expanded form only for the last unit written.
    void Amount(int amount, std::size_t unit, bool twoDigits, const std::string& singular, bool hasMore)
    {
        const UnitTexts& t = Texts();
        const auto& tables = t.Tables[unit];
        const std::size_t digits = twoDigits ? 1 : 0;
        const auto index = static_cast<std::size_t>(amount);
        // The short form is kept while another unit will follow. With two units allowed, 1 hour 5
        // minutes expands in English to "1h 05mins": the hours still have minutes after them, and
        // the minutes come last.
        if (!CanExpand || (UnitsLeft != 1 && hasMore))
            Out += tables[0][digits][index];
        else if (amount != 1)
            Out += tables[1][digits][index];
        else
            Out += (UnitUsed ? "01" : "1") + singular;
    }

    void Unit(int amount, std::size_t unit, const std::string& singular, bool hasMore)
    {
        if (UnitUsed)
            Out += ' ';
        // A first amount above 9 must use the two-digit table too, because the one-digit table
        // ends at 9.
        Amount(amount, unit, UnitUsed || amount > 9, singular, hasMore);
        --UnitsLeft;
        UnitUsed = true;
    }
};

} // namespace

// Returns a copy, so the text survives the next call even though the work is done in the shared
// buffer.
std::string TimeSpanExtensions::FriendlyText(TimeSpan span, int maxUnits, bool canExpand, bool showZeroWhenOutOfTime)
{
    return FriendlyTextStringBuilder(span, maxUnits, nullptr, canExpand, showZeroWhenOutOfTime);
}

// Writes into resultContainer, replacing what it held, or into the shared buffer when it is null;
// in that case the returned reference shows a later call's text once there is one. Units of zero
// are skipped, and a maxUnits below 1 means no limit.
std::string& TimeSpanExtensions::FriendlyTextStringBuilder(
    TimeSpan span, int maxUnits, std::string* resultContainer, bool canExpand, bool showZeroWhenOutOfTime)
{
    LoadIfNeeded();
    const UnitTexts& t = Texts();
    std::string& out = resultContainer ? *resultContainer : Texts().Shared;
    out.clear();
    Writer w {out, canExpand, maxUnits < 1 ? INT_MAX : maxUnits};
    const int days = span.Days();
    const int hours = span.Hours();
    const int minutes = span.Minutes();
    const int seconds = span.Seconds();
    bool done = false;
    if (days >= 1) {
        out += days < 99 ? t.SimpleNumbers[static_cast<std::size_t>(days)] : std::to_string(days);
        // Only a single day is followed by smaller units: 1 day 2 hours with two units gives "1d
        // 02h", while 3 days 2 hours gives "3d". With one unit allowed the single day also stands
        // alone.
        if (days == 1 && (hours > 0 || minutes > 0 || seconds > 0) && w.UnitsLeft != 1) {
            out += t.DayLabel;
            w.UnitUsed = true;
            --w.UnitsLeft;
            done = w.UnitsLeft < 1;
        } else {
            // The expanded day words contain no amount, so the number already written is joined to
            // them with a space, as in "3 days".
            if (canExpand)
                out += ' ' + (days == 1 ? t.DayExpanded : t.DaysExpanded);
            else
                out += t.DayLabel;
            w.UnitUsed = true;
            done = true;
        }
    }
    if (!done && hours >= 1)
        w.Unit(hours, 0, t.HourExpanded, minutes >= 1 || seconds >= 1);
    if (!done && w.UnitsLeft >= 1 && minutes >= 1) {
        w.Unit(minutes, 1, t.MinuteExpanded, seconds >= 1);
        done = w.UnitsLeft < 1;
    }
    if (!done && w.UnitsLeft >= 1 && seconds >= 1)
        w.Unit(seconds, 2, t.SecondExpanded, false);
    // Nothing was written when the span is under a second or negative, since each unit needs at
    // least 1. Calling Amount() directly gives "0s", or "0secs" when expanding.
    if (showZeroWhenOutOfTime && out.empty()) {
        w.UnitUsed = false;
        w.Amount(0, 2, false, t.SecondExpanded, false);
    }
    return out;
}

namespace {

// Whole units of a total, rounded as the countdowns always have: in single precision, a half to the even
// neighbour.
int Rounded(double total)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(static_cast<float>(total)));
}

std::string ReplacedAll(std::string text, std::string_view marker, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contains the marker is not
    // replaced again without end.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

// The time-since texts of one language.
struct SinceTexts {
    bool Loaded = false;
    std::string Language;
    std::string FewMomentsAgo, MinutesAgo, HoursAgo, ThisYear, LastYear, YearsAgo;
    std::array<std::string, 12> Months;
};

const SinceTexts& LoadSinceTexts()
{
    static SinceTexts texts;
    const std::string& language = LocalizationManager::CurrentLanguageCode();
    if (texts.Loaded && texts.Language == language)
        return texts;
    texts.FewMomentsAgo = Text("FriendlyTextSinceMoments", "A few moments ago",
        "When displaying how long ago something happened and it was in the last minute");
    texts.MinutesAgo = Text("FriendlyTextSinceMinutes", "~ Minutes ago",
        "When displaying how long ago something happened and it was in the last hour");
    texts.HoursAgo = Text("FriendlyTextSinceHours", "~ Hours ago",
        "When displaying how long ago something happened and it was in the last day");
    texts.ThisYear = Text("FriendlyTextSinceThisYear", "{date} {month}",
        "When displaying how long ago something happened and it was this year");
    texts.LastYear = Text("FriendlyTextSinceLastYear", "Last Year",
        "When displaying how long ago something happened and it was last year");
    texts.YearsAgo = Text("FriendlyTextSinceYearsAgo", "More Than A Year",
        "When displaying how long ago something happened and it was more than a year ago");
    static constexpr const char* Keys[]
        = {"AbbreviatedMonthJan", "AbbreviatedMonthFeb", "AbbreviatedMonthMar", "AbbreviatedMonthApr",
            "AbbreviatedMonthMay", "AbbreviatedMonthJun", "AbbreviatedMonthJuly", "AbbreviatedMonthAug",
            "AbbreviatedMonthSep", "AbbreviatedMonthOct", "AbbreviatedMonthNov", "AbbreviatedMonthDec"};
    static constexpr const char* English[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr const char* FullNames[] = {"January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December"};
    // Months are stored from index 0, so January's text is found at Month() - 1.
    for (std::size_t month = 0; month < 12; ++month)
        texts.Months[month]
            = Text(Keys[month], English[month], (std::string("Abbreviated form of ") + FullNames[month]).c_str());
    texts.Language = language;
    texts.Loaded = true;
    return texts;
}

DateTime ServerNow()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

constexpr const char* SpanComment = "Used everywhere that time spans are shown to the user - be as concise as possible";

// A key and its English text for each step of Ladder(). The initialisers give the values by
// position, so the order of these fields must match theirs. Hours and days have no singular
// because Ladder() reaches those steps only from 2 upwards.
struct LadderTexts {
    const char* NegativeKey;
    const char* Negative;
    const char* SecondKey;
    const char* Second;
    const char* SecondsKey;
    const char* Seconds;
    const char* MinuteKey;
    const char* Minute;
    const char* MinutesKey;
    const char* Minutes;
    const char* HoursKey;
    const char* Hours;
    const char* DaysKey;
    const char* Days;
};

std::string Filled(const char* key, const char* english, int amount)
{
    return StringExtensions::LeanFormatValues(Text(key, english, SpanComment), amount);
}

// Seconds below a minute, whole minutes below two hours, whole hours below two days, then days.
std::string Ladder(TimeSpan span, const LadderTexts& t)
{
    // A negative span means the moment lies on the other side of the present, as when an awaited
    // date has gone by; it gets a fixed text rather than a negative number.
    if (span.TotalSeconds() < 0)
        return Text(t.NegativeKey, t.Negative, SpanComment);
    if (span.TotalSeconds() < 60)
        return span.Seconds() == 1 ? Text(t.SecondKey, t.Second, SpanComment)
                                   : Filled(t.SecondsKey, t.Seconds, span.Seconds());
    // Minutes run up to 119, so an hour and a half reads as 90 minutes. The cast drops the
    // fraction.
    if (span.TotalHours() < 2) {
        const auto minutes = static_cast<int>(span.TotalMinutes());
        return minutes == 1 ? Text(t.MinuteKey, t.Minute, SpanComment) : Filled(t.MinutesKey, t.Minutes, minutes);
    }
    // Covers 2 to 47 whole hours; at 48 the days begin with 2.
    if (span.TotalHours() < 48)
        return Filled(t.HoursKey, t.Hours, static_cast<int>(span.TotalHours()));
    return Filled(t.DaysKey, t.Days, span.Days());
}

} // namespace

// Rounds in the largest unit the span reaches, then lets FriendlyText() write one unit. Rounding
// may carry over: 23 hours 40 minutes is 23.67 hours, becomes 24 hours and so is written as one
// day.
std::string TimeSpanExtensions::SingleUnitRoundedToNearestFriendlyText(TimeSpan span)
{
    TimeSpan rounded;
    if (span.Days() >= 1)
        rounded = TimeSpan(Rounded(span.TotalDays()) * TimeSpan::TicksPerDay);
    else if (span.Hours() >= 1)
        rounded = TimeSpan(Rounded(span.TotalHours()) * TimeSpan::TicksPerHour);
    else if (span.Minutes() >= 1)
        rounded = TimeSpan(Rounded(span.TotalMinutes()) * TimeSpan::TicksPerMinute);
    else
        rounded = TimeSpan(Rounded(span.TotalSeconds()) * TimeSpan::TicksPerSecond);
    return FriendlyText(rounded, 1);
}

std::string TimeSpanExtensions::GetRoundedWeeksOrDays(TimeSpan span)
{
    const int days = Rounded(span.TotalDays());
    // Zero has to be excluded because 0 % 7 is also 0. Rounding comes first, so 13.6 days count as
    // 14 and read as 2 weeks, while 10 days stay days.
    if (days < 1 || days % 7 != 0)
        return FriendlyText(TimeSpan(days * TimeSpan::TicksPerDay), 1, true);
    if (days == 7)
        return Text("DurationOfOneWeek", "1 week", "Indicates duration of one week");
    return LocalizationManager::GetFormattedString(
        "DurationOfMultipleWeeks", "{0} weeks", "Indicates duration in weeks", days / 7)
        .value_or(std::string());
}

std::string TimeSpanExtensions::FriendlyTextSince(TimeSpan since, const DateTime& eventDate)
{
    const SinceTexts& t = LoadSinceTexts();
    if (since.TotalDays() > 365)
        return t.YearsAgo;
    if (ServerNow().Year() != eventDate.Year())
        return t.LastYear;
    if (since.TotalMinutes() <= 1)
        return t.FewMomentsAgo;
    // The fraction is rounded up, so past the one-minute test the smallest number is 2 (1.2
    // minutes becomes 2) and the plural text fits.
    if (since.TotalMinutes() < 120)
        return ReplacedAll(t.MinutesAgo, "~", std::to_string(static_cast<int>(std::ceil(since.TotalMinutes()))));
    if (since.TotalDays() < 1)
        return ReplacedAll(t.HoursAgo, "~", std::to_string(static_cast<int>(std::ceil(since.TotalHours()))));
    // The placeholders let a translation put day and month in either order; in English the fifth
    // of March gives "5 Mar".
    const std::string withDay = ReplacedAll(t.ThisYear, "{date}", std::to_string(eventDate.Day()));
    return ReplacedAll(withDay, "{month}", t.Months[static_cast<std::size_t>(eventDate.Month() - 1)]);
}

std::string TimeSpanExtensions::GetCardinalSufix(int dayOfMonth)
{
    if (dayOfMonth < 1 || dayOfMonth > 31)
        return {};
    // 11, 12 and 13 take the default "th", which is why the cases list whole numbers and do not go
    // by the last digit.
    switch (dayOfMonth) {
    case 1:
    case 21:
    case 31:
        return "st";
    case 2:
    case 22:
        return "nd";
    case 3:
    case 23:
        return "rd";
    default:
        return "th";
    }
}

std::string DateTimeTexts::LocalizedTimeSince(const DateTime& past)
{
    static constexpr LadderTexts Ago {"JustNow", "just now", "SecondsAgoV2Singular", "1 second ago", "SecondsAgoV2",
        "~ seconds ago", "MinutesAgoV2Singular", "1 minute ago", "MinutesAgoV2", "~ minutes ago", "HoursAgoV2",
        "~ hours ago", "DaysAgoV2", "~ days ago"};
    // Present minus past makes elapsed time positive; a date ahead of the server's clock gives
    // "just now".
    return Ladder(ServerNow() - past, Ago);
}

std::string DateTimeTexts::LocalizedTimeUntil(const DateTime& future)
{
    static constexpr LadderTexts Until {"Soon", "Soon", "SecondsV2Singular", "1 second", "SecondsV2", "~ seconds",
        "MinutesV2Singular", "1 minute", "MinutesV2", "~ minutes", "HoursV2", "~ hours", "DaysV2", "~ days"};
    // The difference is turned round so that the time left is positive; a date already gone by
    // gives "Soon".
    return Ladder(future - ServerNow(), Until);
}

std::string DateTimeTexts::LocalizedTime(const DateTime& date, std::string_view englishBaseFormat)
{
    // The format serves as a key to the per-language patterns below, and only this one is known;
    // other formats and other languages give an empty string.
    if (englishBaseFormat != "h:mm tt")
        return {};
    const std::string& language = LocalizationManager::CurrentLanguageCode();
    if (language == "de")
        return FormatDateTime(date, "HH:mm") + " Uhr";
    // The colon is replaced after formatting, so 09:05 becomes "09h05".
    if (language == "fr")
        return ReplacedAll(FormatDateTime(date, "HH:mm"), ":", "h");
    if (language == "it" || language == "es")
        return FormatDateTime(date, "H:mm");
    if (language == "en")
        return FormatDateTime(date, "h:mm tt");
    return {};
}

bool DateTimeTexts::HasPassed(const DateTime& date, int addingSecondsToPass)
{
    // A positive addition lets a date pass early: with 30, a date 20 seconds ahead already counts.
    // A date equal to the limit has not passed.
    return date < ServerNow() + TimeSpan(addingSecondsToPass * TimeSpan::TicksPerSecond);
}

} // namespace ruvo::ui
