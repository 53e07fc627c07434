// The read operations of the store catalogue manager over the loaded catalogue: mappings, listings, the display rule
// and its fallbacks, credit correction, bundles, sale entry points, sale timing and the store tabs.

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/store/DisplayDetails.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/maze/IMazeManager.h"
#include "features/store/StoreScreenKinds.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/features/FeatureService.h"
#include "services/network/ServerDateTime.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/navigation/RootViewStack.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ruvo::ui {

namespace {

// Answers questions about the loaded store catalogue from maps held by the manager, keyed by
// storefront context or by listing id. What a user may see rests on one rule,
// ListingWillDisplayToUser, which the listing, bundle and sale queries share. For plain listings,
// GetSkusForStorefront applies that rule and swaps in fallbacks, then
// GetCorrectedSkusForStorefront trims the credits of the result on copies. CheckStoreEntryPoint
// fills the sale entry lists that GetFamilyBundlesStorefront later reads. Most lookups leave the
// catalogue as it is, but GetSkusForStorefront writes its substitutions back into the stored list.
constexpr const char* DirectSaleOffers = "DirectSaleOffers";
constexpr const char* FamilyBundlePopUpStore = "FamilyBundlePopUpStore";

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StorefrontsManager");
}

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has. The cast to unsigned char is needed since std::tolower is undefined for negative char
// values.
bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Names are compared as optionals, so two listings that both lack a name count as the same; a null
// listing matches nothing.
bool SameName(const std::shared_ptr<StoreListingSkuDto>& listing, const std::optional<std::string>& name)
{
    return listing && listing->Name == name;
}

// A listing counts as granting something only with a credit whose adjustment list is present and
// not empty. Both the display rule and the check after credit correction depend on this.
bool Credits(const StoreListingSkuDto& listing)
{
    return listing.Credit && listing.Credit->Adjustments && !listing.Credit->Adjustments->empty();
}

// Returns a pointer into the map instead of a copy, so it must not be kept past a change to that
// map. Null means the storefront has no list, which differs from a list that is empty.
const StorefrontsManager::Listings* Find(
    const std::map<std::string, StorefrontsManager::Listings>& lists, const std::string& storefront)
{
    const auto found = lists.find(storefront);
    return found == lists.end() ? nullptr : &found->second;
}

} // namespace

std::shared_ptr<const StoreFrontMappingDto> StorefrontsManager::GetStorefrontMapping(
    const std::string& storefront) const
{
    const auto found = _storefrontMappingsByName.find(storefront);
    return found == _storefrontMappingsByName.end() ? nullptr : found->second;
}

// Two kinds of absence stay apart here: a missing mapping or storefront gives
// StorefrontLoadFailedName, while a storefront that merely has no name gives an empty string.
std::string StorefrontsManager::GetStorefrontNameByContext(const std::string& context) const
{
    const auto mapping = GetStorefrontMapping(context);
    if (!mapping || !mapping->StoreFront)
        return StorefrontLoadFailedName;
    return mapping->StoreFront->Name.value_or("");
}

// Reverse lookup by pointer identity, so an equal copy of a mapping is not found. A mapping stored
// under an empty context gives no name, just like one that is absent.
std::optional<std::string> StorefrontsManager::GetStorefrontMappingName(const StoreFrontMappingDto* mappingDto) const
{
    for (const auto& [context, mapping] : _storefrontMappingsByName)
        if (mapping.get() == mappingDto)
            return context.empty() ? std::nullopt : std::optional<std::string>(context);
    return std::nullopt;
}

std::shared_ptr<StoreListingSkuDto> StorefrontsManager::GetListingById(const std::string& listingId) const
{
    const auto found = _listingsById.find(listingId);
    return found == _listingsById.end() ? nullptr : found->second;
}

