/*
 * Turns a store listing, its display details and the settings into the values a listing cell
 * displays. CreditLines and DebitLines reduce a missing record and a missing list to one null
 * pointer, and the line-based rules start from them. Colours begin with ListingStyling, whose map
 * the caller passes to the header, gradient and single-colour rules for their defaults. For family
 * listings CountFamilyGifts comes first, because HasMoreGifts and FamilyGifts take its counts.
 * After a purchase CheckAvailability asks the storefronts manager whether the cell stays, changes
 * or goes.
 */
#include "features/economy/store/StoreCellRules.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/families/IFamilyBundleRewards.h"
#include "platform/engine/Reflection.h"
#include "services/economy/CommodityService.h"
#include "services/network/ServerDateTime.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/ColorUtils.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui::StoreCellRules {

namespace {

// Looks up a localized text and falls back to the English default when the lookup yields none, so
// the caller has a string to join without a check of its own.
std::string Text(const std::string& key, const std::string& english, const std::string& comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// The family service's answer whether a commodity is one of its gift pools: a pool it knows for the key.
bool IsFamilyGift(const IFamiliesManager* families, const std::optional<std::string>& key)
{
    // A true result also guarantees that the key is present, and the gift rules below rely on that
    // when they dereference CommodityKey without testing it again. Without a family service the
    // answer is false, so gift lines then count as ordinary credits.
    return families && key && !key->empty() && families->GetClubGiftPoolDto(*key) != nullptr;
}

// The non-empty text under the key; none for a missing or empty one.
std::optional<std::string> Given(const DisplayDetails::Map& details, const std::string& key)
{
    auto text = DisplayDetails::Text(details, key);
    // An empty text is treated like a key that was not sent. ServerColor therefore falls back
    // without a warning for it, while a text such as "zz" is reported.
    if (text && text->empty())
        return std::nullopt;
    return text;
}

// A default colour of the styling, parsed with the check (an invalid one is logged by the parser and gives white).
engine::Color StylingColor(const StringMap& styling, const std::string& key)
{
    // A map from ListingStyling holds the eight styling keys, so the empty optional is passed on
    // just for a map built elsewhere or for some other key.
    const auto found = styling.find(key);
    return ColorUtils::HexToColor(
        found != styling.end() ? std::optional<std::string_view>(found->second) : std::optional<std::string_view>());
}

// A server colour that passed the check; none (with the warning when one was sent) otherwise.
std::optional<engine::Color> ServerColor(
    const DisplayDetails::Map& details, const std::string& key, const std::string& warning, const WarningSink& warn)
{
    const auto text = Given(details, key);
    if (!text)
        return std::nullopt;
    // Filled in by the checker when it rejects the text, then appended to the rule's warning so
    // that the log says why the colour was refused.
    std::string reason;
    if (!ColorUtils::IsValidColor(*text, reason)) {
        // The sink may be an empty std::function, and calling one throws, so it is tested first.
        // The colour is refused either way.
        if (warn)
            warn(warning + reason);
        return std::nullopt;
    }
    // The text passed IsValidColor just above, so the parser is told not to check it a second
    // time.
    return ColorUtils::HexToColor(*text, false);
}

ColorMap Gradient(engine::Color top, engine::Color bottom)
{
    return {{ColorTop, top}, {ColorBottom, bottom}};
}

// The rule the three gradients share: the first key gives both stops and a valid second key the bottom; without a
// valid first key both stops are the defaults and the second key is not read.
ColorMap TwoStopGradient(const DisplayDetails::Map& details, const StringMap& styling, const std::string& oneKey,
    const std::string& twoKey, const std::string& defaultTopKey, const std::string& defaultBottomKey,
    const std::string& oneWarning, const std::string& twoWarning, const WarningSink& warn)
{
    // The first key decides the whole gradient. With "#101010" and then "zz" both stops become
    // "#101010" and one warning is given. With "blue" and then "#404040" both stops are the
    // defaults, and the valid second colour goes unused because the return comes before it is
    // read.
    const auto one = ServerColor(details, oneKey, oneWarning, warn);
    if (!one)
        return Gradient(StylingColor(styling, defaultTopKey), StylingColor(styling, defaultBottomKey));
    const auto two = ServerColor(details, twoKey, twoWarning, warn);
    return Gradient(*one, two.value_or(*one));
}

} // namespace

// ---- credit and debit lines

const Lines* CreditLines(const StoreListingSkuDto& listing)
{
    // The pointer leads into the listing's own credit record, so it may be used just as long as
    // that record keeps its list. An empty list still gives a non-null pointer, hence the separate
    // checks for emptiness or index in the callers.
    return listing.Credit && listing.Credit->Adjustments ? &*listing.Credit->Adjustments : nullptr;
}

const Lines* DebitLines(const StoreListingSkuDto& listing)
{
    return listing.Debit && listing.Debit->Adjustments ? &*listing.Debit->Adjustments : nullptr;
}

std::shared_ptr<LineItemAdjustmentDto> FirstDebit(const StoreListingSkuDto& listing)
{
    const auto* lines = DebitLines(listing);
    // The front entry can itself be null, so a null result means no debit, no lines or an empty
    // first line. Callers test the result before they read a quantity.
    return lines && !lines->empty() ? lines->front() : nullptr;
}

bool CreditsCommodity(const StoreListingSkuDto& listing, const std::string& commodityKey)
{
    const auto* lines = CreditLines(listing);
    // A line without a key compares unequal to any string, so it does not match even when the key
    // asked for is empty.
    return lines && std::any_of(lines->begin(), lines->end(), [&](const auto& line) {
        return line && line->CommodityKey == commodityKey;
    });
}

std::shared_ptr<StoreListing> WithoutCreditsOf(const StoreListing& listing, const std::string& commodityKey)
{
    // Copying the listing copies its pointers, so at this point the copy and the original still
    // refer to the same credit record.
    auto copy = std::make_shared<StoreListing>(listing);
    if (const auto* lines = CreditLines(listing)) {
        // The record is duplicated before its list is replaced. Changing it through the copy's
        // pointer would also remove the lines from the original listing and from whatever else
        // shares the record.
        auto credit = std::make_shared<InventoryAdjustmentDto>(*listing.Credit);
        Lines kept;
        // Null entries and lines without a key are kept, as neither names the commodity to be
        // dropped. What is pushed is the shared pointer, not a new line.
        for (const auto& line : *lines)
            if (!line || line->CommodityKey != commodityKey)
                kept.push_back(line);
        credit->Adjustments = std::move(kept);
        copy->Credit = std::move(credit);
    }
    return copy;
}

std::int32_t QuantityOfCredit(const StoreListingSkuDto* listing, std::size_t index)
{
    const auto* lines = listing ? CreditLines(*listing) : nullptr;
    // The three tests run in this order because the list must exist before its size is read, and
    // the index must be in range before the entry is.
    if (!lines || index >= lines->size() || !(*lines)[index])
        return 0;
    return (*lines)[index]->Quantity.Value();
}

std::string CommodityKeyOfCredit(const StoreListingSkuDto* listing, std::size_t index)
{
    const auto* lines = listing ? CreditLines(*listing) : nullptr;
    if (!lines || index >= lines->size() || !(*lines)[index])
        return {};
    return (*lines)[index]->CommodityKey.value_or("");
}

std::shared_ptr<VuroDurirozazOzo> ManifestCommodity(const std::string& commodityKey)
{
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    // Each step passes a null on, so a caller sees one null result whether the service, its
    // manifest or the commodity is missing.
    const auto manifest = service ? service->CommodityManifest() : nullptr;
    return manifest ? manifest->GetCommodity(commodityKey) : nullptr;
}

// ---- prices

bool CostsBonusRolls(const StoreListingSkuDto* listing)
{
    if (!listing)
        return false;
    const auto* lines = DebitLines(*listing);
    // all_of is true over an empty list, which matches the answer for a missing one. A null line
    // makes the result false, and so does a single line in another commodity: one "BonusRoll" and
    // one "USD" line do not count as a price in bonus rolls.
    return !lines || std::all_of(lines->begin(), lines->end(), [](const auto& line) {
        return line && line->CommodityKey == BonusRollKey;
    });
}

std::int64_t DebitSum(const StoreListingSkuDto& listing)
{
    // Added up in 64 bits, so that several large quantities do not overflow the total as they
    // could in 32 bits. Null lines add nothing, and without debit lines the sum is 0.
    std::int64_t sum = 0;
    if (const auto* lines = DebitLines(listing))
        for (const auto& line : *lines)
            if (line)
                sum += line->Quantity.Value();
    return sum;
}

float DiscountedValue(const StoreListingSkuDto& listing)
{
    if (!listing.OriginalListing)
        return 0;
    // Only the first debit line of either listing is compared. Later lines do not affect the
    // discount, and the commodities of the two lines are not matched against each other.
    const auto debit = FirstDebit(listing);
    const auto original = FirstDebit(*listing.OriginalListing);
    if (!debit || !original || original->Quantity.Value() <= 0)
        return 0;
    const float paid = static_cast<float>(debit->Quantity.Value());
    const float was = static_cast<float>(original->Quantity.Value());
    // Rounding the paid share up rounds the saving down, so the stamp does not overstate it. 999
    // against 1000 is a share of 99.9, becomes 100 and gives a discount of 0. A price above the
    // original gives a negative result, which StampText does not show.
    const float share = std::ceil(paid * 100.0F / was);
    return 100.0F - share;
}

float SaleDiscountedValue(const StoreListingSkuDto& listing, bool isSale)
{
    return isSale ? DiscountedValue(listing) : 0;
}

std::string DiscountNumber(float discount)
{
    // The bound keeps the cast within the integer's range, since casting a float that does not fit
    // is undefined. Infinity fails the bound and NaN fails the comparison with its own floor, so
    // both go to Format. 40.0 becomes "40", while 12.5 is left to Format.
    if (std::floor(discount) == discount && std::fabs(discount) < 1e9F)
        return std::to_string(static_cast<std::int64_t>(discount));
    return Format("{0}", discount);
}

std::string LocalizedPrice(const StoreListingSkuDto* listing)
{
    const auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    // A missing purchase service, a missing listing and a price the service does not have all give
    // the same empty string.
    return purchasing && listing ? purchasing->GetLocalizedPrice(listing).value_or("") : std::string();
}

// ---- display details

bool Flag(const DisplayDetails::Map& details, const std::string& key)
{
    const auto text = DisplayDetails::Text(details, key);
    // Two cases fall to false here: no text under the key, and a text that ParseFlag cannot read.
    return text && DisplayDetails::ParseFlag(*text).value_or(false);
}

std::string StampText(const DisplayDetails::Map& details, bool isSale, float discount)
{
    // Read with Text and not with Given, so an empty banner that Text returns is used as it stands
    // and hides the percentage. The sale flag and the discount are not consulted when there is a
    // banner.
    if (const auto banner = DisplayDetails::Text(details, "BannerText"))
        return *banner;
    // Written as a negated comparison so that a NaN discount also gives no stamp, along with 0 and
    // negative ones.
    if (!isSale || !(discount > 0))
        return {};
    return DiscountNumber(discount)
        + Text("DiscountTextV2", "% Off!", "Follows the percentage saved on a store listing's sale stamp");
}

// ---- colours

StringMap ListingStyling()
{
    // These defaults have no entries for the two timer colours, so without a setting the loop
    // below gives the countdown backing white.
    static const StringMap coded {{"BasicHeaderColor", "#507dc8"}, {"BundleHeaderColor", "#ffb917"},
        {"PanelBackingColorOne", "#eec9a1"}, {"PanelBackingColorTwo", "#eec9a1"}, {"BorderColor", "#fdeec8"},
        {"PanelShading", "#cc6d38"}};
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    StringMap styling = coded;
    // The setting takes the place of the coded map as a whole. A key absent from the map that
    // comes back is then filled with white, not with its coded colour.
    if (config && config->HasSettings())
        styling = config->GetDictionaryGameConfig(StylingSetting, coded).value_or(coded);
    // try_emplace leaves an existing entry alone, so a configured or coded colour is not
    // overwritten.
    for (const char* key : {"BasicHeaderColor", "BundleHeaderColor", "PanelBackingColorOne", "PanelBackingColorTwo",
             "BorderColor", "PanelShading", "TimerBackingColorOne", "TimerBackingColorTwo"})
        styling.try_emplace(key, "#ffffff");
    return styling;
}

engine::Color HeaderColor(
    const DisplayDetails::Map& details, bool isBundle, const StringMap& styling, const WarningSink& warn)
{
    // A valid server colour wins for bundles and other listings alike; the bundle flag matters
    // just for the default.
    if (const auto header
        = ServerColor(details, "HeaderColor", "HeaderColor not valid, fallback to default value. Reason: ", warn))
        return *header;
    return StylingColor(styling, isBundle ? "BundleHeaderColor" : "BasicHeaderColor");
}

ColorMap PanelGradient(const DisplayDetails::Map& details, const StringMap& styling, const WarningSink& warn)
{
    // The display details and the styling use the same two key names here, so the defaults can
    // differ between top and bottom.
    return TwoStopGradient(details, styling, "PanelBackingColorOne", "PanelBackingColorTwo", "PanelBackingColorOne",
        "PanelBackingColorTwo",
        "PanelBackingColorOne not valid, fallback to default values for both PanelBackingColorOne and "
        "PanelBackingColorTwo. Reason: ",
        "PanelBackingColorTwo not valid, fallback to PanelBackingColorOne value. Reason: ", warn);
}

ColorMap BorderGradient(const DisplayDetails::Map& details, const StringMap& styling, const WarningSink& warn)
{
    // The styling has a single border colour, so "BorderColor" serves as the default for both
    // stops. "BorderColorTwo" is read from the display details alone.
    return TwoStopGradient(details, styling, "BorderColor", "BorderColorTwo", "BorderColor", "BorderColor",
        "BorderColor not valid, fallback to default values for both BorderColor and BorderColorTwo. Reason: ",
        "BorderColorTwo not valid, fallback to BorderColor for bottom value. Reason: ", warn);
}

engine::Color SingleColor(
    const DisplayDetails::Map& details, const std::string& key, const StringMap& styling, const WarningSink& warn)
{
    // The key does three jobs: it selects the display detail, opens the warning and names the
    // styling default. A key outside the eight that ListingStyling guarantees may therefore have
    // no default.
    if (const auto color = ServerColor(details, key, key + " not valid, fallback to default value. Reason: ", warn))
        return *color;
    return StylingColor(styling, key);
}

ColorMap TimerGradient(const DisplayDetails::Map& details, const StringMap& styling, const WarningSink& warn)
{
    return TwoStopGradient(details, styling, "TimerBackingColorOne", "TimerBackingColorTwo", "TimerBackingColorOne",
        "TimerBackingColorTwo",
        "TimerBackingColorOne not valid, fallback to default values for both TimerBackingColorOne and "
        "TimerBackingColorTwo. Reason: ",
        "TimerBackingColorTwo not valid, fallback to TimerBackingColorOne value. Reason: ", warn);
}

engine::Color Stop(const ColorMap& gradient, const char* key)
{
    const auto found = gradient.find(key);
    return found != gradient.end() ? found->second : engine::Color {0, 0, 0, 0};
}

// ---- credits and family gifts

std::vector<std::shared_ptr<StoreCreditItemElement>> CreditElements(
    const StoreListingSkuDto* listing, const IFamiliesManager* families, engine::Color backgroundColor)
{
    std::vector<std::shared_ptr<StoreCreditItemElement>> elements;
    const auto* lines = listing ? CreditLines(*listing) : nullptr;
    if (!lines)
        return elements;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const auto& line = (*lines)[i];
        // The null test has to come first, because the gift test reads the line's key.
        if (!line || IsFamilyGift(families, line->CommodityKey))
            continue;
        auto element = std::make_shared<StoreCreditItemElement>();
        element->dtoData = line;
        // Tied to the elements made so far and not to the index, so the mark lands on the first
        // visible credit even when gift lines stand before it.
        element->isFirstInDisplay = elements.empty();
        // Tied to the position in the full list. For the lines gift, A, B, gift, element A is
        // marked first and B is not marked last, because the gift after B ends the list.
        element->isLastInDisplay = i + 1 == lines->size();
        element->backgroundColor = backgroundColor;
        elements.push_back(std::move(element));
    }
    return elements;
}

