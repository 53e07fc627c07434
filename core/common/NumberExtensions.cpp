#include "core/common/NumberExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ruvo {

namespace {

std::string Grouped(std::int64_t value, const NumberCulture& culture)
{
    return TryFormatValue(value, "n0", culture).Text;
}

// The amount of a unit for a badge: the division in single precision, rounded down, kept within 0 to 999.
std::int32_t Units(std::int64_t value, float unit)
{
    const float amount = std::floor(static_cast<float>(value) / unit);
    return static_cast<std::int32_t>(std::clamp(amount, 0.0f, 999.0f));
}

std::string Filled(std::string_view format, std::int32_t amount, const NumberCulture& culture)
{
    const FormatArg args[] = {amount};
    FormatResult result = TryFormat(format, args, culture);
    return result ? std::move(result.Text) : std::string(format);
}

} // namespace

std::string IntExtensions::ThousandsFormattedString(std::int32_t value, const NumberCulture& culture)
{
    if (value < 1000)
        return Grouped(value, culture);
    const float thousands = static_cast<float>(value) / 1000.0f;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, thousands, std::chars_format::fixed).ptr;
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, culture.DecimalSeparator);
    return text + "K";
}

std::string IntExtensions::ToStringWithOrdinal(std::int32_t value)
{
    std::string text = std::to_string(value);
    if (value < 1)
        return text;
    const int lastTwo = value % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return text + "th";
    switch (value % 10) {
    case 1:
        return text + "st";
    case 2:
        return text + "nd";
    case 3:
        return text + "rd";
    default:
        return text + "th";
    }
}

std::string LongExtensions::AbbreviateForRankDisplay(
    std::int64_t value, std::string_view thousandsFormat, std::string_view millionsFormat, const NumberCulture& culture)
{
    if (value < 10000)
        return Grouped(value, culture);
    if (value < 1000000)
        return Filled(thousandsFormat, Units(value, 1000.0f), culture);
    return Filled(millionsFormat, Units(value, 1000000.0f), culture);
}

} // namespace ruvo
