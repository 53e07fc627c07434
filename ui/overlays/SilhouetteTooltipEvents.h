#pragma once

// What the lists of items (goals, vanity) tell the silhouette tooltip overlay. Declared with the overlay that hears it.

#include "platform/engine/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

// An item of a list asks the list's silhouette tooltip to explain it (or, with the flag false, to hide).
// Fields known so far.
struct SendItemInfoToSilhouetteTooltip {
    engine::Vector3 WorldPosition {0, 0, 0};
    std::string Title;
    std::shared_ptr<uikit::Sprite> Icon;
    std::string Description;
    std::int32_t RewardPoints = 0;
    bool ShouldShowSilhouetteTooltip = false;
};

} // namespace ruvo::ui
