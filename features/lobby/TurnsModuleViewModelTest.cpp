// The turns module over the games manager in the lobby's scene: its lists over one registry of every kind of game in
// both sort orders, the coalesced announcements on the central timer's tick, the input gate and the card events.
#include "features/lobby/LobbyTestSupport.h"

#include "features/lobby/TurnCardEvents.h"
#include "services/app/AppConfig.h"
#include "services/network/ServerDateTime.h"
#include "ui/popups/IndeterminateOperation.h"

#include <gtest/gtest.h>

namespace ruvo::ui::lobbytest {
namespace {

using Ids = std::vector<std::string>;

// The clock set here decides the nudge cases. "Now" is minute 2000 and a regular game may be
// nudged 1440 minutes after its last move, so minute 560 is the border: a move at minute 200 is
// 1800 minutes old and due, one at 1800 is only 200 minutes old and not.
class TurnsModuleTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        // The fake has to be in the factory before a test calls Load, because the scene's view
        // models look their managers up there.
        CommonServiceFactory::Register<IPVPWageringManager>(WageringManager);
        // Every last move below is that many minutes after the epoch; "now" is 2000 minutes after it.
        ServerClock::Reset(DateTime(DateTime::UnixEpochTicks + 2000 * TimeSpan::TicksPerMinute, DateTimeKind::Utc));
    }
    void TearDown() override
    {
        // The sort order is static state that outlives a test. The sort test turns it to oldest
        // first, so it is put back here, or later tests in the same process would see reversed
        // lists.
        AppConfig::SetTurnCardSortNewestFirst(true);
        LobbyFixture::TearDown();
        CommonServiceFactory::Unregister<IPVPWageringManager>();
    }

    // Adds an ordinary game and then gives it a tier, which is its sole difference from a regular
    // one. Setting the tier after Add is early enough, since the lists are derived from the game
    // when they are read.
    std::shared_ptr<GameInfoDto> Wagering(std::string id, GameStatus status, bool yourTurn, int minutes)
    {
        auto game = Add(std::move(id), status, yourTurn, minutes);
        game->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
        game->PvPWageringTier->TierKey = "gold";
        return game;
    }
    // The expiry is counted in days from 1 January 2031: 1 gives 2 January and 2 gives 3 January,
    // so the number has to stay within the month. Without a number the game keeps its default
    // expiry.
    std::shared_ptr<GameInfoDto> Tournament(std::string id, std::optional<int> expiresInDays, int minutes)
    {
        // The id is copied, not moved as in Wagering, because the tournament id below is built
        // from it.
        auto game = Add(id, GameStatus::Playing, true, minutes);
        game->TournamentId = "T-" + id;
        if (expiresInDays)
            game->Expiration = DateTime(2031, 1, 1 + *expiresInDays, 0, 0, 0, 0, DateTimeKind::Utc);
        return game;
    }
    // One game of every kind the lists tell apart.
    void AddEveryKindOfGame()
    {
        // The last number is the minute of the last move and gives each game its place in the
        // sorted lists: mine at 1500 is newer than mineOld at 100.
        Add("mine", GameStatus::Playing, true, 1500);
        Add("mineOld", GameStatus::Playing, true, 100);
        Add("challenge", GameStatus::Requested, true, 1200);
        // A requested game without a last move is no challenge, so it is listed with the active
        // games. It also sorts as the oldest: last when the newest come first, and first in the
        // other order.
        Add("invite", GameStatus::Requested, true, std::nullopt);
        Wagering("wagerMine", GameStatus::Playing, true, 1300);
        Wagering("wagerChallenge", GameStatus::Requested, true, 1400);
        Add("theirsDue", GameStatus::Playing, false, 200);
        Add("theirsFresh", GameStatus::Playing, false, 1800);
        Wagering("wagerTheirs", GameStatus::Playing, false, 300);
        Add("won", GameStatus::Won, false, 400);
        // A rejected game is over but was not played out; it is here to prove that no finished
        // list shows it.
        Add("rejected", GameStatus::Rejected, false, 450);
        Add("unclaimed", GameStatus::Won, false, 500);
        // Naming the game as unclaimed is what makes it pending. It is also a won game, so it must
        // turn up in both the finished and the pending lists.
        Events->Unclaimed = {"unclaimed"};
        // Neither the order of adding nor the last moves (1600, 1550, 1700) match the expiries, so
        // the expected soon, late, open can come only from sorting by expiry, with the game
        // without one at the end.
        Tournament("tourLate", 2, 1600);
        Tournament("tourSoon", 1, 1550);
        Tournament("tourOpen", std::nullopt, 1700);
    }

    std::shared_ptr<gamestest::FakeWageringManager> WageringManager
        = std::make_shared<gamestest::FakeWageringManager>();
};

