/*
 * Pins the exact bytes and the message keys of wagering and tournament records, so a changed field
 * number, type or presence rule fails here. Each test encodes a record, compares it with bytes
 * written out by hand, then decodes it again and checks the members, including those that must
 * stay absent.
 */
#include "core/competitive/DazuCreateCompetitiveGameRequest.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/competitive/PvPWageringReplies.h"
#include "core/competitive/TournamentXGameModeDto.h"
#include "core/wire/Serializers.h"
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
    // A tag is a varint of the field number times 8 plus the wire type: CA 0C is 1610, so field
    // 201 with a length-prefixed text, while D8 0C and E8 0C are fields 203 and 205 as varints.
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

TEST(TournamentXGameModeDto, WritesItsScoreAlwaysAndItsTextsWhenSet)
{
    EXPECT_EQ(wire::KeyOf<TournamentXGameModeDto>, 897);
    EXPECT_TRUE(Serializers::IsBuilt(897));
    // Tag 40 is field 8 as a varint, here the score at its default of 0.
    EXPECT_EQ(BytesOf(TournamentXGameModeDto {}), Hex("40 00"));
    TournamentXGameModeDto mode;
    mode.GameModeType = "quintara_stars";
    mode.HeaderArtUrl = "h";
    mode.GameModeSoloWinConditionScore = 150;
    const Bytes bytes = BytesOf(mode);
    // 150 needs two varint bytes: 0x96 carries 22 and 0x01 adds 128.
    EXPECT_EQ(
        bytes, Concat({Delimited({0x12}, Text("quintara_stars")), Delimited({0x3A}, Text("h")), Hex("40 96 01")}));
    const auto back = ValueOf<TournamentXGameModeDto>(bytes);
    EXPECT_EQ(back.GameModeType, "quintara_stars");
    EXPECT_EQ(back.HeaderArtUrl, "h");
    EXPECT_FALSE(back.Name);
    EXPECT_EQ(back.GameModeSoloWinConditionScore, 150);
}

} // namespace
} // namespace ruvo
