// The games manager's turn and game actions over the scripted HTTP exchange, with the head-to-head
// submitter on top where the road of a turn is tested whole.
#include "core/common/ObfuscatorUtility.h"
#include "core/common/errors/Errors.h"
#include "core/games/DoOverRequest.h"
#include "core/games/TurnCreateRequest.h"
#include "game/gameboard/DefaultOnlineTurnSubmitter.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "game/model/Game.h"
#include "game/model/PvpGameData.h"
#include "game/model/RollData.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkConnectivity.h"
#include "services/network/ServerDateTime.h"

#include <gtest/gtest.h>

namespace ruvo::gamestest {
namespace {

using GameTurnsTest = GamesManagerFixture;

// Each call makes a new state object, so writing to one player's state leaves the other player
// alone.
std::shared_ptr<PlayerDto> Player(std::int32_t id)
{
    auto player = std::make_shared<PlayerDto>();
    player->UserId = id;
    player->State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    return player;
}

// A running game with the device user to move. Its numbers come up again further down: version 7
// has to appear as "7" in the request, and the rolled 3, 3, 3, 5, 5 are the dice FullHouseTurn
// plays.
std::shared_ptr<GameDto> HeadToHead(const char* id = "G1")
{
    auto game = std::make_shared<GameDto>();
    game->GameId = id;
    game->GameMode = GameMode::PvP;
    game->Status = GameStatus::Playing;
    game->Outcome = GameOutcome::Unknown;
    game->CurrentPlayerId = DeviceUserId;
    game->Player1 = Player(DeviceUserId);
    game->Player1->StateVersion = 7;
    game->Player1->RolledDazu = std::vector<std::int32_t> {3, 3, 3, 5, 5};
    game->Player2 = Player(OpponentId);
    return game;
}

// Works on its own copy, as the argument comes by value. Turn requests and the answers to them
// pass through this, while the do-over body further down is compared as plain encoded bytes.
std::vector<std::uint8_t> Scrambled(std::vector<std::uint8_t> bytes)
{
    ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    return bytes;
}

// The server's game after the turn: the sheet as sent, a new queue, the opponent to move.
ScriptedHttp::Answer TurnAccepted(const GameDto& before, std::int32_t fullHouse)
{
    Response<GameGetResponse> reply;
    reply.Data = std::make_shared<GameGetResponse>();
    // Copying a GameDto copies its player pointers, not the players. Player1 and its State are
    // therefore cloned before they are changed; otherwise version 8 and the filled board would
    // appear in the caller's game before the reply had arrived, and the request would no longer
    // carry version 7.
    auto game = std::make_shared<GameDto>(before);
    game->Player1 = std::make_shared<PlayerDto>(*before.Player1);
    game->Player1->State = std::make_shared<ClientGameState>(*before.Player1->State);
    game->Player1->State->GameBoard->at(static_cast<std::size_t>(RollCategory::FullHouse)) = fullHouse;
    game->Player1->State->TurnCount = 1;
    game->Player1->StateVersion = 8;
    game->Player1->RolledDazu = std::vector<std::int32_t> {6, 5, 4, 3, 2};
    game->CurrentPlayerId = OpponentId;
    game->LastMove = "25 on Full House";
    reply.Data->Game = game;
    return ScriptedHttp::Protobuf(Scrambled(nettest::Encode(reply)));
}

// One roll with five dice, given by value alone. In the expected request they show up both as
// CurrentTurn and as one row of Rolls, where each die carries true as its second value.
TurnData FullHouseTurn()
{
    TurnData turn;
    auto roll = std::make_shared<RollData>();
    for (std::int32_t value : {3, 3, 3, 5, 5}) {
        roll->Ruvo.push_back(std::make_shared<Die>(value));
    }
    turn.AddRollData(roll);
    return turn;
}

std::vector<ScriptedHttp::Sent> SentTo(const ScriptedHttp& http, const std::string& route)
{
    std::vector<ScriptedHttp::Sent> sent;
    for (const auto& request : http.Requests()) {
        if (request.Route == route) {
            sent.push_back(request);
        }
    }
    return sent;
}

TEST_F(GameTurnsTest, ATurnTravelsAsTheExactRequestAndTheReplyIsTheNextGameState)
{
    auto& manager = StartManager();
    Settle();
    auto gameData = std::make_shared<PvpGameData>(HeadToHead());
    auto submitter = std::make_shared<DefaultOnlineTurnSubmitter>(gameData);
    Http->Set("games/turn", TurnAccepted(*gameData->GameDtoRecord(), 25));
    std::vector<PlayedTurnEvent> played;
    nettest::EventRecorder<PlayedTurnEvent> recorder(played);
    DomainEvents::RegisterDomainEventHandler(recorder);

    submitter->SubmitTurn(FullHouseTurn(), 9, 25, 0, std::nullopt);
    // The body was copied when it was queued: what the board does meanwhile does not travel.
    gameData->GameDtoRecord()->Player1->State->GameBoard->at(0) = 4;
    Settle();

    const auto sent = SentTo(*Http, "games/turn");
    ASSERT_EQ(sent.size(), 1U);
    ASSERT_TRUE(sent[0].Request.Body);
    TurnCreateRequest expected;
    // The expected request is put together from a fresh initial state rather than from gameData,
    // so a wrong value in the submitter cannot turn up on both sides and cancel out.
    expected.GameId = "G1";
    expected.State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    expected.State->GameBoard->at(8) = 25;
    expected.State->TurnCount = 1;
    expected.State->NeedsToPlay = true;
    expected.State->TurnOver = true;
    expected.State->Timestamp = std::vector<std::uint8_t> {1, 0, 0, 0, 0, 0, 0, 0};
    expected.State->CurrentTurn = std::vector<std::int32_t> {3, 3, 3, 5, 5};
    expected.State->Rolls = std::vector<std::vector<Roll>> {
        {Roll {3, true}, Roll {3, true}, Roll {3, true}, Roll {5, true}, Roll {5, true}}};
    // The version the turn was played on, sent as text. The 8 belongs to the reply and is checked
    // further down.
    expected.StateVersion = "7";
    // Whole bodies are compared byte for byte, so a field sent in addition, or the 4 written to
    // index 0 after the submit, would fail here just like a missing one.
    EXPECT_EQ(*sent[0].Request.Body, Scrambled(nettest::Encode(expected)));

    EXPECT_FALSE(submitter->IsSubmittingTurn());
    EXPECT_EQ(gameData->CurrentPlayerId(), OpponentId);
    EXPECT_EQ(gameData->DevicePlayer()->RolledDazu(), (std::vector<std::int32_t> {6, 5, 4, 3, 2}));
    EXPECT_EQ(gameData->DevicePlayer()->StateVersion(), 8U);
    ASSERT_EQ(played.size(), 1U);
    EXPECT_EQ(played[0].TurnNumber, 1);
    ASSERT_EQ(manager.GameSummaries().size(), 1U);
    EXPECT_EQ(manager.GameSummaries()[0]->LastMove, "25 on Full House");
    EXPECT_FALSE(manager.GameSummaries()[0]->IsYourTurn);
    // The recorder writes into a vector on this stack frame, so it has to be taken out of
    // DomainEvents before the test returns.
    DomainEvents::UnregisterDomainEventHandler(recorder);
    submitter->Dispose();
}

TEST_F(GameTurnsTest, ATurnWhoseConnectionIsLostIsSentAgainWithItsNonceAndAppliedOnce)
{
    // The offline path, as start-up installs it.
    NetworkConnectivity::RestoreInitialState();
    NetworkConnectivity::Install();
    StartManager();
    Settle();
    auto gameData = std::make_shared<PvpGameData>(HeadToHead());
    auto submitter = std::make_shared<DefaultOnlineTurnSubmitter>(gameData);
    // Answers given with On are used up in turn: the first send fails in transport, the second is
    // accepted.
    Http->On("games/turn", ScriptedHttp::TransportFailure());
    Http->On("games/turn", TurnAccepted(*gameData->GameDtoRecord(), 25));
    auto heartbeat = ScriptedHttp::Protobuf({});
    const std::string success = R"({"Error":null,"IsSuccess":true})";
    heartbeat.Body.assign(success.begin(), success.end());
    heartbeat.Headers = {{"Content-Type", "application/json"}};
    Http->Set("heartbeat", heartbeat);
    std::vector<PlayedTurnEvent> played;
    nettest::EventRecorder<PlayedTurnEvent> recorder(played);
    DomainEvents::RegisterDomainEventHandler(recorder);
    std::vector<UnableToSubmitTurnEvent> refused;
    nettest::EventRecorder<UnableToSubmitTurnEvent> refusals(refused);
    DomainEvents::RegisterDomainEventHandler(refusals);

    submitter->SubmitTurn(FullHouseTurn(), 9, 25, 0, std::nullopt);
    // Each round lets pending work run and then moves time on by 1.1, which gives the resend its
    // chance. The limit of ten rounds, 11 in total, keeps a turn that never finishes from hanging
    // the test; the check of IsSubmittingTurn below then fails instead.
    for (int i = 0; i < 10 && submitter->IsSubmittingTurn(); ++i) {
        Settle();
        AdvanceTime(1.1);
    }

    const auto sent = SentTo(*Http, "games/turn");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].Request.Url, sent[1].Request.Url) << "the same nonce: the server applies the turn once";
    EXPECT_EQ(sent[0].Request.Body, sent[1].Request.Body);
    EXPECT_GE(Http->CountFor("heartbeat"), 1U);
    EXPECT_FALSE(submitter->IsSubmittingTurn());
    // Two requests went out, yet one event and a TurnCount of 1 show that the client too counted
    // the turn once.
    EXPECT_EQ(played.size(), 1U);
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(gameData->DevicePlayer()->GetGameStateBase()->TurnCount(), 1);
    EXPECT_EQ(Http->CountFor("games/G1"), 0U) << "the outcome was known: nothing to download";
    DomainEvents::UnregisterDomainEventHandler(recorder);
    DomainEvents::UnregisterDomainEventHandler(refusals);
    submitter->Dispose();
    // What Install put in place is shared by the whole process. Without this, tests that run
    // afterwards would still go through the offline path.
    CommonServiceFactory::Unregister<IRequestConnectivity>();
    NetworkConnectivity::RestoreInitialState();
}

