#pragma once

// What the home screens use of the store fronts: the store listings' state and update, and opening a store front by
// name. Found in the service locator; until the store screens are built nothing is registered. Main thread.

#include "core/economy/StoreResponseDto.h"
#include "core/wire/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {

// One store sale of the moment, as the lobby's sale entry point shows it: the storefront mapping it opens with the
// context under which that mapping is known, its listing, icon and look.
struct StoreSaleEntryDto {
    // An entry point without listing, icon, particles or tag.
    StoreSaleEntryDto(std::shared_ptr<StoreFrontMappingDto> storefront, std::string storefrontMappingContext)
        : Storefront(std::move(storefront))
        , StorefrontMappingContext(std::move(storefrontMappingContext))
    { }
    StoreSaleEntryDto(std::shared_ptr<StoreFrontMappingDto> storefront, std::string storefrontMappingContext,
        std::shared_ptr<StoreListingSkuDto> storeListing, std::string iconUrl, std::int32_t particleEffect,
        bool showTag)
        : Storefront(std::move(storefront))
        , StorefrontMappingContext(std::move(storefrontMappingContext))
        , StoreListing(std::move(storeListing))
        , IconUrl(std::move(iconUrl))
        , ParticleEffect(particleEffect)
        , ShowTag(showTag)
    { }

    // The sale's storefront mapping; its EndDate is the sale's end.
    std::shared_ptr<StoreFrontMappingDto> Storefront;
    std::string StorefrontMappingContext;
    std::shared_ptr<StoreListingSkuDto> StoreListing;
    std::string IconUrl;
    std::int32_t ParticleEffect = 0;
    bool ShowTag = false;

    // The sale counts down to its end: it has a mapping, and the mapping an end date.
    bool StoreSaleIsTimed() const { return Storefront && Storefront->EndDate.has_value(); }
};

// The store listings were updated; the sale entry point was tapped.
struct StoreListingsUpdatedEvent { };
struct StoreSaleEntryPointTappedEvent { };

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

    // The store sales of the lobby's entry point, in their order, and the checks it makes; until the store screens
    // answer, the home sales are off and there is no sale.
    virtual bool IsStoreV3Enabled() const { return false; }
    virtual bool IsFeatureHomeSalesEnabled() const { return false; }
    virtual std::vector<std::shared_ptr<StoreSaleEntryDto>> StoreSaleEntries() const { return {}; }
    virtual bool IsValidStoreSaleEntry(const StoreSaleEntryDto& /*entry*/) const { return false; }
};

} // namespace ruvo::ui