std::vector<std::shared_ptr<GiftPoolItemDto>> GiftSlots(const IFamiliesManager& families, const std::string& key)
{
    const auto pool = families.GetClubGiftPoolDto(key);
    // Returns a copy of the list whose entries are shared with the pool. Entries may be null, and
    // NumberOfFamilyGifts tests for that.
    return pool && pool->GiftPool ? *pool->GiftPool : std::vector<std::shared_ptr<GiftPoolItemDto>> {};
}

FamilyGiftCounts CountFamilyGifts(
    const StoreListingSkuDto& listing, const IFamiliesManager& families, std::int32_t giftsPerLine)
{
    // Null lines count neither as gifts nor as other lines. The total is the number of slots,
    // whatever quantity is still available in them.
    FamilyGiftCounts counts;
    std::int32_t otherLines = 0;
    if (const auto* lines = CreditLines(listing)) {
        for (const auto& line : *lines) {
            if (!line)
                continue;
            if (!IsFamilyGift(&families, line->CommodityKey)) {
                ++otherLines;
                continue;
            }
            counts.TotalNumberOfGifts += static_cast<std::int32_t>(GiftSlots(families, *line->CommodityKey).size());
        }
    }
    // With giftsPerLine at 2, five other lines give 2 * (5 - 3) = 4 and four give 2. Three or
    // fewer need the separate branch, since the product would be 0 or negative there.
    counts.MaxGiftsToShow = otherLines <= 3 ? 1 : giftsPerLine * (otherLines - 3);
    return counts;
}

