#include "core/common/NumberExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ruvo {
namespace {

TEST(NumberExtensions, RankAbbreviations)
{
    NumberCulture german;
    german.GroupSeparator = ".";
    const struct {
        std::int64_t Value;
        const char* Text;
    } cases[] = {
        {-12, "-12"},
        {9999, "9,999"},
        {10000, "10k+"},
        {25400, "25k+"},
        {999999, "999k+"},
        {1000000, "1m+"},
        {1500000, "1m+"},
        {2000000000, "999m+"}, // kept within 999
        {INT64_MAX, "999m+"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LongExtensions::AbbreviateForRankDisplay(c.Value, "{0}k+", "{0}m+"), c.Text) << c.Value;
    EXPECT_EQ(LongExtensions::AbbreviateForRankDisplay(9999, "{0}k+", "{0}m+", german), "9.999");
    EXPECT_EQ(LongExtensions::AbbreviateForRankDisplay(25400, "{0} Tsd.", "{0} Mio."), "25 Tsd.");
    // A broken translation is shown as it stands rather than throwing.
    EXPECT_EQ(LongExtensions::AbbreviateForRankDisplay(25400, "{1}k+", "{0}m+"), "{1}k+");
}

TEST(NumberExtensions, ThousandsAndOrdinals)
{
    const struct {
        std::int32_t Value;
        const char* Text;
    } thousands[]
        = {{999, "999"}, {-5000, "-5,000"}, {1000, "1K"}, {1500, "1.5K"}, {1234, "1.234K"}, {1000000000, "1000000K"}};
    for (const auto& c : thousands)
        EXPECT_EQ(IntExtensions::ThousandsFormattedString(c.Value), c.Text) << c.Value;
    NumberCulture german;
    german.DecimalSeparator = ",";
    EXPECT_EQ(IntExtensions::ThousandsFormattedString(1500, german), "1,5K");

    const struct {
        std::int32_t Value;
        const char* Text;
    } ordinals[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"},
        {21, "21st"}, {22, "22nd"}, {103, "103rd"}, {111, "111th"}, {0, "0"}, {-3, "-3"}};
    for (const auto& c : ordinals)
        EXPECT_EQ(IntExtensions::ToStringWithOrdinal(c.Value), c.Text) << c.Value;
}

} // namespace
} // namespace ruvo
