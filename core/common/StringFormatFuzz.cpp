// Feeds arbitrary composite format strings (and value format specifiers) to the composite formatter,
// over arguments of every kind it takes and the edge values of each. A format string is outside input
// wherever texts come from downloaded content. Promises: nothing crashes or throws from TryFormat and
// TryFormatValue; Format throws FormatError exactly when TryFormat reports an error, and gives the same
// text otherwise; an error comes with an empty text.
#include "core/common/StringFormat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ruvo;

const std::vector<FormatArg>& Arguments()
{
    static const std::vector<FormatArg> args = {
        FormatArg(std::int64_t {42}),
        FormatArg(std::numeric_limits<std::int64_t>::min()),
        FormatArg(std::numeric_limits<std::uint64_t>::max()),
        FormatArg(-1),
        FormatArg(std::int8_t {-128}),
        FormatArg(123.456),
        FormatArg(-0.0),
        FormatArg(std::numeric_limits<double>::quiet_NaN()),
        FormatArg(-std::numeric_limits<double>::infinity()),
        FormatArg(1.5e308),
        FormatArg(5e-324),
        FormatArg(0.1F),
        FormatArg(true),
        FormatArg('{'),
        FormatArg(std::string("text {0} with }} braces")),
        FormatArg(nullptr),
    };
    return args;
}

const NumberCulture& Culture(std::uint8_t choice)
{
    static const NumberCulture invariant;
    static const NumberCulture european {".", ",", "-", "%"};
    static const NumberCulture odd {"", "\xC2\xA0", "\xE2\x88\x92", " %"};
    return choice % 3 == 0 ? invariant : choice % 3 == 1 ? european : odd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const NumberCulture& culture = Culture(data[0]);
    const std::string_view format(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto& args = Arguments();

    const FormatResult result = TryFormat(format, args, culture);
    if (!result && !result.Text.empty())
        std::abort();
    try {
        const std::string text = FormatArgs(format, args, culture);
        if (!result || text != result.Text)
            std::abort();
    } catch (const FormatError&) {
        if (result)
            std::abort();
    }
    // The same text as a value's own format specifier.
    for (const auto& arg : args)
        (void)TryFormatValue(arg, format, culture);
    return 0;
}
