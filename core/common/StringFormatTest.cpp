/*
 * Pins the composite formatter and the date formatter to exact output text, value by value. Format
 * is used where a text is expected and TryFormat where an error or a culture matters, so both
 * entry points are covered. The two small types below stand in for the client types that reach the
 * formatter through a ToString member or a free ToString. The expected strings are the contract: a
 * change in rounding, padding or exponent form shows up here first.
 */
#include "core/common/StringFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace ruvo {
namespace {

struct Named {
    std::string ToString() const { return "named"; }
};

enum class Colour { Red, Green };
// Found by argument-dependent lookup, which is what makes Colour acceptable as an argument;
// without it FormatArg has no constructor for the enumeration and the test would not compile.
std::string ToString(Colour colour)
{
    return colour == Colour::Red ? "Red" : "Green";
}

TEST(StringFormat, FormatsTheClientsFormats)
{
    EXPECT_EQ(Format("{0}", 42), "42");
    EXPECT_EQ(Format("{0} of {1}", 3, 5), "3 of 5");
    EXPECT_EQ(Format("{1}{0}", "a", "b"), "ba");
    EXPECT_EQ(Format("{0:n0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:N0}", -1234567), "-1,234,567");
    // Rounding comes before grouping: 999.5 becomes 1000, which then needs a separator.
    EXPECT_EQ(Format("{0:n0}", 999.5), "1,000");
    EXPECT_EQ(Format("{0:n1}", 2.25), "2.3"); // half away from zero
    EXPECT_EQ(Format("{0:n1}", 1234.56), "1,234.6");
    // 0.125 is exact in binary, so this is a true tie and goes away from zero.
    EXPECT_EQ(Format("{0:n2}", 0.125), "0.13");
    EXPECT_EQ(Format("{0:n2}", 1.005), "1.00"); // the double is just below 1.005
    EXPECT_EQ(Format("{0:N}", 12), "12.00");
    // The percent sign stands outside the braces, so it is plain text and the value is not
    // multiplied by 100, unlike the P and 0% formats below.
    EXPECT_EQ(Format("{0:F1}%", 45.25), "45.3%");
    EXPECT_EQ(Format("{0:F1}", 99.95f), "99.9"); // the float lies just below 99.95
    // Rounding half to even would give 2 here.
    EXPECT_EQ(Format("{0:F0}", 2.5), "3");
    EXPECT_EQ(Format("{0:F2}", 7), "7.00");
    EXPECT_EQ(Format("{0:D2}", 5), "05");
    // The precision counts digits only, so the minus sign comes on top of the two.
    EXPECT_EQ(Format("{0:D2}", -5), "-05");
    EXPECT_EQ(Format("{0:X2}", 10), "0A");
    EXPECT_EQ(Format("{0:x}", 255), "ff");
    EXPECT_EQ(Format("{0:X2}", std::uint8_t {0xAB}), "AB");
    // The width of the argument's type decides the digits of a negative number: 32 bits give
    // eight, 64 bits give sixteen.
    EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(Format("{0:X}", std::int64_t {-1}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("{0:p0}", 0.25), "25%");
    EXPECT_EQ(Format("{0:P1}", 0.1234), "12.3%");
    EXPECT_EQ(Format("{0:0%}", 0.25), "25%");
    EXPECT_EQ(Format("{0}{1:0%}{2}", "<size=+5>", 0.5, "</size>"), "<size=+5>50%</size>");
    EXPECT_EQ(Format("{0:0.0}", 3.14159), "3.1");
    EXPECT_EQ(Format("{0:0.00}", 1.8), "1.80");
    EXPECT_EQ(Format("{0:00}", 7), "07");
    EXPECT_EQ(Format("{0:#,##0}", 1234567), "1,234,567");
    // A # place shows no digit for a zero, so the integer part vanishes.
    EXPECT_EQ(Format("{0:#.##}", 0.5), ".5");
    EXPECT_EQ(Format("{0:0.#}", 2.0), "2");
    // The second section serves negative numbers and replaces the sign by its own text.
    EXPECT_EQ(Format("{0:0;(0);zero}", -5), "(5)");
    EXPECT_EQ(Format("{0:0;(0);zero}", 0), "zero");
    EXPECT_EQ(Format("{0:E2}", 1234.5), "1.23E+003");
    EXPECT_EQ(Format("{0,5}|{1,-4}|", 42, "ab"), "   42|ab  |");
    EXPECT_EQ(Format("{0,5:n0}", 1234), "1,234");
    EXPECT_EQ(Format("{{literal}} {0}", 1), "{literal} 1");
    EXPECT_EQ(Format("{0:00}:{1:00}", 3, 9), "03:09");
}

TEST(StringFormat, PrintsValuesAsThePlatformDoes)
{
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0}", 1.5f), "1.5");
    // From 1E+15 upwards a double switches to exponent form; the fifteen-digit value on the next
    // line still prints in full.
    EXPECT_EQ(Format("{0}", 1e15), "1E+15");
    EXPECT_EQ(Format("{0}", 123456789012345.0), "123456789012345");
    EXPECT_EQ(Format("{0}", 0.00001), "1E-05");
    EXPECT_EQ(Format("{0}", 0.0001), "0.0001");
    EXPECT_EQ(Format("{0}", 2.0), "2");
    EXPECT_EQ(Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}", 'x'), "x");
    EXPECT_EQ(Format("[{0}]", nullptr), "[]");
    EXPECT_EQ(Format("[{0}]", std::optional<int> {}), "[]");
    EXPECT_EQ(Format("{0}", std::optional<int> {4}), "4");
    EXPECT_EQ(Format("{0}", Named {}), "named");
    // The pointer is followed to the object; a null one would print as empty text.
    EXPECT_EQ(Format("{0}", std::make_shared<Named>()), "named");
    EXPECT_EQ(Format("{0}", Colour::Green), "Green");
    EXPECT_EQ(Format("{0:X2}", "text"), "text"); // a format is ignored for text
    EXPECT_EQ(Format("{0}", std::runtime_error("boom")), "std::runtime_error: boom");
}

TEST(StringFormat, ReportsMalformedFormats)
{
    const FormatArg one[] = {FormatArg(1)};
    for (std::string_view bad :
        {"{", "}", "{0", "x}y", "{a}", "{}", "{1}", "{0:{1}}", "{0,}", "{0,x}", "{0:Q}", "{0:D2", "{-1}"}) {
        const FormatResult result = TryFormat(bad, one);
        EXPECT_FALSE(result) << bad;
        EXPECT_TRUE(result.Error.has_value()) << bad;
    }
    // D takes whole numbers only, so a floating-point argument makes the format an error.
    EXPECT_FALSE(TryFormat("{0:D}", std::vector<FormatArg> {FormatArg(1.5)}));
    // Format adds a spare empty argument to its array but leaves it out of the span, so index 1 is
    // still out of range.
    EXPECT_THROW(Format("{0} {1}", 1), FormatError);
    EXPECT_TRUE(TryFormat("{0}", one));
}

TEST(StringFormat, UsesTheGivenCulture)
{
    NumberCulture german;
    german.GroupSeparator = ".";
    german.DecimalSeparator = ",";
    const FormatArg args[] = {FormatArg(1234567.891)};
    // The culture swaps both separators, while .891 still rounds to two places as usual.
    EXPECT_EQ(TryFormat("{0:n2}", args, german).Text, "1.234.567,89");
    EXPECT_EQ(TryFormatValue(FormatArg(1234567), "N0").Text, "1,234,567");
}

// Alignment counts characters, not bytes: names and separators outside ASCII line up with the rest.
TEST(StringFormat, PadsByCharacters)
{
    // Six characters in seven bytes: a count of bytes would leave out the space.
    EXPECT_EQ(Format("[{0,7}]", "Zürich"), "[ Zürich]");
    EXPECT_EQ(Format("[{0,-5}]", "€5"), "[€5   ]");
    EXPECT_EQ(Format("[{0,2}]", "日本語"), "[日本語]") << "never cut, never padded when already wider";
    NumberCulture french;
    french.GroupSeparator = "\u202f"; // narrow no-break space, three bytes
    french.DecimalSeparator = ",";
    const FormatArg args[] = {FormatArg(1234567)};
    // Seven digits and two separators make nine characters, hence one space, although the text
    // takes thirteen bytes.
    EXPECT_EQ(TryFormat("[{0,10:N0}]", args, french).Text, "[ 1\u202f234\u202f567]");
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(CharacterCount("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb2"), 4U);
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

TEST(FormatDateTime, PatternsOfTheClient)
{
    // 120 milliseconds plus 3456 ticks of 100 nanoseconds give the fraction .1203456, which fills
    // all seven places.
    const DateTime utc = DateTime(2019, 3, 5, 14, 3, 9, 120, DateTimeKind::Utc).AddTicks(3456);
    const DateTime plain(2019, 3, 5, 14, 3, 9);
    const struct {
        DateTime Time;
        const char* Pattern;
        const char* Text;
    } cases[] = {
        {utc, "O", "2019-03-05T14:03:09.1203456Z"},
        {plain, "o", "2019-03-05T14:03:09.0000000"},
        {plain, "ddd MMM d yyyy HH:mm:ss", "Tue Mar 5 2019 14:03:09"},
        {DateTime(2024, 12, 29, 7, 0, 0), "ddd MMM d yyyy HH:mm:ss", "Sun Dec 29 2024 07:00:00"},
        {plain, "MM/dd/yyyy HH:mm:ss", "03/05/2019 14:03:09"},
        {utc, "yy-M-d H:m:s.fff 'at' \\K K", "19-3-5 14:3:9.120 at K Z"},
        {DateTime(1, 1, 1), "ddd yyyy", "Mon 0001"},
        {plain, "h:mm tt", "2:03 PM"},
        {DateTime(2019, 3, 5, 0, 7, 0), "hh:mm t", "12:07 A"},
        {DateTime(2019, 3, 5, 12, 30, 0), "h:mm tt", "12:30 PM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.Time, c.Pattern), c.Text) << c.Pattern;
}

TEST(FormatDateTime, ALocalTimeCarriesAnOffset)
{
    const auto text = FormatDateTime(DateTime(2019, 3, 5, 14, 3, 9, 0, DateTimeKind::Local), "O");
    // The offset depends on the machine's time zone, so only its shape is checked: 27 characters
    // of date and time, then six for the sign, hh:mm.
    ASSERT_EQ(text.size(), 33U) << text;
    EXPECT_EQ(text.substr(0, 27), "2019-03-05T14:03:09.0000000");
    EXPECT_TRUE(text[27] == '+' || text[27] == '-') << text;
    EXPECT_EQ(text[30], ':');
}

} // namespace
} // namespace ruvo
