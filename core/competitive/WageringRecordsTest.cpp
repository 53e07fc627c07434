#include "core/competitive/DazuCreateCompetitiveGameRequest.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/competitive/PvPWageringReplies.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(WageringRecords, WageringGameBytes)
{
    DazuCreatePvPWageringGameRequest game;
    game.StartContext = 0;
    EXPECT_EQ(BytesOf(game), Hex("08 00 10 00")) << "a start context of 0 is written";
    game.WageringTierKey = "t";
    game.ExpectedEntryCost = 0;
    game.OpponentUserId = 7;
    EXPECT_EQ(BytesOf(game),
        Concat({Hex("08 00 10 00"), Delimited({0xCA, 0x0C}, Text("t")), Hex("D8 0C 00"), Hex("E8 0C 07")}));
    const auto back = ValueOf<DazuCreatePvPWageringGameRequest>(BytesOf(game));
    EXPECT_EQ(back.StartContext, 0);
    EXPECT_EQ(back.ExpectedEntryCost, 0);
    EXPECT_EQ(back.OpponentUserId, 7);
    EXPECT_FALSE(back.OpponentName);
    EXPECT_FALSE(back.CounterChallengeForGameId);
    EXPECT_EQ(wire::KeyOf<Response<VictoryRushResponse>>, 922);
    (void)ValueOf<Response<PvPWageringPallosListResponse>>(Bytes {});
    (void)ValueOf<TournamentXDto>(Bytes {});
}

} // namespace
} // namespace ruvo
