#pragma once

// Number texts in the current language: the pure formatting of core/common (StringExtensions,
// LongExtensions) fed with the language's code, culture and localized formats. Main thread.

#include "core/common/StringFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::ui::NumberTexts {

// StringExtensions::GetLocalizedNumberSeparators in the current language ("1,234,567", "1.234.567").
std::string GetLocalizedNumberSeparators(
    const FormatArg& number, std::optional<std::string_view> optionalFormatting = std::nullopt);

// LongExtensions::AbbreviateForRankDisplay with the localized thousands and millions formats ("25k+", "1m+").
// Values below 10000 are grouped in the device's culture, which is the invariant one on every machine the
// client runs on.
std::string AbbreviateForRankDisplay(std::int64_t value);

} // namespace ruvo::ui::NumberTexts
