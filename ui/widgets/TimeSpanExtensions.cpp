#include "ui/widgets/TimeSpanExtensions.h"

#include "ui/localization/LocalizationManager.h"

#include <array>
#include <climits>
#include <cstdio>
#include <vector>

namespace ruvo::ui {

namespace {

// The unit texts of one language and the amounts written into them.
struct UnitTexts {
    bool Loaded = false;
    std::string Language;
    std::string DayLabel, DaysExpanded, DayExpanded, HourExpanded, MinuteExpanded, SecondExpanded;
    // [unit][0: short, 1: expanded][0: one digit, 1: two digits][amount]; units: 0 hours, 1 minutes, 2 seconds.
    std::array<std::array<std::array<std::vector<std::string>, 2>, 2>, 3> Tables;
    std::vector<std::string> SimpleNumbers;
    std::string Shared;
};

UnitTexts& Texts()
{
    static UnitTexts texts;
    return texts;
}

std::string Text(const char* key, const char* english, const char* note)
{
    return LocalizationManager::GetString(key, english, note, false).value_or(english);
}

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
    t.DayLabel.clear();
    for (const char c : daysOnly)
        if (c != '~')
            t.DayLabel += c;
    for (std::size_t unit = 0; unit < 3; ++unit)
        for (std::size_t expanded = 0; expanded < 2; ++expanded) {
            const std::string& text = expanded ? expandedUnits[unit] : shortUnits[unit];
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

struct Writer {
    std::string& Out;
    bool CanExpand;
    int UnitsLeft;
    bool UnitUsed = false;

    // One unit's amount: the expanded form only for the last unit written.
    void Amount(int amount, std::size_t unit, bool twoDigits, const std::string& singular, bool hasMore)
    {
        const UnitTexts& t = Texts();
        const auto& tables = t.Tables[unit];
        const std::size_t digits = twoDigits ? 1 : 0;
        const auto index = static_cast<std::size_t>(amount);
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
        Amount(amount, unit, UnitUsed || amount > 9, singular, hasMore);
        --UnitsLeft;
        UnitUsed = true;
    }
};

} // namespace

std::string TimeSpanExtensions::FriendlyText(TimeSpan span, int maxUnits, bool canExpand, bool showZeroWhenOutOfTime)
{
    return FriendlyTextStringBuilder(span, maxUnits, nullptr, canExpand, showZeroWhenOutOfTime);
}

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
        if (days == 1 && (hours > 0 || minutes > 0 || seconds > 0) && w.UnitsLeft != 1) {
            out += t.DayLabel;
            w.UnitUsed = true;
            --w.UnitsLeft;
            done = w.UnitsLeft < 1;
        } else {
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
    if (showZeroWhenOutOfTime && out.empty()) {
        w.UnitUsed = false;
        w.Amount(0, 2, false, t.SecondExpanded, false);
    }
    return out;
}

} // namespace ruvo::ui