TEST_F(GameTurnsTest, ARefusedTurnLeavesTheSummaryAndAReplyWithoutGameIsAFailure)
{
    auto& manager = StartManager();
    Settle();
    auto gameData = std::make_shared<PvpGameData>(HeadToHead());
    std::vector<std::int32_t> codes;
    // A call without error would be recorded as 0, so the comparison of codes at the end also
    // catches an unexpected success, as well as a callback that ran twice or not at all.
    auto record = [&](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
        EXPECT_FALSE(reply);
        codes.push_back(error ? error->ErrorCode : 0);
    };
    Http->Set("games/turn", RefusedReply(6017));
    manager.SubmitTurn(*gameData, false, false, false, false, record);
    Settle();
    // This reply decodes properly and has Data, but Data holds no game. The manager has to turn
    // that into an error of its own, the SerializationError expected below.
    Response<GameGetResponse> empty;
    empty.Data = std::make_shared<GameGetResponse>();
    Http->Set("games/turn", ScriptedHttp::Protobuf(Scrambled(nettest::Encode(empty))));
    manager.SubmitTurn(*gameData, false, false, false, false, record);
    Settle();
    EXPECT_EQ(codes, (std::vector<std::int32_t> {6017, Errors::General::SerializationError()->ErrorCode}));
    EXPECT_TRUE(manager.GameSummaries().empty());
}

