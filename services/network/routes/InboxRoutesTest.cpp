#include "core/content/InboxAndNews.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/live_events/CardCollections.h"
#include "core/live_events/RewardInboxClaims.h"
#include "core/progression/ClaimRewardResponse.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;

TEST(InboxRoutes, EveryRouteBuildsItsRequest)
{
    const DuriRazorevAvireveDezuzev r;
    const std::string collections = "dazu-master-collections/";
    const std::vector<RouteRow> rows = {
        {"GetInboxEntries", [&] { return r.GetInboxEntries({}); }, M::Get, "me/inbox/v2", P::High, false, {}, {}, {},
            ReplyOf<InboxResponseV2>()},
        {"ClaimInboxReward", [&] { return r.ClaimInboxReward("m1", {}); }, M::Post, "me/inbox/m1/claim", P::High, false,
            {}, {}, {}, ReplyOf<ClaimRewardResponse>()},
        {"ClaimInboxAllRewards",
            [&] {
                return r.ClaimInboxAllRewards({"a", "b"}, {});
            },
            M::Post, "reward-inbox/claim-all", P::High, false, {}, {}, BodyOf<BatchClaimRewardsRequest>(),
            ReplyOf<BatchClaimRewardsResponse>()},
        {"MarkInboxMessageAsRead", [&] { return r.MarkInboxMessageAsRead("m1", {}); }, M::Put, "me/inbox/m1/read",
            P::High, false, {}, {}, {}, NoReply()},
        {"DeleteInboxMessage", [&] { return r.DeleteInboxMessage("m1", {}); }, M::Delete, "me/inbox/m1", P::High, false,
            {}, {}, {}, NoReply()},
        {"GetNewsEntries", [&] { return r.GetNewsEntries({}); }, M::Get, "me/news", P::High, false, {}, {}, {},
            ReplyOf<NewsResponse>()},
        {"MarkNewsMessageAsRead", [&] { return r.MarkNewsMessageAsRead("n1", {}); }, M::Post, "me/news/n1/read",
            P::High, false, {}, {}, {}, NoReply()},
        {"MarkAllMessagesAsRead", [&] { return r.MarkAllMessagesAsRead({}); }, M::Post, "me/news/read-all", P::High,
            false, {}, {}, {}, NoReply()},
        {"ClaimNewsRewards", [&] { return r.ClaimNewsRewards("abc", {}); }, M::Post, "me/news/abc/claim-rewards",
            P::High, false, {}, {}, {}, ReplyOf<InventoryTransactionResponse>()},
        {"GetMyAlbums", [&] { return r.GetMyAlbums({}); }, M::Get, collections + "me/albums", P::High, false, {}, {},
            {}, ReplyOf<DazuMasterUserAlbumsResponse>()},
        {"GetUserAlbums", [&] { return r.GetUserAlbums("77", {}); }, M::Get, collections + "77/albums", P::High, false,
            {}, {}, {}, ReplyOf<DazuMasterUserAlbumsResponse>()},
        {"GetCollectionsConfig", [&] { return r.GetCollectionsConfig("v3", {}); }, M::Get,
            collections + "configuration", P::High, false, Pairs {{"version", "v3"}}, {}, {},
            ReplyOf<DazuMasterAlbumsResponse>()},
        {"GetCollectionsConfig empty", [&] { return r.GetCollectionsConfig("", {}); }, M::Get,
            collections + "configuration", P::High, false, Pairs {{"version", ""}}, {}, {},
            ReplyOf<DazuMasterAlbumsResponse>()},
        {"GetCollectionsConfig none", [&] { return r.GetCollectionsConfig(std::nullopt, {}); }, M::Get,
            collections + "configuration", P::High, false, {}, {}, {}, ReplyOf<DazuMasterAlbumsResponse>()},
        {"ClaimAlbumRewards", [&] { return r.ClaimAlbumRewards("a1", {}); }, M::Post,
            collections + "me/albums/a1/claim", P::High, false, {}, {}, {}, ReplyOf<ClaimedAlbumResponse>()},
        {"ClaimAlbumSetReward", [&] { return r.ClaimAlbumSetReward("a1", "s2", {}); }, M::Post,
            collections + "me/albums/a1/s2/claim", P::High, false, {}, {}, {}, ReplyOf<ClaimedSetResponse>()},
        {"SetAlbumAsSeen", [&] { return r.SetAlbumAsSeen("a1", {}); }, M::Post, collections + "me/album/a1/seen",
            P::High, false, {}, {}, {}, NoReply()},
        {"SetCardAsSeen", [&] { return r.SetCardAsSeen("a1", "s2", "c3", {}); }, M::Post,
            collections + "me/album/a1/s2/c3/seen", P::High, false, {}, {}, {}, NoReply()},
        {"UnlockAlbumDebug", [&] { return r.UnlockAlbumDebug("a1", {}); }, M::Post, collections + "debug/albums/unlock",
            P::High, false, {}, {}, BodyOf<UnlockAlbumRequest>(), NoReply()},
        {"GrantAllRezCards", [&] { return r.GrantAllRezCards({}); }, M::Post, collections + "debug/cards/grant-all",
            P::High, false, {}, {}, {}, NoReply()},
        {"GrantRezCard", [&] { return r.GrantRezCard("a1", "s2", "c3", {}); }, M::Post,
            collections + "debug/cards/grant", P::High, false, {}, {}, BodyOf<GrantCardRequest>(), NoReply()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

TEST(InboxRoutes, BodiesCarryTheirArguments)
{
    const DuriRazorevAvireveDezuzev r;
    const auto claimAll = r.ClaimInboxAllRewards({}, {});
    const auto* none = BodyAs<BatchClaimRewardsRequest>(claimAll);
    ASSERT_TRUE(none && none->RewardIds);
    EXPECT_TRUE(none->RewardIds->empty()) << "an empty claim still names its (empty) list";

    const auto granting = r.GrantRezCard("a1", "s2", "c3", {});
    const auto* grant = BodyAs<GrantCardRequest>(granting);
    ASSERT_TRUE(grant);
    EXPECT_EQ(grant->AlbumId, "a1");
    EXPECT_EQ(grant->SetId, "s2");
    EXPECT_EQ(grant->CardId, "c3");
    const auto unlocking = r.UnlockAlbumDebug("a9", {});
    const auto* unlock = BodyAs<UnlockAlbumRequest>(unlocking);
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->AlbumId, "a9");
}

TEST(InboxRoutes, AMissingIdIsRefusedRatherThanSentAsAnEmptySegment)
{
    const DuriRazorevAvireveDezuzev r;
    for (const auto& request :
        {r.ClaimNewsRewards("", {}), r.DeleteInboxMessage("", {}), r.SetCardAsSeen("a1", "", "c3", {})}) {
        ASSERT_TRUE(request);
        EXPECT_FALSE(request->SerializeRequest());
    }
}

} // namespace
} // namespace ruvo