// A listing loaded under that id wins over a fallback of the same name; the chains are walked only
// when the direct lookup fails. This costs a pass over the whole catalogue, so prefer
// GetListingById where fallbacks don't matter.
std::shared_ptr<StoreListingSkuDto> StorefrontsManager::GetListingIncludingFallbacksById(
    const std::string& listingId) const
{
    if (auto listing = GetListingById(listingId))
        return listing;
    for (const auto& [name, listing] : _listingsById) {
        // A chain is a tree read from the wire, so it ends; the reader's nesting limit bounds its length.
        for (auto fallback = listing ? listing->FallbackListing : nullptr; fallback;
             fallback = fallback->FallbackListing)
            if (fallback->Name == listingId)
                return fallback;
    }
    return nullptr;
}

// Unlike the search by id, the walk starts at the listing itself and then goes down its fallbacks,
// so one loop covers both. A null entry simply ends its own walk at once.
std::shared_ptr<StoreListingSkuDto> StorefrontsManager::GetListingByIapSku(const std::string& productId) const
{
    for (const auto& [name, listing] : _listingsById)
        for (auto candidate = listing; candidate; candidate = candidate->FallbackListing)
            if (candidate->IapSku == productId)
                return candidate;
    return nullptr;
}

// The cast asks whether the top view model implements IPopupStorefront, so any popup store screen
// that implements it counts. With no view on top the cast of a null pointer gives null, and the
// answer is false.
bool StorefrontsManager::IsUsingPopupStore() const
{
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    return stack && dynamic_cast<IPopupStorefront*>(stack->GetViewModelOnTop()) != nullptr;
}

// Purchases are counted by listing name, so a listing without one always reports 0.
std::int32_t StorefrontsManager::GetNumPurchasedOfListing(const StoreListingSkuDto& listing) const
{
    return listing.Name ? _purchaseState.GetNumPurchased(*listing.Name) : 0;
}

// The listing's own flags choose which group of lists is searched. The family flag is tested
// first, so a listing flagged both ways is looked for among the family bundles only. An empty
// toIgnore excludes nothing.
std::optional<std::string> StorefrontsManager::GetStorefrontMappingKeyFromListing(
    const StoreListingSkuDto& listing, const std::string& toIgnore) const
{
    const auto& lists = IsListingFamilyBundle(&listing) ? _familyBundlesByStorefront
        : IsListingBundle(&listing)                     ? _bundlesByStorefront
                                                        : _listingsByStorefront;
    // The map is ordered by key, so a listing offered in several storefronts gives the first
    // context in string order. The plain lists are searched as GetSkusForStorefront left them: a
    // listing it has replaced by a fallback is no longer found there.
    for (const auto& [context, listings] : lists) {
        if (!toIgnore.empty() && context == toIgnore)
            continue;
        if (std::any_of(
                listings.begin(), listings.end(), [&](const auto& each) { return SameName(each, listing.Name); }))
            return context;
    }
    return std::nullopt;
}

bool StorefrontsManager::ListingWillDisplayToUser(const StoreListingSkuDto* listing) const
{
    if (!listing)
        return false;
    // The limit is reached at equality: with a limit of 3, a user who has bought 2 still sees the
    // listing, and one who has bought 3 does not. Without a limit the count is not looked at.
    if (listing->PurchaseLimitPerCustomer && GetNumPurchasedOfListing(*listing) >= *listing->PurchaseLimitPerCustomer)
        return false;
    return Credits(*listing);
}

// Replaces each listing that fails the display rule with its fallback, or drops it when there is
// none, and keeps the order of the rest. The result is stored back in the catalogue, which is why
// this method is not const and why later calls start from the substituted list.
StorefrontsManager::Listings StorefrontsManager::GetSkusForStorefront(const std::string& storefront)
{
    const auto found = _listingsByStorefront.find(storefront);
    if (found == _listingsByStorefront.end())
        return {};
    auto& list = found->second;
    // A fallback can fail the display rule too, so passes repeat until one replaces nothing. Take
    // A, B where A and its fallback A2 are both hidden: pass 1 gives A2, B, pass 2 gives A3, B,
    // and pass 3 changes nothing and ends the loop, if the limit is above 3.
    for (int pass = 1;; ++pass) {
        bool collected = false;
        Listings substituted;
        substituted.reserve(list.size());
        for (auto& listing : list) {
            if (ListingWillDisplayToUser(listing.get())) {
                substituted.push_back(listing);
                continue;
            }
            // Set even when there is no fallback to add, so a dropped listing also causes another
            // pass.
            collected = true;
            if (listing && listing->FallbackListing)
                substituted.push_back(listing->FallbackListing);
        }
        list = std::move(substituted);
        // On the last permitted pass the fallbacks just added stay in the list without being
        // tested against the display rule.
        if (pass == FallbackPassLimit) {
            Log()->Warn("Storefront " + storefront + " has fallback depths exceeding limit of "
                + std::to_string(FallbackPassLimit) + " - giving up and settling for this depth");
            break;
        }
        if (!collected)
            break;
    }
    return list;
}

