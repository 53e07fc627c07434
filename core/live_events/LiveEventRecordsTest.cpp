/*
 * Checks the wire form of live-event bodies and replies in both directions: BytesOf writes a
 * record, whose bytes are compared with literals or, through FieldNumbers, by field number alone;
 * ValueOf reads them back, and ReadWire serves where a read must fail. Each key byte in the
 * literals is the field number times eight plus the wire type, as in Protocol Buffers: 08 opens
 * field 1 as a number, 0A opens it as length-delimited data. Unset optionals write nothing, while
 * plain numbers, flags and enums travel even at zero.
 */
#include "core/live_events/DailyGiftingTurnRequest.h"
#include "core/live_events/GiftLadders.h"
#include "core/live_events/LiveEventRoutes.h"
#include "testing/ScrambledValues.h"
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
    // Setting the date adds field 2 to a body that held field 1 alone; 29 February exists because
    // 2024 is a leap year.
    claim.ClaimDateTimeUtc = DateTime(2024, 2, 29, 12, 0, 0);
    EXPECT_EQ(FieldNumbers(BytesOf(claim)), (std::vector<std::uint32_t> {1, 2}));
    EXPECT_EQ(ValueOf<PrizeCalendarDebugClaimRequest>(BytesOf(claim)).ClaimDateTimeUtc, claim.ClaimDateTimeUtc);
}

TEST(LiveEventRecords, PrizeCalendarReplyKeepsAnAbsentDayNumberApartFromDayZero)
{
    // Declared first, so it is destroyed after the reply and the day that hold the quantity.
    ScrambledValues scrambling; // the prize's quantity is held scrambled
    PrizeCalendarResponse reply;
    EXPECT_EQ(BytesOf(reply), Hex("10 00 28 00")) << "status and last-claim flag always travel";
    EXPECT_FALSE(ValueOf<PrizeCalendarResponse>(BytesOf(reply)).PlayerDayNumber.has_value());
    reply.PlayerDayNumber = 0;
    // An engaged zero adds 08 00 in front of the two fields above.
    EXPECT_EQ(BytesOf(reply), Hex("08 00 10 00 28 00"));
    EXPECT_EQ(ValueOf<PrizeCalendarResponse>(BytesOf(reply)).PlayerDayNumber, 0);

    auto day = std::make_shared<PrizeCalendarDayDto>();
    day->DayNumber = 2;
    day->InterstialImageUrl = "u";
    // The null reward (2) and the unset link (3) leave gaps in the numbers.
    EXPECT_EQ(FieldNumbers(BytesOf(*day)), (std::vector<std::uint32_t> {1, 4}));
    day->Reward = std::make_shared<LineItemAdjustmentDto>();
    day->Reward->CommodityKey = "BonusRoll";
    day->Reward->Quantity = 5;
    day->InterstitialDeeplink = "ruvo://rewards";
    reply.PlayerDayNumber = 2;
    reply.PlayerDayStatus = PrizeCalendarDayStatus::PrizeToClaim;
    // The first entry is a default day, so the checks below also show that it keeps its place and
    // the filled day stays at index 1.
    reply.CalendarDays
        = std::vector<std::shared_ptr<PrizeCalendarDayDto>> {std::make_shared<PrizeCalendarDayDto>(), day};
    reply.CalendarId = "spring";
    reply.IsLastClaim = true;
    // Field 3 appears twice because each list entry is written under its own key.
    EXPECT_EQ(FieldNumbers(BytesOf(reply)), (std::vector<std::uint32_t> {1, 2, 3, 3, 4, 5}));
    const auto back = ValueOf<PrizeCalendarResponse>(BytesOf(reply));
    EXPECT_EQ(back.PlayerDayStatus, PrizeCalendarDayStatus::PrizeToClaim);
    ASSERT_EQ(back.CalendarDays->size(), 2U);
    const auto& second = *(*back.CalendarDays)[1];
    EXPECT_EQ(second.DayNumber, 2);
    EXPECT_EQ(second.Reward->CommodityKey, "BonusRoll");
    EXPECT_EQ(second.Reward->Quantity, 5);
    EXPECT_EQ(second.InterstitialDeeplink, "ruvo://rewards");
    EXPECT_EQ(second.InterstialImageUrl, "u");
    EXPECT_EQ(back.CalendarId, "spring");
    EXPECT_TRUE(back.IsLastClaim);
    // 10 is the key of field 2, and 4 is one past PrizeAlreadyClaimed (3), the last value in the
    // strict table.
    EXPECT_EQ(ReadWire<PrizeCalendarResponse>(Hex("10 04")).Error.Kind, wire::WireErrorKind::UnknownEnumValue)
        << "a status the client does not know is refused";
}

TEST(LiveEventRecords, TurnBodiesWriteOnlyTheSetOptionals)
{
    DailyGiftingTurnRequest daily;
    daily.Stage = 2;
    daily.Type = DailyGiftingTurnType::Lock;
    daily.PredictedVersion = 4;
    // Stage is field 1, the type field 2 (Lock travels as 7) and the version field 4; the unset
    // payment is field 3.
    EXPECT_EQ(BytesOf(daily), Hex("08 02 10 07 20 04")) << "no payment outside play-on";
    daily.Payment = 0;
    // A payment of zero is still a set value, so 18 00 appears between type and version.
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
    // The id is new on each run, so the test compares field numbers and the value read back, not
    // fixed bytes.
    game.ConfigurationId = Guid::NewGuid();
    const Bytes bytes = BytesOf(game);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {1, 2}));
    const auto back = ValueOf<GiftGrabGameRequest>(bytes);
    EXPECT_EQ(back.TierId, "gold");
    EXPECT_EQ(back.ConfigurationId, game.ConfigurationId);
    (void)ValueOf<Response<TreeClimbRewardResponse>>(Bytes {});
    // Must equal the number given to this Response in LiveEventRoutes.
    EXPECT_EQ(wire::KeyOf<Response<TreeClimbRewardResponse>>, 931) << "the game's record, not the library's";
}

} // namespace
} // namespace ruvo
