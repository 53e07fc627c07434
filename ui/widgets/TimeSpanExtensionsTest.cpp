/*
 * Checks the countdown, time-ago, clock-time and number texts against literal strings, mostly as
 * tables of inputs and expected texts run in one loop. The countdown test stands alone, while the
 * others share a fixture that selects English and holds the server clock at a fixed Now, so that
 * relative texts can be compared exactly. The language, the device and the clock are static state:
 * the fixture replaces them before each test and resets them after it, and a test that overrides
 * the language clears the override at its end.
 */
#include "ui/widgets/TimeSpanExtensions.h"

#include "game/model/TextResources.h"
#include "services/core/BackgroundWork.h"
#include "services/network/DeviceInfo.h"
#include "services/network/ServerDateTime.h"
#include "testing/EngineFixture.h"
#include "ui/localization/LocalizationContent.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/NumberTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ruvo::ui {
namespace {

// One row of the countdown table: the arguments of FriendlyText in their order, then the expected
// text. Text also labels the row in a failure message; some rows share a label, so the compared
// values may be needed to tell them apart.
struct FriendlyCase {
    TimeSpan Span;
    int MaxUnits;
    bool CanExpand;
    bool ShowZero;
    const char* Text;
};

TEST(TimeSpanExtensionsTest, CountdownTextsInEnglish)
{
    // The three-part constructor takes hours, minutes and seconds, so the days are added as ticks.
    const auto span = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan(days * TimeSpan::TicksPerDay) + TimeSpan(hours, minutes, seconds);
    };
    // Units of zero are skipped and later units are padded: 12h 0m 9s gives "12h 09secs". The
    // limit is applied before the last unit is expanded: 5h 30m 12s with two units drops the
    // seconds and expands the minutes, and 1d 5h with one unit becomes "1 day". A negative span
    // counts as nothing to show, like zero.
    const FriendlyCase cases[] = {
        {span(2, 5, 0, 0), 0, false, false, "2d"},
        {span(2, 5, 0, 0), 0, true, false, "2 days"},
        {span(1, 0, 0, 0), 0, true, false, "1 day"},
        {span(1, 5, 0, 0), 0, false, false, "1d 05h"},
        {span(1, 5, 0, 0), 0, true, false, "1d 05hrs"},
        {span(1, 5, 0, 0), 1, true, false, "1 day"},
        {span(1, 1, 0, 0), 0, true, false, "1d 01hr"},
        {span(0, 5, 30, 0), 0, false, false, "5h 30m"},
        {span(0, 5, 30, 12), 2, true, false, "5h 30mins"},
        {span(0, 12, 0, 9), 0, true, false, "12h 09secs"},
        {span(0, 0, 2, 30), 2, true, false, "2m 30secs"},
        {span(0, 0, 0, 45), 0, false, false, "45s"},
        {span(0, 0, 0, 1), 0, true, false, "1sec"},
        {TimeSpan::Zero(), 0, false, false, ""},
        {TimeSpan::Zero(), 0, false, true, "0s"},
        {TimeSpan::Zero(), 0, true, true, "0secs"},
        {TimeSpan::FromSeconds(-30), 0, false, true, "0s"},
        {span(120, 0, 0, 0), 0, false, false, "120d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TimeSpanExtensions::FriendlyText(c.Span, c.MaxUnits, c.CanExpand, c.ShowZero), c.Text);
    }
    // Into the caller's buffer, cleared first.
    std::string buffer = "old";
    // Comparing addresses proves that the caller's own buffer is returned, and "7s" instead of
    // "old7s" proves that it was cleared.
    std::string& written = TimeSpanExtensions::FriendlyTextStringBuilder(span(0, 0, 0, 7), 0, &buffer);
    EXPECT_EQ(&written, &buffer);
    EXPECT_EQ(buffer, "7s");
}

TimeSpan Span(int days, int hours, int minutes, int seconds)
{
    return TimeSpan(days * TimeSpan::TicksPerDay) + TimeSpan(hours, minutes, seconds);
}

// The English tables on a server clock that stands at Now (no real time passes in these tests).
class LocalizedTextsTest : public testing::EngineFixture {
protected:
    // The device locale is in place before the manager initializes, so the language can follow it.
    // The realtime is put at 0 before the clock is set to Now, and the tests leave it there, which
    // keeps the clock still.
    void SetUp() override
    {
        auto device = std::make_shared<DeviceInfo>();
        device->Locale = "en_US";
        DeviceInfo::SetInstance(device);
        LocalizationManager::Reset();
        LocalizationManager::Initialize();
        BackgroundWork::SetRealtimeSinceStartup(0);
        ServerClock::Reset(Now);
    }
    // Puts the clock back on device time, so that later tests in the same process do not inherit
    // the fixed date.
    void TearDown() override
    {
        LocalizationManager::Reset();
        DeviceInfo::SetInstance(nullptr);
        ServerClock::Reset(ServerClock::DeviceUtcNow());
        testing::EngineFixture::TearDown();
    }

