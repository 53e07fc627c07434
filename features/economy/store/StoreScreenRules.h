#pragma once

// StoreScreenRules: what every store screen generation shows and reports in the same way, as plain functions: the
// storefront's title, the header above the listings (the caller's title or "Get More", and the action text or the
// shortfall sentence of the message), and the ad opportunities a store reports when the player reaches a storefront
// whose earn buttons are offered or not (the ads service counts reached, skipped and expired ones per placement).
//
// It also holds what the store screens read alike from their listings and services: the bound listing collections
// (boxed listings, filtered or not, with the comparer that keeps the cells of equal listings), the scratcher order,
// the popup payload of SetData, the maze coin state, the scratcher sprite and the promotions marquee.
//
// Stateless; main thread (the localized texts and the ads manager are read there).

#include "features/economy/store/StoreListing.h"
#include "platform/engine/Value.h"
#include "platform/sdk/Ads.h"
#include "services/ads/AdContexts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ads {
class AdsManager;
} // namespace ruvo::ads

namespace ruvo::ui {

struct StoreMessage;
struct StorefrontPopupDto;
class IMazeManager;
class StorefrontsManager;

namespace StoreScreenRules {

// ---- texts

// The localized "StorefrontTitle" followed by the storefront's name; "Title" without a text.
std::string Title(const std::string& storefront);
// The caller's title of a CustomDescriptionAndTitleMessage; otherwise the localized "BonusRollsMainHeaderLabel"
// ("Get More").
std::string TitleText(const StoreMessage* message);
// The header's text: a CustomDescriptionAndTitleMessage's action text, an InsufficientInventoryMessage's shortfall
// sentence; empty for no message or any other.
std::string AdditionalInfo(const StoreMessage* message);
// "You need an additional {0:n0} {1} to {2}. Get some now!" (localized "YouNeedAdditionalv2"): the quantity with group
// separators, the commodity's inline sprite tag and the action.
std::string ShortfallSentence(std::int32_t quantity, const std::string& commodityKey, const std::string& actionText);

// The toast that no rewarded video can be watched now (localized "NoInventivizedVideosAvailable"), shown for the
// maze service, which owns it.
void ShowNoVideosAvailableToast();

// The store's analytics of a tap on an earn button (UXV5AnalyticsEvent: screen and module "store", the button's
// name as the card, action "click").
void RaiseStoreButtonAnalytics(const std::string& buttonName);

// ---- ad opportunities

// The ads manager, when there is one.
ads::AdsManager* Ads();
// Whether the ads manager has a rewarded video of the context now (false without an ads manager).
bool HasRewardedVideo(ads::IncentivizedVideoContext context);
// The rich-text sprite tag of the commodity's icon, empty when it has none.
std::string CommoditySpriteTag(const char* key);

// Reports the rewarded-video opportunity of the context at the store's reward placement: reached when offered (it is
// then pending, replacing any earlier one), else skipped with the ads manager's reason.
void ReportRewardedVideoOpportunity(ads::AdsManager& adverts, ads::IncentivizedVideoContext context, bool offered,
    std::optional<sdk::Placement>& pending);
// Reports the offerwall opportunity of the storefront: reached when offered (then pending), else skipped as not
// loaded.
void ReportOfferwallOpportunity(
    ads::AdsManager& adverts, const std::string& storefront, bool offered, std::optional<sdk::Placement>& pending);
// Reports a pending opportunity expired and forgets it; nothing without one.
void ExpireRewardedVideoOpportunity(ads::AdsManager* adverts, std::optional<sdk::Placement>& pending);
void ExpireOfferwallOpportunity(ads::AdsManager* adverts, std::optional<sdk::Placement>& pending);

// ---- listings and screen state

using Listings = std::vector<std::shared_ptr<StoreListing>>;
using ListingFilter = std::function<bool(const StoreListing&)>;

// The listings as a bound collection: each listing boxed, in order.
engine::Value ListingsValue(const Listings& listings);
// The listings the filter keeps, as a bound collection.
engine::Value FilteredListings(const Listings& listings, const ListingFilter& keep);
bool AnyListing(const Listings& listings, const ListingFilter& keep);
// The comparer of the bound listing collections (equal listings keep their cells).
engine::Value ListingsComparerValue(const StoreListingComparer& comparer);
// The scratcher keys, in order, as a bound collection.
engine::Value KeysValue(const std::vector<std::string>& keys);
// SetData's popup payload: a StorefrontPopupDto given as itself or as a PopupDtoBase; null for anything else.
std::shared_ptr<StorefrontPopupDto> PopupPayload(const engine::Value& data);

// The maze coin store is on: the maze's menu assets are ready, it has an event and its coin store is active.
bool IsMazeActive(const IMazeManager* maze);
// The maze currency's sprite while the maze coin store is on; nothing otherwise.
engine::Value MazeCurrencyIcon(const IMazeManager* maze);
bool IsCountdownSale(const IMazeManager* maze);
bool IsScratchersV2Enabled();
// The large second-generation scratcher sprite when that service runs, else the first one; nothing without images.
engine::Value ScratcherSprite();
// The promotions marquee shows on a full-screen store whose "StoreBanner" storefront has listings.
bool ShouldShowMarquee(StorefrontsManager* manager, bool isPopup);

} // namespace StoreScreenRules

} // namespace ruvo::ui