TEST_F(GameTurnsTest, ADeclineCarriesNoStateAndOnlyTheDeclinedFlag)
{
    auto& manager = StartManager();
    Settle();
    Http->Set("games/turn", TurnAccepted(*HeadToHead("G9"), 25));
    int handled = 0;
    manager.DeclineGameRequest("G9", [&](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
        ++handled;
        EXPECT_FALSE(error);
        EXPECT_TRUE(reply);
    });
    Settle();
    const auto sent = SentTo(*Http, "games/turn");
    ASSERT_EQ(sent.size(), 1U);
    // A decline starts from an id alone, without a game at hand: State stays unset and the version
    // goes out as "0". Comparing the whole body proves that nothing else is set.
    TurnCreateRequest expected;
    expected.GameId = "G9";
    expected.StateVersion = "0";
    expected.Declined = true;
    EXPECT_EQ(*sent[0].Request.Body, Scrambled(nettest::Encode(expected)));
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(IdsOf(manager.GameSummaries()), std::vector<std::string> {"G9"});
}

TEST_F(GameTurnsTest, ARefusedDoOverGivesItsPriceBackAndAFreeOneSpendsNothing)
{
    auto inventory = std::make_shared<InventoryService>(engine::Handle<engine::Component> {}, true);
    auto held = std::make_shared<Inventory>();
    held->Create("BonusRoll")->Quantity = 5;
    inventory->SetInventory(held);
    CommonServiceFactory::Register<InventoryService>(inventory);
    auto& manager = StartManager();
    Settle();
    std::vector<TripleReplayFailedEvent> failures;
    nettest::EventRecorder<TripleReplayFailedEvent> failed(failures);
    DomainEvents::RegisterDomainEventHandler(failed);
    auto player = Player(DeviceUserId);
    player->DoOverStatus = std::make_shared<DoOverStatusModel>();
    player->DoOverStatus->CostCommodityKey = "BonusRoll";
    player->DoOverStatus->Cost = 3;

    Http->Set("games/G1/do-over", RefusedReply(400));
    int answered = 0;
    manager.ActivatePvPTripleReplay("G1", player, [&](const std::shared_ptr<GameGetResponse>&, const ErrorPtr& error) {
        ++answered;
        EXPECT_TRUE(error);
    });
    EXPECT_EQ(inventory->Inventory()->GetQuantity("BonusRoll"), 2) << "spent at once";
    Settle();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(inventory->Inventory()->GetQuantity("BonusRoll"), 5) << "given back when the server refuses";
    EXPECT_EQ(failures.size(), 1U);

    // Too little to pay: refused before the server is asked.
    player->DoOverStatus->Cost = 9;
    ErrorPtr refusal;
    manager.ActivatePvPTripleReplay(
        "G1", player, [&](const std::shared_ptr<GameGetResponse>&, const ErrorPtr& error) { refusal = error; });
    // Set without a Settle in between: the callback runs inside the call. With 5 held and 9 asked,
    // the request count stays at 1.
    EXPECT_TRUE(refusal);
    EXPECT_EQ(Http->CountFor("games/G1/do-over"), 1U);

    // A free one sends 0 and spends nothing.
    player->DoOverStatus->FreeNumberAvailable = 1;
    // The cost is still 9 with 5 held, so the call can get through only because a free one is
    // available. The callback may be null.
    manager.ActivatePvPTripleReplay("G1", player, nullptr);
    Settle();
    const auto sent = SentTo(*Http, "games/G1/do-over");
    ASSERT_EQ(sent.size(), 2U);
    DoOverRequest freeOne;
    freeOne.BonusRollsSpent = 0;
    EXPECT_EQ(*sent[1].Request.Body, nettest::Encode(freeOne));
    // The scripted refusal still stands, so this call fails as well. Giving back the price of 9 by
    // mistake would show here as 14.
    EXPECT_EQ(inventory->Inventory()->GetQuantity("BonusRoll"), 5) << "nothing spent, nothing given back";
    // Three calls but two events: the one turned down for lack of funds raised none.
    EXPECT_EQ(failures.size(), 2U);
    DomainEvents::UnregisterDomainEventHandler(failed);
    CommonServiceFactory::Unregister<InventoryService>();
}