    // The expected dates depend on this value: three days earlier is still this year, while 30
    // December is only 74 days back but in the previous year.
    const DateTime Now {2026, 3, 14, 15, 9, 26, 0, DateTimeKind::Utc};
};

TEST_F(LocalizedTextsTest, RoundedUnitsAndWeeks)
{
    // Rounding can carry into the next unit: 59m 40s rounds to 60 minutes and so becomes "1h". The
    // same span is about 0.04 days, which rounds to 0 and leaves the weeks-or-days text empty.
    const struct {
        TimeSpan Value;
        const char* Rounded;
        const char* WeeksOrDays;
    } cases[] = {
        {Span(1, 12, 0, 0), "2d", "2 days"}, // halves go to the even neighbour
        {Span(2, 12, 0, 0), "2d", "2 days"},
        {Span(0, 23, 40, 0), "1d", "1 day"}, // 24 rounded hours are a day
        {Span(0, 0, 59, 40), "1h", ""},
        {Span(0, 0, 0, 44), "44s", ""},
        {Span(7, 0, 0, 0), "7d", "1 week"},
        {Span(21, 0, 0, 0), "21d", "3 weeks"},
        {Span(10, 0, 0, 0), "10d", "10 days"},
        {Span(6, 14, 24, 0), "7d", "1 week"}, // 6.6 days
        {Span(1, 0, 0, 0), "1d", "1 day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rounded);
        EXPECT_EQ(TimeSpanExtensions::SingleUnitRoundedToNearestFriendlyText(c.Value), c.Rounded);
        EXPECT_EQ(TimeSpanExtensions::GetRoundedWeeksOrDays(c.Value), c.WeeksOrDays);
    }
}

TEST_F(LocalizedTextsTest, TimeSinceANewsItem)
{
    // The elapsed time and the date are separate arguments; deriving the date from Now keeps the
    // two consistent.
    const auto since = [this](TimeSpan ago) { return TimeSpanExtensions::FriendlyTextSince(ago, Now - ago); };
    EXPECT_EQ(since(TimeSpan::FromSeconds(30)), "A few moments ago");
    EXPECT_EQ(since(TimeSpan::FromMinutes(1)), "A few moments ago");
    EXPECT_EQ(since(TimeSpan::FromMinutes(61)), "61 Minutes ago");
    EXPECT_EQ(since(TimeSpan::FromMinutes(90.5)), "91 Minutes ago"); // rounded up
    EXPECT_EQ(since(TimeSpan::FromHours(5)), "5 Hours ago");
    EXPECT_EQ(since(TimeSpan::FromDays(3)), "11 Mar");
    // 400 days back is 7 February 2025. That is also in the previous calendar year, but more than
    // a year away, so it differs from the "Last Year" case below.
    EXPECT_EQ(since(TimeSpan::FromDays(400)), "More Than A Year");
    const DateTime lastDecember(2025, 12, 30, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(TimeSpanExtensions::FriendlyTextSince(Now - lastDecember, lastDecember), "Last Year");

    // 11 and 12 take "th" although they end in 1 and 2, while 21 and 22 return to "st" and "nd". 0
    // and 32 lie just outside the valid range.
    const struct {
        int Day;
        const char* Suffix;
    } suffixes[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {21, "st"}, {22, "nd"},
        {23, "rd"}, {30, "th"}, {31, "st"}, {0, ""}, {32, ""}};
    for (const auto& c : suffixes)
        EXPECT_EQ(TimeSpanExtensions::GetCardinalSufix(c.Day), c.Suffix) << c.Day;
}

TEST_F(LocalizedTextsTest, TimeAgoAndUntilOnTheServerClock)
{
    // Partial units are cut off, not rounded: 90 seconds is "1 minute" and 2 days 5 hours is "2
    // days". A unit is kept until two of the next are reached, from minutes on, so one day reads
    // as 24 hours. Half a second gives 0, which takes the plural.
    const struct {
        TimeSpan Ago;
        const char* Since;
        const char* Until;
    } cases[] = {
        {TimeSpan::FromSeconds(-2), "just now", "Soon"},
        {TimeSpan::FromMilliseconds(500), "0 seconds ago", "0 seconds"},
        {TimeSpan::FromSeconds(1), "1 second ago", "1 second"},
        {TimeSpan::FromSeconds(59), "59 seconds ago", "59 seconds"},
        {TimeSpan::FromSeconds(90), "1 minute ago", "1 minute"},
        {TimeSpan::FromMinutes(65), "65 minutes ago", "65 minutes"},
        {TimeSpan::FromMinutes(119), "119 minutes ago", "119 minutes"},
        {TimeSpan::FromHours(30), "30 hours ago", "30 hours"},
        {TimeSpan::FromDays(1), "24 hours ago", "24 hours"},
        {Span(2, 5, 0, 0), "2 days ago", "2 days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Since);
        // The same amount is taken from Now here and added to it below, so the row of -2 seconds
        // tests a date ahead first and a date already past second.
        EXPECT_EQ(DateTimeTexts::LocalizedTimeSince(Now - c.Ago), c.Since);
        EXPECT_EQ(DateTimeTexts::LocalizedTimeUntil(Now + c.Ago), c.Until);
    }

    // 30 seconds ahead is still before Now plus 60 seconds.
    EXPECT_TRUE(DateTimeTexts::HasPassed(Now + TimeSpan::FromSeconds(30), 60));
    EXPECT_FALSE(DateTimeTexts::HasPassed(Now + TimeSpan::FromSeconds(30)));
    // One tick is the smallest step, so this and the next check pin down a strict comparison.
    EXPECT_TRUE(DateTimeTexts::HasPassed(Now - TimeSpan::FromTicks(1)));
    EXPECT_FALSE(DateTimeTexts::HasPassed(Now)); // not before now
}

TEST_F(LocalizedTextsTest, ClockTimePerLanguage)
{
    // Italian and Spanish have no text table of their own here; empty ones let the language stand.
    TextResources::ScopedOverride italian("Localization/it/LocalizationContent", LocalizationContent().ToJson());
    TextResources::ScopedOverride spanish("Localization/es/LocalizationContent", LocalizationContent().ToJson());
    const DateTime afternoon(2026, 3, 14, 14, 5, 0);
    const DateTime morning(2026, 3, 14, 9, 30, 0);
    // German and French pad the hour to two digits, Italian and Spanish do not; the morning column
    // shows the difference. Only English uses the 12-hour clock.
    const struct {
        const char* Language;
        const char* Afternoon;
        const char* Morning;
    } cases[] = {
        {"en", "2:05 PM", "9:30 AM"},
        {"de", "14:05 Uhr", "09:30 Uhr"},
        {"fr", "14h05", "09h30"},
        {"it", "14:05", "9:30"},
        {"es", "14:05", "9:30"},
    };
    for (const auto& c : cases) {
        LocalizationManager::SetOverrideLanguage(c.Language);
        // Stops the test if the override did not take hold, since the texts below would then
        // belong to another language.
        ASSERT_EQ(LocalizationManager::CurrentLanguageCode(), c.Language);
        EXPECT_EQ(DateTimeTexts::LocalizedTime(afternoon, "h:mm tt"), c.Afternoon);
        EXPECT_EQ(DateTimeTexts::LocalizedTime(morning, "h:mm tt"), c.Morning);
        EXPECT_EQ(DateTimeTexts::LocalizedTime(afternoon, "HH:mm"), ""); // only the one base pattern
    }
    LocalizationManager::SetOverrideLanguage(std::nullopt);
}

TEST_F(LocalizedTextsTest, NumbersInTheCurrentLanguage)
{
    EXPECT_EQ(NumberTexts::GetLocalizedNumberSeparators(1234567), "1,234,567");
    EXPECT_EQ(NumberTexts::GetLocalizedNumberSeparators(1234.5678, "n2"), "1,234.57");
    // Below the abbreviation the number keeps its separators. Abbreviated values are cut, not
    // rounded: 1500000 is "1m+", with the plus standing for the rest.
    EXPECT_EQ(NumberTexts::AbbreviateForRankDisplay(9999), "9,999");
    EXPECT_EQ(NumberTexts::AbbreviateForRankDisplay(25400), "25k+");
    EXPECT_EQ(NumberTexts::AbbreviateForRankDisplay(1500000), "1m+");

    LocalizationManager::SetOverrideLanguage("de");
    // German swaps the marks: points group the thousands and a comma starts the decimals.
    EXPECT_EQ(NumberTexts::GetLocalizedNumberSeparators(1234567), "1.234.567");
    EXPECT_EQ(NumberTexts::GetLocalizedNumberSeparators(1234.5678, "n2"), "1.234,568");
    EXPECT_EQ(NumberTexts::GetLocalizedNumberSeparators(0.5f), "0,50");
    LocalizationManager::SetOverrideLanguage(std::nullopt);
}

} // namespace
} // namespace ruvo::ui
