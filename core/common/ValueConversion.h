#pragma once

// Conversions between the engine's dynamic values and text, on the one composite formatter (StringFormat.h), and the
// general conversion between the basic value types that bindings use when a value is written back or a text tag
// becomes a method argument.

#include "core/common/StringFormat.h"
#include "platform/engine/Value.h"

#include <string>
#include <string_view>

namespace ruvo {

// The formatter argument for a value: numbers stay numbers (so "N0" or "F1" apply), an enumeration is its member's
// name (its number when no member has it), a live object is its scene object's name, a boxed value with a
// ToString() is that text, colours and vectors are "RGBA(r, g, b, a)" and "(x, y)" forms, none is null.
FormatArg ToFormatArg(const engine::Value& value);

// A value's own text form: a text as it is, integers as plain decimal digits, other values as ToFormatArg gives
// them (a sequence as its elements' forms separated by ", ").
std::string ValueToText(const engine::Value& value, const NumberCulture& culture = {});

// Applies a format to a value. A format holding all of '{', '}' and '0' is a complete composite format; any other is
// the specifier of a single argument ("N0" is used as "{0:N0}"). A sequence supplies its elements as the arguments
// {0}, {1} ...; any other value is {0}. A format that does not fit the value answers with the error.
FormatResult FormatValue(std::string_view format, const engine::Value& value, const NumberCulture& culture = {});

// The general conversion to a basic kind (bool, the integer widths, float, double, text): a value of that kind passes
// unchanged; the basic kinds convert into one another (a text is parsed; a number that does not fit the target
// integer, a text that does not parse, or any other kind throws engine::ValueTypeError rather than giving a wrong
// number).
engine::Value ConvertValue(const engine::Value& value, engine::Value::Kind target);

} // namespace ruvo