// Removes the first maze item while the maze is inactive, and the first no-ads item. Returns the
// same pointer when nothing was removed, so callers must not assume they own the result.
std::shared_ptr<StoreListingSkuDto> StorefrontsManager::CorrectListingCredits(
    const std::shared_ptr<StoreListingSkuDto>& listing) const
{
    if (!listing || !Credits(*listing))
        return listing;
    const bool isBundle = IsListingFamilyBundle(listing.get()) || IsListingBundle(listing.get());
    // Works on a copy of the adjustment list; the original is still needed below for comparing
    // sizes. The headline is remembered before anything is erased, and front() is valid because
    // Credits has ruled out an empty list.
    auto items = *listing->Credit->Adjustments;
    const auto headline = items.front();
    const auto firstWith = [&items](const auto& keyMatches) {
        return std::find_if(items.begin(), items.end(),
            [&](const auto& item) { return item && item->CommodityKey && keyMatches(*item->CommodityKey); });
    };
    // The coin store check is left out here: a running maze event is enough to keep maze items,
    // even while its coin store is closed.
    if (const auto maze = firstWith([](const std::string& key) { return CommodityDefinitions::IsMazeCommodity(key); });
        maze != items.end() && !IsMazeActive(false))
        items.erase(maze);
    if (const auto noAds
        = firstWith([](const std::string& key) { return key == CommodityDefinitions::CommodityKeyNoAds; });
        noAds != items.end())
        items.erase(noAds);
    // A plain listing stands or falls with its first item. If no-ads is first and coins second,
    // erasing no-ads puts coins in front, so the list is cleared and the listing is later filtered
    // out. With coins first, only no-ads goes and the listing stays. A bundle keeps whatever is
    // left.
    if (!isBundle && !items.empty() && items.front() != headline)
        items.clear();
    if (items.size() == listing->Credit->Adjustments->size())
        return listing;
    // The loaded listing is shared with the catalogue and the screens: the correction goes to a copy.
    auto corrected = std::make_shared<StoreListingSkuDto>(*listing);
    // The credit needs its own copy as well: the copied listing still points at the shared credit,
    // and assigning the items through it would alter the catalogue.
    corrected->Credit = std::make_shared<InventoryAdjustmentDto>(*listing->Credit);
    corrected->Credit->Adjustments = std::move(items);
    return corrected;
}

// Looks only at what is left to grant, not at the purchase limit. It drops listings whose credits
// the correction emptied, and null ones.
bool StorefrontsManager::ShouldDisplayCorrectedListing(const StoreListingSkuDto* listing)
{
    return listing && Credits(*listing);
}

StorefrontsManager::Listings StorefrontsManager::GetCorrectedSkusForStorefront(const std::string& storefront)
{
    Listings corrected;
    for (const auto& listing : GetSkusForStorefront(storefront))
        if (auto each = CorrectListingCredits(listing); ShouldDisplayCorrectedListing(each.get()))
            corrected.push_back(std::move(each));
    return corrected;
}

bool StorefrontsManager::IsListingFamilyBundle(const StoreListingSkuDto* listing)
{
    return listing && DisplayDetails::Flag(listing->DisplayDetails, "IsFamilyBundle");
}

bool StorefrontsManager::IsListingBundle(const StoreListingSkuDto* listing)
{
    return listing && DisplayDetails::Flag(listing->DisplayDetails, "IsBundle");
}

bool StorefrontsManager::IsListingFamilyBundle(const StoreFrontStoreListingDto* entry)
{
    return entry && IsListingFamilyBundle(entry->StoreListing.get());
}

