#pragma once

// The client's one composite formatter: "{index[,alignment][:format]}" items filled from an argument
// list, "{{" and "}}" for literal braces. Log messages and localized texts both use it, so a text
// written for one reads the same in the other.
//
// Numbers follow the platform's conventions: standard formats D, X, N, F, E, G, P and R (one letter
// and an optional precision of up to two digits, "{0:X2}", "{0:n0}") and custom formats built from
// 0 # . , % and literals ("{0:0.0}", "{0:0%}", "{0:#,##0}", sections split by ';'). Rounding is half
// away from zero on the exact value. Strings, booleans ("True"/"False"), characters, null (empty
// text), exceptions (their text form) and any type with a ToString() member format as text; a
// format after ':' is ignored for them. Enumerations need a ToString(E) found by argument-dependent
// lookup: printing a bare number where the text shows the value's name would be wrong silently.
//
// A malformed format (unbalanced brace, missing index, index beyond the arguments, an unknown
// standard format letter) is reported, never undefined: TryFormat answers with the error text,
// Format throws FormatError. Stateless; safe from any thread.

#include "core/wire/DateTime.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ruvo {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Separators of the culture a number is shown in. The default is the invariant culture, which
// English texts and every log line use; localized texts pass their language's.
struct NumberCulture {
    std::string GroupSeparator = ",";
    std::string DecimalSeparator = ".";
    std::string NegativeSign = "-";
    std::string PercentSymbol = "%";
};

// The number of characters (code points) of a UTF-8 text: what alignment pads to, so "{0,6}" gives
// "Zürich" no padding although it takes seven bytes. A stray continuation byte counts for nothing.
std::size_t CharacterCount(std::string_view text);

// The text form of an exception as logs show it: the dynamic type's name, ": ", then what().
std::string ExceptionText(const std::exception& exception);

template<class T>
concept HasToStringMember = requires(const T& value)
{
    {
        value.ToString()
        } -> std::convertible_to<std::string>;
};

template<class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    {
        ToString(value)
        } -> std::convertible_to<std::string>;
};

// One argument of a composite format. Values are copied in (numbers as numbers, everything else as
// its text), so an argument never refers to the object it was made from.
class FormatArg {
public:
    struct Null { };
    struct Signed {
        std::int64_t Value;
        int Bits;
    };
    struct Unsigned {
        std::uint64_t Value;
        int Bits;
    };
    struct Floating {
        double Value;
        bool Single;
    };
    using Storage = std::variant<Null, Signed, Unsigned, Floating, bool, std::string>;

    FormatArg()
        : _value(Null {})
    { }
    FormatArg(std::nullptr_t)
        : _value(Null {})
    { }
    FormatArg(std::nullopt_t)
        : _value(Null {})
    { }
    FormatArg(bool value)
        : _value(value)
    { }
    FormatArg(char value)
        : _value(std::string(1, value))
    { }
    template<std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value)
        : _value(Signed {value, static_cast<int>(sizeof(T) * 8)})
    { }
    template<std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : _value(Unsigned {value, static_cast<int>(sizeof(T) * 8)})
    { }
    FormatArg(float value)
        : _value(Floating {value, true})
    { }
    FormatArg(double value)
        : _value(Floating {value, false})
    { }
    FormatArg(const char* value)
        : _value(value ? Storage(std::string(value)) : Storage(Null {}))
    { }
    FormatArg(std::string_view value)
        : _value(std::string(value))
    { }
    FormatArg(const std::string& value)
        : _value(value)
    { }
    FormatArg(std::string&& value)
        : _value(std::move(value))
    { }
    FormatArg(const std::exception& exception)
        : _value(ExceptionText(exception))
    { }
    template<NamedEnum E>
    FormatArg(E value)
        : _value(std::string(ToString(value)))
    { }
    template<HasToStringMember T>
    requires(!std::derived_from<T, std::exception>) FormatArg(const T& value)
        : _value(std::string(value.ToString()))
    { }
    template<class T>
    FormatArg(const std::optional<T>& value)
        : FormatArg(value ? FormatArg(*value) : FormatArg())
    { }
    template<class T>
    FormatArg(const std::shared_ptr<T>& value)
        : FormatArg(value ? FormatArg(*value) : FormatArg())
    { }

    const Storage& Value() const { return _value; }

private:
    Storage _value;
};

struct FormatResult {
    std::string Text;
    // Set when the format could not be applied; Text is then empty.
    std::optional<std::string> Error;

    explicit operator bool() const { return !Error.has_value(); }
};

// Applies a composite format to the arguments; never throws.
FormatResult TryFormat(std::string_view format, std::span<const FormatArg> args, const NumberCulture& culture = {});

// Formats one value with a format specifier alone ("N0", "0.00", "X2"), as a value's own
// ToString(format) does.
FormatResult TryFormatValue(const FormatArg& value, std::string_view specifier, const NumberCulture& culture = {});

// Throws FormatError on a malformed format.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args, const NumberCulture& culture = {});

// A date and time in a date pattern of the invariant culture, as a date's own ToString(pattern)
// does. Standard pattern "O" (or "o"): the round-trip form yyyy-MM-ddTHH:mm:ss.fffffff followed by
// "Z" for a UTC time, the machine's offset ("+hh:mm") for a local one and nothing for a time of
// unspecified kind. Custom patterns: yyyy, MM, M, dd, d, ddd (day name), MMM (month name), HH, H,
// hh, h (12-hour clock, 12 for noon and midnight), tt, t (AM/PM, A/P), mm, m, ss, s, f to fffffff (fractions of a
// second), K (the zone as in "O"), text in '...' or after a backslash as it stands, every other character as it stands.
// The date is formatted as stored: nothing converts between local time and UTC.
std::string FormatDateTime(const DateTime& time, std::string_view pattern);

template<class... Args> std::string Format(std::string_view format, const Args&... args)
{
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return FormatArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

} // namespace ruvo
