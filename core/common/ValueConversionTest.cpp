/*
 * Pins down how dynamic values turn into text, how formats apply to them and how the basic kinds
 * convert into one another. Two tests run tables of rows through ValueToText, FormatValue and
 * ConvertValue, each row under a trace that names it on failure. Medal and Badge only supply an
 * enumeration value and a scene object to work on, and the test with Badge needs the fixture's
 * world, because the text of an object depends on whether it still lives.
 */
#include "core/common/ValueConversion.h"

#include "core/wire/DateTime.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ruvo {
namespace {

using engine::Value;
using Kind = engine::Value::Kind;

// The values leave a gap, so Gold has value 2 but stands second in the table: a lookup by position
// instead of by value would fail the tests.
enum class Medal { Bronze = 0, Gold = 2 };
const engine::EnumInfo& DescribeEnum(Medal)
{
    // The argument only selects the overload. The description is static because the EnumValue in
    // the table below keeps its address.
    static const engine::EnumInfo info {"Medal", typeid(Medal), {{"Bronze", 0}, {"Gold", 2}}};
    return info;
}

class Badge final : public engine::Component { };

TEST(ValueConversionTest, TextFormsAndFormats)
{
    NumberCulture german;
    german.GroupSeparator = ".";
    german.DecimalSeparator = ",";
    struct Case {
        Value Input;
        const char* Format; // nullptr: the value's own text form
        std::string Expected;
        // Null stands for the default culture, so a row names a culture only when it needs one.
        const NumberCulture* Culture = nullptr;
    };
    const Case cases[] = {
        {Value(), nullptr, ""},
        {Value(true), nullptr, "True"},
        {Value(std::int32_t {-42}), nullptr, "-42"},
        {Value(std::uint64_t {18446744073709551615u}), nullptr, "18446744073709551615"},
        {Value(2.5), nullptr, "2.5"},
        {Value("as is"), nullptr, "as is"},
        {Value(Medal::Gold), nullptr, "Gold"},
        {Value(engine::EnumValue {&DescribeEnum(Medal {}), 7}), nullptr, "7"}, // a number without a name
        {Value(engine::Vector2 {1, 2.5f}), nullptr, "(1.00, 2.50)"},
        {Value(engine::Color {1, 0.5f, 0, 1}), nullptr, "RGBA(1.000, 0.500, 0.000, 1.000)"},
        {Value(engine::Color32 {255, 204, 0, 255}), nullptr, "RGBA(255, 204, 0, 255)"},
        {Value(engine::Sequence {Value(1), Value("b")}), nullptr, "1, b"},
        {Value::Boxed(DateTime::UnixEpoch()), nullptr, DateTime::UnixEpoch().ToString()},
        {Value(1234567), "N0", "1,234,567"},
        {Value(1234567), "N0", "1.234.567", &german},
        {Value(2.25f), "F1", "2.3"}, // half away from zero on the exact value of 2.25
        {Value(0.5), "0%", "50%"},
        {Value(3), "Score: {0}", "Score: 3"},
        {Value(engine::Sequence {Value(3), Value(10)}), "{0} / {1}", "3 / 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        const NumberCulture culture = c.Culture ? *c.Culture : NumberCulture {};
        if (c.Format) {
            auto result = FormatValue(c.Format, c.Input, culture);
            // The error is read only when the assertion fails, which is when there is one.
            ASSERT_TRUE(result) << *result.Error;
            EXPECT_EQ(result.Text, c.Expected);
        } else {
            EXPECT_EQ(ValueToText(c.Input, culture), c.Expected);
        }
    }
    // A format that does not fit the value is reported, not guessed.
    EXPECT_FALSE(FormatValue("{0} / {1}", Value(3)));
    // With '{' and '0' but no '}', this counts by the rule at FormatValue as the specifier of one
    // argument, not as a composite format, and must fail on that path too.
    EXPECT_FALSE(FormatValue("{0", Value(3)));
}

class ValueObjectTextTest : public testing::EngineFixture { };

TEST_F(ValueObjectTextTest, AnObjectIsItsNameWhileItLives)
{
    auto& badge = World().CreateGameObject("Badge").AddComponent<Badge>();
    // The value is made while the object lives and is not touched again, so the empty text after
    // Destroy comes from the object's state alone.
    Value value(&badge);
    EXPECT_EQ(ValueToText(value), "Badge");
    World().Destroy(&badge);
    EXPECT_EQ(ValueToText(value), "");
}

TEST(ValueConversionTest, GeneralConversionBetweenBasicKinds)
{
    struct Case {
        Value Input;
        Kind Target;
        Value Expected; // none: the conversion fails
    };
    // The rows mark the edges: blanks around a number are accepted, halves round away from zero
    // (2.5 gives 3, -2.5 gives -3), and -128 just fits Int8 while 300 does not fit UInt8.
    const Case cases[] = {
        {Value(std::int32_t {5}), Kind::Int32, Value(std::int32_t {5})},
        {Value("17"), Kind::Int32, Value(std::int32_t {17})},
        {Value(" -3 "), Kind::Int16, Value(std::int16_t {-3})},
        {Value("2.5"), Kind::Float, Value(2.5f)},
        {Value("true"), Kind::Bool, Value(true)},
        {Value("False"), Kind::Bool, Value(false)},
        {Value(std::int32_t {0}), Kind::Bool, Value(false)},
        {Value(true), Kind::Int32, Value(std::int32_t {1})},
        {Value(2.5), Kind::Int32, Value(std::int32_t {3})},
        {Value(-2.5f), Kind::Int64, Value(std::int64_t {-3})},
        {Value(std::int32_t {7}), Kind::Double, Value(7.0)},
        {Value(std::int32_t {7}), Kind::Text, Value("7")},
        {Value(1.5), Kind::Text, Value("1.5")},
        {Value(std::int32_t {-128}), Kind::Int8, Value(std::int8_t {-128})},
        // What would silently give a wrong number fails instead.
        {Value(std::int32_t {300}), Kind::UInt8, Value()},
        {Value(std::int32_t {-1}), Kind::UInt32, Value()},
        {Value("4000000000"), Kind::Int32, Value()},
        {Value(1e300), Kind::Int64, Value()},
        {Value("abc"), Kind::Double, Value()},
        {Value("yes"), Kind::Bool, Value()},
        {Value(), Kind::Int32, Value()},
        {Value(engine::Vector2 {}), Kind::Float, Value()},
        {Value(engine::Vector2 {}), Kind::Text, Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ValueToText(c.Input) + " to " + Value::KindName(c.Target));
        if (c.Expected.IsNone()) {
            EXPECT_THROW(ConvertValue(c.Input, c.Target), engine::ValueTypeError);
        } else {
            EXPECT_EQ(ConvertValue(c.Input, c.Target), c.Expected);
        }
    }
}

} // namespace
} // namespace ruvo
