/*
 * Runs the rewarded-ads service against scripted HTTP replies. A test sets the replies for a
 * route, calls the service and then steps frames so that the queued requests go out and their
 * replies reach the callbacks. What happened is read from the recorded requests, the counted log
 * entries and the replies collected by Replies. The last test needs no network and checks the
 * reward row and the granted event directly.
 */
#include "services/ads/RewardedAdsBonusService.h"

#include "services/ads/AdPlacement.h"
#include "services/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ads {
namespace {

using nettest::Encode;
using nettest::ErrorReply;
using testing::ScriptedHttp;

constexpr const char* ConfigRoute = "rewarded-ads/config";

// Only the context and the watchable flag vary. The fixed reward of 2 "BonusRoll" and the button
// colour are what later assertions compare with.
std::shared_ptr<RewardedAdsConfigDto> Offer(std::string context, bool canWatch)
{
    auto offer = std::make_shared<RewardedAdsConfigDto>();
    offer->Context = context;
    offer->CanWatchAd = canWatch;
    offer->Reward = std::make_shared<LineItemAdjustmentDto>();
    offer->Reward->CommodityKey = "BonusRoll";
    offer->Reward->Quantity = 2;
    offer->CtaButtonColor = "#FF22AA44";
    return offer;
}

// Takes the map as it will be held, so a test can also send a null offer under a key.
Bytes OffersReply(std::map<std::string, std::shared_ptr<RewardedAdsConfigDto>> offers)
{
    Response<RewardedAdsConfigResponse> reply;
    reply.Data = std::make_shared<RewardedAdsConfigResponse>();
    reply.Data->Configs = std::move(offers);
    return Encode(reply);
}

// Records every reply that reaches a callback.
template<class T> struct Replies {
    std::vector<Response<T>> Received;
    std::function<void(const Response<T>&)> Record()
    {
        // The callback points back to this object, which therefore has to outlive the frames that
        // deliver the reply.
        return [this](const Response<T>& reply) { Received.push_back(reply); };
    }
};

class RewardedAdsBonusServiceTest : public nettest::NetworkServiceFixture {
protected:
    std::size_t Logged(LogLevel level, std::string_view text) const { return Logs->Count(level, text); }

