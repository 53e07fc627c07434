#include "core/live_events/DailyGiftingTurnRequest.h"
#include "core/live_events/GiftLadders.h"
#include "core/live_events/LiveEventRoutes.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(LiveEventRecords, MazeAndCalendarBodies)
{
    ExploreMazeRequest explore;
    EXPECT_EQ(BytesOf(explore), Hex("08 00 10 00")) << "both coordinates always travel";
    explore.CellPosX = 3;
    explore.CellPosY = 5;
    const auto cell = ValueOf<ExploreMazeRequest>(BytesOf(explore));
    EXPECT_EQ(cell.CellPosX, 3);
    EXPECT_EQ(cell.CellPosY, 5);

    PurchaseMazeRewardRequest reward;
    reward.RewardId = "r";
    EXPECT_EQ(BytesOf(reward), Delimited({0x0A}, Text("r")));
    EXPECT_EQ(ValueOf<PurchaseMazeRewardRequest>(BytesOf(reward)).RewardId, "r");

    PrizeCalendarDebugClaimRequest claim;
    claim.CalendarId = "c";
    EXPECT_EQ(BytesOf(claim), Delimited({0x0A}, Text("c")));
    claim.ClaimDateTimeUtc = DateTime(2024, 2, 29, 12, 0, 0);
    EXPECT_EQ(FieldNumbers(BytesOf(claim)), (std::vector<std::uint32_t> {1, 2}));
    EXPECT_EQ(ValueOf<PrizeCalendarDebugClaimRequest>(BytesOf(claim)).ClaimDateTimeUtc, claim.ClaimDateTimeUtc);
}

TEST(LiveEventRecords, TurnBodiesWriteOnlyTheSetOptionals)
{
    DailyGiftingTurnRequest daily;
    daily.Stage = 2;
    daily.Type = DailyGiftingTurnType::Lock;
    daily.PredictedVersion = 4;
    EXPECT_EQ(BytesOf(daily), Hex("08 02 10 07 20 04")) << "no payment outside play-on";
    daily.Payment = 0;
    EXPECT_EQ(BytesOf(daily), Hex("08 02 10 07 18 00 20 04"));
    const auto backDaily = ValueOf<DailyGiftingTurnRequest>(BytesOf(daily));
    EXPECT_EQ(backDaily.Payment, 0);
    EXPECT_EQ(backDaily.Type, DailyGiftingTurnType::Lock);

    GiftGrabTurnRequest grab;
    grab.Stage = 2;
    grab.Type = GiftGrabTurnType::Lock;
    grab.PredictedVersion = 4;
    EXPECT_EQ(BytesOf(grab), Hex("08 02 10 07 20 04")) << "the same numbers as daily gifting";
    EXPECT_EQ(ValueOf<GiftGrabTurnRequest>(BytesOf(grab)).PredictedVersion, 4);
    EXPECT_EQ(ReadWire<GiftGrabTurnRequest>(Hex("10 08")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
}

TEST(LiveEventRecords, GiftGrabGameCarriesItsConfigurationAsANestedGuid)
{
    GiftGrabGameRequest game;
    game.TierId = "gold";
    game.ConfigurationId = Guid::NewGuid();
    const Bytes bytes = BytesOf(game);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {1, 2}));
    const auto back = ValueOf<GiftGrabGameRequest>(bytes);
    EXPECT_EQ(back.TierId, "gold");
    EXPECT_EQ(back.ConfigurationId, game.ConfigurationId);
    (void)ValueOf<Response<TreeClimbRewardResponse>>(Bytes {});
    EXPECT_EQ(wire::KeyOf<Response<TreeClimbRewardResponse>>, 931) << "the game's record, not the library's";
}

} // namespace
} // namespace ruvo