bool StorefrontsManager::IsListingBundle(const StoreFrontStoreListingDto* entry)
{
    return entry && IsListingBundle(entry->StoreListing.get());
}

// Hands out StoreListing copies, since StoreType is set per request and must not leak into the
// catalogue. Bundles that fail the display rule are left out without trying their fallbacks,
// unlike plain listings.
std::vector<std::shared_ptr<StoreListing>> StorefrontsManager::GetFeaturedBundlesForStorefront(
    const std::string& storefront, bool isForPopupStore) const
{
    std::vector<std::shared_ptr<StoreListing>> bundles;
    if (const auto* list = Find(_bundlesByStorefront, storefront)) {
        for (const auto& listing : *list) {
            if (!listing)
                continue;
            auto copy = std::make_shared<StoreListing>(*listing);
            copy->StoreType = isForPopupStore ? "popup" : "main";
            if (ListingWillDisplayToUser(copy.get()) && (!isForPopupStore || copy->IsVisibleInPopupStore()))
                bundles.push_back(std::move(copy));
        }
    }
    return bundles;
}

// Works like the featured bundles but reads the family lists and marks the copies as family
// listings. It does not test whether family bundles are enabled; StorefrontHasFamilyBundles adds
// that.
std::vector<std::shared_ptr<StoreListing>> StorefrontsManager::GetFamilyBundlesForStorefront(
    const std::string& storefront, bool isForPopupStore) const
{
    std::vector<std::shared_ptr<StoreListing>> bundles;
    if (const auto* list = Find(_familyBundlesByStorefront, storefront)) {
        for (const auto& listing : *list) {
            if (!listing)
                continue;
            auto copy = std::make_shared<StoreListing>(*listing);
            copy->StoreType = isForPopupStore ? "popup" : "main";
            copy->IsFamilyListing = true;
            if (ListingWillDisplayToUser(copy.get()) && (!isForPopupStore || copy->IsVisibleInPopupStore()))
                bundles.push_back(std::move(copy));
        }
    }
    return bundles;
}

// Needs both the feature and a known family. A missing membership service counts as having no
// family.
bool StorefrontsManager::IsFamilyBundlesEnabled() const
{
    if (!FeatureService::Instance().HasFeature("FamilyBundles"))
        return false;
    const auto* families = CommonServiceFactory::GetSeam<IFamilyMembership>();
    return families && families->HasFamilyDetails();
}

bool StorefrontsManager::StorefrontHasFamilyBundles(const std::string& storefront, bool isForPopupStore) const
{
    return IsFamilyBundlesEnabled() && !GetFamilyBundlesForStorefront(storefront, isForPopupStore).empty();
}

// Turns a storefront's display details into a sale entry. One entry object is shared by both lists
// when both flags are set. Calls append without looking for duplicates, so handling the same
// mapping twice adds it twice.
void StorefrontsManager::CheckStoreEntryPoint(
    const std::shared_ptr<StoreFrontMappingDto>& mapping, const std::string& storefrontMappingContext)
{
    if (!mapping || !mapping->StoreFront)
        return;
    const auto& details = mapping->StoreFront->DisplayDetails;
    const bool sale = DisplayDetails::Flag(details, "EntryPointEnabled");
    const bool familyBundle = DisplayDetails::Flag(details, "FamilyBundleEntryPointEnabled");
    if (!sale && !familyBundle)
        return;
    std::shared_ptr<StoreListingSkuDto> entryListing;
    // An unknown listing id leaves the listing null, yet the entry is still added;
    // IsValidStoreSaleEntry rejects such an entry later. The lookup does not search fallbacks.
    if (const auto listingId = DisplayDetails::Text(details, "EntryPointListingId"))
        if (const auto listing = GetListingById(*listingId))
            entryListing = std::make_shared<StoreListing>(*listing);
    std::int32_t particleEffect = 0;
    // A missing or unreadable number gives 0, and the tag flag below falls back to false in the
    // same way, so bad display details do not block the entry.
    if (const auto particles = DisplayDetails::Text(details, "EntryPointParticleAnimation"))
        particleEffect = DisplayDetails::ParseInt(*particles).value_or(0);
    bool showTag = false;
    if (const auto tag = DisplayDetails::Text(details, "EntryPointShowTag"))
        showTag = DisplayDetails::ParseFlag(*tag).value_or(false);
    auto entry = std::make_shared<StoreSaleEntryDto>(mapping, storefrontMappingContext, std::move(entryListing),
        DisplayDetails::Text(details, "EntryPointIconImageUrl").value_or(""), particleEffect, showTag);
    if (familyBundle)
        _storeFamilyBundleEntries.push_back(entry);
    if (sale)
        _storeSaleEntries.push_back(entry);
}

