/*
 * Turns engine values into formatter arguments, into text and into other basic kinds. Formatting
 * goes through ToFormatArg, which gives each stored type its text or passes numbers on unchanged
 * so that a specifier can still act on them. Conversion goes through Numeric, a common form that
 * NumericOf fills from a value and ParseNumber from a string, before the target's range is
 * checked. Formatting reports a bad format in its result, while a conversion that cannot be done
 * throws ValueTypeError.
 */
#include "core/common/ValueConversion.h"

#include "platform/engine/Component.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace ruvo {

using engine::Value;
using Kind = engine::Value::Kind;

namespace {

// Uses the invariant culture, so vectors and colours read the same in every language. Callers pass
// fixed, valid specifiers, which is why the error field is not looked at.
std::string Number(float value, const char* specifier)
{
    auto result = TryFormatValue(FormatArg(value), specifier);
    return result.Text;
}

// Tries the component first, then the game object; an object that is neither has its instance id
// as text.
std::string ObjectName(const engine::Object& object)
{
    if (auto* component = dynamic_cast<const engine::Component*>(&object))
        return component->Name();
    if (auto* gameObject = dynamic_cast<const engine::GameObject*>(&object))
        return gameObject->Name();
    return std::to_string(object.InstanceId());
}

// The number a basic value holds: integers exactly (as signed or unsigned 64-bit), floating-point as double.
struct Numeric {
    bool Floating = false;
    // Sign and size are kept apart so that one form holds everything from the lowest int64 to the
    // highest uint64 without loss. When Floating is set, only Real counts and Magnitude stays 0.
    bool Negative = false;
    std::uint64_t Magnitude = 0;
    double Real = 0;
};

// Gives nothing for kinds that are not basic numbers or booleans, text included; ConvertValue
// parses text separately.
std::optional<Numeric> NumericOf(const Value& value)
{
    Numeric n;
    auto fromSigned = [&](std::int64_t v) {
        n.Negative = v < 0;
        // Negates in unsigned arithmetic, because the lowest int64 has no positive counterpart: it
        // becomes the magnitude 2^63, where a signed negation would overflow.
        n.Magnitude = n.Negative ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
        n.Real = static_cast<double>(v);
    };
    auto fromUnsigned = [&](std::uint64_t v) {
        n.Magnitude = v;
        n.Real = static_cast<double>(v);
    };
    switch (value.GetKind()) {
    case Kind::Bool:
        fromUnsigned(value.Get<bool>() ? 1 : 0);
        return n;
    case Kind::Int8:
        fromSigned(value.Get<std::int8_t>());
        return n;
    case Kind::UInt8:
        fromUnsigned(value.Get<std::uint8_t>());
        return n;
    case Kind::Int16:
        fromSigned(value.Get<std::int16_t>());
        return n;
    case Kind::UInt16:
        fromUnsigned(value.Get<std::uint16_t>());
        return n;
    case Kind::Int32:
        fromSigned(value.Get<std::int32_t>());
        return n;
    case Kind::UInt32:
        fromUnsigned(value.Get<std::uint32_t>());
        return n;
    case Kind::Int64:
        fromSigned(value.Get<std::int64_t>());
        return n;
    case Kind::UInt64:
        fromUnsigned(value.Get<std::uint64_t>());
        return n;
    case Kind::Float:
        n.Floating = true;
        n.Real = value.Get<float>();
        return n;
    case Kind::Double:
        n.Floating = true;
        n.Real = value.Get<double>();
        return n;
    default:
        return std::nullopt;
    }
}

// Never returns, so callers need no value after it and may read their optional right away.
[[noreturn]] void Fail(const Value& value, Kind target)
{
    throw engine::ValueTypeError(
        "cannot convert a " + value.TypeName() + " to " + std::string(Value::KindName(target)));
}

// Tries a whole number first and a floating-point one second, so large integers keep every digit.
// "42" takes the first way; "2.5" and "1e3" stop the integer parser early and take the second, as
// do integers too large for 64 bits. The whole text must be used up: "12px" gives nothing.
std::optional<Numeric> ParseNumber(std::string_view text)
{
    // Only spaces are trimmed; a tab or line break makes the text no number.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    Numeric n;
    std::string_view digits = text.front() == '-' || text.front() == '+' ? text.substr(1) : text;
    n.Negative = text.front() == '-';
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n.Magnitude);
    if (error == std::errc() && end == digits.data() + digits.size()) {
        n.Real = n.Negative ? -static_cast<double>(n.Magnitude) : static_cast<double>(n.Magnitude);
        return n;
    }
    double real = 0;
    // from_chars does not accept a leading plus sign, so it is skipped; a minus sign is left for
    // it to read.
    auto [realEnd, realError]
        = std::from_chars(text.data() + (text.front() == '+' ? 1 : 0), text.data() + text.size(), real);
    if (realError != std::errc() || realEnd != text.data() + text.size())
        return std::nullopt;
    n = Numeric {true, real < 0, 0, real};
    return n;
}

