/*
 * Fills a payment attempt event from a listing, formats it as text for reading, and joins the two
 * commodity lists of a credited purchase.
 */
#include "features/economy/store/PurchaseEvents.h"

#include "core/common/StringFormat.h"

namespace ruvo::ui {

PurchaseAttemptedEvent::PurchaseAttemptedEvent(const std::shared_ptr<StoreListingSkuDto>& listing,
    std::optional<std::string> context, std::optional<std::string> storeType)
{
    // Context and store type are dropped too, since the return comes before they are moved in.
    if (!listing)
        return;
    GameSku = listing->Name;
    StoreSku = listing->IapSku;
    if (listing->Debit && listing->Debit->Adjustments && !listing->Debit->Adjustments->empty()
        && listing->Debit->Adjustments->front()) {
        // Both amounts take the same number: a first debit of 499 sets each to 499.
        AmountLocal = listing->Debit->Adjustments->front()->Quantity.Value();
        AmountUs = AmountLocal;
    }
    IsOnSale = listing->OriginalListing != nullptr;
    Context = std::move(context);
    StoreType = std::move(storeType);
}

std::string PurchaseAttemptedEvent::ToString() const
{
    return Format("[PurchaseAttemptedEvent: Success={0}, Error={1}, AmountLocal={2}, AmountUs={3}, "
                  "LocalCurrencyType={4}, IsOnSale={5}, StoreSku={6}, GameSku={7}]",
        Success, Error.value_or(""), AmountLocal, AmountUs, LocalCurrencyType.value_or(""), IsOnSale,
        StoreSku.value_or(""), GameSku.value_or(""));
}

std::vector<std::shared_ptr<LineItemAdjustmentDto>> PurchaseCreditedEvent::GetCombinedCommoditiesList() const
{
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> combined;
    // Copies the list, so the caller can reorder or extend it without touching the event, though
    // the items themselves stay shared.
    if (Adjustments && Adjustments->Adjustments)
        combined = *Adjustments->Adjustments;
    if (SystemCommodities)
        combined.insert(combined.end(), SystemCommodities->begin(), SystemCommodities->end());
    return combined;
}

} // namespace ruvo::ui
