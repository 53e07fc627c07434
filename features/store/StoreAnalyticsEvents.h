#pragma once

// The storefronts' announcements that the analytics hears: a storefront is on screen, a store closed without a
// purchase, the family bundle's purchase popup opened. Raised by the storefronts manager and the store screens once
// they are built.

#include <string>

namespace ruvo::ui {

struct StoreShownEvent {
    enum class StoreTypeEnum { None = 0, Main = 1, Popup = 2 };
    // "main", "popup", otherwise "unknown".
    static const char* GetStoreTypeText(StoreTypeEnum storeType)
    {
        switch (storeType) {
        case StoreTypeEnum::Main:
            return "main";
        case StoreTypeEnum::Popup:
            return "popup";
        default:
            return "unknown";
        }
    }
    std::string Storefront;
    std::string StorefrontName;
    StoreTypeEnum StoreType = StoreTypeEnum::None;
};

struct LeftStoreWithoutPurchasingEvent {
    std::string StorefrontName;
    std::string Context;
    std::string StoreType;
};

struct FamilyBundleDetailEvent {
    std::string StoreSkuId;
    std::string GameSku;
    std::string StoreType;
};

} // namespace ruvo::ui
