/*
 * Supplies the current language's code, culture and format strings to the number formatters in
 * core/common, which do the actual work. Nothing is cached here, so a language change takes effect
 * at the next call.
 */
#include "ui/widgets/NumberTexts.h"

#include "core/common/NumberExtensions.h"
#include "core/common/StringExtensions.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui::NumberTexts {

std::string GetLocalizedNumberSeparators(const FormatArg& number, std::optional<std::string_view> optionalFormatting)
{
    return StringExtensions::GetLocalizedNumberSeparators(
        number, LocalizationManager::CurrentLanguageCode(), LocalizationManager::CurrentCulture(), optionalFormatting);
}

std::string AbbreviateForRankDisplay(std::int64_t value)
{
    // The English pattern is also the value_or fallback, so a lookup without a result still gives
    // a usable format: 25 in "{0}k+" reads "25k+".
    const std::string thousands = LocalizationManager::GetString("ThousandsAbbreviationFormat", "{0}k+",
        "Used to format numbers abbreviated because they're over 9999 and under 1 million")
                                      .value_or("{0}k+");
    const std::string millions = LocalizationManager::GetString(
        "MillionsAbbreviationFormat", "{0}m+", "Used to format numbers abbreviated because they're over 1 million")
                                     .value_or("{0}m+");
    return LongExtensions::AbbreviateForRankDisplay(value, thousands, millions);
}

} // namespace ruvo::ui::NumberTexts
