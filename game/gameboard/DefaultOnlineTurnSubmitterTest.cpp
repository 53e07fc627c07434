// The head-to-head submitter against an in-memory games manager that the tests answer.
#include "game/gameboard/DefaultOnlineTurnSubmitter.h"
#include "core/common/errors/Errors.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/PvpGameData.h"
#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// The game is built anew on each call, so tests that loop over cases, or that build the server's
// side of a game, can change one without touching another.
std::shared_ptr<GameDto> OnlineGame()
{
    auto game = MakeGame({1, 2, 3, 4, 5, 6});
    game->GameMode = GameMode::PvP;
    return game;
}

// The server's answer to a turn: the same game with the turn in the device player's sheet and a new
// queue, the opponent to move.
std::shared_ptr<GameGetResponse> Accepted(const GameDto& sent, GameOutcome outcome = GameOutcome::Unknown)
{
    // Copying the GameDto copies only its shared pointers, so the player and its state are cloned
    // as well. Without the clones, the new queue and score written below would land in the very
    // record the submitter holds, and a test could not tell an applied reply from an ignored one.
    auto reply = std::make_shared<GameGetResponse>();
    reply->Game = std::make_shared<GameDto>(sent);
    reply->Game->Player1 = std::make_shared<PlayerDto>(*sent.Player1);
    reply->Game->Player1->State = std::make_shared<ClientGameState>(*sent.Player1->State);
    reply->Game->Player1->RolledDazu = std::vector<std::int32_t> {6, 6, 6, 6, 6};
    // The score is taken from the cloned state, so the reply's total agrees with the turn that was
    // just written into the sheet.
    reply->Game->Player1->Score = static_cast<std::int32_t>(reply->Game->Player1->State->GetScore());
    reply->Game->CurrentPlayerId = OpponentUserId;
    reply->Game->Outcome = outcome;
    return reply;
}

// Keeps queued actions without running them, so a test can first check that something waits and
// then run it by hand.
class RecordingSequencer final : public IGameboardActionSequencer {
public:
    void QueueAction(const std::string& name, std::function<void()> action) override
    {
        Queued.push_back(name);
        // Both vectors grow together, so an index names the same entry in Queued and Actions until
        // a test clears one of them.
        Actions.push_back(std::move(action));
    }
    void QueueActionBehind(const std::string& name, const std::string& behind, std::function<void()> action) override
    {
        // Joins the two names with "<", so one string shows both the action and what it waits for:
        // "A" queued behind "B" is recorded as "A<B".
        QueueAction(name + "<" + behind, std::move(action));
    }
    void QueueDelay(const std::string&, double) override { }
    void ClearEvents() override { }
    std::vector<std::string> Queued;
    std::vector<std::function<void()>> Actions;
};

// Only MainMenuOnTop varies here; the other queries report an empty stack and the commands do
// nothing.
class TestViewStack final : public IGameboardViewStack {
public:
    std::optional<ViewId> GetViewModelTypeInStack(const std::string&) const override { return std::nullopt; }
    bool IsViewInStack(ViewId) const override { return false; }
    void RemoveAllUnspecifiedViews(const std::set<ViewId>&, bool, bool) override { }
    void Pop(ViewId) override { }
    void PopToMainLobby() override { }
    bool IsMainMenuOnTop() const override { return MainMenuOnTop; }
    bool MainMenuOnTop = false;
};