// Puts entries without an end date first, then the others by earliest end. Ends of 10, none and 5
// come out as none, 5, 10.
std::vector<StorefrontsManager::SaleEntry> StorefrontsManager::OrderStoreSaleEntries(std::vector<SaleEntry> saleEntries)
{
    if (saleEntries.size() < 2)
        return saleEntries;
    const auto endOf = [](const SaleEntry& entry) -> std::optional<DateTime> {
        return entry && entry->Storefront ? entry->Storefront->EndDate : std::nullopt;
    };
    std::stable_sort(saleEntries.begin(), saleEntries.end(), [&](const SaleEntry& a, const SaleEntry& b) {
        const auto x = endOf(a);
        const auto y = endOf(b);
        // When an end is missing, a goes first only if it alone lacks one. Two entries without an
        // end compare as equal, which keeps the ordering consistent as the sort requires, and the
        // stable sort then preserves their order.
        if (!x || !y)
            return !x && y;
        return *x < *y;
    });
    return saleEntries;
}

bool StorefrontsManager::IsValidStoreSaleEntry(const StoreSaleEntryDto& saleEntry) const
{
    if (!saleEntry.Storefront || !saleEntry.StoreListing)
        return false;
    // The end is exclusive: at the exact end time the sale is already over. An entry without an
    // end date does not expire.
    if (saleEntry.Storefront->EndDate
        && ServerClock::ApproximateServerTime().UtcNow() >= *saleEntry.Storefront->EndDate)
        return false;
    if (!ListingWillDisplayToUser(saleEntry.StoreListing.get()))
        return false;
    // A bundle must also still be offered in the main store under the entry's own context, so a
    // bundle missing from that storefront's list makes the entry invalid.
    if (IsListingBundle(saleEntry.StoreListing.get())) {
        const auto bundles = GetFeaturedBundlesForStorefront(saleEntry.StorefrontMappingContext, false);
        return std::any_of(bundles.begin(), bundles.end(),
            [&](const auto& bundle) { return bundle->Name == saleEntry.StoreListing->Name; });
    }
    return true;
}

bool StorefrontsManager::IsValidFamilyBundleSaleEntry(const StoreSaleEntryDto* saleEntry) const
{
    return saleEntry && IsListingFamilyBundle(saleEntry->StoreListing.get()) && IsValidStoreSaleEntry(*saleEntry);
}

// An entry for the family popup store wins wherever it stands in the list, and is returned without
// the validity check. Otherwise the first valid family entry is taken, or null.
StorefrontsManager::SaleEntry StorefrontsManager::GetFamilyBundlesStorefront(bool /*isForPopupStore*/) const
{
    if (_storeFamilyBundleEntries.empty() || !IsFamilyBundlesEnabled())
        return nullptr;
    for (const auto& entry : _storeFamilyBundleEntries)
        if (entry && entry->StorefrontMappingContext == FamilyBundlePopUpStore)
            return entry;
    for (const auto& entry : _storeFamilyBundleEntries)
        if (IsValidFamilyBundleSaleEntry(entry.get()))
            return entry;
    return nullptr;
}

// Skips mappings without an end and those already over. With now at 100 and ends at 90, 150 and
// 120, the one ending at 120 wins. Equal ends keep the first one met; with no candidate both parts
// of the pair are empty.
std::pair<std::optional<std::string>, std::shared_ptr<StoreFrontMappingDto>>
StorefrontsManager::GetStorefrontMappingWithEarliestEndingSale() const
{
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    std::pair<std::optional<std::string>, std::shared_ptr<StoreFrontMappingDto>> earliest;
    for (const auto& [context, mapping] : _storefrontMappingsByName) {
        if (!mapping || !mapping->EndDate || *mapping->EndDate <= now)
            continue;
        // The stored end date can be read without a check because only mappings that passed the
        // test above are ever stored.
        if (!earliest.second || *mapping->EndDate < *earliest.second->EndDate)
            earliest = {context, mapping};
    }
    return earliest;
}