// One registry serves every row, so a game that slips into a wrong list fails there too.
// TournamentGames expects the same order twice because the setting does not touch it. GamesList
// puts the pending game first, then the player's turns, then the opponents', and sorts wagering
// and regular games together within each group.
TEST_F(TurnsModuleTest, EachListHoldsItsGamesInBothSortOrders)
{
    Load();
    AddEveryKindOfGame();
    const auto& t = *Turns;
    struct Row {
        const char* List;
        Ids Actual;
        Ids NewestFirst;
        Ids OldestFirst;
    };
    // A function rather than a stored table: each call reads the lists again, so the second pass
    // sees the changed sort order.
    const auto rows = [this, &t] {
        return std::vector<Row> {
            {"YourTurnGames", IdsOf(t.YourTurnGames()),
                {"tourOpen", "tourLate", "tourSoon", "mine", "challenge", "mineOld", "invite"},
                {"invite", "mineOld", "challenge", "mine", "tourSoon", "tourLate", "tourOpen"}},
            {"YourTurnWageringGames", IdsOf(t.YourTurnWageringGames()), {"wagerChallenge", "wagerMine"},
                {"wagerMine", "wagerChallenge"}},
            {"TournamentGames", IdsOf(t.TournamentGames()), {"tourSoon", "tourLate", "tourOpen"},
                {"tourSoon", "tourLate", "tourOpen"}},
            {"YourActiveRegularPvpGames", IdsOf(t.YourActiveRegularPvpGames()), {"mine", "mineOld", "invite"},
                {"invite", "mineOld", "mine"}},
            {"YourChallengedRegularPvpGames", IdsOf(t.YourChallengedRegularPvpGames()), {"challenge"}, {"challenge"}},
            {"YourActiveWageringGames", IdsOf(t.YourActiveWageringGames()), {"wagerMine"}, {"wagerMine"}},
            {"YourChallengedWageringGames", IdsOf(t.YourChallengedWageringGames()), {"wagerChallenge"},
                {"wagerChallenge"}},
            {"TheirTurnRegularPvpGamesWithNudge", IdsOf(t.TheirTurnRegularPvpGamesWithNudge()), {"theirsDue"},
                {"theirsDue"}},
            {"TheirTurnRegularPvpGamesWithoutNudge", IdsOf(t.TheirTurnRegularPvpGamesWithoutNudge()), {"theirsFresh"},
                {"theirsFresh"}},
            {"TheirTurnWageringGamesWithNudge", IdsOf(t.TheirTurnWageringGamesWithNudge()), {"wagerTheirs"},
                {"wagerTheirs"}},
            {"TheirTurnWageringGamesWithoutNudge", IdsOf(t.TheirTurnWageringGamesWithoutNudge()), {}, {}},
            {"FinishedRegularPvpGames", IdsOf(t.FinishedRegularPvpGames()), {"unclaimed", "won"}, {"won", "unclaimed"}},
            {"PendingCompletedGames", IdsOf(t.PendingCompletedGames()), {"unclaimed"}, {"unclaimed"}},
            // Finished games without the rejected one, then the pending ones not listed yet.
            {"FinishedGames", IdsOf(t.FinishedGames()), {"won", "unclaimed"}, {"won", "unclaimed"}},
            {"GamesList", IdsOf(t.GamesList()),
                {"unclaimed", "tourOpen", "tourLate", "tourSoon", "mine", "wagerChallenge", "wagerMine", "challenge",
                    "mineOld", "invite", "theirsFresh", "wagerTheirs", "theirsDue"},
                {"unclaimed", "invite", "mineOld", "challenge", "wagerMine", "wagerChallenge", "mine", "tourSoon",
                    "tourLate", "tourOpen", "theirsDue", "wagerTheirs", "theirsFresh"}},
        };
    };
    for (const auto& row : rows())
        EXPECT_EQ(row.Actual, row.NewestFirst) << row.List << ", newest first";
    // No reload and no change of the games manager is needed in between, since the order is
    // applied at each read.
    AppConfig::SetTurnCardSortNewestFirst(false);
    for (const auto& row : rows())
        EXPECT_EQ(row.Actual, row.OldestFirst) << row.List << ", oldest first";
    // Nine is the seven games of YourTurnGames plus the two of YourTurnWageringGames; the sort
    // order has no part in it.
    EXPECT_EQ(t.TurnInfo(), "Turns: 9");
}

// The game is both won and unclaimed, so it reaches FinishedGames from two sources and must be
// dropped from the second.
TEST_F(TurnsModuleTest, AGameFinishedAndPendingIsListedOnceAndTheComparerMatchesByGameId)
{
    Load();
    Add("both", GameStatus::Won, false, 400);
    Events->Unclaimed = {"both"};
    EXPECT_EQ(IdsOf(Turns->FinishedGames()), (Ids {"both"}));
    // The copy is another object with another opponent name, so a match can rest neither on the
    // pointer nor on the contents. The second copy differs from the first in its id alone and must
    // not match.
    auto copy = std::make_shared<GameInfoDto>(*Turns->FinishedGames().front());
    copy->OpponentName = "renamed";
    EXPECT_TRUE(TurnsModuleViewModel::SameGame(
        engine::Value::Boxed(copy), engine::Value::Boxed(Turns->FinishedGames().front())));
    auto other = std::make_shared<GameInfoDto>(*copy);
    other->GameId = "other";
    EXPECT_FALSE(TurnsModuleViewModel::SameGame(engine::Value::Boxed(copy), engine::Value::Boxed(other)));
}

