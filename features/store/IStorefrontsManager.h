#pragma once

// What the home screens use of the store fronts: the store listings' state and update, and opening a store front by
// name. Found in the service locator; until the store screens are built nothing is registered. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ruvo {
struct StoreFrontMappingDto;
}

namespace ruvo::ui {

class IStorefrontsManager {
public:
    virtual ~IStorefrontsManager() = default;
    // Starts a store-listings update, or queues exactly one more when one is running.
    virtual void RequestUpdateStoreListingsListings() = 0;
    // True once any store-front mapping is loaded.
    virtual bool AreStorefrontMappingsReady() const = 0;
    virtual bool IsUpdatingStoreListings() const = 0;
    // Opens the store screen for a store front (no deep link).
    virtual void ShowMainStorefront(const std::string& storeFrontName) = 0;

    static constexpr const char* MainStoreFrontName = "BonusRollStore";
    static constexpr const char* MazeStoreFrontName = "MazeCurrencyStore";
    // The name of the property change announced when the store-front mappings change.
    static constexpr const char* StorefrontsProperty = "Storefronts";

    // The mapping registered under a store-front name, or none.
    virtual std::shared_ptr<const StoreFrontMappingDto> GetStorefrontMapping(const std::string& /*name*/) const
    {
        return nullptr;
    }
    // Opens a store front as a popup, without the rewarded-advert button.
    virtual void ShowStorefrontPopup(const std::string& storeFrontName) { ShowMainStorefront(storeFrontName); }
    // Opens a store front as a popup, with or without its rewarded-advert button (no advert placement, no dismiss
    // callback). A store that shows no such button opens the plain popup.
    virtual void ShowStorefrontPopup(const std::string& storeFrontName, bool showIncentivizedAdButton)
    {
        (void)showIncentivizedAdButton;
        ShowStorefrontPopup(storeFrontName);
    }
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
};

} // namespace ruvo::ui
