/*
 * Tests the leaderboard, experience and statistics records in two ways. Default entries are
 * compared byte by byte, which shows whether zeros are written, and filled records go through
 * BytesOf and ValueOf to show that their contents survive.
 */
#include "core/social/Leaderboards.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(LeaderboardRecords, EntriesOfTheLibraryWriteTheirNumbersAlways)
{
    // Tags 08, 10, 20 and 30 are fields 1, 2, 4 and 6 as varints: UserId, Rank, Score and Index,
    // each followed by its zero. DisplayRank and Player are unset and leave no bytes.
    EXPECT_EQ(BytesOf(LeaderboardUserInfoEntry {}), Hex("08 00 10 00 20 00 30 00"));
    // This entry has no Index, so the closing 30 00 is absent.
    EXPECT_EQ(BytesOf(LeaderboardDazuUserInfoEntry {}), Hex("08 00 10 00 20 00"));
    EXPECT_EQ(BytesOf(LeaderboardEntry<DazuUserInfo> {}), Bytes {}) << "the generic entry leaves zeros out";

    LeaderboardUserInfoResponse page;
    auto entry = std::make_shared<LeaderboardUserInfoEntry>();
    entry->UserId = 3;
    entry->Rank = 1;
    // An explicit 0 must come back as a set value, not as an absent one.
    entry->DisplayRank = 0;
    // A default profile must still come back as a non-null pointer.
    entry->Player = std::make_shared<UserInfo>();
    page.Leaderboard = std::vector<std::shared_ptr<LeaderboardUserInfoEntry>> {entry};
    page.TotalEntries = 900;
    auto back = ValueOf<LeaderboardUserInfoResponse>(BytesOf(page));
    EXPECT_EQ(back.TotalEntries, 900);
    EXPECT_EQ(back.Leaderboard->at(0)->DisplayRank, 0);
    EXPECT_TRUE(back.Leaderboard->at(0)->Player);
}

TEST(LeaderboardRecords, GenericBoardsAndExperienceRoundTrip)
{
    LeaderboardResponse<DazuUserInfo> season;
    auto entry = std::make_shared<LeaderboardEntry<DazuUserInfo>>();
    // Rank is written as 10 02, while UserId, Score and Index stay 0 and are left out.
    entry->Rank = 2;
    entry->Player = std::make_shared<DazuUserInfo>();
    season.Leaderboard = std::vector<std::shared_ptr<LeaderboardEntry<DazuUserInfo>>> {entry};
    season.TotalEntries = 10;
    auto back = ValueOf<LeaderboardResponse<DazuUserInfo>>(BytesOf(season));
    EXPECT_EQ(back.Leaderboard->at(0)->Rank, 2);
    EXPECT_EQ(back.TotalEntries, 10);

    PallosLeaderboardResponse<DazuUserInfo> friends;
    auto invite = std::make_shared<PlayerEntry>();
    invite->UserId = 4;
    invite->Invited = true;
    // Leaderboard stays unset, so the invite list and messages must survive without it.
    friends.InviteList = std::vector<std::shared_ptr<PlayerEntry>> {invite};
    friends.Messages = std::vector<std::string> {"hi"};
    auto friendsBack = ValueOf<PallosLeaderboardResponse<DazuUserInfo>>(BytesOf(friends));
    EXPECT_TRUE(friendsBack.InviteList->at(0)->Invited);
    EXPECT_EQ(friendsBack.Messages, friends.Messages);

    XpResponse xp;
    xp.XpByUser = std::map<std::int32_t, std::int32_t> {{5, 1200}};
    xp.LevelByUser = std::map<std::int32_t, std::int32_t> {{5, 12}};
    auto xpBack = ValueOf<XpResponse>(BytesOf(xp));
    EXPECT_EQ(xpBack.XpByUser->at(5), 1200);
    EXPECT_EQ(xpBack.LevelByUser->at(5), 12);
    UsersStatsResponse stats;
    auto one = std::make_shared<StatsResponse>();
    one->StatsStrings = std::map<std::string, std::string> {{"Wins", "12"}};
    // The value sits two maps deep: user 5 first, then the statistic's name.
    stats.StatsResponsesPerUser = std::map<std::int32_t, std::shared_ptr<StatsResponse>> {{5, one}};
    EXPECT_EQ(ValueOf<UsersStatsResponse>(BytesOf(stats)).StatsResponsesPerUser->at(5)->StatsStrings->at("Wins"), "12");
    EXPECT_EQ(wire::KeyOf<XpResponse>, 315);
    EXPECT_EQ(wire::KeyOf<LeaderboardLoadBehavior>, 285);
}

} // namespace
} // namespace ruvo
