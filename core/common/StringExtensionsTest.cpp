/*
 * Checks marker filling, both into a new string and into a caller's buffer, as well as digit
 * insertion and number text per language. The filling tests hold a CapturedLog whose count keeps
 * growing through a test, so each expected count includes the errors of the calls before it. Digit
 * insertion and number text run from tables of cases, with the cultures built by hand in the test.
 */
#include "core/common/StringExtensions.h"

#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ruvo {
namespace {

// Both ways of filling, into a new string and in place, are expected to log a missing value under
// this one message.
constexpr const char* TooFewValues = "Text to format contains more value markers than values to place in the string";

TEST(LeanFormat, FillsMarkersInOrderAndLogsEachMissingValue)
{
    testing::CapturedLog log;
    EXPECT_EQ(StringExtensions::LeanFormatValues("~ of ~", 3, 5), "3 of 5");
    EXPECT_EQ(StringExtensions::LeanFormatValues("~ of ~", 3, 5, 8), "3 of 5"); // surplus values are ignored
    EXPECT_EQ(StringExtensions::LeanFormatValues("[~|~]", std::nullopt, "x"), "[|x]");
    EXPECT_EQ(StringExtensions::LeanFormatValues("~ won ~ and ~", "Ana", 12.5, true), "Ana won 12.5 and True");
    EXPECT_EQ(log.Count(LogLevel::Error, TooFewValues), 0u);

    // The second marker has no value, so it is dropped and logs one error. The three markers two
    // lines below log three more, which takes the count from 1 to 4.
    EXPECT_EQ(StringExtensions::LeanFormatValues("~ of ~", 3), "3 of ");
    EXPECT_EQ(log.Count(LogLevel::Error, TooFewValues), 1u);
    EXPECT_EQ(StringExtensions::LeanFormatValues("~~~"), "");
    EXPECT_EQ(log.Count(LogLevel::Error, TooFewValues), 4u);
}

TEST(LeanFormat, FillsACallersBufferInPlace)
{
    testing::CapturedLog log;
    std::string builder;
    const FormatArg twoInts[] = {7, 120};
    StringExtensions::LeanFormatInPlace(builder, "~/~", twoInts);
    EXPECT_EQ(builder, "7/120");

    // Every kind of value; the text after an inserted one is not searched again for markers.
    const FormatArg mixed[] = {-2147483647 - 1, 105, 250000, "~", std::nullopt};
    // 105 and 250000 lie on either side of MaxLeanIntValue, so both ways of writing an integer are
    // covered; 105 also has a zero inside that must not get lost.
    StringExtensions::LeanFormatInPlace(builder, "~ ~ ~ ~<~>", mixed);
    EXPECT_EQ(builder, "-2147483648 105 250000 ~<>");
    EXPECT_EQ(log.Count(LogLevel::Error, TooFewValues), 0u);

    // Too few values: the marker stays and the error is logged.
    const FormatArg one[] = {7};
    StringExtensions::LeanFormatInPlace(builder, "~/~", one);
    EXPECT_EQ(builder, "7/~");
    EXPECT_EQ(log.Count(LogLevel::Error, TooFewValues), 1u);

    // The markers already in the buffer.
    builder = "~ left";
    const FormatArg nine[] = {9};
    StringExtensions::LeanFormatInPlace(builder, nine);
    EXPECT_EQ(builder, "9 left");
}

TEST(InsertCultureInvariantInt, WritesDigitsWithoutSeparators)
{
    // The lowest value is written as a subtraction because the literal 2147483648 does not fit an
    // int.
    const struct {
        std::int32_t Value;
        const char* Text;
    } cases[] = {
        {0, "ab0cd"}, {7, "ab7cd"}, {1234567, "ab1234567cd"}, {-45, "ab-45cd"}, {-2147483647 - 1, "ab-2147483648cd"}};
    for (const auto& c : cases) {
        std::string builder = "abcd";
        const int written = StringExtensions::InsertCultureInvariantInt(builder, 2, c.Value);
        EXPECT_EQ(builder, c.Text);
        // The buffer began with four characters, so its growth is the count the function must
        // return, a minus sign included.
        EXPECT_EQ(written, static_cast<int>(builder.size()) - 4);
    }
}

TEST(GetLocalizedNumberSeparators, UsesTheLanguagesCultureAndItsDecimalRule)
{
    NumberCulture german;
    german.GroupSeparator = ".";
    german.DecimalSeparator = ",";
    // A default-constructed culture already has the English separators, as the expected
    // "1,234,567" shows.
    const NumberCulture english;
    const struct {
        FormatArg Number;
        const char* Language;
        const NumberCulture* Culture;
        std::optional<std::string_view> Format;
        const char* Text;
    } cases[] = {
        {1234567, "en", &english, std::nullopt, "1,234,567"},
        {1234567, "de", &german, std::nullopt, "1.234.567"},
        {std::int64_t {9876543210}, "de", &german, std::nullopt, "9.876.543.210"},
        {1234.5f, "en", &english, std::nullopt, "1,234.50"}, // a float's default: two decimals
        {1234.5f, "de", &german, std::nullopt, "1.234,50"},
        {1234.5678, "en", &english, "n2", "1,234.57"},
        {1234.5678, "de", &german, "n2", "1.234,568"}, // outside English "n2" shows three decimals
        {1234.5678, "de", &german, "n1", "1.234,6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(StringExtensions::GetLocalizedNumberSeparators(c.Number, c.Language, *c.Culture, c.Format), c.Text);
    }
}

} // namespace
} // namespace ruvo