// Every test gets its own game, fakes and submitter. The device player is Player1, the inviter,
// and replies arrive only when a test calls Games->Answer, which leaves room to inspect the state
// between sending and answering.
class OnlineSubmitterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        CommonServiceFactory::Register<IGameboardActionSequencer>(Sequencer);
        CommonServiceFactory::Register<IGameboardViewStack>(Stack);
        CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>());
        // The services are registered before the submitter is created, so it can find them
        // whenever it looks them up.
        Submitter = std::make_shared<DefaultOnlineTurnSubmitter>(Game);
        // The first roll holds two 2s that the second roll turns into 5s, so the turn ends as five
        // of a kind and the first roll has dice that were not kept.
        Turn.AddRollData(FixedRoll({2, 5, 5, 5, 2}));
        Turn.AddRollData(FixedRoll({5, 5, 5, 5, 5}));
        // A half-played turn is cached from the start, so a test can tell from the entry's count
        // whether the submitter dropped it.
        Games->Cache["game-1"] = std::make_shared<GameTurnDto>();
    }
    void TearDown() override
    {
        // The submitter is disposed of while its services are still registered.
        Submitter->Dispose();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
        CommonServiceFactory::Unregister<IGameboardActionSequencer>();
        CommonServiceFactory::Unregister<IGameboardViewStack>();
        CommonServiceFactory::Unregister<IRandom>();
    }

    // The reference belongs to the state the record holds at the time of the call; take a new one
    // after an answer that may replace it.
    const ClientGameState& DeviceState() const { return *Game->GameDtoRecord()->Player1->State; }

    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    std::shared_ptr<RecordingSequencer> Sequencer = std::make_shared<RecordingSequencer>();
    std::shared_ptr<TestViewStack> Stack = std::make_shared<TestViewStack>();
    std::shared_ptr<PvpGameData> Game = std::make_shared<PvpGameData>(OnlineGame());
    std::shared_ptr<DefaultOnlineTurnSubmitter> Submitter;
    TurnData Turn;
};