// Reads the entries inside the mapping itself rather than the per-storefront lists, so substituted
// fallbacks play no part. A storefront without listings is an ordinary "no" and is not logged.
bool StorefrontsManager::AreSalesStillAvailableForStorefront(const std::string& context) const
{
    const auto mapping = GetStorefrontMapping(context);
    if (!mapping) {
        Log()->Error("Store context \"" + context + "\" could not be retrieved from available Storefront Mappings");
        return false;
    }
    if (!mapping->StoreFront) {
        Log()->Error("Store context \"" + context + "\" was found but the Storefront in the dto was null");
        return false;
    }
    if (!mapping->StoreFront->Listings)
        return false;
    const auto& entries = *mapping->StoreFront->Listings;
    return std::any_of(entries.begin(), entries.end(), [this](const auto& entry) {
        return entry && entry->StoreListing && DisplayDetails::Flag(entry->StoreListing->DisplayDetails, "IsSale")
            && ListingWillDisplayToUser(entry->StoreListing.get());
    });
}

// Searches only the DirectSaleOffers storefront, plain listings before bundles, and ignores case,
// while GetListingById needs the exact id. The direct purchase link relies on this to find what it
// buys.
std::shared_ptr<StoreListingSkuDto> StorefrontsManager::SaleStoreListingByName(
    const std::string& storeListingName) const
{
    for (const auto* lists : {&_listingsByStorefront, &_bundlesByStorefront}) {
        if (const auto* list = Find(*lists, DirectSaleOffers))
            for (const auto& listing : *list)
                if (listing && listing->Name && EqualsIgnoringCase(*listing->Name, storeListingName))
                    return listing;
    }
    return nullptr;
}

// Takes the first entry as it stands, without applying the display rule or fallbacks.
std::shared_ptr<StoreListingSkuDto> StorefrontsManager::GetPiggyBankStoreListing() const
{
    const auto* list = Find(_listingsByStorefront, GetPiggyBankStoreName());
    return list && !list->empty() ? list->front() : nullptr;
}

// Falls back to the built-in default tabs when no config manager is registered, so the tabs can be
// read without one.
std::shared_ptr<const std::vector<std::string>> StorefrontsManager::GetActiveStoreTabs() const
{
    const auto& tabs = ConfigConstants::StoreConfig::ActiveStoreTabs;
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return config ? config->GetObjectGameConfig<std::vector<std::string>>(tabs.Key, tabs.Default()) : tabs.Default();
}

bool StorefrontsManager::IsStoreTabActive(const std::string& tabName) const
{
    const auto tabs = GetActiveStoreTabs();
    return tabs && std::find(tabs->begin(), tabs->end(), tabName) != tabs->end();
}

IMazeManager* StorefrontsManager::GetMazeManagerIfExists()
{
    return CommonServiceFactory::GetServiceIfExists<IMazeManager>();
}

// The flag adds a stricter condition: with an event running but its coin store closed, the answer
// is true without the check and false with it. Until the main menu assets are ready, the maze
// counts as inactive either way.
bool StorefrontsManager::IsMazeActive(bool includeCoinStoreCheck) const
{
    const auto* maze = GetMazeManagerIfExists();
    if (!maze || !maze->AreMainMenuAssetsReady())
        return false;
    if (maze->HasMazeEvent() && includeCoinStoreCheck)
        return maze->IsCoinStoreActive();
    return maze->HasMazeEvent();
}

bool StorefrontsManager::IsStoreOrderingDescending() const
{
    const auto& ordering = ConfigConstants::StoreConfig::OrderingDescending;
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return config ? config->GetBoolGameConfig(ordering.Key, ordering.Default) : ordering.Default;
}

} // namespace ruvo::ui