TEST_F(TurnsModuleTest, ManyChangesInASecondAnnounceOnceAndACoveredLobbyWaitsUntilShown)
{
    Load();
    // Lets a tick pass so that whatever loading marked stale is announced now and does not count
    // below.
    AdvanceTime(1.1);
    Listener.Names.clear();
    for (int change = 0; change < 10; ++change)
        Manager().OnPropertyChanged.Invoke(GamesManager::GamesPropertyName);
    AdvanceTime(1.1);
    EXPECT_EQ(Listener.Count("FastPlayGames"), 1u);
    EXPECT_EQ(Listener.Count("TheirTurnRegularPvpGamesWithoutNudge"), 1u);
    // At least two more ticks go by, which shows that an announcement clears the stale mark.
    AdvanceTime(2.1);
    EXPECT_EQ(Listener.Count("FastPlayGames"), 1u) << "nothing stale, nothing announced";

    auto& lobby = Lobby->GetGameObject();
    lobby.SetActive(false);
    Listener.Names.clear();
    for (int change = 0; change < 10; ++change)
        Manager().OnPropertyChanged.Invoke(GamesManager::GamesPropertyName);
    // Several ticks pass while the lobby is inactive. The mark has to survive them, as the single
    // announcement after uncovering depends on it.
    AdvanceTime(3.1);
    EXPECT_EQ(Listener.Count("FastPlayGames"), 0u) << "covered";
    lobby.SetActive(true);
    AdvanceTime(1.1);
    EXPECT_EQ(Listener.Count("FastPlayGames"), 1u) << "uncovered";
}

TEST_F(TurnsModuleTest, TheGateBlocksUntilTheDelayAfterItsEndAlsoWhileTheLobbyIsHidden)
{
    Load();
    std::vector<IndeterminateOperation::Status> changes;
    auto handler = DomainEvents::RegisterDomainEventHandler<IndeterminateOperationChangedEvent>(
        std::function<void(const IndeterminateOperationChangedEvent&)>(
            [&changes](
                const IndeterminateOperationChangedEvent& e) { changes.push_back(e.Operation->CurrentStatus); }));
    Turns->EndIndeterminateOperation(0.5f);
    // Waits beyond the half second, so an end that was wrongly scheduled would have shown itself.
    AdvanceTime(0.6);
    EXPECT_TRUE(changes.empty()) << "an end without a held operation does nothing";

    Turns->StartIndeterminateOperation();
    // The second start finds an operation held and must neither replace it nor raise another
    // Underway, which the exact list of changes at the end proves.
    Turns->StartIndeterminateOperation();
    EXPECT_TRUE(Turns->IsInputBlocked());
    Turns->EndIndeterminateOperation(0.5f);
    // Hiding the lobby in the middle of the delay must not stop it: at 0.4 seconds the gate still
    // holds, at 0.6 it has opened.
    Lobby->GetGameObject().SetActive(false);
    AdvanceTime(0.4);
    EXPECT_TRUE(Turns->IsInputBlocked());
    AdvanceTime(0.2);
    EXPECT_FALSE(Turns->IsInputBlocked());
    EXPECT_EQ(changes,
        (std::vector<IndeterminateOperation::Status> {
            IndeterminateOperation::Status::Underway, IndeterminateOperation::Status::Complete}));
    // The handler writes to a local vector by reference, so it must not outlive this test.
    DomainEvents::UnregisterDomainEventHandler<IndeterminateOperationChangedEvent>(*handler);
}

// Time is not advanced between an event and its check, so these announcements come straight from
// the event and not from the tick. The names are compared as a whole, so an additional list or
// another order fails as well; the Survivor event must announce nothing.
TEST_F(TurnsModuleTest, CardEventsAnnounceOnlyTheirLists)
{
    Load();
    struct Case {
        std::function<void()> Raise;
        std::vector<std::string> Announced;
    };
    const Case cases[] = {
        {[] { DomainEvents::Raise(NudgeTurnCardEvent {false}); },
            {"TheirTurnRegularPvpGamesWithNudge", "TheirTurnRegularPvpGamesWithoutNudge"}},
        {[] { DomainEvents::Raise(NudgeTurnCardEvent {true}); },
            {"TheirTurnWageringGamesWithNudge", "TheirTurnWageringGamesWithoutNudge"}},
        {[] { DomainEvents::Raise(TurnCardUpdateEvent {GameMode::Tournament}); }, {"TournamentGames"}},
        {[] { DomainEvents::Raise(TurnCardUpdateEvent {GameMode::Survivor}); }, {}},
    };
    for (const auto& c : cases) {
        Listener.Names.clear();
        c.Raise();
        EXPECT_EQ(Listener.Names, c.Announced);
    }
}

} // namespace
} // namespace ruvo::ui::lobbytest
