#pragma once

// StoreCellRules: what the store's listing cells show of a listing, as plain functions over the listing, its display
// details and the settings, so that every cell of every store generation applies the same rules: the flags and texts
// of the display details, the sale stamp and discount, the colours with their server checks and defaults, the credit
// lines and family gifts, the prices in bonus rolls, the purchase limit, the sale countdown, and what becomes of a
// cell once its listing has been bought (keep it, swap it to its fallback, or drop it).
//
// Nothing here changes a listing it is given: a listing with credit lines removed is a copy that shares the rest.
// Stateless; main thread (the settings, the catalogue and the localized texts are read there).

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/StoreListingSkuDto.h"
#include "core/wire/TimeSpan.h"
#include "features/economy/store/DisplayDetails.h"
#include "features/economy/store/StoreCreditItems.h"
#include "features/economy/store/StoreListing.h"
#include "platform/engine/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct StoreFrontMappingDto;
struct VuroDurirozazOzo;
} // namespace ruvo

namespace ruvo::ui {

class IFamiliesManager;
class StorefrontsManager;
struct GiftPoolItemDto;

namespace StoreCellRules {

constexpr const char* NoAdsKey = "NoAds";
constexpr const char* BonusRollKey = "BonusRoll";
constexpr const char* StylingSetting = "store-listing-styling";
constexpr const char* ColorTop = "ColorTop";
constexpr const char* ColorBottom = "ColorBottom";

using Lines = std::vector<std::shared_ptr<LineItemAdjustmentDto>>;
using StringMap = std::map<std::string, std::string>;
using ColorMap = std::map<std::string, engine::Color>;

// ---- credit and debit lines

// The credit lines; none without a credit record or its list.
const Lines* CreditLines(const StoreListingSkuDto& listing);
const Lines* DebitLines(const StoreListingSkuDto& listing);
std::shared_ptr<LineItemAdjustmentDto> FirstDebit(const StoreListingSkuDto& listing);
bool CreditsCommodity(const StoreListingSkuDto& listing, const std::string& commodityKey);
// A copy of the listing (its client fields included) whose credit has no line of that commodity; the listing and the
// record it was built from keep theirs. The copy shares every other line item.
std::shared_ptr<StoreListing> WithoutCreditsOf(const StoreListing& listing, const std::string& commodityKey);
// The quantity and key of the credit line at the index; 0 and empty without the listing, its credit or the line.
std::int32_t QuantityOfCredit(const StoreListingSkuDto* listing, std::size_t index);
std::string CommodityKeyOfCredit(const StoreListingSkuDto* listing, std::size_t index);

// The manifest's definition of the commodity; none while the commodity service or its manifest is missing, or when
// the manifest does not know the key.
std::shared_ptr<VuroDurirozazOzo> ManifestCommodity(const std::string& commodityKey);

// ---- prices

// Every debit line costs "BonusRoll" (also true when the debit has no lines); false without a listing.
bool CostsBonusRolls(const StoreListingSkuDto* listing);
// The sum of the debit lines' quantities.
std::int64_t DebitSum(const StoreListingSkuDto& listing);
// 100 - ceil(p * 100 / o) in single precision, p and o the first debit quantities of the listing and of its original
// (299 against 499 gives 40). An original that costs nothing, or no original or debit line, gives 0: there is nothing
// to have saved against, and a division by it would give an infinite discount.
float DiscountedValue(const StoreListingSkuDto& listing);
// The same, and 0 unless the listing is a sale.
float SaleDiscountedValue(const StoreListingSkuDto& listing, bool isSale);
// The discount as a number: no decimals when whole, else as the culture writes it.
std::string DiscountNumber(float discount);
// The platform's price of the listing; empty while there is none.
std::string LocalizedPrice(const StoreListingSkuDto* listing);

// ---- display details

// The flag under the key: "true" or "false" in any letter case; anything else, or no key, reads false.
bool Flag(const DisplayDetails::Map& details, const std::string& key);
// The sale stamp's text: "BannerText" when sent; else, for a sale with a discount above 0, the discount followed at
// once by the localized "DiscountTextV2" ("% Off!"); else empty.
std::string StampText(const DisplayDetails::Map& details, bool isSale, float discount);

// ---- colours

// The setting "store-listing-styling" (its coded default without settings), a copy with "#ffffff" added for each of
// the eight styling keys it lacks; the cached setting itself is left as it is.
StringMap ListingStyling();
// Logs a warning through the cell's logger: the rule's text followed by the checker's reason.
using WarningSink = std::function<void(const std::string&)>;
// "HeaderColor" when valid; else the styling's "BundleHeaderColor" for a bundle, "BasicHeaderColor" for others.
engine::Color HeaderColor(
    const DisplayDetails::Map& details, bool isBundle, const StringMap& styling, const WarningSink& warn);
// The two-stop gradients {"ColorTop", "ColorBottom"} of the panel, the border and the countdown backing.
ColorMap PanelGradient(const DisplayDetails::Map& details, const StringMap& styling, const WarningSink& warn);
ColorMap BorderGradient(const DisplayDetails::Map& details, const StringMap& styling, const WarningSink& warn);
ColorMap TimerGradient(const DisplayDetails::Map& details, const StringMap& styling, const WarningSink& warn);
// The stop of a gradient; transparent black when the map lacks it.
engine::Color Stop(const ColorMap& gradient, const char* key);
// One colour under the key: the display detail when it is a valid colour, else the styling's default under the same
// key (an invalid detail is logged: the key, " not valid, fallback to default value. Reason: " and the reason).
engine::Color SingleColor(
    const DisplayDetails::Map& details, const std::string& key, const StringMap& styling, const WarningSink& warn);

// ---- credits and family gifts

// One element per credit line that is not a family gift (gift lines are skipped only when the family service is
// known): the first element yielded is marked first, an element is marked last when its line is the last of the
// whole credit list, each on the backing colour.
std::vector<std::shared_ptr<StoreCreditItemElement>> CreditElements(
    const StoreListingSkuDto* listing, const IFamiliesManager* families, engine::Color backgroundColor);
// The gift slots of the pool of a family-gift commodity; empty when the pool or its list is missing.
std::vector<std::shared_ptr<GiftPoolItemDto>> GiftSlots(const IFamiliesManager& families, const std::string& key);

// How many gifts a family listing shows and holds.
struct FamilyGiftCounts {
    std::int32_t MaxGiftsToShow = 0;
    std::int32_t TotalNumberOfGifts = 0;
};
// One gift shown while the listing has at most three other lines, else giftsPerLine for each line beyond the third.
FamilyGiftCounts CountFamilyGifts(
    const StoreListingSkuDto& listing, const IFamiliesManager& families, std::int32_t giftsPerLine);
// More gifts exist than are listed (true without a listing or credit).
bool HasMoreGifts(const StoreListingSkuDto* listing, const FamilyGiftCounts& counts);
// The gifts to list: every entry when all fit in MaxGiftsToShow + 1, else MaxGiftsToShow of them.
std::vector<std::shared_ptr<GiftPoolItemDto>> FamilyGifts(
    const StoreListingSkuDto* listing, const IFamiliesManager* families, const FamilyGiftCounts& counts);
// The sum of QuantityAvailable over every entry of every family-gift pool, as plain digits; empty when 0.
std::string NumberOfFamilyGifts(const StoreListingSkuDto* listing, const IFamiliesManager* families);

// The entry cells' text of a listing's extra credits: none with fewer than two credit lines; else each line from the
// second on that is neither "NoAds" nor of category "Scratchers", as creditText writes it, "+ " before the first and
// a line break and " + " before each further one. A commodity the manifest does not know is skipped with a warning.
using CreditText = std::function<std::string(const std::string& commodityKey, std::int32_t quantity)>;
std::string ExtraCredits(const StoreListingSkuDto* listing, const CreditText& creditText, const WarningSink& warn);

// ---- limit and countdown

// The localized "OfferLimit" with the purchases left; empty without a listing or limit.
std::string PurchaseLimitText(const StoreListingSkuDto* listing, const StorefrontsManager* manager);
// A sale whose storefront mapping ends later than the server's now.
bool IsTimedSaleRunning(bool isSale, const StoreFrontMappingDto* mapping);
// The localized countdown (key, English default) to the mapping's end, at most two units.
std::string RemainingTimeText(const StoreFrontMappingDto* mapping, const char* key, const char* english);
// The time left until the mapping's end, by the server clock; none without a mapping or end.
std::optional<TimeSpan> TimeLeft(const StoreFrontMappingDto* mapping);

// ---- announcing

// Announces the cell's property with its current value (bindings take the announced value as it is).
void Announce(ViewModel& cell, const char* property);

// ---- after a purchase

struct Availability {
    enum class Outcome { Keep, SwapToFallback, Remove };
    Outcome Result = Outcome::Keep;
    // With SwapToFallback: the new listing made from the corrected fallback (no family listing, no store type, not
    // the best value).
    std::shared_ptr<StoreListing> Fallback;
};
// Whether the listing is still shown (its limit not reached and it credits something); else whether its corrected
// fallback would be; else the cell leaves the list.
Availability CheckAvailability(const StorefrontsManager& manager, const StoreListing& listing);

} // namespace StoreCellRules

} // namespace ruvo::ui
