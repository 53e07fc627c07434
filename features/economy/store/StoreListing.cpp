/*
 * Turns a wire listing into its display form and answers questions about what it costs and
 * credits. Nearly everything rests on the first debit and first credit line item, whose
 * commodities are looked up in the manifest of the commodity service. The cost is fixed at
 * construction, while the commodities and the quantity are looked up on each call and so follow
 * the manifest as it loads. The comparer and the credit queries read the same line items, and
 * missing data gives null, false or a default instead of an error.
 */
#include "features/economy/store/StoreListing.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/store/DisplayDetails.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/CommodityService.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace ruvo::ui {

namespace {

using Manifest = CommodityService<VuroDurirozazOzo>::Manifest;

// Null both when the service is absent and when it has no manifest yet, so each caller has to
// check.
std::shared_ptr<Manifest> LoadedManifest()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    return service ? service->CommodityManifest() : nullptr;
}

std::shared_ptr<LineItemAdjustmentDto> FirstLineItem(const std::shared_ptr<InventoryAdjustmentDto>& adjustment)
{
    // The list may hold null entries, so even a non-empty list can yield null here.
    if (!adjustment || !adjustment->Adjustments || adjustment->Adjustments->empty())
        return nullptr;
    return adjustment->Adjustments->front();
}

std::shared_ptr<VuroDurirozazOzo> CommodityOf(const std::shared_ptr<LineItemAdjustmentDto>& item)
{
    if (!item || !item->CommodityKey)
        return nullptr;
    auto manifest = LoadedManifest();
    return manifest ? manifest->GetCommodity(*item->CommodityKey) : nullptr;
}

// Looks at keys alone: null items and items without a key are passed over, and an item with
// quantity 0 still counts as credited.
bool CreditsAnyOf(const StoreListing& listing, std::initializer_list<std::string_view> keys)
{
    if (!listing.Credit || !listing.Credit->Adjustments)
        return false;
    return std::any_of(listing.Credit->Adjustments->begin(), listing.Credit->Adjustments->end(), [&](const auto& item) {
        return item && item->CommodityKey && std::find(keys.begin(), keys.end(), *item->CommodityKey) != keys.end();
    });
}

const StoreListing* ListingIn(const engine::Value& value)
{
    // A boxed pointer that is itself null also comes out as null, and so counts as absent.
    if (const auto* shared = value.TryGet<std::shared_ptr<StoreListing>>())
        return shared->get();
    return nullptr;
}

std::optional<std::string> PriceOf(const StoreListing& listing)
{
    return StoreListingComparer::LocalizedPrice(listing);
}

// Compares item by item in order, so 10 rolls then 1 no-ads differs from 1 no-ads then 10 rolls. A
// missing credit equals an empty one, and lists of different length are never equal.
bool SameCredits(const StoreListing& x, const StoreListing& y)
{
    // Static so that the references below can bind to it without copying either list.
    static const std::vector<std::shared_ptr<LineItemAdjustmentDto>> none;
    const auto& a = x.Credit && x.Credit->Adjustments ? *x.Credit->Adjustments : none;
    const auto& b = y.Credit && y.Credit->Adjustments ? *y.Credit->Adjustments : none;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
        if (!p || !q)
            return !p && !q;
        return p->CommodityKey == q->CommodityKey && p->Quantity.Value() == q->Quantity.Value();
    });
}

} // namespace

// The wire fields are assigned one by one to a default-constructed base, so a field added to
// StoreListingSkuDto has to be added here too or it stays at its default.
StoreListing::StoreListing(const StoreListingSkuDto& dto)
{
    Credit = dto.Credit;
    Debit = dto.Debit;
    DisplayDetails = dto.DisplayDetails;
    FallbackListing = dto.FallbackListing;
    IapSku = dto.IapSku;
    Name = dto.Name;
    OriginalListing = dto.OriginalListing;
    PurchaseLimitPerCustomer = dto.PurchaseLimitPerCustomer;

    // Only real-money listings have a cost; one that credits none of its first commodity has no meaningful one.
    const auto debitCommodity = FirstDebitCommodity();
    const auto debit = FirstLineItem(Debit);
    const auto credit = FirstLineItem(Credit);
    // The debit item needs no null check, because a debit commodity is found only through that
    // item. The casts keep the fraction: 199 for 10 rolls gives 19.9, not 19. A listing built
    // before the manifest has loaded finds no commodity and keeps no cost afterwards.
    if (debitCommodity && debitCommodity->IsExternal && credit && credit->Quantity.Value() != 0)
        _costPerBonusRoll = static_cast<float>(debit->Quantity.Value()) / static_cast<float>(credit->Quantity.Value());
    IsBestValue = false;
}

