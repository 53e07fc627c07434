/*
 * Checks the rivalry records on the wire: the reward after a game, the win-loss streak and the
 * statistics of both sides. The tests fill a record, compare the field numbers it writes, then
 * read the bytes back and compare values. Comparing field numbers also shows which members are
 * written when unset and which are left out.
 */
#include "core/social/DazuPvPStatisticsDocument.h"
#include "core/social/Messaging.h"
#include "core/social/RivalryDto.h"
#include "core/social/RivalryEndGameRewardDto.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(RivalryRecords, AnEmptyRivalryWritesItsThreeScalarsOnly)
{
    EXPECT_EQ(BytesOf(RivalryDto {}), Hex("08 00 10 00 30 00")) << "rival, level and streak travel even at 0";
    EXPECT_EQ(CompletedGamesInTrack(RivalryDto {}), 0) << "no track";
    EXPECT_EQ(wire::KeyOf<RivalryDto>, 951);
    EXPECT_EQ(wire::KeyOf<RivalryTrackDto>, 959);
}

TEST(RivalryRecords, TrackAndBadgesComeBack)
{
    RivalryEndGameRewardDto reward;
    reward.RewardInboxId = "inbox-1";
    reward.Rivalry = std::make_shared<RivalryDto>();
    reward.Rivalry->RivalUserId = 7;
    reward.Rivalry->Level = 3;
    // The braces fill Completed and Reward in that order, so swapping the members would break this
    // line.
    reward.Rivalry->Track = std::vector<RivalryTrackDto> {{true, nullptr}, {false, nullptr}};
    reward.BadgesEarned = std::map<std::string, std::int32_t> {{"wins", 2}};
    reward.Wins = 5;
    const Bytes bytes = BytesOf(reward);
    // Field 2 comes from the base record, whose fields are listed first; the record's own numbers
    // start at 101.
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {2, 101, 102, 104}));
    auto back = ValueOf<RivalryEndGameRewardDto>(bytes);
    ASSERT_TRUE(back.Rivalry);
    EXPECT_EQ(back.Rivalry->Level, 3);
    ASSERT_EQ(back.Rivalry->Track->size(), 2u);
    EXPECT_TRUE(back.Rivalry->Track->at(0).Completed);
    EXPECT_FALSE(back.Rivalry->Track->at(1).Completed);
    EXPECT_EQ(CompletedGamesInTrack(*back.Rivalry), 1);
    EXPECT_EQ(back.BadgesEarned->at("wins"), 2);
    EXPECT_EQ(back.Wins, 5);
}

TEST(RivalryRecords, TheWinLossStreakIsSignedFieldTen)
{
    DazuPvPStatisticsDocument stats;
    stats.WinLossStreak = -3;
    const Bytes bytes = BytesOf(stats);
    // Field 6 is written although nothing here sets it.
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {6, 10}));
    EXPECT_EQ(ValueOf<DazuPvPStatisticsDocument>(bytes).WinLossStreak, -3);
}

TEST(RivalryRecords, StatsKeepBothSidesAndTheOptionalPercentile)
{
    RivalryStatsResponse stats;
    // Fields 5 and 6 are written even by a default reply, while both statistics and the percentile
    // are left out.
    EXPECT_EQ(FieldNumbers(BytesOf(stats)), (std::vector<std::uint32_t> {5, 6}));
    stats.PlayerStats = std::make_shared<RivalryStatsDto>();
    stats.PlayerStats->Wins = 4;
    // Five billion does not fit in 32 bits, so a narrowed field would fail the comparison below.
    stats.PlayerStats->Quintaras = 5'000'000'000;
    stats.PlayerStats->Badges = std::map<std::string, std::int32_t> {{"score", 1}};
    stats.OpponentStats = std::make_shared<RivalryStatsDto>();
    stats.OpponentStats->Wins = 2;
    // A percentile of 0 is a set value and so adds field 7; only an empty optional is left out.
    stats.Percentile = 0;
    const Bytes bytes = BytesOf(stats);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {2, 3, 5, 6, 7}));
    auto back = ValueOf<RivalryStatsResponse>(bytes);
    EXPECT_EQ(back.PlayerStats->Wins, 4);
    EXPECT_EQ(back.PlayerStats->Quintaras, 5'000'000'000);
    EXPECT_EQ(back.PlayerStats->Badges->at("score"), 1);
    EXPECT_EQ(back.OpponentStats->Wins, 2);
    EXPECT_EQ(back.Percentile, 0);
}

} // namespace
} // namespace ruvo
