#pragma once

// Opens the preview of a cosmetic or a Ruvo Master card from its commodity key, by a request on the event bus that
// the vanity items and the card collections answer. Main thread.

#include <string>

namespace ruvo::ui {

struct RewardPreviewUtility {
    RewardPreviewUtility() = delete;
    // A gameboard: its overlay in preview; a die or another cosmetic (a frame): the item preview; a card key: the
    // card preview; anything else: nothing.
    static void ShowPreviewForRezAndVanityItems(const std::string& commodityKey);
};

} // namespace ruvo::ui
