// The turn cards over the games manager and the scripted exchange: what a card shows for fixture games, the wagering
// countdown's one refresh, the nudge timing, the card's actions with their alerts, a pooled card handed other data,
// replies that act on the game they were asked for, and the tap's input block.
#include "features/lobby/GameCellViewModelVeo.h"

#include "core/competitive/LeaguesAndTournaments.h"
#include "features/lobby/GameEditDrag.h"
#include "features/lobby/LobbyTestSupport.h"
#include "features/lobby/TurnCardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GameEntryTestSupport.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerEvents.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/network/ServerDateTime.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <gtest/gtest.h>

namespace ruvo::ui::lobbytest {
namespace {

using gamestest::GameReply;
using gamestest::HeadToHead;
using ruvo::testing::ScriptedHttp;

// Opens every board it is asked for, and remembers which.
class RecordingGameboards final : public IGameboardService {
public:
    // Holds the game ids in the order the boards were requested, so a test can compare the whole
    // list. A reply without a game or an id is recorded as "?", and the onboarding board as "bot".
    std::vector<std::string> Opened;
    // The answer given to a request that carries a downloaded reply. Setting it to false plays a
    // board that refuses to open although the download went well.
    bool Accept = true;
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return nullptr; }
    bool RequestGameboard(
        const std::shared_ptr<GameGetResponse>& reply, engine::Handle<engine::GameObject>, bool) override
    {
        // Recorded before the answer is given, so a refused request shows up in Opened as well.
        Opened.push_back(reply && reply->Game ? reply->Game->GameId.value_or("?") : "?");
        return Accept;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    // Answers true whatever Accept says and leaves the passed callback uncalled, so the bot board
    // counts as opened at once.
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override
    {
        Opened.push_back("bot");
        return true;
    }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }
};

// Fractions of a minute survive the conversion, because the multiplication happens in double
// before the cast to ticks. That lets the tests write seconds as parts of a minute: 29.5 / 60 is
// 29.5 seconds.
DateTime Minutes(double minutes)
{
    return DateTime(
        DateTime::UnixEpochTicks + static_cast<std::int64_t>(minutes * TimeSpan::TicksPerMinute), DateTimeKind::Utc);
}

class GameCellTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        // "Now" is 10000 minutes after the epoch; the fixture games are placed relative to it.
        ServerClock::Reset(Minutes(Now));
        CommonServiceFactory::Register<IGameboardService>(Boards);
        // From here on the recorders collect what the cards raise. The vectors start empty for
        // each test, so their sizes count the events of that test alone.
        Record<AlertEvent>(Alerts);
        Record<UpdateGamesEvent>(Refreshes);
        Record<GameOverEvent>(GameOvers);
        Record<NudgeTurnCardEvent>(Nudges);
        Record<UXV5AnalyticsEvent>(Analytics);
        // Keeps just the flag of the event, so a test can compare the sequence of blocks and
        // releases with a plain list such as {true, false}.
        auto block = DomainEvents::RegisterDomainEventHandler<RootViewBlockInputEvent>(
            std::function<void(const RootViewBlockInputEvent&)>(
                [this](const RootViewBlockInputEvent& event) { Blocks.push_back(event.BlockInput); }));
        _unregister.push_back([block] { DomainEvents::UnregisterDomainEventHandler<RootViewBlockInputEvent>(*block); });
    }
    void TearDown() override
    {
        // The handlers write into this fixture's vectors, so they have to be unregistered before
        // the fixture goes away. An event raised later would otherwise write into destroyed
        // members.
        for (auto& unregister : _unregister)
            unregister();
        CommonServiceFactory::Unregister<IGameboardService>();
        LobbyFixture::TearDown();
    }

    // The handler keeps a reference to the given vector, which must therefore outlive it; the
    // members of the fixture do. The matching unregister step is stored at the same time, and the
    // closure holds the handler it needs for that.
    template<class E> void Record(std::vector<E>& into)
    {
        auto handler = DomainEvents::RegisterDomainEventHandler<E>(
            std::function<void(const E&)>([&into](const E& event) { into.push_back(event); }));
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler<E>(*handler); });
    }

    // A card on its own object, as the lists' pools make them.
    GameCellViewModelVeo& Card()
    {
        // Every call builds a new card under a new "List" object, so two cards of one test share
        // no card state. The two steps afterwards move the server clock on, which is why tests
        // with exact times call Freeze before they show a game.
        auto& card = LobbyScenes::BuildTurnCard(World(), World().CreateGameObject("List"), "Card");
        Step(2);
        return *card.GetComponent<GameCellViewModelVeo>();
    }

    // Builds a summary whose last move lies minutesAgo before Now. With nullopt no last move date
    // is assigned here. An empty opponent name is used where a test wants to see the name arrive
    // with a reply.
    static std::shared_ptr<GameInfoDto> Game(std::string id, GameStatus status, bool yourTurn,
        std::optional<double> minutesAgo, const char* opponent = "Marla")
    {
        auto game = std::make_shared<GameInfoDto>(gamestest::ServerSummary(std::move(id), status, yourTurn));
        game->OpponentName = opponent;
        game->CreatedDate = Minutes(Now - 5000);
        if (minutesAgo)
            game->LastMoveDate = Minutes(Now - *minutesAgo);
        return game;
    }
    // Sets both the move text and the roll. A last move date alone is not enough for the turn
    // line: the fixture games that have just the date still read "No turns have been made".
    static void WithLastRoll(GameInfoDto& game, int points, RollCategory category)
    {
        game.LastMove = "moved";
        game.LastRoll = std::make_shared<LastRollDto>();
        game.LastRoll->Points = points;
        game.LastRoll->Category = category;
    }
    // The presence of a tier is what turns a fixture game into a wagering one, so a test calls
    // this before it shows the game.
    static void Wagering(GameInfoDto& game)
    {
        game.PvPWageringTier = std::make_shared<PvPWageringTierDto>();
        game.PvPWageringTier->TierKey = "gold";
    }
    // A refusal on a game route, which travels scrambled.
    static ScriptedHttp::Answer Refused() { return gamestest::Scrambled(nettest::ErrorReply(5000, "refused")); }
    // The frames of the set-up moved the server clock on: "now" again.
    static void Freeze() { ServerClock::Reset(Minutes(Now)); }
    static void Show(GameCellViewModel& card, const std::shared_ptr<GameInfoDto>& game)
    {
        // Boxes the shared pointer and not a copy of the game. The card thus works on the test's
        // own object: changes made by a reply are visible in it, and showing the same pointer
        // twice counts as the same data.
        card.SetData(engine::Value::Boxed(game));
    }

    static constexpr double Now = 10000;
    // Shared with the service factory, so the test can go on reading Opened and changing Accept
    // while the cards use the same object.
    std::shared_ptr<RecordingGameboards> Boards = std::make_shared<RecordingGameboards>();
    std::vector<AlertEvent> Alerts;
    std::vector<UpdateGamesEvent> Refreshes;
    std::vector<GameOverEvent> GameOvers;
    std::vector<NudgeTurnCardEvent> Nudges;
    std::vector<UXV5AnalyticsEvent> Analytics;
    std::vector<bool> Blocks;

