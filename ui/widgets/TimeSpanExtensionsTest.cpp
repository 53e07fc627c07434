#include "ui/widgets/TimeSpanExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

struct FriendlyCase {
    TimeSpan Span;
    int MaxUnits;
    bool CanExpand;
    bool ShowZero;
    const char* Text;
};

TEST(TimeSpanExtensionsTest, CountdownTextsInEnglish)
{
    const auto span = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan(days * TimeSpan::TicksPerDay) + TimeSpan(hours, minutes, seconds);
    };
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
    std::string& written = TimeSpanExtensions::FriendlyTextStringBuilder(span(0, 0, 0, 7), 0, &buffer);
    EXPECT_EQ(&written, &buffer);
    EXPECT_EQ(buffer, "7s");
}

} // namespace
} // namespace ruvo::ui
