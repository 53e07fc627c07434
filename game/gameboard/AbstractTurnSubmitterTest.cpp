// The submitters' common base and the inert submitter.
#include "game/gameboard/AbstractTurnSubmitter.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/model/PvpGameData.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// The base with its protected steps opened up.
class ProbeSubmitter final : public AbstractTurnSubmitter {
public:
    using AbstractTurnSubmitter::AbstractTurnSubmitter;
    using AbstractTurnSubmitter::HandleForfeitErrorMessage;
    using AbstractTurnSubmitter::HandleSubmitTurnErrorMessage;
    using AbstractTurnSubmitter::PrepareSubmissionGameData;
    using AbstractTurnSubmitter::SetCurrentlySubmittingTurn;

    // The empty overrides keep the probe from sending anything, while the counter in
    // OnAcceptForfeit lets a test see that accepting the confirmation really reached the derived
    // class.
    void SubmitTurn(const TurnData&, int, int, int, const std::optional<std::vector<std::int32_t>>&) override { }
    void SubmitTripleReplay() override { }
    void OnAcceptForfeit() override { ++AcceptedForfeits; }
    int AcceptedForfeits = 0;
};

// The fixture registers a fixed user, a recording presenter and seeded randomness before a test
// body runs, and takes them out again afterwards because the service factory is reached statically
// and would carry them into the next test. The game starts from a queue of five dice.
class TurnSubmitterBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>());
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
        CommonServiceFactory::Unregister<IRandom>();
    }

    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    // The mode is set by hand so that the game reads as PvP, which the reported game type is
    // checked against further down.
    static std::shared_ptr<GameDto> OnlineGame(std::vector<std::int32_t> queue, const char* id = "game-1")
    {
        auto game = MakeGame(std::move(queue), id);
        game->GameMode = GameMode::PvP;
        return game;
    }
    std::shared_ptr<PvpGameData> Game = std::make_shared<PvpGameData>(OnlineGame({1, 2, 3, 4, 5}));
};

// Only a change of the flag raises an event. Setting it twice in each direction therefore leaves
// one start and one end in the log, and the fake turn survives the start and ends with the
// submission.
TEST_F(TurnSubmitterBaseTest, TheSubmittingFlagRaisesStartAndEndOnceAndClearsTheFakeTurn)
{
    EventLog log;
    log.Listen<TurnSubmitStartEvent, TurnSubmitEndEvent>();
    auto submitter = std::make_shared<ProbeSubmitter>(Game);
    submitter->SetIsPlayingFakeTurn(true);
    submitter->SetCurrentlySubmittingTurn(true);
    submitter->SetCurrentlySubmittingTurn(true);
    EXPECT_TRUE(submitter->IsSubmittingTurn());
    EXPECT_TRUE(submitter->IsPlayingFakeTurn());
    submitter->SetCurrentlySubmittingTurn(false);
    submitter->SetCurrentlySubmittingTurn(false);
    EXPECT_FALSE(submitter->IsPlayingFakeTurn());
    EXPECT_EQ(log.Names, (std::vector<std::string> {"TurnSubmitStartEvent", "TurnSubmitEndEvent"}));
    EXPECT_EQ(TurnSubmitEndEvent::GetInstance("game-1").GameId, "game-1");
}

// The base takes over game data from update events by matching the game, not the object: another
// id is ignored, and a new object for the same game replaces the one held. After Dispose the
// submitter keeps what it last had.
TEST_F(TurnSubmitterBaseTest, FollowsUpdatesOfItsOwnGameOnlyUntilDisposed)
{
    auto submitter = std::make_shared<ProbeSubmitter>(Game);
    auto other = std::make_shared<PvpGameData>(MakeGame({}, "game-2"));
    DomainEvents::Raise(GameDataUpdateEvent(other, GameDataUpdateContext::GameDataRefresh));
    EXPECT_EQ(submitter->GameData(), Game);
    // No id is passed here, so the test relies on MakeGame defaulting to the id the fixture uses.
    auto newer = std::make_shared<PvpGameData>(MakeGame({6}));
    DomainEvents::Raise(GameDataUpdateEvent(newer, GameDataUpdateContext::NewOpponentTurn));
    EXPECT_EQ(submitter->GameData(), newer);
    submitter->Dispose();
    DomainEvents::Raise(GameDataUpdateEvent(Game, GameDataUpdateContext::GameDataRefresh));
    EXPECT_EQ(submitter->GameData(), newer);
}