bool HasMoreGifts(const StoreListingSkuDto* listing, const FamilyGiftCounts& counts)
{
    if (!listing || !CreditLines(*listing))
        return true;
    // One gift beyond the maximum is still listed instead of being reported as more. With a
    // maximum of 1, two gifts give 2 < 2, which is false, and three give 2 < 3, which is true.
    return counts.MaxGiftsToShow + 1 < counts.TotalNumberOfGifts;
}

std::vector<std::shared_ptr<GiftPoolItemDto>> FamilyGifts(
    const StoreListingSkuDto* listing, const IFamiliesManager* families, const FamilyGiftCounts& counts)
{
    std::vector<std::shared_ptr<GiftPoolItemDto>> gifts;
    const auto* lines = listing ? CreditLines(*listing) : nullptr;
    if (!families || !lines)
        return gifts;
    const bool hasMore = HasMoreGifts(listing, counts);
    const std::int32_t most = counts.MaxGiftsToShow;
    std::int32_t shown = 0;
    for (const auto& line : *lines) {
        if (!line || !IsFamilyGift(families, line->CommodityKey))
            continue;
        const auto slots = GiftSlots(*families, *line->CommodityKey);
        // Once one gift more than the maximum has been listed, the remaining pools are skipped.
        if (slots.empty() || shown > most)
            continue;
        for (const auto& slot : slots) {
            gifts.push_back(slot);
            ++shown;
            // The break leaves the current pool, not the outer loop. With a maximum of 4 and five
            // gifts nothing is held back, so the loop runs on to the fifth. When more exist it
            // stops at the maximum, but a following pool is still entered and adds one gift before
            // the second condition stops it.
            if ((shown == most && hasMore) || shown == most + 1)
                break;
        }
    }
    return gifts;
}