// Checks the number against the range of T and fails rather than wrapping or clamping. 300 to an
// int8 throws, and so does -1 to an unsigned type.
template<class T> Value Integer(const Numeric& n, const Value& source, Kind target)
{
    if (n.Floating) {
        // The finite check also stops NaN, which would pass both range comparisons because each of
        // them is false for it.
        if (!std::isfinite(n.Real) || n.Real < static_cast<double>(std::numeric_limits<T>::min())
            || n.Real > static_cast<double>(std::numeric_limits<T>::max()))
            Fail(source, target);
        // Half away from zero, as the formatter rounds.
        return Value(static_cast<T>(std::round(n.Real)));
    }
    if (n.Negative) {
        if constexpr (std::is_unsigned_v<T>) {
            // Text "-0" arrives here as negative with magnitude 0 and is a valid zero.
            if (n.Magnitude != 0)
                Fail(source, target);
            return Value(T {0});
        } else {
            // The negative side reaches one further than the positive: an int8 allows a magnitude
            // of 128.
            if (n.Magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1)
                Fail(source, target);
            // Takes one off before negating and again after, so the lowest value never exists as a
            // positive number. For -128 this is -(127) - 1. A magnitude of 0 wraps to all ones,
            // reads as -1 and comes out as 0.
            return Value(static_cast<T>(-static_cast<std::int64_t>(n.Magnitude - 1) - 1));
        }
    }
    if (n.Magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        Fail(source, target);
    return Value(static_cast<T>(n.Magnitude));
}

} // namespace

// Numbers and booleans stay typed, so "N0" or "X2" still works on them; vectors, colours, names
// and sequences become finished text, for which the formatter ignores a specifier.
FormatArg ToFormatArg(const Value& value)
{
    using engine::Color;
    using engine::Color32;
    using engine::Vector2;
    using engine::Vector3;
    const auto& raw = value.Raw();
    return std::visit(
        [&](const auto& v) -> FormatArg {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return FormatArg();
            } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
                return FormatArg(v);
            } else if constexpr (std::is_same_v<T, Vector2>) {
                return "(" + Number(v.X, "F2") + ", " + Number(v.Y, "F2") + ")";
            } else if constexpr (std::is_same_v<T, Vector3>) {
                return "(" + Number(v.X, "F2") + ", " + Number(v.Y, "F2") + ", " + Number(v.Z, "F2") + ")";
            } else if constexpr (std::is_same_v<T, Color>) {
                return "RGBA(" + Number(v.R, "F3") + ", " + Number(v.G, "F3") + ", " + Number(v.B, "F3") + ", "
                    + Number(v.A, "F3") + ")";
            } else if constexpr (std::is_same_v<T, Color32>) {
                return "RGBA(" + std::to_string(v.R) + ", " + std::to_string(v.G) + ", " + std::to_string(v.B) + ", "
                    + std::to_string(v.A) + ")";
            } else if constexpr (std::is_same_v<T, engine::EnumValue>) {
                // A number without a name in its type, or an enumeration value without a type,
                // prints as the number.
                const std::string* name = v.Type ? v.Type->NameOf(v.Number) : nullptr;
                return name ? FormatArg(*name) : FormatArg(v.Number);
            } else if constexpr (std::is_same_v<T, Value::ObjectRef>) {
                // A reference whose target is gone yields null, which formats as empty text.
                const engine::Object* object = v.Target.Get();
                return object ? FormatArg(ObjectName(*object)) : FormatArg();
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const engine::Sequence>>) {
                std::string text;
                // Elements go back through ValueToText, so a nested sequence is flattened into the
                // same comma-separated text.
                for (const auto& element : *v)
                    text += (text.empty() ? "" : ", ") + ValueToText(element);
                return text;
            } else {
                static_assert(std::is_same_v<T, Value::Box>);
                // A boxed value without a text function shows its type name instead.
                return v.Text ? FormatArg(v.Text(v.Data.get())) : FormatArg(value.TypeName());
            }
        },
        raw);
}