std::shared_ptr<VuroDurirozazOzo> StoreListing::FirstDebitCommodity() const
{
    return CommodityOf(FirstLineItem(Debit));
}

std::shared_ptr<VuroDurirozazOzo> StoreListing::FirstCreditCommodity() const
{
    return CommodityOf(FirstLineItem(Credit));
}

// The first credit decides how the whole listing is counted. Scratchers of 5 and 3 followed by 20
// rolls give 8, as the rolls are left out; with the rolls first the answer is 20 and the
// scratchers are ignored.
std::int32_t StoreListing::Quantity() const
{
    const auto first = FirstLineItem(Credit);
    if (!first)
        return 1;
    const auto manifest = LoadedManifest();
    if (!manifest)
        return 0;
    const auto isScratcher = [&](const std::shared_ptr<LineItemAdjustmentDto>& item) {
        return item && item->CommodityKey
            && manifest->GetCategoryKey(*item->CommodityKey) == CommodityDefinitions::Scratchers;
    };
    if (!isScratcher(first))
        return first->Quantity.Value();
    // Summed in 64 bits and clamped at the end, so a large total stops at the 32-bit limit instead
    // of overflowing.
    std::int64_t sum = 0;
    for (const auto& item : *Credit->Adjustments)
        if (isScratcher(item))
            sum += item->Quantity.Value();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool StoreListing::IsVisibleInPopupStore() const
{
    return ui::DisplayDetails::Flag(StoreListingSkuDto::DisplayDetails, "ShowOnPopUp");
}

std::string StoreListing::ToString() const
{
    const auto debit = FirstDebitCommodity();
    const auto credit = FirstCreditCommodity();
    // A missing commodity, key or cost prints as empty text, so the description can be made for a
    // half-filled listing.
    return Format("[StoreListing: PercentBonus={0}, FirstDebitCommodity={1}, FirstCreditCommodity={2}, "
                  "CostPerBonusRoll={3}]",
        PercentBonus, debit ? debit->Key.value_or("") : "", credit ? credit->Key.value_or("") : "",
        _costPerBonusRoll ? Format("{0}", *_costPerBonusRoll) : std::string());
}

bool StoreListingComparer::Equals(const StoreListing* x, const StoreListing* y) const
{
    if (!x || !y)
        return !x && !y;
    // A changed price text or percent bonus makes the listing a different item even under the same
    // product id. The ordinal, store type and best-value mark are not compared, so a change in
    // those alone leaves the two equal.
    return x->IapSku == y->IapSku && x->Name == y->Name && x->Quantity() == y->Quantity()
        && x->PercentBonus == y->PercentBonus && PriceOf(*x) == PriceOf(*y) && SameCredits(*x, *y);
}

bool StoreListingComparer::Equals(const engine::Value& x, const engine::Value& y) const
{
    return Equals(ListingIn(x), ListingIn(y));
}

std::size_t StoreListingComparer::GetHashCode(const engine::Value& value) const
{
    if (const auto* listing = ListingIn(value); listing && listing->IapSku)
        return std::hash<std::string> {}(*listing->IapSku);
    if (const auto* listing = ListingIn(value))
        return std::hash<const void*> {}(listing);
    // Everything else counts as absent, and absent values are all equal.
    return 0;
}

namespace StoreListingExtensions {

bool ContainsREZScratchers(const StoreListing& listing)
{
    return CreditsAnyOf(listing, {CommodityDefinitions::REZScratcher});
}

bool ContainsSuperScratchers(const StoreListing& listing)
{
    return CreditsAnyOf(listing, {CommodityDefinitions::SuperScratcher});
}

bool ContainsMegaScratchers(const StoreListing& listing)
{
    return CreditsAnyOf(listing, {CommodityDefinitions::MegaScratcher});
}

bool ContainsCommonScratchers(const StoreListing& listing)
{
    return CreditsAnyOf(listing, {CommodityDefinitions::CommonScratcher});
}

bool ContainsCommonScratchersOrNoAds(const StoreListing& listing)
{
    return CreditsAnyOf(listing, {CommodityDefinitions::CommonScratcher, CommodityDefinitions::CommodityKeyNoAds});
}

// Decides by the key itself and not by the manifest's category, as Quantity does, so it works
// before the manifest has loaded. The pointer returned is shared with the listing, and changing
// the item changes the listing's credit.
std::shared_ptr<LineItemAdjustmentDto> GetScratcherAdjustment(const StoreListing& listing)
{
    if (!listing.Credit || !listing.Credit->Adjustments)
        return nullptr;
    for (const auto& item : *listing.Credit->Adjustments)
        if (item && item->CommodityKey && CommodityDefinitions::IsScratcher(*item->CommodityKey))
            return item;
    return nullptr;
}

} // namespace StoreListingExtensions

} // namespace ruvo::ui