std::string NumberOfFamilyGifts(const StoreListingSkuDto* listing, const IFamiliesManager* families)
{
    const auto* lines = listing ? CreditLines(*listing) : nullptr;
    if (!families || !lines)
        return {};
    // Adds the quantities of all slots, not just of those FamilyGifts lists, so the number can
    // exceed what the cell shows.
    std::int64_t sum = 0;
    for (const auto& line : *lines) {
        if (!line || !IsFamilyGift(families, line->CommodityKey))
            continue;
        for (const auto& slot : GiftSlots(*families, *line->CommodityKey))
            if (slot)
                sum += slot->QuantityAvailable;
    }
    return sum == 0 ? std::string() : std::to_string(sum);
}

// ---- limit and countdown

std::string PurchaseLimitText(const StoreListingSkuDto* listing, const StorefrontsManager* manager)
{
    if (!listing || !listing->PurchaseLimitPerCustomer)
        return {};
    // Without a manager nothing counts as bought and the full limit is shown. With a limit of 3
    // and one purchase the text is given 2.
    const std::int32_t bought = manager ? manager->GetNumPurchasedOfListing(*listing) : 0;
    const std::string english = "<i>Offer Limit: <b>{0}</b></i>";
    return LocalizationManager::GetFormattedString("OfferLimit", english,
        "How many more times a store listing can be bought", *listing->PurchaseLimitPerCustomer - bought)
        .value_or(english);
}