TEST_F(OnlineSubmitterTest, WritesTheTurnIntoTheCopyAnnouncesItAndAppliesTheServersGame)
{
    EventLog log;
    // GameOverEvent is listened for although none is expected: the exact list compared below would
    // show a stray one.
    log.Listen<TurnSubmitStartEvent, GameDataUpdateEvent, PlayedTurnEvent, GameOverEvent, TurnSubmitEndEvent>();
    std::vector<PlayedTurnEvent> played;
    auto handle = DomainEvents::RegisterDomainEventHandler<PlayedTurnEvent>(
        std::function<void(const PlayedTurnEvent&)>([&](const PlayedTurnEvent& event) { played.push_back(event); }));
    // The stamp must grow by one with each written turn: 41 in the first byte becomes 42, and the
    // other seven bytes stay zero.
    Game->GameDtoRecord()->Player1->State->Timestamp = std::vector<std::uint8_t> {41, 0, 0, 0, 0, 0, 0, 0};
    Submitter->DisableRollValidation();

    // A five-of-a-kind bonus of 50 on a full house of 25.
    Submitter->SubmitTurn(Turn, 9, 25, 50, std::vector<std::int32_t> {5, 6, 7, 8, 9});
    EXPECT_TRUE(Submitter->IsSubmittingTurn());
    const auto& state = DeviceState();
    // The sheet stores points and bonus as one number, 25 + 50 = 75, while the PlayedTurnEvent
    // below reports 25 and shows the bonus only as a flag.
    EXPECT_EQ(state.GameBoard->at(static_cast<std::size_t>(RollCategory::FullHouse)), 75);
    // All of this is checked before the server answers: the local copy already carries the turn
    // while the request is pending.
    EXPECT_EQ(state.TurnCount, 1);
    EXPECT_TRUE(state.NeedsToPlay);
    EXPECT_TRUE(state.TurnOver);
    EXPECT_EQ(state.Timestamp, (std::vector<std::uint8_t> {42, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(state.CurrentTurn, (std::vector<std::int32_t> {5, 5, 5, 5, 5}));
    ASSERT_TRUE(state.Rolls && state.Rolls->size() == 2);
    // The first die went from 2 to 5 between the rolls, so it was not kept in the first one. In
    // the final roll every die counts as kept.
    EXPECT_FALSE(state.Rolls->front().front().Kept);
    EXPECT_TRUE(
        std::all_of(state.Rolls->back().begin(), state.Rolls->back().end(), [](const Roll& r) { return r.Kept; }));
    EXPECT_FALSE(Game->IsAccepted()) << "the inviter's turns never accept the game";
    ASSERT_EQ(Games->SubmittedFlags.size(), 1U);
    EXPECT_TRUE(Games->SubmittedFlags[0].DisableRollValidation);

    Games->Answer(nullptr, Accepted(*Game->GameDtoRecord()));
    EXPECT_FALSE(Submitter->IsSubmittingTurn());
    // The two updates match the two changes to the game, the local write and the applied reply.
    // The end event comes last, after listeners have heard of the played turn.
    EXPECT_EQ(log.Names,
        (std::vector<std::string> {"TurnSubmitStartEvent", "GameDataUpdateEvent", "GameDataUpdateEvent",
            "PlayedTurnEvent", "TurnSubmitEndEvent"}));
    // The five sixes exist only in the reply, so finding them here proves that the server's game
    // was applied.
    EXPECT_EQ(Game->DevicePlayer()->RolledDazu(), (std::vector<std::int32_t> {6, 6, 6, 6, 6}));
    EXPECT_EQ(Games->Cache.count("game-1"), 0U);
    ASSERT_EQ(played.size(), 1U);
    EXPECT_EQ(played[0].TurnNumber, 1);
    EXPECT_EQ(played[0].DevicePlayerScore, 25);
    EXPECT_TRUE(played[0].HasQuintaraBonus);
    EXPECT_FALSE(played[0].IsUpperCell);
    EXPECT_TRUE(played[0].IsWinning);
    EXPECT_EQ(played[0].OpponentUserId, OpponentUserId);
    EXPECT_FALSE(Submitter->RollValidationDisabled) << "a disabled validation lasts one submission";
    // The handler refers to a local vector, so it must be gone before the test returns.
    DomainEvents::UnregisterDomainEventHandler<PlayedTurnEvent>(*handle);
}

TEST_F(OnlineSubmitterTest, TheInviteesFirstTurnAcceptsTheGame)
{
    // Swapping the players makes the device player Player2, the invitee. The fixture's Game and
    // Submitter were built before the swap, so the test makes its own pair on the same record.
    std::swap(Game->GameDtoRecord()->Player1, Game->GameDtoRecord()->Player2);
    auto game = std::make_shared<PvpGameData>(Game->GameDtoRecord());
    auto submitter = std::make_shared<DefaultOnlineTurnSubmitter>(game);
    ASSERT_FALSE(game->IsAccepted());
    // No answer is given: acceptance belongs to the local write and must show at once, even for a
    // turn worth 0 points.
    submitter->SubmitTurn(Turn, 1, 0, 0, std::nullopt);
    EXPECT_TRUE(game->IsAccepted());
    submitter->Dispose();
}

TEST_F(OnlineSubmitterTest, AnUnknownCellChangesNothingAndRaisesNothing)
{
    EventLog log;
    log.Listen<TurnSubmitStartEvent, GameDataUpdateEvent, TurnSubmitEndEvent>();
    // Cell 99 matches no category, so the turn has to be turned down before the start event, the
    // local write and the request.
    Submitter->SubmitTurn(Turn, 99, 10, 0, std::nullopt);
    EXPECT_TRUE(log.Names.empty());
    EXPECT_FALSE(Submitter->IsSubmittingTurn());
    EXPECT_EQ(DeviceState().TurnCount, 0);
    EXPECT_TRUE(Games->SubmittedFlags.empty());
}

// A refused turn puts the copy back as it was, whatever the reason; a refusal the server meant drops the
// half-played turn, a passing failure keeps it and asks the server for the game.
TEST_F(OnlineSubmitterTest, AFailedTurnRestoresTheLocalCopy)
{
    // Error and ReplyWithoutGame choose what the server answers; the remaining fields are the
    // expected results.
    struct Case {
        const char* Name;
        ErrorPtr Error;
        bool ReplyWithoutGame;
        bool KeepsCachedTurn;
        int Downloads;
        std::int32_t ReportedCode;
    };
    // Only the 6017 refusal drops the cached turn and skips the download. A reply without a game
    // and no reply at all carry no error of their own, so both are reported with the serialization
    // error's code.
    const Case cases[] = {
        {"turn mismatch", std::make_shared<Error>(6017, "out of sequence", 409), false, false, 0, 6017},
        {"lost connection", Errors::General::NetworkingError(), false, true, 1,
            Errors::General::NetworkingError()->ErrorCode},
        {"reply without game", nullptr, true, true, 1, Errors::General::SerializationError()->ErrorCode},
        {"no reply at all", nullptr, false, true, 1, Errors::General::SerializationError()->ErrorCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = std::make_shared<PvpGameData>(OnlineGame());
        auto submitter = std::make_shared<DefaultOnlineTurnSubmitter>(game);
        // These are copies, because submitting writes into the record that is compared with them
        // afterwards.
        const auto before = *game->GameDtoRecord()->Player1->State;
        const auto queueBefore = game->GameDtoRecord()->Player1->RolledDazu;
        // The fakes are shared by all cases, so the cache, the download count and the alerts are
        // put back before each one.
        Games->Cache["game-1"] = std::make_shared<GameTurnDto>();
        Games->Downloads = 0;
        Presenter->Alerts.clear();
        std::vector<UnableToSubmitTurnEvent> reported;
        auto handle = DomainEvents::RegisterDomainEventHandler<UnableToSubmitTurnEvent>(
            std::function<void(const UnableToSubmitTurnEvent&)>(
                [&](const UnableToSubmitTurnEvent& event) { reported.push_back(event); }));

        submitter->SubmitTurn(Turn, 12, 50, 0, std::nullopt);
        // Confirms that the turn really was written, since otherwise the restore checks below
        // would pass without any restoring.
        ASSERT_EQ(game->GameDtoRecord()->Player1->State->TurnCount, 1);
        Games->Answer(c.Error, c.ReplyWithoutGame ? std::make_shared<GameGetResponse>() : nullptr);
        DomainEvents::UnregisterDomainEventHandler<UnableToSubmitTurnEvent>(*handle);

        EXPECT_TRUE(game->GameDtoRecord()->Player1->State->AreIdentical(before));
        EXPECT_EQ(game->GameDtoRecord()->Player1->RolledDazu, queueBefore);
        EXPECT_FALSE(game->DevicePlayer()->LastRoll);
        EXPECT_FALSE(submitter->IsSubmittingTurn());
        EXPECT_EQ(Games->Cache.count("game-1"), c.KeepsCachedTurn ? 1U : 0U);
        EXPECT_EQ(Games->Downloads, c.Downloads);
        ASSERT_EQ(Presenter->Alerts.size(), 1U);
        EXPECT_NE(Presenter->Alerts[0].find("(" + std::to_string(c.ReportedCode) + ")"), std::string::npos)
            << Presenter->Alerts[0];
        ASSERT_EQ(reported.size(), 1U);
        // The restored state has TurnCount 0 again, so the reported 1 must come from the turn as
        // it was submitted.
        EXPECT_EQ(reported[0].TurnNumber, 1) << "the number of the turn that failed";
        EXPECT_EQ(reported[0].ErrorCode, c.ReportedCode);
        submitter->Dispose();
    }
}

// After a failure that may have passed, the downloaded game tells whether the server took the turn: if it
// did, the half-played turn must not come back onto the next turn (its dice are no longer in the queue).
TEST_F(OnlineSubmitterTest, TheGameDownloadedAfterAnUnknownOutcomeDecidesTheCachedTurn)
{
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "the server took the turn" : "the server never saw it");
        auto game = std::make_shared<PvpGameData>(OnlineGame());
        auto submitter = std::make_shared<DefaultOnlineTurnSubmitter>(game);
        Games->Cache["game-1"] = std::make_shared<GameTurnDto>();
        Games->Downloads = 0;
        // Plays the server's side of the download. For a taken turn the game shows one turn played
        // and the opponent to move; otherwise it is still the untouched game.
        Games->NextDownload = [taken](int) {
            auto server = OnlineGame();
            if (taken) {
                server->Player1->State->TurnCount = 1;
                server->CurrentPlayerId = OpponentUserId;
            }
            return GameDownloadResult {std::nullopt, std::make_shared<PvpGameData>(server), false};
        };
        // 99 means that no update for a downloaded game was seen, and it fails both possible
        // expectations below.
        std::size_t cachedAtRefresh = 99;
        auto handle = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(
            std::function<void(const GameDataUpdateEvent&)>([&](const GameDataUpdateEvent& event) {
                // Updates about the submitter's own game are skipped; only the one carrying the
                // downloaded object shows when the cache was decided.
                if (event.GameData != game)
                    cachedAtRefresh = Games->Cache.count("game-1");
            }));

        submitter->SubmitTurn(Turn, 12, 50, 0, std::nullopt);
        Games->Answer(Errors::General::NetworkingError(), nullptr);
        DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*handle);

        EXPECT_EQ(Games->Downloads, 1);
        EXPECT_EQ(Games->Cache.count("game-1"), taken ? 0U : 1U);
        EXPECT_EQ(cachedAtRefresh, taken ? 0U : 1U) << "decided before the board hears of the downloaded game";
        submitter->Dispose();
    }
    Games->NextDownload = nullptr;
}

TEST_F(OnlineSubmitterTest, TheLastTurnOfAWageringGameEndsItAsPvpOnceTheScoreSpinIsOver)
{
    // Board is null at first, which means no spin to wait for. Back counts how often the player
    // was taken away from the board.
    class Host final : public IGameboardHost {
    public:
        std::shared_ptr<Gameboard> CurrentGameboard() const override { return Board; }
        void NavigateBackFromDynamicGameboard() override { ++Back; }
        int Back = 0;
        std::shared_ptr<Gameboard> Board;
    };
    auto host = std::make_shared<Host>();
    CommonServiceFactory::Register<IGameboardHost>(host);
    std::vector<GameOverEvent> overs;
    auto handle = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        std::function<void(const GameOverEvent&)>([&](const GameOverEvent& event) { overs.push_back(event); }));
    Game->GameDtoRecord()->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
    Submitter->SubmitTurn(Turn, 12, 50, 0, std::nullopt);
    Games->Answer(nullptr, Accepted(*Game->GameDtoRecord(), GameOutcome::Won));
    ASSERT_EQ(overs.size(), 1U) << "no board is spinning: at once";
    EXPECT_EQ(overs[0].GameType, GameType::PvP);
    EXPECT_FALSE(overs[0].IsForfeit);

    // While the board's score spin runs, the end waits behind it.
    host->Board = std::make_shared<StaticGameboard>(std::make_shared<HeadToHeadGame>(MakeGame({}, "other")),
        std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(),
        std::make_shared<OnlineGameRollService>());
    // Nothing marks the spin as finished, so the end of the game stays queued until the test runs
    // the action itself.
    host->Board->TrackSubmissionAnimationStarted();
    // The first answer left the game won; it has to be undecided again before another turn can end
    // it.
    Game->GameDtoRecord()->Outcome = GameOutcome::Unknown;
    Submitter->SubmitTurn(Turn, 10, 30, 0, std::nullopt);
    Games->Answer(nullptr, Accepted(*Game->GameDtoRecord(), GameOutcome::Lost));
    EXPECT_EQ(overs.size(), 1U);
    ASSERT_EQ(Sequencer->Queued, std::vector<std::string> {"ShowEndOfGameOverlay<WaitForScoreboardSpinAnimation"});
    Sequencer->Actions[0]();
    EXPECT_EQ(overs.size(), 2U);
    host->Board.reset();

    // A refusal's alert takes the player back from the board when dismissed.
    Submitter->SubmitTurn(Turn, 11, 30, 0, std::nullopt);
    Games->Answer(std::make_shared<Error>(6003, "not playable", 409), nullptr);
    // Runs the dismiss action by hand, as closing the alert would.
    Presenter->Full.back().OnDismiss();
    EXPECT_EQ(host->Back, 1);
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*handle);
    CommonServiceFactory::Unregister<IGameboardHost>();
}