    RewardedAdsBonusService Service;
};

TEST_F(RewardedAdsBonusServiceTest, TwoRefreshesInOneFrameSendOneRequestAndBothCallersGetItsReply)
{
    // Three kinds of entry for the look-ups below: an offer that cannot be watched now, one that
    // can, and a key without an offer.
    Http->Set(ConfigRoute,
        ScriptedHttp::Protobuf(OffersReply(
            {{"PvPEndOfGame", Offer("PvPEndOfGame", false)}, {"Other", Offer("Other", true)}, {"Empty", nullptr}})));
    EXPECT_EQ(Service.GetConfigByContext("PvPEndOfGame"), nullptr) << "nothing is held before the first reply";

    Replies<RewardedAdsConfigResponse> first;
    Replies<RewardedAdsConfigResponse> second;
    Service.UpdateConfigs(first.Record());
    Service.UpdateConfigs(second.Record());
    Service.UpdateConfigs();
    // Three calls were made and the first one sent the request. The other two are logged as
    // skipped, the one without a callback included.
    EXPECT_EQ(Logged(LogLevel::Info, RewardedAdsBonusService::AlreadyRefreshing), 2u);
    EXPECT_TRUE(second.Received.empty()) << "the second caller waits for the reply";
    // Until frames are stepped no reply arrives, which is why the three calls above overlap.
    Frames(4);
    EXPECT_EQ(Http->CountFor(ConfigRoute), 1u);
    ASSERT_EQ(first.Received.size(), 1u);
    ASSERT_EQ(second.Received.size(), 1u);
    EXPECT_TRUE(first.Received[0].Succeeded());
    EXPECT_TRUE(second.Received[0].Succeeded());
    EXPECT_FALSE(Service.IsRefreshing());

    // Look-ups: the held offer itself, watchable or not; watchable only when it can be watched now.
    auto pvp = Service.GetConfigByContext("PvPEndOfGame");
    ASSERT_NE(pvp, nullptr);
    // Pointers are compared here: two look-ups return the same held object, not two equal copies.
    EXPECT_EQ(Service.GetConfigByContext("PvPEndOfGame"), pvp);
    EXPECT_EQ(Service.GetWatchableConfigByContext("PvPEndOfGame"), nullptr);
    ASSERT_NE(Service.GetWatchableConfigByContext("Other"), nullptr);
    // "Empty" was sent with a null offer and "Unknown" was not sent at all; the caller cannot tell
    // the two apart.
    EXPECT_EQ(Service.GetConfigByContext("Empty"), nullptr);
    EXPECT_EQ(Service.GetConfigByContext("Unknown"), nullptr);
    EXPECT_EQ(Service.GetWatchableConfigByContext(""), nullptr);

    // A later refresh is a request of its own again.
    Service.UpdateConfigs();
    Frames(4);
    // The count rises from 1 to 2 only if the first reply has cleared the in-progress mark.
    EXPECT_EQ(Http->CountFor(ConfigRoute), 2u);
}

TEST_F(RewardedAdsBonusServiceTest, AFailedRefreshLeavesNoOfferHeld)
{
    // Replies added for the same route are used in order: the first refresh gets the offer, the
    // second the error.
    Http->On(ConfigRoute, ScriptedHttp::Protobuf(OffersReply({{"Other", Offer("Other", true)}})));
    Http->On(ConfigRoute, ScriptedHttp::Protobuf(ErrorReply(500, "down")));
    Service.UpdateConfigs();
    Frames(4);
    // Proves that an offer was held, so that the null results below can be put down to the failed
    // refresh.
    ASSERT_NE(Service.GetWatchableConfigByContext("Other"), nullptr);

    Replies<RewardedAdsConfigResponse> failed;
    Service.UpdateConfigs(failed.Record());
    Frames(4);
    ASSERT_EQ(failed.Received.size(), 1u);
    EXPECT_FALSE(failed.Received[0].Succeeded());
    // The failed reply has no data, and that null replaces the offers held before.
    EXPECT_EQ(Service.GetConfigByContext("Other"), nullptr);
    EXPECT_EQ(Service.GetWatchableConfigByContext("Other"), nullptr);
}

TEST_F(RewardedAdsBonusServiceTest, RedeemingPostsTheEscapedContextAndTellsAFailureFromAnEmptyGrant)
{
    // Three outcomes are scripted: a grant of one reward, a success whose data has no adjustments,
    // and an error.
    Response<InventoryTransactionResponse> granted;
    granted.Data = std::make_shared<InventoryTransactionResponse>();
    granted.Data->Adjustments = std::make_shared<InventoryAdjustmentDto>();
    // The offer is built just for its reward; its context "x" is not sent anywhere.
    granted.Data->Adjustments->Adjustments = {{Offer("x", true)->Reward}};
    Response<InventoryTransactionResponse> nothing;
    nothing.Data = std::make_shared<InventoryTransactionResponse>();
    Http->On("rewarded-ads/redeem/PvPEndOfGame", ScriptedHttp::Protobuf(Encode(granted)));
    Http->On("rewarded-ads/redeem/PvPEndOfGame", ScriptedHttp::Protobuf(Encode(nothing)));
    Http->On("rewarded-ads/redeem/PvPEndOfGame", ScriptedHttp::Protobuf(ErrorReply(409, "claimed")));

    Replies<InventoryTransactionResponse> replies;
    // Each redemption gets its frames before the next one starts, so the recorded replies are in
    // the order of the scripted ones.
    for (int i = 0; i < 3; ++i) {
        Service.RedeemRewardByContext(RewardedAdsBonusService::PvPEndOfGameContext, replies.Record());
        Frames(4);
    }
    const auto& sent = Http->Requests().front().Request;
    EXPECT_EQ(sent.Method, "POST");
    EXPECT_TRUE(!sent.Body || sent.Body->empty()) << "no body";
    ASSERT_EQ(replies.Received.size(), 3u);
    ASSERT_TRUE(replies.Received[0].Succeeded());
    // The quantity of 2 set in Offer, after a round trip through encoding and decoding.
    EXPECT_EQ(replies.Received[0].Data->Adjustments->Adjustments->front()->Quantity, 2);
    EXPECT_TRUE(replies.Received[1].Succeeded()) << "a reply that grants nothing is still a success";
    // This is how a caller tells the cases apart: an empty grant has data without adjustments, a
    // failure has no data at all.
    EXPECT_FALSE(replies.Received[1].Data->Adjustments);
    EXPECT_FALSE(replies.Received[2].Succeeded());
    EXPECT_EQ(replies.Received[2].Data, nullptr);

    // The developer reset reports back whatever the outcome.
    Http->Set("debug/rewarded-ads/reset/count/end-of-game", ScriptedHttp::Protobuf(ErrorReply(500, "down")));
    int resets = 0;
    Service.DebugResetRewardedAds([&resets] { ++resets; });
    Frames(4);
    // The callback ran once although the scripted reply is an error.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Http->Requests().back().Request.Method, "POST");

    // The key is data in the route, not a path of its own.
    Service.RedeemRewardByContext("../debug/x?y");
    Frames(4);
    EXPECT_NE(Http->Requests().back().Request.Url.find("rewarded-ads/redeem/..%2Fdebug%2Fx%3Fy"), std::string::npos)
        << Http->Requests().back().Request.Url;
}

TEST_F(RewardedAdsBonusServiceTest, RewardRowsAndGrantEventsDescribeTheirOffer)
{
    const auto offer = Offer("PvPEndOfGame", true);
    const RewardedAdsCommodityReward row(offer->Reward, offer->CtaButtonColor, true,
        AdPlacement::IncentivizedVideoRewardPlacement(IncentivizedVideoContext::EndOfGameBonusRewardPvP, "game"));
    EXPECT_EQ(row.GetCommodityKey(), "BonusRoll");
    EXPECT_EQ(row.GetQuantity(), 2);
    EXPECT_EQ(row.CtaButonColor, "#FF22AA44");
    EXPECT_TRUE(row.IsClamable);
    // The primary placement joins the given prefix and the name of the context with a dot.
    EXPECT_EQ(row.AdPlacement.Primary, "game.EndOfGameBonusRewardPvP");
    const RewardedAdsCommodityReward empty(nullptr, std::nullopt, false, sdk::Placement());
    EXPECT_FALSE(empty.GetCommodityKey().has_value());
    EXPECT_EQ(empty.GetQuantity(), 0);
    // One warning for two rows: only the row built without a reward logs it.
    EXPECT_EQ(Logged(LogLevel::Warn, RewardedAdsCommodityReward::NoReward), 1u);

    const RewardedAdsBonusRewardedEvent pvp(IncentivizedVideoContext::EndOfGameBonusRewardPvP, {});
    EXPECT_EQ(pvp.RewardedAdsConfigContext(), "PvPEndOfGame");
    // The second read returns the key that the first one stored.
    EXPECT_EQ(pvp.RewardedAdsConfigContext(), "PvPEndOfGame");
    const RewardedAdsBonusRewardedEvent bonusRoll(IncentivizedVideoContext::BonusRoll, {});
    EXPECT_EQ(bonusRoll.RewardedAdsConfigContext(), "");
    // Read twice on purpose: an empty key is not cached, so both reads log and the count below is
    // 2.
    EXPECT_EQ(bonusRoll.RewardedAdsConfigContext(), "");
    EXPECT_EQ(Logged(LogLevel::Info, "BonusRoll is not supported for rewarded ads game bonuses"), 2u);
    // The number of this context lies outside the range from None to Global, so the fixed text is
    // logged and not its name.
    const RewardedAdsBonusRewardedEvent feast(IncentivizedVideoContext::EndOfGameBonusRewardFeast, {});
    EXPECT_EQ(feast.RewardedAdsConfigContext(), "");
    EXPECT_EQ(Logged(LogLevel::Info, "This IncentivizedVideoContext is not defined"), 1u);
}

} // namespace
} // namespace ruvo::ads