TEST_F(GameTurnsTest, AForfeitIsConfirmedFirstAndALocalGameNeverReachesTheServer)
{
    auto presenter = std::make_shared<testing_gameboard::FakePresenter>();
    CommonServiceFactory::Register<IGameboardPresenter>(presenter);
    auto& manager = StartManager();
    Settle();

    // A local game on player 2's turn: the device user wins.
    auto local = std::make_shared<Game>();
    local->GameId = "-3";
    local->Player1 = Player(DeviceUserId);
    local->Player2 = Player(-1);
    local->CurrentPlayerId = -1;
    local->Status = GameStatus::Playing;
    std::shared_ptr<Game> forfeited;
    int dismissed = 0;
    manager.ForfeitGame(
        local, [&](std::shared_ptr<Game> game) { forfeited = std::move(game); }, [&] { ++dismissed; });
    ASSERT_EQ(presenter->Full.size(), 1U);
    EXPECT_TRUE(presenter->Full[0].IsConfirm);
    // Dismiss and accept are both called on the one popup. Dismissing has to leave the game alone,
    // and accepting then does the forfeit.
    presenter->Full[0].OnDismiss();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(forfeited);
    presenter->Full[0].OnAccept();
    ASSERT_EQ(forfeited, local);
    EXPECT_EQ(local->Status, GameStatus::Resigned);
    // In the local game the player whose turn it is resigns, here player 2 with id -1, so the
    // other one wins.
    EXPECT_EQ(local->ResigningPlayerId, -1);
    EXPECT_EQ(local->WinningPlayerId, DeviceUserId);
    Settle();
    EXPECT_EQ(Http->CountFor("games/-3/forfeit"), 0U);

    // A server game the server no longer plays: the expired alert, and no game for the caller.
    auto online = std::make_shared<Game>(HeadToHead("G5").get(), nullptr, nullptr);
    Http->Set("games/G5/forfeit", RefusedReply(6003));
    bool called = false;
    manager.ForfeitGame(
        online,
        [&](std::shared_ptr<Game> game) {
            called = true;
            EXPECT_FALSE(game);
        },
        nullptr);
    presenter->Full.back().OnAccept();
    // Checked before Settle: resigner and winner are set on accepting, without waiting for the
    // server, whose refusal comes in afterwards.
    EXPECT_EQ(online->ResigningPlayerId, DeviceUserId);
    EXPECT_EQ(online->WinningPlayerId, OpponentId);
    Settle();
    EXPECT_TRUE(called);
    EXPECT_EQ(presenter->Alerts.back(), "This game has expired.|The game you are trying to play has expired.");
    CommonServiceFactory::Unregister<IGameboardPresenter>();
}