TEST_F(OnlineSubmitterTest, TwoTripleReplayTapsMakeOneRequestAndAShortfallOpensTheStore)
{
    // The first request is still unanswered at the second tap, so that tap must be swallowed.
    Submitter->SubmitTripleReplay();
    Submitter->SubmitTripleReplay();
    ASSERT_EQ(Games->TripleReplays.size(), 1U);
    auto status = std::make_shared<DoOverStatusModel>();
    status->CostCommodityKey = "BonusRoll";
    status->Cost = 3;
    // The cost is placed on the record only after the request went out, so the refusal has to read
    // it from the game at that moment.
    Game->GameDtoRecord()->Player1->DoOverStatus = status;
    Games->PendingTripleReplays[0](nullptr, std::make_shared<Error>(1, "refused", 400));
    EXPECT_EQ(Presenter->Stores, std::vector<std::string> {"3|BonusRoll|restart the turn|BonusRollStore"});

    std::vector<GameDataUpdateContext> contexts;
    auto handle
        = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(std::function<void(const GameDataUpdateEvent&)>(
            [&](const GameDataUpdateEvent& event) { contexts.push_back(event.UpdateContext); }));
    // A new request going out shows that the refusal ended the earlier one and did not leave the
    // submitter blocked.
    Submitter->SubmitTripleReplay();
    ASSERT_EQ(Games->TripleReplays.size(), 2U);
    // This callback takes the reply first and the error second, the reverse of Games->Answer.
    Games->PendingTripleReplays[1](Accepted(*Game->GameDtoRecord()), nullptr);
    EXPECT_EQ(contexts, std::vector<GameDataUpdateContext> {GameDataUpdateContext::TripleReplay});
    EXPECT_FALSE(Submitter->IsSubmittingTurn());
    DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*handle);
}

