/*
 * Checks the wire form of the reward inbox and card collection records. Request bodies are
 * compared byte for byte, while replies are written and read back to see which members survive. An
 * optional or pointer member that is unset must add no bytes and still be unset after reading.
 */
#include "core/content/InboxAndNews.h"
#include "core/live_events/CardCollections.h"
#include "core/live_events/RewardInboxClaims.h"
#include "core/progression/ClaimRewardResponse.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(InboxAndCollectionRecords, BodiesBytes)
{
    BatchClaimRewardsRequest claim;
    EXPECT_EQ(BytesOf(claim), Bytes {}) << "no list, no field";
    claim.RewardIds = std::vector<std::string> {"a", "b"};
    // A list of strings is written as one run of field 1 per element, with no count in front.
    EXPECT_EQ(BytesOf(claim), Concat({Delimited({0x0A}, Text("a")), Delimited({0x0A}, Text("b"))}));

    GrantCardRequest grant;
    grant.AlbumId = "a";
    grant.SetId = "s";
    grant.CardId = "c";
    // The tags 0A, 12 and 1A are fields 1, 2 and 3 with a length before the content.
    EXPECT_EQ(BytesOf(grant),
        Concat({Delimited({0x0A}, Text("a")), Delimited({0x12}, Text("s")), Delimited({0x1A}, Text("c"))}));

    UnlockAlbumRequest unlock;
    unlock.AlbumId = "a";
    EXPECT_EQ(BytesOf(unlock), Delimited({0x0A}, Text("a")));
    EXPECT_EQ(BytesOf(ClaimedAlbumResponse {}), Bytes {});
}

TEST(InboxAndCollectionRecords, RepliesRoundTrip)
{
    ClaimRewardResponse claimed;
    claimed.RewardId = "r1";
    // The granted reward is left at its defaults; the list must still come back with one element.
    claimed.RewardsReceived = std::vector<std::shared_ptr<GrantedRewardDto>> {std::make_shared<GrantedRewardDto>()};
    claimed.Inventory = std::make_shared<InventoryTransactionResponse>();
    const auto back = ValueOf<ClaimRewardResponse>(BytesOf(claimed));
    EXPECT_EQ(back.RewardId, "r1");
    ASSERT_TRUE(back.RewardsReceived);
    EXPECT_EQ(back.RewardsReceived->size(), 1U);
    EXPECT_TRUE(back.Inventory);

    BatchClaimRewardsResponse batch;
    batch.RewardIds = std::vector<std::string> {"x", "y"};
    batch.Inventory = std::make_shared<InventoryTransactionResponse>();
    const auto batchBack = ValueOf<BatchClaimRewardsResponse>(BytesOf(batch));
    EXPECT_EQ(batchBack.RewardIds, batch.RewardIds);
    // RewardsReceived was never set in the batch, so it must come back absent, not as an empty
    // list.
    EXPECT_FALSE(batchBack.RewardsReceived);
    EXPECT_TRUE(batchBack.Inventory);

    // Only field 2 is present, so SetId is filled and AlbumId stays unset.
    const auto grant = ValueOf<GrantCardRequest>(Delimited({0x12}, Text("s")));
    EXPECT_EQ(grant.SetId, "s");
    EXPECT_FALSE(grant.AlbumId);
    (void)ValueOf<InboxResponseV2>(Bytes {});
    (void)ValueOf<NewsResponse>(Bytes {});
    (void)ValueOf<DazuMasterUserAlbumsResponse>(Bytes {});
    (void)ValueOf<DazuMasterAlbumsResponse>(Bytes {});
    (void)ValueOf<ClaimedSetResponse>(Bytes {});
}

} // namespace
} // namespace ruvo
