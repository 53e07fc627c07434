/*
 * Chooses a thumbnail address by listing the candidates in order of preference and taking the
 * first that holds text. The caller's own thumbnail leads both lists, so the item's sizes matter
 * only when it is missing or empty.
 */
#include "features/economy/commodities/ContentItemExtensions.h"

#include <array>

namespace ruvo::ui {

std::optional<std::string> ContentItemExtensions::GetThumbnailOrSmallestAvailable(
    const ContentItem& item, const std::optional<std::string>& thumbnail)
{
    const std::array<std::optional<std::string>, 4> order {
        thumbnail, item.ThumbnailSmallUrl, item.ThumbnailMediumUrl, item.ThumbnailLargeUrl};
    return ReturnFirstNonEmptyString(order);
}

std::optional<std::string> ContentItemExtensions::GetThumbnailOrLargestAvailable(
    const ContentItem& item, const std::optional<std::string>& thumbnail)
{
    const std::array<std::optional<std::string>, 4> order {
        thumbnail, item.ThumbnailLargeUrl, item.ThumbnailMediumUrl, item.ThumbnailSmallUrl};
    return ReturnFirstNonEmptyString(order);
}

std::optional<std::string> ContentItemExtensions::ReturnFirstNonEmptyString(
    std::span<const std::optional<std::string>> texts)
{
    // An empty text is passed over like a missing one: none, "", "m" gives "m".
    for (const auto& text : texts)
        if (text && !text->empty())
            return text;
    return std::nullopt;
}

} // namespace ruvo::ui