// Each row pairs an error code with whether the turn count was already raised when the error is
// handled, and with the turn number the report must then carry.
TEST_F(TurnSubmitterBaseTest, ARefusedTurnAlertsAndIsReportedUnlessTheGameExpired)
{
    struct Case {
        std::int32_t Code;
        bool Incremented;
        const char* Alert;
        int ReportedTurn; // -1: not reported
    };
    // The count is 4 in all rows. With Incremented true the count already includes the failed
    // turn, so 4 is reported; with false the failed turn is the next one, 4 + 1 = 5. Code 6014
    // gives the expiry text and no report.
    const Case cases[] = {
        {6014, true, "This game has expired.|The game you are trying to play has expired.", -1},
        {6017, true,
            "Unable to Submit Turn|We ran into an error while submitting your turn. Please try again in a moment. "
            "(6017)",
            4},
        {500, false,
            "Unable to Submit Turn|We ran into an error while submitting your turn. Please try again in a moment. "
            "(500)",
            5},
    };
    Game->GameDtoRecord()->Player1->State->TurnCount = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        Presenter->Alerts.clear();
        Presenter->Full.clear();
        std::vector<UnableToSubmitTurnEvent> reported;
        // The handler captures the local vector by reference, so it has to be unregistered before
        // the loop body ends, or a later case would write into a dead vector.
        auto handle = DomainEvents::RegisterDomainEventHandler<UnableToSubmitTurnEvent>(
            std::function<void(const UnableToSubmitTurnEvent&)>(
                [&](const UnableToSubmitTurnEvent& event) { reported.push_back(event); }));
        auto submitter = std::make_shared<ProbeSubmitter>(Game);
        int dismissed = 0;
        submitter->HandleSubmitTurnErrorMessage(
            std::make_shared<Error>(c.Code, "refused", 400), [&] { ++dismissed; }, c.Incremented);
        DomainEvents::UnregisterDomainEventHandler<UnableToSubmitTurnEvent>(*handle);
        ASSERT_EQ(Presenter->Alerts, std::vector<std::string> {c.Alert});
        EXPECT_TRUE(Presenter->Full[0].IsError);
        // The callback passed to the error handler must run from the alert's dismissal, so the
        // test plays the player closing it.
        Presenter->Full[0].OnDismiss();
        EXPECT_EQ(dismissed, 1);
        if (c.ReportedTurn < 0) {
            EXPECT_TRUE(reported.empty());
        } else {
            ASSERT_EQ(reported.size(), 1U);
            EXPECT_EQ(reported[0].GameId, "game-1");
            EXPECT_EQ(reported[0].TurnNumber, c.ReportedTurn);
            EXPECT_EQ(reported[0].GameType, GameType::PvP);
            EXPECT_EQ(reported[0].EventType, GameEventType::None);
            EXPECT_EQ(reported[0].ErrorCode, c.Code);
        }
    }
}

// SubmitForfeit only asks. Until the player accepts, neither the submitting flag nor
// OnAcceptForfeit is touched, so declining leaves the game as it was.
TEST_F(TurnSubmitterBaseTest, TheForfeitIsConfirmedFirstAndAGameNotPlayableReadsAsExpired)
{
    auto submitter = std::make_shared<ProbeSubmitter>(Game);
    submitter->SubmitForfeit();
    ASSERT_EQ(Presenter->Full.size(), 1U);
    const auto& confirm = Presenter->Full[0];
    EXPECT_TRUE(confirm.IsConfirm);
    EXPECT_EQ(confirm.Title, "Forfeiting");
    EXPECT_EQ(confirm.Message, "Are you sure you want to forfeit the game?");
    EXPECT_EQ(confirm.ActionLabel, "Yes");
    EXPECT_EQ(confirm.DeclineLabel, "No");
    EXPECT_EQ(confirm.CustomType, GameboardAlert::CustomAlertType::Default);
    EXPECT_EQ(confirm.CustomData,
        (std::map<std::string, bool> {{"IsGiftGameForfeit", false}, {"IsGiftGameRecipientPlayer", false}}));
    EXPECT_FALSE(submitter->IsSubmittingTurn());
    EXPECT_EQ(submitter->AcceptedForfeits, 0);
    confirm.OnAccept();
    EXPECT_EQ(submitter->AcceptedForfeits, 1);

    // Code 6003 shares the expiry text of a refused turn, and another code gets the general
    // forfeit text. The confirmation already took the first place in Alerts, so these two are at 1
    // and 2.
    submitter->HandleForfeitErrorMessage(std::make_shared<Error>(6003, "not playable", 409));
    submitter->HandleForfeitErrorMessage(std::make_shared<Error>(1, "other", 500));
    EXPECT_EQ(Presenter->Alerts[1], "This game has expired.|The game you are trying to play has expired.");
    EXPECT_EQ(Presenter->Alerts[2],
        "Unable to Forfeit|We ran into an error attempting to forfeit the game. Please try again in a moment.");
}

// The score and the bonus are added before they are stored: 25 + 50 = 75 goes into cell 8, the
// full house, and into the last roll's points. The queue has 15 dice afterwards, though the game
// was built from five.
TEST_F(TurnSubmitterBaseTest, PreparingTheCopyWritesTheCellAndLastRollAndStandsInANewQueue)
{
    auto submitter = std::make_shared<ProbeSubmitter>(Game);
    TurnData turn;
    turn.AddRollData(FixedRoll({4, 4, 4, 2, 2}));
    submitter->PrepareSubmissionGameData(turn, RollCategory::FullHouse, 25, 50);
    const auto device = Game->DevicePlayer();
    EXPECT_EQ(Game->GameDtoRecord()->Player1->State->GameBoard->at(8), 75);
    EXPECT_EQ(device->RolledDazu()->size(), 15U);
    ASSERT_TRUE(device->LastRoll);
    EXPECT_EQ(device->LastRoll->Points(), 75);
    EXPECT_EQ(device->LastRoll->Category(), RollCategory::FullHouse);
}

// The inert submitter works without game data. It raises no start, end or update event, so nothing
// waits for a reply that will not come, and only SubmitTurn shows an alert.
TEST_F(TurnSubmitterBaseTest, TheInertSubmitterRaisesNothingButTellsThePlayerTheTurnWasNotSent)
{
    EventLog log;
    log.Listen<TurnSubmitStartEvent, TurnSubmitEndEvent, GameDataUpdateEvent>();
    auto submitter = std::make_shared<DefaultTurnSubmitter>();
    submitter->SubmitTurn(TurnData(), 3, 9, 0, std::nullopt);
    submitter->SubmitForfeit();
    submitter->SubmitTripleReplay();
    EXPECT_FALSE(submitter->IsSubmittingTurn());
    EXPECT_TRUE(log.Names.empty());
    ASSERT_EQ(Presenter->Full.size(), 1U) << "only the turn is announced as not sent";
    EXPECT_TRUE(Presenter->Full[0].IsError);
    EXPECT_EQ(Presenter->Full[0].Title, "Unable to Submit Turn");
}

} // namespace
} // namespace ruvo