TEST_F(GameTurnsTest, ANudgeIsRecordedAtOnceAndTheNextOneWaitsADay)
{
    ServerClock::Reset(DateTime(2030, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    auto& manager = StartManager();
    Settle();
    auto summary = ServerSummary("N", GameStatus::Playing, false);
    struct Case {
        double MinutesAgo;
        bool MayNudge;
    };
    // 1440 minutes are 24 hours, and the limit itself counts as elapsed. The other case is 0.1
    // minute, or 6 seconds, short, which leaves room for the clock to move on a little between the
    // two readings.
    for (const auto& c : {Case {1439.9, false}, Case {1440, true}}) {
        summary.LastMoveDate = ServerClock::ApproximateServerTime().UtcNow() - TimeSpan::FromMinutes(c.MinutesAgo);
        EXPECT_EQ(manager.HasNudgeTimeElapsed(summary, 1440), c.MayNudge) << c.MinutesAgo;
    }
    // With a wait of 0 any past move would do, so the false can come only from the missing date.
    summary.LastMoveDate.reset();
    EXPECT_FALSE(manager.HasNudgeTimeElapsed(summary, 0)) << "never without a last move";

    Http->Set("games/N/nudge", RefusedReply(6010));
    manager.NudgeUser("N", nullptr);
    // Looked up before Settle, so the status was stored by the call itself and not by the reply.
    ASSERT_TRUE(manager.GetGameNudgeStatus("N", false));
    EXPECT_FALSE(manager.HasNudgeTimeElapsed(summary, 0)) << "recorded even though the server refuses";
    EXPECT_FALSE(manager.GetGameNudgeStatus("other", false));
    Settle();
    EXPECT_TRUE(std::filesystem::exists(FileOf(GamesManager::GameNudgeStatusesFileName)));
}

} // namespace
} // namespace ruvo::gamestest
