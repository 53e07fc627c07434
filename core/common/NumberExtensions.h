#pragma once

// Short number texts of scores, ranks and places. Pure: the caller passes the culture and any localized format,
// so the same functions serve every language.

#include "core/common/StringFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

namespace IntExtensions {

// Below 1000 the value grouped ("n0"); from 1000 the thousands in their shortest form and "K" ("1K", "1.5K",
// "1.234K").
std::string ThousandsFormattedString(std::int32_t value, const NumberCulture& culture = {});

// The value with its English ordinal suffix ("1st", "12th", "23rd"); below 1 the value alone.
std::string ToStringWithOrdinal(std::int32_t value);

} // namespace IntExtensions

namespace LongExtensions {

// A rank or score short enough for a badge: below 10000 the value grouped ("9,999"); up to 999999 the thousands
// in thousandsFormat ("{0}k+"); from a million the millions in millionsFormat ("{0}m+"). The amount is rounded
// down and kept within 0 to 999. A format the formatter refuses (a bad translation) is shown as it stands.
std::string AbbreviateForRankDisplay(std::int64_t value, std::string_view thousandsFormat,
    std::string_view millionsFormat, const NumberCulture& culture = {});

} // namespace LongExtensions

} // namespace ruvo
