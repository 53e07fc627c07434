#pragma once

// The thumbnail address to show of a downloadable content item: the given one, else the first the item has, from
// the smallest or from the largest.

#include "core/content/GetContentResponse.h"

#include <optional>
#include <span>
#include <string>

namespace ruvo::ui {

struct ContentItemExtensions {
    static std::optional<std::string> GetThumbnailOrSmallestAvailable(
        const ContentItem& item, const std::optional<std::string>& thumbnail);
    static std::optional<std::string> GetThumbnailOrLargestAvailable(
        const ContentItem& item, const std::optional<std::string>& thumbnail);
    // The first that is neither none nor empty; none when there is none.
    static std::optional<std::string> ReturnFirstNonEmptyString(std::span<const std::optional<std::string>> texts);
};

} // namespace ruvo::ui
