// The list queries over one registry of every kind of game, as a table of query and expected games.
#include "game/manager/GamesManagerTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::gamestest {
namespace {

// Starts the manager with event and tree-climb doubles but registers no wagering manager, so a
// test can check the lists before and after adding one.
class GameListQueriesTest : public GamesManagerFixture {
protected:
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        CommonServiceFactory::Register<IEventManager>(Events);
        CommonServiceFactory::Register<ITreeClimbManager>(std::make_shared<FakeTreeClimbManager>());
        StartManager();
        Settle();
    }

    // A summary stored as the server would send it, with a last move `minutes` after a fixed time.
    std::shared_ptr<GameInfoDto> Add(std::string id, GameStatus status, bool yourTurn, std::optional<int> minutes)
    {
        auto summary = std::make_shared<GameInfoDto>(ServerSummary(std::move(id), status, yourTurn));
        if (minutes) {
            // The date counts from the Unix epoch, so 30 gives half past midnight on its first
            // day. Only the differences between games matter to the sort.
            summary->LastMoveDate
                = DateTime(DateTime::UnixEpochTicks + *minutes * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
        }
        // The registry keeps this very object, so the tests can set further fields on the returned
        // pointer after the update and the queries see them.
        Manager().UpdateGameSummary(summary);
        return summary;
    }

    // The tier is attached after the summary is stored, which works because Add returns the stored
    // object.
    std::shared_ptr<GameInfoDto> Wagering(std::string id, GameStatus status, bool yourTurn, int minutes)
    {
        auto summary = Add(std::move(id), status, yourTurn, minutes);
        summary->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
        summary->PvPWageringTier->TierKey = "gold";
        return summary;
    }

    // Held by the fixture as well as the registry, so a test can change the unclaimed ids while
    // the manager runs.
    std::shared_ptr<FakeEventManager> Events = std::make_shared<FakeEventManager>();
};

using Ids = std::vector<std::string>;

// The minutes give each dated game its own place, so the expected lists show both the filter and
// the order. TheirTurnGames, for one, runs 27, 26, 20, 15 and then the undated game.
TEST_F(GameListQueriesTest, EachListHoldsItsGamesInTheStandardOrder)
{
    Add("mine", GameStatus::Playing, true, 30);
    Add("mineOld", GameStatus::Playing, true, 10);
    Add("theirs", GameStatus::Playing, false, 20);
    Add("undated", GameStatus::Playing, false, std::nullopt);
    Add("won", GameStatus::Won, false, 40);
    // Marked as the device user's turn, yet missing from the turn lists because the game is over.
    Add("expired", GameStatus::Expired, true, 5);
    Add("unclaimed", GameStatus::Won, false, 50);
    Add("tournament", GameStatus::Playing, true, 25)->TournamentId = "T1";
    // A ranked game is in TheirTurnGames but not in the regular lists.
    Add("ranked", GameStatus::Playing, false, 26)->IsRanked = true;
    // TheirTurnGames admits a tree-climb game without a tier only through the climb manager, so
    // this row depends on that double.
    Add("climb", GameStatus::Finalizing, false, 27)->TreeClimbKey = "k";
    Wagering("wagerMine", GameStatus::Playing, true, 28);
    Wagering("wagerTheirs", GameStatus::Playing, false, 29);
    Wagering("wagerDone", GameStatus::Won, false, 1);
    // The local game: on the opponent's turn, it is still expected in YourTurnRegularPvpGames and
    // not in TheirTurnRegularPvpGames. Its opponent id of -1 keeps it out of
    // ActiveGamesWithOpponent.
    Add("-3", GameStatus::Playing, false, 15)->OpponentUserId = -1;
    // Holds a game id and a tournament id, so the pending list is reached both ways; the
    // tournament's game is still being played.
    Events->Unclaimed = {"unclaimed", "T1"};

    auto& m = Manager();
    // Each row runs its query when the table is built, not when it is compared, so the changes
    // made further down need a second table.
    struct Row {
        const char* Query;
        Ids Actual;
        Ids Expected;
    };
    // No wagering manager yet: wagering games are in no turn list.
    const Row rows[] = {
        {"YourTurnGames", IdsOf(m.YourTurnGames()), {"mine", "tournament", "mineOld"}},
        {"YourTurnPVPGames", IdsOf(m.YourTurnPVPGames()), {"mine", "mineOld"}},
        {"YourTurnRegularPvpGames", IdsOf(m.YourTurnRegularPvpGames()), {"mine", "-3", "mineOld"}},
        {"TheirTurnGames", IdsOf(m.TheirTurnGames()), {"climb", "ranked", "theirs", "-3", "undated"}},
        {"TheirTurnRegularPvpGames", IdsOf(m.TheirTurnRegularPvpGames()), {"theirs", "undated"}},
        {"FinishedGames", IdsOf(m.FinishedGames()), {"won", "expired"}},
        {"FinishedRegularPvpGames", IdsOf(m.FinishedRegularPvpGames()), {"unclaimed", "won", "expired"}},
        {"PendingCompletedGames", IdsOf(m.PendingCompletedGames()), {"unclaimed", "tournament"}},
        {"YourTurnWageringGames", IdsOf(m.YourTurnWageringGames()), {}},
        {"ActiveGamesWithOpponent", IdsOf(m.ActiveGamesWithOpponent(OpponentId)),
            {"mine", "mineOld", "ranked", "theirs", "tournament", "undated", "wagerMine", "wagerTheirs"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.Actual, row.Expected) << row.Query;
    }

    // With the wagering manager ready the wagering games join their lists; after the claim the
    // unclaimed game moves from the pending list to the finished one.
    CommonServiceFactory::Register<IPVPWageringManager>(std::make_shared<FakeWageringManager>());
    // This releases the tournament's claim too, which is why the pending list is expected to be
    // empty below.
    Events->Unclaimed = {};
    const Row ready[] = {
        {"YourTurnGames", IdsOf(m.YourTurnGames()), {"mine", "wagerMine", "tournament", "mineOld"}},
        {"YourTurnWageringGames", IdsOf(m.YourTurnWageringGames()), {"wagerMine"}},
        {"TheirTurnWageringGames", IdsOf(m.TheirTurnWageringGames()), {"wagerTheirs"}},
        {"FinishedGames", IdsOf(m.FinishedGames()), {"unclaimed", "won", "expired", "wagerDone"}},
        {"PendingCompletedGames", IdsOf(m.PendingCompletedGames()), {}},
        {"YourTurnRegularPvpGames", IdsOf(m.YourTurnRegularPvpGames()), {"mine", "-3", "mineOld"}},
    };
    for (const auto& row : ready) {
        EXPECT_EQ(row.Actual, row.Expected) << row.Query;
    }

    // Oldest first with the preference off: undated games lead.
    Preferences().SetInt(GamesManager::TurnCardSortPrefsKey, 0);
    // The preference is read at each sort, so the new order applies at once, without a restart.
    EXPECT_EQ(IdsOf(m.TheirTurnRegularPvpGames()), (Ids {"undated", "theirs"}));
}

TEST_F(GameListQueriesTest, TheWageringHistoryKeepsTheTenNewestAndHidesTheRest)
{
    CommonServiceFactory::Register<IPVPWageringManager>(std::make_shared<FakeWageringManager>());
    // An empty successful reply, which answers the hide requests the history sends.
    Http->SetDefault(ScriptedHttp::Protobuf(nettest::Encode(Response<>())));
    // Ids run from w10 to w21 with later moves for higher numbers, so the registry's id order is
    // the reverse of the expected one and the sort has to do the work.
    for (int i = 0; i < 12; ++i) {
        Wagering("w" + std::to_string(10 + i), GameStatus::Won, false, i);
    }
    // This read itself hides w11 and w10, so the registry is already down to ten before any
    // request is answered.
    const auto history = Manager().CompletedWageringGames();
    ASSERT_EQ(history.size(), 10U);
    EXPECT_EQ(history.front()->GameId, "w21");
    EXPECT_EQ(history.back()->GameId, "w12");
    EXPECT_EQ(Manager().GameSummaries().size(), 10U) << "the two oldest are hidden from the registry";
    Settle();
    // The two hide requests of one frame travel together.
    const auto sent = Http->Requests().size();
    ASSERT_EQ(Http->CountFor("$batchparallel"), 1U);
    const auto hides = nettest::DecodeBatchBody(Http->Requests().back().Request.Body);
    ASSERT_EQ(hides.size(), 2U);
    // The tail of the newest-first list is hidden front to back, so w11 goes ahead of w10.
    EXPECT_EQ(hides[0].MethodName, "games/w11");
    EXPECT_EQ(hides[0].Method, HttpMethod::Delete);
    EXPECT_EQ(hides[1].MethodName, "games/w10");
    // Ten games do not exceed the cap, so this second read must hide nothing; the request count
    // taken earlier proves it after settling.
    EXPECT_EQ(Manager().CompletedWageringGames().size(), 10U);
    Settle();
    EXPECT_EQ(Http->Requests().size(), sent) << "exactly ten are all kept";
}

TEST_F(GameListQueriesTest, LookUpsAndChatCounts)
{
    // Its id sorts before "running", so the tier lookup below, where both games match, returns
    // this one although the other moved later.
    auto challenge = Wagering("challenge", GameStatus::Requested, false, 1);
    Wagering("running", GameStatus::Playing, true, 2);
    EXPECT_EQ(Manager().FindPendingChallengeRequestWithOpponent("gold", OpponentId), challenge);
    EXPECT_EQ(Manager().FindPendingChallengeRequestWithOpponent("silver", OpponentId), nullptr);
    EXPECT_EQ(Manager().FindGameOfWageringTierInProgress("gold"), challenge);

    // Answers 4 for the opponent alone, a number unlike the game's own count of 2, so each result
    // shows which source it came from.
    struct Pallos final : IPallosManager {
        std::int32_t GetUnreadMessageCountForPallo(std::int32_t userId) const override
        {
            return userId == OpponentId ? 4 : 0;
        }
    };
    CommonServiceFactory::Register<IPallosManager>(std::make_shared<Pallos>());
    challenge->UnreadMessageCount = 2;
    EXPECT_EQ(Manager().GetUnreadMessageCount("challenge"), 2);
    Manager().MarkMessagesRead("challenge");
    EXPECT_EQ(Manager().GetUnreadMessageCount("challenge"), 4) << "the friend chat's count";
    // Neither an empty nor an unknown id has a game, so the friend chat is not asked.
    EXPECT_EQ(Manager().GetUnreadMessageCount(""), 0);
    EXPECT_EQ(Manager().GetUnreadMessageCount("unknown"), 0);
    // Registration is static and not tied to this test object, so the double is removed before
    // another test can reach it.
    CommonServiceFactory::Unregister<IPallosManager>();
}

} // namespace
} // namespace ruvo::gamestest