private:
    std::vector<std::function<void()>> _unregister;
};

TEST_F(GameCellTest, ShowsItsGameAsTheFixtureGamesDemand)
{
    Load();
    auto& card = Card();
    // One expected line of card texts for one game. Make builds the game when its row runs, so a
    // row starts from an object no earlier row has touched.
    struct Row {
        const char* Name;
        std::function<std::shared_ptr<GameInfoDto>()> Make;
        std::string TurnLine, Result, Action, Clock;
        bool Nudge;
    };
    // All rows go through one card, one after the other, so a value left over from the previous
    // game would show up as a wrong text. The two nudge rows lie on either side of a day: 1441
    // minutes offers the nudge, 1439 does not, as a day has 1440.
    const std::vector<Row> rows {
        {"my turn after a roll",
            [] {
                // The age stays in minutes beyond the hour: 90 reads "90 minutes ago" and not "1
                // hour ago".
                auto game = Game("a", GameStatus::Playing, true, 90);
                WithLastRoll(*game, 25, RollCategory::FullHouse);
                return game;
            },
            "25, Full House, 90 minutes ago", "", "Play", "", false},
        {"their turn, no move yet", [] { return Game("b", GameStatus::Playing, false, std::nullopt); },
            "No turns have been made", "", "View", "", false},
        {"their turn for a day", [] { return Game("c", GameStatus::Playing, false, 1441); }, "No turns have been made",
            "", "View", "", true},
        {"their turn for less than a day", [] { return Game("d", GameStatus::Playing, false, 1439); },
            "No turns have been made", "", "View", "", false},
        {"searching", [] { return Game("e", GameStatus::Searching, false, std::nullopt); },
            "Currently finding you an opponent", "", "View", "Currently finding you an opponent", false},
        {"won by me",
            [] {
                // The result line compares the winner with the player of this device, so the same
                // Won status gives "You won!" here and "You lost!" in the next row.
                auto game = Game("f", GameStatus::Won, false, 30);
                game->WinningPlayerId = gamestest::DeviceUserId;
                return game;
            },
            "No turns have been made", "You won!", "View", "", false},
        {"won by them",
            [] {
                auto game = Game("g", GameStatus::Won, false, 30);
                game->WinningPlayerId = gamestest::OpponentId;
                return game;
            },
            "No turns have been made", "You lost!", "View", "", false},
        {"forfeited by me",
            [] {
                auto game = Game("h", GameStatus::Resigned, false, 30);
                game->ResigningPlayerId = gamestest::DeviceUserId;
                return game;
            },
            "No turns have been made", "You forfeited", "View", "", false},
        {"ranked with a running clock",
            [] {
                // The turn clock starts at TimeLimitLastTurnDate and not at the last move. Of the
                // 180 minutes 60 have passed, which leaves 120, shown as 2h; counted from the last
                // move, 10 minutes ago, 170 would be left.
                auto game = Game("i", GameStatus::Playing, true, 10);
                game->IsRanked = true;
                game->TimeLimitLastTurnDate = Minutes(Now - 60);
                game->TurnTimeLimitMinutes = 180;
                return game;
            },
            "No turns have been made", "", "Play", "Turn Clock: <b>2h</b>", false},
        {"ranked clock at exactly zero",
            [] {
                // Limit and elapsed time are both 180 minutes, so exactly nothing is left. Zero
                // already counts as expired.
                auto game = Game("j", GameStatus::Playing, true, 10);
                game->IsRanked = true;
                game->TimeLimitLastTurnDate = Minutes(Now - 180);
                game->TurnTimeLimitMinutes = 180;
                return game;
            },
            "No turns have been made", "", "Play", "Expired", false},
        {"expired tournament game",
            [] {
                // No winner is assigned here, and a won game whose winner is not this player reads
                // as lost. The expiration is what changes the action from "View" to "Results".
                auto game = Game("k", GameStatus::Won, false, 30);
                game->TournamentId = "T1";
                game->Expiration = Minutes(Now - 1);
                return game;
            },
            "No turns have been made", "You lost!", "Results", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Puts the clock back to Now before each row. Without it the exact zero of the ranked
        // clock and the one-minute margins of the nudge rows would depend on how many frames had
        // run.
        Freeze();
        const auto game = row.Make();
        Show(card, game);
        EXPECT_EQ(card.LocalizedTurnString(), row.TurnLine);
        EXPECT_EQ(card.GameOverSummary(), row.Result);
        EXPECT_EQ(card.PvpActionText(), row.Action);
        EXPECT_EQ(card.TurnClock(), row.Clock);
        EXPECT_EQ(card.ShowNudge(), row.Nudge);
        EXPECT_EQ(card.OpponentName(), "Marla");
    }
}

TEST_F(GameCellTest, AWageringCountdownThatEndsAsksForOneRefreshAndStopsTicking)
{
    Load();
    auto& card = Card();
    // An hour to move; the opponent moved 59 min 29.5 s ago: 30 s are left.
    auto game = Game("w", GameStatus::Playing, false, 59 + 29.5 / 60);
    Wagering(*game);
    // The card's end is this limit added to the date on the next line: 60 minutes minus 59 min
    // 29.5 s leaves half a minute.
    game->TurnTimeLimitMinutes = 60;
    game->TimeLimitLastTurnDate = game->LastMoveDate;
    Freeze();
    Show(card, game);
    // Checked before the countdown is read past its end, because that reading is what detaches the
    // tick.
    EXPECT_TRUE(card.IsTickRegistered()) << "a wagering game with a deadline ticks";
    // This reading matters for more than its text: the card asks for a refresh at an expiry it has
    // seen running, so the countdown has to be read once while time is left.
    EXPECT_EQ(card.PVPWageringTimeRemaining(), "30s");

    // Two minutes on, the half minute that was left is long over.
    ServerClock::Reset(Minutes(Now + 2));
    EXPECT_EQ(card.PVPWageringTimeRemaining(), "Ended");
    // The second reading after the end must not ask for another refresh, which the count of
    // Refreshes below checks.
    EXPECT_EQ(card.PVPWageringTimeRemaining(), "Ended");
    EXPECT_FALSE(card.IsTickRegistered());
    ASSERT_EQ(Refreshes.size(), 1U) << "one expiry asks for one refresh";
    // Taken as a starting value because the list may have been fetched before. The event merely
    // carries the refresh as a callback, so the test runs it in place of a listener and expects
    // one request more.
    const auto before = Http->CountFor("games");
    Refreshes[0].callBack();
    Settle();
    EXPECT_EQ(Http->CountFor("games"), before + 1) << "the refresh synchronises the games list";
}

TEST_F(GameCellTest, AWageringGameRunsOutOfTimeBelowTheThreshold)
{
    Load();
    auto& card = Card();
    // For 9 the last move lies 24 h minus 9 min 1.5 s back. The span is one second short of 24 h,
    // so 9 min 0.5 s are left, which is below the threshold. For 10 it is 10 min 0.5 s, just above
    // it. The half second keeps rounding from deciding the result.
    for (const auto& [left, expected] : std::vector<std::pair<double, bool>> {{9, true}, {10, false}, {600, false}}) {
        SCOPED_TRACE(left);
        // My turn in a playing wagering game whose span (23:59:59) ends that many minutes and half a second from now.
        auto game = Game(std::to_string(left), GameStatus::Playing, true, 24 * 60 - left - 1.5 / 60);
        Wagering(*game);
        Freeze();
        Show(card, game);
        EXPECT_EQ(card.IsWageringGameRunningOutOfTime(), expected);
    }
}

TEST_F(GameCellTest, ANudgeWaitsADayAfterTheLastMoveAndAgainAfterTheNudge)
{
    Load();
    auto& card = Card();
    // 1500 minutes is more than the 1440 of a day, so the nudge is on offer before anything is
    // tapped.
    auto game = Game("n1", GameStatus::Playing, false, 1500);
    Manager().UpdateGameSummary(game);
    Show(card, game);
    ASSERT_TRUE(card.ShowNudge());

    Http->Set("games/n1/nudge", ScriptedHttp::Protobuf(nettest::Encode(Response<>())));
    card.NudgeUser();
    // Read before Settle, so the reply cannot have arrived: the tap itself hides the nudge.
    EXPECT_FALSE(card.ShowNudge()) << "hidden at once";
    Settle();
    EXPECT_EQ(Nudges.size(), 1U);
    EXPECT_FALSE(Nudges[0].IsWageringGame);
    EXPECT_TRUE(Alerts.empty());
    // A new card has no memory of having nudged. If it hides the button too, the answer comes from
    // what is known about the game and not from a flag on the first card.
    auto& fresh = Card();
    Show(fresh, game);
    EXPECT_FALSE(fresh.ShowNudge()) << "another card of the game waits a day after the nudge too";
    ASSERT_FALSE(Analytics.empty());
    // The click is reported when the button is tapped, whether or not the server accepts the
    // nudge.
    EXPECT_EQ(Analytics.back().ActionButton, "nudge");

    // A card of another game, whose nudge fails: an alert says so and no nudge is announced.
    auto other = Game("n2", GameStatus::Playing, false, 2000);
    // The same card now shows a different game, which has not been nudged yet.
    Show(card, other);
    Http->Set("games/n2/nudge", gamestest::RefusedReply(5000));
    card.NudgeUser();
    Settle();
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_EQ(Alerts[0].Title, "Nudge Failed");
    EXPECT_TRUE(Alerts[0].IsError);
    // Still the one from the first game: a refused nudge raises the alert instead of the event.
    EXPECT_EQ(Nudges.size(), 1U);
}

TEST_F(GameCellTest, OpensTheBoardOfItsGameAndCopiesTheOpponentIntoTheSummary)
{
    Load();
    auto& card = Card();
    // The empty opponent name makes the copy from the reply visible; a name already there could
    // hide that nothing was copied.
    auto game = Game("G1", GameStatus::Playing, true, 30, "");
    Show(card, game);
    Http->Set("games/G1", GameReply(HeadToHead("G1")));
    card.OpenGame();
    // Loading and the gate are set during the tap, before any reply, which is what makes the
    // second tap below find the card busy.
    EXPECT_TRUE(card.IsLoading());
    EXPECT_TRUE(Turns->IsInputBlocked()) << "the turns module's gate is held";
    card.OpenGame(); // a second tap while loading does nothing
    Settle();
    EXPECT_EQ(Http->CountFor("games/G1"), 1U);
    EXPECT_EQ(Boards->Opened, std::vector<std::string> {"G1"});
    // Read from the test's own pointer, so this shows that the summary was changed in place and
    // not a copy inside the card.
    EXPECT_EQ(game->OpponentName, "opponent");
    EXPECT_EQ(card.OpponentName(), "opponent");
    EXPECT_FALSE(card.IsLoading());
    // The gate stays closed for 0.5 s after the reply, so 0.6 s is enough to see it open.
    AdvanceTime(0.6);
    EXPECT_FALSE(Turns->IsInputBlocked()) << "the gate ends half a second after the reply";
    EXPECT_EQ(Blocks, (std::vector<bool> {true, true, false}))
        << "the skipped second tap released its block; the first tap's board took the input over";
    // The skipped second tap reports its click too, so the last event is the one of that tap. Its
    // card type is "pvp" because the game is neither over nor a tower.
    ASSERT_FALSE(Analytics.empty());
    EXPECT_EQ(Analytics.back().ScreenType, "main_lobby");
    EXPECT_EQ(Analytics.back().ModuleName, "play_turns");
    EXPECT_EQ(Analytics.back().CardType, "pvp");
    EXPECT_EQ(Analytics.back().ActionButton, "view");
}

TEST_F(GameCellTest, ATapThatOpensNothingUnblocksTheInput)
{
    Load();
    auto& card = Card();
    Show(card, Game("G2", GameStatus::Playing, true, 30));

    // Another card holds the gate: the tap is skipped, and the input it blocked is released.
    Turns->StartIndeterminateOperation();
    // The card itself is idle here; the module's closed gate alone stops the opening, and no
    // request leaves for the game.
    card.OpenGame();
    EXPECT_EQ(Blocks, (std::vector<bool> {true, false}));
    EXPECT_EQ(Http->CountFor("games/G2"), 0U);
    // Ended without delay and given a moment, so the next tap is not skipped because of this
    // operation.
    Turns->EndIndeterminateOperation(0);
    AdvanceTime(0.1);

    // A failed download shows the open-game alert and releases the input too.
    Blocks.clear();
    Http->Set("games/G2", Refused());
    card.OpenGame();
    Settle();
    EXPECT_EQ(Blocks, (std::vector<bool> {true, false}));
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_EQ(Alerts[0].Title, "Unable to Open Game");
    EXPECT_TRUE(Boards->Opened.empty());

    // A board that refuses to open releases it as well.
    Blocks.clear();
    // The download succeeds this time, so the release can come from nothing but the board's
    // refusal.
    Boards->Accept = false;
    Http->Set("games/G2", GameReply(HeadToHead("G2")));
    // Waits until the gate of the failed opening has ended. A tap during that half second would be
    // skipped and would leave the same {true, false}, and the test would pass without reaching the
    // board.
    AdvanceTime(0.6);
    card.OpenGame();
    Settle();
    EXPECT_EQ(Blocks, (std::vector<bool> {true, false}));

    // While onboarding disables the cards a tap does nothing at all, not even its analytics.
    Blocks.clear();
    Analytics.clear();
    CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
    Onboarding->TurnCardsInteractive = false;
    // Lets the last opening's gate run out, so that the silence of the next tap comes from
    // onboarding and not from a busy module.
    AdvanceTime(0.6);
    card.OpenGame();
    EXPECT_TRUE(Blocks.empty());
    EXPECT_TRUE(Analytics.empty());
}

TEST_F(GameCellTest, AReplyActsOnTheGameItWasAskedForNotOnTheCardsNextData)
{
    Load();
    auto& card = Card();
    auto first = Game("R1", GameStatus::Playing, true, 30, "");
    auto second = Game("R2", GameStatus::Playing, true, 30, "Ines");
    Show(card, first);
    Http->Set("games/R1", GameReply(HeadToHead("R1")));
    // The request is on its way when this returns, as nothing has settled yet. The data can
    // therefore be exchanged between question and answer.
    card.OpenGame();
    Show(card, second); // the pool hands the card other data before the reply arrives
    Settle();
    EXPECT_EQ(first->OpponentName, "opponent") << "the reply's game got its opponent";
    EXPECT_EQ(second->OpponentName, "Ines");
    EXPECT_EQ(card.OpponentName(), "Ines");
    // The card shows R2 by now, yet the board that opens is the one the player tapped.
    EXPECT_EQ(Boards->Opened, std::vector<std::string> {"R1"});
}

TEST_F(GameCellTest, ACardReusedFromATournamentToAHeadToHeadGameIsAPlainCardAgain)
{
    Load();
    auto& card = Card();
    // Puts the card into its tournament state first, so the checks after the next data can show
    // that nothing of it remains.
    card.SetData(engine::Value::Boxed(std::make_shared<TournamentXDto>()));
    EXPECT_TRUE(card.IsTournamentXGame());
    EXPECT_FALSE(card.IsPvP());
    EXPECT_EQ(card.OpponentName(), "");

    auto game = Game("H1", GameStatus::Playing, true, 30, "Tobin");
    Show(card, game);
    EXPECT_FALSE(card.IsTournamentXGame());
    EXPECT_TRUE(card.IsPvP());
    // Needs more than IsPvP: the game must have no wagering tier, not be the onboarding bot's, and
    // the card must hold no tournament.
    EXPECT_TRUE(card.IsNonWageringPvP());
    EXPECT_EQ(card.OpponentName(), "Tobin");
    Http->Set("games/H1", GameReply(HeadToHead("H1")));
    // A card that still held the tournament would open nothing, so the recorded board shows that
    // the kind was reset along with the texts.
    card.OpenGame();
    Settle();
    EXPECT_EQ(Boards->Opened, std::vector<std::string> {"H1"}) << "it opens the head-to-head game";

    // The same object given twice is ignored the second time.
    Announcements listener;
    // Attached after the game was first shown, so an announcement caught here can come from the
    // repeated data alone.
    card.AddListener(listener);
    Show(card, game);
    EXPECT_TRUE(listener.Names.empty());
    // The listener lives on the stack of this test and has to be detached before it goes out of
    // scope, while the card lives on.
    card.RemoveListener(listener);
}

TEST_F(GameCellTest, DeclineForfeitRematchAndHideTalkToTheServerAndReportFailures)
{
    Load();
    auto& card = Card();

    // Decline: the reply's game ends in the game-over event with its rewards and rivalry.
    auto challenge = Game("D1", GameStatus::Requested, true, 30);
    Show(card, challenge);
    // Three facts have to meet: it is my turn, the status is Requested and there is a last move
    // date, here from the 30 minutes.
    EXPECT_TRUE(card.IsChallengedGame());
    auto declined = gamestest::Challenge("D1");
    // The reply carries the new status, and the event below must show this one and not the
    // Requested of the card's summary.
    declined->Game->Status = GameStatus::Rejected;
    declined->Rivalry = std::make_shared<RivalryDto>();
    Http->Set("games/turn", GameReply(declined));
    card.Decline();
    Settle();
    ASSERT_EQ(GameOvers.size(), 1U);
    EXPECT_EQ(GameOvers[0].GameDto->Status, GameStatus::Rejected);
    EXPECT_NE(GameOvers[0].RivalryDto, nullptr) << "the reply's rivalry travels with it";
    EXPECT_EQ(GameOvers[0].GameType, GameType::PvP);
    Http->Set("games/turn", gamestest::RefusedReply(6017));
    card.Decline();
    Settle();
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_EQ(Alerts.back().Title, "Unable to Decline Game");

    // Forfeit: a failed download clears loading and shows the open-game alert.
    Show(card, Game("F1", GameStatus::Playing, true, 30));
    // The forfeit downloads the game first, so a refusal of that download ends it before any
    // forfeit is sent.
    Http->Set("games/F1", Refused());
    card.Forfeit();
    Settle();
    // Alerts collect over the whole test: the first is the declined invitation's, this is the
    // second, and the refused hide brings the third.
    ASSERT_EQ(Alerts.size(), 2U);
    EXPECT_EQ(Alerts.back().Title, "Unable to Open Game");
    EXPECT_FALSE(card.IsLoading());

    // Rematch of a finished game: a new game against the opponent, then its board.
    Show(card, Game("M1", GameStatus::Won, false, 30));
    // Two routes take part. The first creates the new game M2, the second answers with that game,
    // and the board must open for M2 and not for the finished M1.
    Http->Set("games/pvp", GameReply(HeadToHead("M2")));
    Http->Set("games/M2", GameReply(HeadToHead("M2")));
    card.Rematch();
    EXPECT_TRUE(card.IsLoading());
    Settle();
    EXPECT_EQ(Http->CountFor("games/pvp"), 1U);
    EXPECT_EQ(Boards->Opened, std::vector<std::string> {"M2"});
    EXPECT_FALSE(card.IsLoading());
    Show(card, Game("M3", GameStatus::Playing, true, 30));
    card.Rematch(); // a game in play has no rematch
    Settle();
    // Unchanged from the earlier rematch, so the tap on a game in play sent nothing.
    EXPECT_EQ(Http->CountFor("games/pvp"), 1U);

    // Hide: a refusal shows its alert.
    Show(card, Game("X1", GameStatus::Won, false, 30));
    // Hiding goes to the route of the game itself, here answered with a refusal.
    Http->Set("games/X1", gamestest::RefusedReply(5000));
    card.HideGame();
    Settle();
    ASSERT_EQ(Alerts.size(), 3U);
    EXPECT_EQ(Alerts.back().Title, "Sorry!");
    EXPECT_EQ(Alerts.back().Message, "We could not hide this game. Please try again in a moment.");
}

TEST_F(GameCellTest, TheBotCardIgnoresDataOpensTheBotBoardAndTheEditDragFollowsItsValue)
{
    Load();
    auto& card = Card();
    // Set before any data is shown, because SetData looks at the flag first and returns.
    card.isCatbotGame = true;
    Show(card, Game("B1", GameStatus::Playing, true, 30));
    EXPECT_EQ(card.GameInfo(), nullptr) << "the bot card ignores data";
    // True without any game on the card: the bot flag is asked before the game is.
    EXPECT_TRUE(card.CanForfeit());
    card.OpenGame();
    // No Settle is needed, as the bot's board opens inside the tap without a download.
    EXPECT_EQ(Boards->Opened, std::vector<std::string> {"bot"});
    card.Forfeit();
    // The alert is all that has happened so far; ending the bot game is left to its accept
    // callback, which this test does not run.
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_TRUE(Alerts[0].IsConfirm) << "the bot game is forfeited only after confirmation";
    EXPECT_EQ(Alerts[0].Title, "Forfeiting");

    auto* drag = card.GetComponent<GameEditDrag>();
    ASSERT_NE(drag, nullptr);
    // The scroll locks when the received flag differs from inverse. True without inverse locks,
    // false without inverse does not, and false with inverse locks. The text "yes" is no flag and
    // counts as false.
    for (const auto& [value, inverse, locks] : std::vector<std::tuple<engine::Value, bool, bool>> {
             {engine::Value(true), false, true}, {engine::Value(false), false, false},
             {engine::Value(std::string("yes")), false, false}, {engine::Value(false), true, true}}) {
        drag->inverse = inverse;
        drag->ReceiveValue(value);
        EXPECT_EQ(drag->LocksScroll(), locks);
    }
}

} // namespace
} // namespace ruvo::ui::lobbytest
