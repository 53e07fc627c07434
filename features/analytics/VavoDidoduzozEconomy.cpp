// The analytics catalogue of purchases and store visits, shortfalls of currency, rewards and claims, levels, cosmetic
// items, the daily gifting game, the weekly challenge, the player's balances and the banner switch.

#include "features/analytics/VavoDidoduzozCatalogue.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/Inventory.h"
#include "core/progression/PrizeBoxDto.h"
#include "services/analytics/AnalyticsService.h"
#include "services/economy/InventoryService.h"
#include "services/sdk/PellidorPlatform.h"
#include "services/settings/ConfigManagerV2.h"

namespace ruvo::ui::catalogue {

namespace {

// Shared by the payment report and the "store_shown" event, so both carry the same layout value;
// changing it here changes both.
constexpr const char* StoreLayout = "list_v1";
constexpr const char* StoreOrderingDescendingKey = "store_ordering_descending";

// Turns an absent optional into an empty string, so the parameter built from it keeps its key and
// carries "" instead of being dropped.
std::string Text(const std::optional<std::string>& value)
{
    return value.value_or(std::string());
}

// The game setting "store_ordering_descending" (default on), read only once the settings are there.
bool IsStoreOrderingDescending()
{
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    // The order of the tests matters: the null check guards the calls after it. With no config
    // service, or one whose settings have not arrived, the answer is true, the same as the default
    // passed to the lookup.
    return !config || !config->HasSettings() || config->GetBoolGameConfig(StoreOrderingDescendingKey, true);
}

// Common body of the three daily gifting overloads below. The reward fields start as "" and 0 and
// are sent even when withReward is false, so "daily_gift" has the same set of parameters whatever
// the outcome.
void TrackDailyGift(Service& service, const DailyGiftingBaseEvent& event, bool withReward)
{
    std::string reward;
    std::int32_t quantity = 0;
    // The stage's reward is its last line, not its first.
    if (withReward && event.Rewards && !event.Rewards->empty() && event.Rewards->back()) {
        // Reached only after the list and its last entry have both been tested, since back() on an
        // empty list is undefined. With three reward lines, the third gives both the key and the
        // quantity; the first two are not reported.
        reward = Text(event.Rewards->back()->CommodityKey);
        quantity = event.Rewards->back()->Quantity;
    }
    // The false stands where other events pass IsLeanplumTrackingEnabled(), so this event does not
    // depend on that switch.
    service.TrackEvent("daily_gift", false,
        {"play_cost", event.LastPlayOnCost, "stage", event.StageNumber, "outcome", event.Outcome, "if_play_again",
            event.IfPlayAgain, "reward", reward, "reward_quantity", quantity, "source", event.Source, "config_id",
            event.ConfigId, "name", event.Name});
}

// The enumeration's name without one trailing "s" (VanityFrames: "VanityFrame").
std::string VanityDomain(VanityItemType type)
{
    auto name = wire::EnumToString(type);
    // The empty test must come first, because back() on an empty string is undefined. Only one
    // letter is removed and only a lower-case "s": a name ending in "ss" would keep one of them,
    // and a name without a final "s" passes unchanged.
    if (!name.empty() && name.back() == 's')
        name.pop_back();
    return name;
}

} // namespace

// Goes to the platform's payment call instead of the service, which is why the service parameter
// has no name. Failed attempts are reported as well: Success and Error are copied as they come,
// with no early return.
void Track(Service&, const PurchaseAttemptedEvent& event)
{
    PellidorPlatform::Payment payment;
    payment.Success = event.Success;
    payment.Error = Text(event.Error);
    payment.AmountLocal = event.AmountLocal;
    payment.AmountUs = event.AmountUs;
    // The platform's "special" marks a sale listing.
    payment.Special = event.IsOnSale;
    payment.StoreSku = Text(event.StoreSku);
    payment.GameSku = Text(event.GameSku);
    payment.Context = Text(event.Context);
    PellidorPlatform::Instance().TrackPayment(payment,
        {{"store_layout", StoreLayout}, {"store_type", Text(event.StoreType)},
            {"storefront", Text(event.StorefrontName)}});
    // The one analytics call followed by an upload at once: a payment must not wait for the next batch.
    analytics::AnalyticsService::Instance().Flush();
}

void Track(Service& service, const PurchaseCreditedEvent& event)
{
    service.TrackEvent("purchase_credited", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"price_in_cents", event.PriceInCents, "storefront_name", Text(event.StorefrontName), "context",
            Text(event.Context), "store_type", Text(event.StoreType), "product_id", Text(event.ProductId),
            "store_sku_id", Text(event.StoreSkuId)});
}

// The price order is worked out when the event is tracked, not carried by it. If the settings are
// not loaded yet, "price_order_top" is "highest_price".
void Track(Service& service, const StoreShownEvent& event)
{
    service.TrackEvent("store_shown", false,
        {"context", event.Storefront, "store_layout", StoreLayout, "storefront_name", event.StorefrontName,
            "store_type", StoreShownEvent::GetStoreTypeText(event.StoreType), "price_order_top",
            IsStoreOrderingDescending() ? "highest_price" : "lowest_price"});
}

void Track(Service& service, const LeftStoreWithoutPurchasingEvent& event)
{
    service.TrackEvent("left_store_without_purchasing", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"storefront_name", event.StorefrontName, "context", event.Context, "store_type", event.StoreType});
}

void Track(Service& service, const FamilyBundleDetailEvent& event)
{
    service.TrackEvent("family_bundle_detail", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"store_sku", event.StoreSkuId, "game_sku", event.GameSku, "store_type", event.StoreType});
}