bool IsTimedSaleRunning(bool isSale, const StoreFrontMappingDto* mapping)
{
    // The comparison is strict, so the sale stops counting as running at the very moment of its
    // end. A mapping without an end date is not a timed sale.
    return isSale && mapping && mapping->EndDate && *mapping->EndDate > ServerClock::ApproximateServerTime().UtcNow();
}

std::optional<TimeSpan> TimeLeft(const StoreFrontMappingDto* mapping)
{
    if (!mapping || !mapping->EndDate)
        return std::nullopt;
    // The result is not clamped: it is zero at the end and negative afterwards, so a caller that
    // needs a running sale has to test for that.
    return *mapping->EndDate - ServerClock::ApproximateServerTime().UtcNow();
}

std::string ExtraCredits(const StoreListingSkuDto* listing, const CreditText& creditText, const WarningSink& warn)
{
    const auto* lines = listing ? CreditLines(*listing) : nullptr;
    if (!lines || lines->size() < 2)
        return {};
    std::string text;
    // Starts at the second line, because the first is not an extra credit.
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const auto& line = (*lines)[i];
        if (!line)
            continue;
        const auto key = line->CommodityKey.value_or("");
        // Tested before the manifest lookup, so a "NoAds" line gives no warning even when the
        // manifest does not list it.
        if (key == NoAdsKey)
            continue;
        const auto commodity = ManifestCommodity(key);
        // This is also the path when the commodity service or its manifest is missing: each
        // remaining line is then skipped with a warning.
        if (!commodity) {
            if (warn)
                warn("Item provides credit for unrecognized CommodityKey [" + key + "]");
            continue;
        }
        if (commodity->CategoryKey == "Scratchers")
            continue;
        // Called without a test, unlike the warning sink, so the caller must pass a callable
        // creditText as soon as a line can get this far.
        const auto credit = creditText(key, line->Quantity.Value());
        // The separator depends on the text so far, not on the index. If the second line is
        // skipped and the third and fourth give A and B, the result is "+ A", a line break and " +
        // B".
        text += text.empty() ? "+ " + credit : "\n + " + credit;
    }
    return text;
}

