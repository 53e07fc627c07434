/*
 * Keeps the purchase counts in one optional map that a server reply replaces whole and a local
 * purchase raises by one; changes stay in memory until Save hands a copy to local storage.
 */
#include "features/economy/store/PurchaseState.h"

#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"

namespace ruvo::ui {

std::string PurchaseState::FilePath()
{
    return IOUtility::PersistentDataPath() + "/" + FileName;
}

void PurchaseState::ReadAsync(std::function<void(std::shared_ptr<PurchaseState>)> callback)
{
    LocalStorage::GetObjectAsync<std::shared_ptr<PurchaseState>>(FilePath(), std::move(callback));
}

void PurchaseState::Save() const
{
    LocalStorage::SaveObjectAsync(FilePath(), std::make_shared<PurchaseState>(*this), nullptr, true);
}

void PurchaseState::IncrementListingPurchased(const std::optional<std::string>& name)
{
    if (!name)
        return;
    // The map itself may be null, so an empty one is made before the lookup below.
    if (!StoreListingsPurchasedCounts)
        StoreListingsPurchasedCounts.emplace();
    auto& count = (*StoreListingsPurchasedCounts)[*name];
    // A new name starts at 0, so its first purchase gives 1; a count at INT32_MAX stays there,
    // since raising it would overflow.
    if (count < INT32_MAX)
        ++count;
}

void PurchaseState::UpdatePurchaseHistory(
    const std::optional<std::map<std::string, std::shared_ptr<PurchaseCountDto>>>& counts)
{
    // Starting from an empty map makes a listing the server leaves out read as 0.
    StoreListingsPurchasedCounts.emplace();
    if (!counts)
        return;
    for (const auto& [name, count] : *counts)
        (*StoreListingsPurchasedCounts)[name] = count ? count->Count : 0;
}

std::int32_t PurchaseState::GetNumPurchased(const std::string& name) const
{
    if (!StoreListingsPurchasedCounts)
        return 0;
    const auto found = StoreListingsPurchasedCounts->find(name);
    return found == StoreListingsPurchasedCounts->end() ? 0 : found->second;
}

RUVO_WIRE_DEFINE(587, PurchaseState);

} // namespace ruvo::ui