// Nothing is read from the event; its type only selects this overload, and the name is sent
// without parameters.
void Track(Service& service, const StoreSaleEntryPointTappedEvent&)
{
    service.TrackEvent("sale_temp_click", false);
}

// The shortfall is forwarded as the event carries it; it is not calculated or compared with the
// cost quantity here.
void Track(Service& service, const EventNeedsInventoryEvent& event)
{
    service.TrackEvent("insufficient_currency_for_action", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"context", event.Context, "cost_key", event.CostKey, "cost_quantity", event.CostQuantity, "cost_short_by",
            event.CostShortBy});
}

void Track(Service& service, const RewardFlowDismissedEvent& event)
{
    service.TrackEvent("reward_flow_dismissed", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"context", event.TriggerContext, "storeSkuId", event.StoreSkuId});
}

void Track(Service& service, const AwardClaimedEvent& event)
{
    service.TrackEvent("award_claimed", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"type", event.Type});
}

// Each event produces exactly one of two names. The claim-all branch sends no reward key, so a key
// set on such an event is ignored.
void Track(Service& service, const AchievementClaimedEvent& event)
{
    if (event.IsClaimAll)
        service.TrackEvent("claim_all_complete", VavoDidoduzoz::IsLeanplumTrackingEnabled());
    else
        service.TrackEvent(
            "achievement_claimed", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"reward_key", event.RewardKey});
}

void Track(Service& service, const LeveledUpEvent& event)
{
    // The level goes out twice: as a profile property in its own type, then as text in the
    // level-up call, so level 12 becomes "12" there.
    service.SetProfileProperty("player_level", event.LevelReached);
    PellidorPlatform::Instance().TrackLevelUp(
        std::to_string(event.LevelReached), {}, VavoDidoduzoz::IsLeanplumTrackingEnabled());
}

void Track(Service& service, const LevelUpOverlayAcceptedEvent& event)
{
    service.TrackEvent(
        "dismiss_level_up", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"level_reached", event.LevelReached});
}

void Track(Service& service, const MarqueeRaiseDeeplinkEvent& event)
{
    service.TrackEvent("marquee_deeplink", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"url", event.MarqueeUrl});
}

void Track(Service& service, const VanityItemEquippedEvent& event)
{
    service.TrackEvent("vanity_item_equipped", false,
        {"commodity_key", event.CommodityKey, "collection_size", event.CollectionSize, "is_standard", event.IsStandard,
            "vanity_equip_domain", VanityDomain(event.VanityType)});
}

// Shares the name "daily_gift" with giving up and with stage success, so only the event's own
// fields, such as Outcome, tell them apart. No reward is reported, even if the event lists some.
void Track(Service& service, const DailyGiftingEarlyExitEvent& event)
{
    TrackDailyGift(service, event, false);
}

void Track(Service& service, const DailyGiftingGiveUpEvent& event)
{
    TrackDailyGift(service, event, false);
}

// The only daily gifting overload that asks for the reward; if the list is missing or empty, the
// event is still sent with "" and 0.
void Track(Service& service, const DailyGiftingStageSuccessEvent& event)
{
    TrackDailyGift(service, event, true);
}

void Track(Service&, const WeeklyChallengeRewardReceivedEvent& event)
{
    // Without a prize box there is no item to name, so nothing is sent. A box that lacks an Id is
    // still reported, with an empty item.
    if (!event.PrizeBox)
        return;
    PellidorPlatform::Instance().TrackGameTransaction(
        "game_transaction_item", event.Context, "", Text(event.PrizeBox->Id), 1, {{"tier", event.RewardTier}});
}

// Uses the same transaction name as the received reward above, but the item key comes straight
// from the event, so no prize box has to be tested first.
void Track(Service&, const WeeklyChallengeGoalEarnedEvent& event)
{
    PellidorPlatform::Instance().TrackGameTransaction(
        "game_transaction_item", event.Context, "", event.FeaturedItemCommodityKey, 1, {{"tier", event.RewardTier}});
}

// The event serves only as a signal; the balances are read afresh here, not taken from it.
void Track(Service& service, const InventoryUpdatedEvent&)
{
    const auto* inventories = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto inventory = inventories ? inventories->Inventory() : nullptr;
    // Leaves before the first property is set, so a missing service or inventory updates none of
    // the balances instead of part of them.
    if (!inventory)
        return;
    service.SetProfileProperty("bonus_roll_balance", inventory->GetQuantity("BonusRoll"));
    service.SetProfileProperty("tournament_ticket_balance", VavoDidoduzoz::TournamentTicketBalance());
    service.SetProfileProperty("feast_ticket_balance", VavoDidoduzoz::FeastTicketBalance());
    service.SetProfileProperty("dms_ticket_balance", VavoDidoduzoz::DMSFreePassBalance());
    service.SetProfileProperty("survivor_ticket_balance", VavoDidoduzoz::SurvivorTicketBalance());
    service.SetProfileProperty("vr_ticket_balance", VavoDidoduzoz::VictoryRushTicketBalance());
    service.SetProfileProperty("diamond_balance", inventory->GetQuantity("DiamondDazu"));
    // True while the "NoAds" quantity is below one: 0 gives true, 1 or more gives false.
    service.SetProfileProperty("ad_eligible", inventory->GetQuantity("NoAds") < 1);
}

void Track(Service& service, const BannerAdsAnalyticsEvent& event)
{
    // The profile property is refreshed on every call, while the switch event follows only when
    // ShouldFireEvent is set. The state can therefore be recorded without counting as a switch.
    service.SetProfileProperty("banner_ad_enabled", event.IsBannerActive);
    if (event.ShouldFireEvent)
        service.TrackEvent("banner_ad_switch", false, {"banner_ad_status", event.IsBannerActive ? "on" : "off"});
}

} // namespace ruvo::ui::catalogue