std::string RemainingTimeText(const StoreFrontMappingDto* mapping, const char* key, const char* english)
{
    if (!mapping || !mapping->EndDate)
        return {};
    // Like TimeLeft, this goes negative after the end and is handed to FriendlyText unclamped.
    const auto left = *mapping->EndDate - ServerClock::ApproximateServerTime().UtcNow();
    return LocalizationManager::GetFormattedString(key, std::string(english),
        std::string("The countdown of a store sale: the time left"), TimeSpanExtensions::FriendlyText(left, 2))
        .value_or(english);
}

// ---- announcing

void Announce(ViewModel& cell, const char* property)
{
    // typeid on a reference to a polymorphic object yields its concrete class, so properties
    // declared by the actual cell type can be found.
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(cell));
    const auto* info = type ? type->FindProperty(property) : nullptr;
    // An unregistered type or property is still announced, with an empty value in place of the
    // current one.
    cell.RaisePropertyChanged(std::string_view(property), info ? info->Get(cell) : engine::Value {});
}

// ---- after a purchase

Availability CheckAvailability(const StorefrontsManager& manager, const StoreListing& listing)
{
    // Starts out as Keep, so the early return needs no assignment.
    Availability availability;
    if (manager.ListingWillDisplayToUser(&listing))
        return availability;
    if (listing.FallbackListing) {
        // The fallback is judged after its credits have been corrected, since the corrected
        // listing is the one the cell would show. If it would not be displayed either, control
        // falls through to Remove.
        const auto corrected = manager.CorrectListingCredits(listing.FallbackListing);
        if (corrected && manager.ListingWillDisplayToUser(corrected.get())) {
            availability.Result = Availability::Outcome::SwapToFallback;
            availability.Fallback = std::make_shared<StoreListing>(*corrected);
            return availability;
        }
    }
    availability.Result = Availability::Outcome::Remove;
    return availability;
}

} // namespace ruvo::ui::StoreCellRules