// The empty specifier asks for the general form. The culture affects numbers that are still typed;
// text made by ToFormatArg is already fixed.
std::string ValueToText(const Value& value, const NumberCulture& culture)
{
    auto result = TryFormatValue(ToFormatArg(value), "", culture);
    return result.Text;
}

// Accepts either a full composite format or a bare specifier, and passes the formatter's error on
// in the result.
FormatResult FormatValue(std::string_view format, const Value& value, const NumberCulture& culture)
{
    std::string composite;
    // A text with both braces and a 0 is taken as composite, such as "{0:N0} gold"; otherwise it
    // is wrapped, so "N0" becomes "{0:N0}".
    if (format.find('{') != std::string_view::npos && format.find('}') != std::string_view::npos
        && format.find('0') != std::string_view::npos)
        composite = format;
    else
        composite = "{0:" + std::string(format) + "}";
    std::vector<FormatArg> args;
    // A sequence is spread over the arguments, so "{0} of {1}" can show its first two elements. An
    // empty one leaves no argument, and any item in the format is then an error.
    if (const auto* elements = value.AsSequence())
        for (const auto& element : *elements)
            args.push_back(ToFormatArg(element));
    else
        args.push_back(ToFormatArg(value));
    return TryFormat(composite, args, culture);
}

// Converts between booleans, numbers and text. A value already of the target kind is returned
// unchanged, whatever that kind is.
Value ConvertValue(const Value& value, Kind target)
{
    if (value.GetKind() == target)
        return value;
    if (target == Kind::Text) {
        // Only numbers and booleans may become text here; vectors, objects and the like fail
        // although ValueToText could print them.
        if (!NumericOf(value))
            Fail(value, target);
        return Value(ValueToText(value));
    }
    std::optional<Numeric> n;
    if (const auto* text = value.TryGet<std::string>()) {
        // Text becomes a boolean only by these four spellings. "1" fails, although the number 1
        // converts to true.
        if (target == Kind::Bool) {
            if (*text == "True" || *text == "true")
                return Value(true);
            if (*text == "False" || *text == "false")
                return Value(false);
            Fail(value, target);
        }
        n = ParseNumber(*text);
    } else {
        n = NumericOf(value);
    }
    if (!n)
        Fail(value, target);
    switch (target) {
    case Kind::Bool:
        // Any non-zero number is true; so is NaN, since it compares unequal to 0.
        return Value(n->Floating ? n->Real != 0 : n->Magnitude != 0);
    case Kind::Int8:
        return Integer<std::int8_t>(*n, value, target);
    case Kind::UInt8:
        return Integer<std::uint8_t>(*n, value, target);
    case Kind::Int16:
        return Integer<std::int16_t>(*n, value, target);
    case Kind::UInt16:
        return Integer<std::uint16_t>(*n, value, target);
    case Kind::Int32:
        return Integer<std::int32_t>(*n, value, target);
    case Kind::UInt32:
        return Integer<std::uint32_t>(*n, value, target);
    case Kind::Int64:
        return Integer<std::int64_t>(*n, value, target);
    case Kind::UInt64:
        return Integer<std::uint64_t>(*n, value, target);
    case Kind::Float:
        // Real is filled for integers too, so one cast serves both; integers beyond the precision
        // of the target are rounded.
        return Value(static_cast<float>(n->Real));
    case Kind::Double:
        return Value(n->Real);
    default:
        Fail(value, target);
    }
}

} // namespace ruvo
