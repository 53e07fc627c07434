#pragma once

// What the home screens use of the store fronts: the store listings' state and update, and opening a store front by
// name. Found in the service locator; until the store screens are built nothing is registered. Main thread.

#include <string>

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
};

} // namespace ruvo::ui
