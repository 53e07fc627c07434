#pragma once

// IncentiveItem: one reward shown to invite the player to act (connecting the account): its commodity, the text that
// shows it (an inline sprite and the quantity) and, for cosmetic items, the thumbnail picture once it has arrived.

#include "platform/ui/Texture.h"

#include <memory>
#include <string>

namespace ruvo::ui {

struct IncentiveItem {
    std::string IncentiveCommodityKey;
    std::string IncentiveString;
    std::shared_ptr<uikit::Sprite> IncentiveSprite;
};

} // namespace ruvo::ui
