#pragma once

// The one place where the texts of the score categories are looked up: names, plural names, large-screen
// names, subtitles and the two lines of a score tip, each through LocalizationManager::GetString with the
// row's key, English default and comment, unthemed. A category without a row (outside the enumeration,
// or a subtitle of an upper or variant category) answers the empty text. No state.

#include "core/games/RollCategory.h"

#include <string>

namespace ruvo {

struct RollCategoryLocalizedNames {
    static std::string GetLocalizedName(RollCategory category);
    static std::string GetLocalizedNamePlural(RollCategory category);
    static std::string GetLocalizedLargeScreenName(RollCategory category);
    static std::string GetLocalizedSubtitle(RollCategory category);
    static std::string GetLocalizedTooltipDescription(RollCategory category);
    static std::string GetLocalizedTooltipScore(RollCategory category);
};

} // namespace ruvo
