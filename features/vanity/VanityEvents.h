#pragma once

// The domain events of the vanity items that other screens hear.

#include "core/economy/VanityItems.h"

#include <cstdint>
#include <string>

namespace ruvo::ui {

// The item equipped in the vanity details changed.
struct VanityDetailsItemEquipChangeEvent {
    VanityItem itemEquipped;
};

// Asks for the gameboard overlay of a vanity gameboard, in one of its three uses.
enum class VanityGameboardOverlayType : std::int32_t { Collection = 0, Preview = 1, Reward = 2 };
struct ShowVanityGameboardOverlayEvent {
    ShowVanityGameboardOverlayEvent(std::string commodityKey, VanityGameboardOverlayType overlayType)
        : CommodityKey(std::move(commodityKey))
        , OverlayType(overlayType)
    { }
    std::string CommodityKey;
    VanityGameboardOverlayType OverlayType;
};

// Asks for the preview of a vanity die or frame.
struct ShowVanityItemPreviewEvent {
    ShowVanityItemPreviewEvent(std::string commodityKey, VanityItemType vanityItemType)
        : CommodityKey(std::move(commodityKey))
        , ItemType(vanityItemType)
    { }
    std::string CommodityKey;
    VanityItemType ItemType;
};

// The server confirmed that an item was equipped (the vanity items manager raises it): its commodity, how many items
// of its kind the player owns, whether it is the standard item, and its kind.
struct VanityItemEquippedEvent {
    std::string CommodityKey;
    std::int32_t CollectionSize = 0;
    bool IsStandard = false;
    VanityItemType VanityType = VanityItemType::None;
};

} // namespace ruvo::ui
