#pragma once

// A cosmetic game board as the screens see it. Fields known so far; the vanity catalogue (features/vanity) derives
// from it. Declared here for the game-board splash, which waits for the board's skin.

#include <string>

namespace ruvo::ui {

class VanityGameboard {
public:
    virtual ~VanityGameboard() = default;
    std::string CommodityKey;
    // The board's skin is on the device.
    virtual bool IsSkinDownloaded() const = 0;
};

} // namespace ruvo::ui