TEST_F(OnlineSubmitterTest, AForfeitOfAWageringGameUnderTheMainMenuGoesToTheWageringManager)
{
    std::vector<std::string> raised;
    auto over = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        std::function<void(const GameOverEvent&)>([&](const GameOverEvent&) { raised.push_back("over"); }));
    auto wager = DomainEvents::RegisterDomainEventHandler<ForfeitedPvpWageringGameEvent>(
        std::function<void(const ForfeitedPvpWageringGameEvent&)>(
            [&](const ForfeitedPvpWageringGameEvent&) { raised.push_back("wagering"); }));
    for (bool wagering : {true, false}) {
        Stack->MainMenuOnTop = true;
        Submitter->SubmitForfeit();
        // The forfeit is sent only once the player accepts the question, which is also when the
        // busy indicator appears.
        Presenter->Full.back().OnAccept();
        ASSERT_EQ(Presenter->BusyShown, wagering ? 1 : 2);
        auto reply = Accepted(*Game->GameDtoRecord(), GameOutcome::Resigned);
        // The tier is set both ways because the second pass copies a record that may still carry
        // the first reply's tier.
        reply->Game->PvPWageringTier = wagering ? std::make_shared<PvPWageringTierDto>() : nullptr;
        Games->Answer(nullptr, reply);
        for (auto& action : Sequencer->Actions) {
            action();
        }
        // Cleared so that the second pass does not run the first pass's ending again.
        Sequencer->Actions.clear();
    }
    // The third forfeit is refused: it raises neither event, yet it must still release the busy
    // indicator.
    Submitter->SubmitForfeit();
    Presenter->Full.back().OnAccept();
    Games->Answer(std::make_shared<Error>(6003, "not playable", 409), nullptr);
    EXPECT_EQ(raised, (std::vector<std::string> {"wagering", "over"}));
    EXPECT_EQ(Presenter->BusyReleased, 3) << "the busy indicator closes in every outcome";
    EXPECT_EQ(Presenter->Alerts.back(), "This game has expired.|The game you are trying to play has expired.");
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*over);
    DomainEvents::UnregisterDomainEventHandler<ForfeitedPvpWageringGameEvent>(*wager);
}

} // namespace
} // namespace ruvo
