/*
 * Drives GameModesManager through the test fixture and checks what it sends, logs, charges and
 * tells its callers. A typical test scripts a reply for a route, calls the manager through
 * Modes(), runs Settle() so the exchange and its callbacks complete, and then inspects the
 * requests, warnings and balances. Callbacks write into locals captured by reference, so Settle()
 * has to run before those locals go out of scope. The scripted exchange, the log and the inventory
 * keep accumulating within one test, which is why several expectations are running totals rather
 * than the effect of the last call.
 */
#include "game/modes/GameModesManager.h"
#include "game/modes/GameModesTestSupport.h"

#include "core/common/LogManager.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "core/games/DoOverRequest.h"
#include "core/games/PlayTurnRequestV2.h"
#include "core/games/TrackIndicesRequest.h"
#include "core/live_events/GameEventStartRequest.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/model/GamePlayerBaseDtoClient.h"
#include "game/model/RollData.h"
#include "game/model/TurnData.h"
#include "services/features/FeatureService.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace gamemodestest;
using testing_gameboard::EventLog;

// Index lists in these tests name positions in this queue, not face values. Positions 0, 1, 5, 6
// and 4 hold 6, 6, 6, 1 and 6, which is the second roll of the turn below.
const std::vector<std::int32_t> Queue = {6, 6, 2, 3, 6, 6, 1, 4, 5, 2, 3, 4, 5, 6, 1};

// A turn of two rolls over the queue: the first shows positions 0 to 4, the second replaces dice 2
// and 3 with positions 5 and 6.
TurnData TwoRolls()
{
    const std::int32_t first[] = {0, 1, 2, 3, 4};
    const std::int32_t second[] = {0, 1, 5, 6, 4};
    return TurnData({std::make_shared<RollData>(first, Queue), std::make_shared<RollData>(second, Queue)}, false);
}

class GameModesManagerTest : public GameModesFixture { };

// The turn number is not an argument of the call: the 4 given to EventGame as the turn count has
// to come back as the body's TurnNumber.
TEST_F(GameModesManagerTest, PostsTheTurnWithItsLastRollKeptAndTheTurnNumberTheGameHolds)
{
    auto game = EventGame({1, 2, 3}, 4, Queue);
    Http->On("game-events/VictoryRush/e1/game/turn", EventReply(game, GameEventType::VictoryRush));
    int answered = 0;
    Modes().EventGameSubmitTurn(
        GameEventType::VictoryRush, "e1", TwoRolls(), 2, game,
        [&](const Response<GameEventResponse>* reply) {
            // Counted before the assertions, because a failing ASSERT leaves only this lambda and
            // the test goes on to check the count.
            ++answered;
            ASSERT_TRUE(reply);
            EXPECT_TRUE(reply->Succeeded());
            ASSERT_TRUE(reply->Data);
            EXPECT_EQ(reply->Data->Game->GameId, "event-game-1");
        },
        true, std::vector<std::int32_t> {0, 1, 5, 6, 4});
    Settle();
    EXPECT_EQ(answered, 1);

    const auto sent = SentTo("game-events/VictoryRush/e1/game/turn");
    // A fatal check, since the next line reads the first element.
    ASSERT_EQ(sent.size(), 1U);
    const auto body = BodyOf<PlayTurnRequestV2>(*sent[0]);
    EXPECT_EQ(body.GameId, "event-game-1");
    EXPECT_EQ(body.TurnNumber, 4);
    EXPECT_EQ(body.GameCellId, 2);
    EXPECT_TRUE(body.DisableRollValidation);
    EXPECT_EQ(body.SubmittedIndices, (std::vector<std::int32_t> {0, 1, 5, 6, 4}));
    ASSERT_TRUE(body.Rolls);
    ASSERT_EQ(body.Rolls->size(), 2U);
    // Each pair is a face value and its flag. The first roll goes out with the flag false on all
    // five dice, the last one with it true on all five, including the two dice that were just
    // drawn.
    const std::vector<Roll> firstRoll = {{6, false}, {6, false}, {2, false}, {3, false}, {6, false}};
    const std::vector<Roll> lastRoll = {{6, true}, {6, true}, {6, true}, {1, true}, {6, true}};
    EXPECT_EQ((*body.Rolls)[0], firstRoll);
    EXPECT_EQ((*body.Rolls)[1], lastRoll);
}

TEST_F(GameModesManagerTest, ATurnThatCannotBeSentIsRefusedToTheCallerInsteadOfDropped)
{
    // EventGame builds a new object for each call, so removing the state here leaves the other
    // rows' games intact.
    auto stateless = EventGame({1}, 0, Queue);
    stateless->Player->State = nullptr;
    struct Case {
        const char* Name;
        std::string EventId;
        std::shared_ptr<GameDtoV2> Game;
    };
    // Each row takes away one thing the request depends on: the id in the route, the game, or the
    // state that holds the turn count.
    const Case cases[] = {
        {"no event id", "", EventGame({1}, 0, Queue)},
        {"no game", "e1", nullptr},
        {"no player state", "e1", stateless},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int answered = 0;
        Modes().EventGameSubmitTurn(
            GameEventType::Survivor, c.EventId, TwoRolls(), 1, c.Game,
            [&](const Response<GameEventResponse>* reply) {
                ++answered;
                ASSERT_TRUE(reply);
                EXPECT_FALSE(reply->Succeeded());
                EXPECT_TRUE(reply->Error);
            },
            false, std::nullopt);
        // Checked before Settle(), so the refusal has to arrive within the call itself and not on
        // a later frame.
        EXPECT_EQ(answered, 1) << "told at once";
    }
    Settle();
    // The fixture's own startup requests the games list. If the total equals the count for that
    // route, none of the three refused turns reached the exchange.
    EXPECT_EQ(Http->Requests().size(), Http->CountFor("games")) << "nothing but the games list went out";
}

// Knows a single pair of type and id and answers an empty name for the rest, so the logged name
// shows that the manager asked with the right type and id.
struct FixedModeNames final : IEventGameModeNames {
    std::string GameModeName(GameEventType type, const std::string& id) const override
    {
        return type == GameEventType::VictoryRush && id == "e1" ? "Lightning Round" : "";
    }
};

TEST_F(GameModesManagerTest, AnOutOfSequenceTurnIsReportedByIdsAndCountsAndHandedBack)
{
    CommonServiceFactory::Register<IEventGameModeNames>(std::make_shared<FixedModeNames>());
    auto game = EventGame({1, 2, 3}, 4, Queue);
    Http->On("game-events/VictoryRush/e1/game/turn", gamestest::RefusedReply(6017));
    // Left empty until the callback runs, so a callback that never came would not pass for an
    // error code.
    std::optional<std::int32_t> code;
    Modes().EventGameSubmitTurn(
        GameEventType::VictoryRush, "e1", TwoRolls(), 2, game,
        [&](const Response<GameEventResponse>* reply) {
            ASSERT_TRUE(reply && reply->Error);
            code = reply->Error->ErrorCode;
        },
        false, std::nullopt);
    Settle();
    // Removed only after Settle(), because the warning that uses the name is written while the
    // reply is handled, and before the test ends, so that later tests do not find it.
    CommonServiceFactory::Unregister<IEventGameModeNames>();

    EXPECT_EQ(code, 6017);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Failed to submit for game in: VictoryRush, Turn Error: 6017"), 1U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Out of Turn Name: Lightning Round, Id: e1"), 1U);
    EXPECT_EQ(
        Logs->Count(LogLevel::Warn, "Out of Turn Submitted Cell Id: 2, Game Id: event-game-1, Turn Number: 4"), 1U);
    // Two rolls of five dice each give the 10; dice carried over from the first roll are counted
    // again.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "2 rolls, 10 dice"), 1U);
    // Neither the game nor the queue of coming dice reaches the log.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "RolledDazu"), 0U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "6,6,2,3"), 0U);
}

// The rows share one inventory and run in order, so BonusRollsLeft is a running balance. It starts
// at 5, stays there through the two free rows, drops to 5 - 2 = 3 in the paid row, and stays at 3
// in the last two. Reordering or inserting rows changes the expected numbers after them.
TEST_F(GameModesManagerTest, ADoOverIsPaidLocallyUnlessFreeAndNotSentWhenUnaffordable)
{
    struct Case {
        const char* Name;
        int Free;
        bool GlobalFree;
        int Cost;
        const char* Key;
        // Whether a request goes out. It also tells whether the callback gets a reply, as the
        // unaffordable case is answered with null.
        bool Sent;
        // The amount reported to the server, which is separate from the local charge: with no
        // commodity key the body still says 2 while the balance does not move.
        int Spent;
        int BonusRollsLeft;
    };
    const Case cases[] = {
        {"a free do-over left", 1, false, 2, "BonusRoll", true, 0, 5},
        {"a global free do-over", 0, true, 2, "BonusRoll", true, 0, 5},
        {"paid", 0, false, 2, "BonusRoll", true, 2, 3},
        {"paid without a cost commodity", 0, false, 2, "", true, 2, 3},
        {"more than is owned", 0, false, 9, "BonusRoll", false, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = EventGame({1}, 0, Queue);
        game->Player->DoOverStatus = std::make_shared<DoOverStatusModel>();
        game->Player->DoOverStatus->FreeNumberAvailable = c.Free;
        game->Player->DoOverStatus->HasGlobalFreeDoOver = c.GlobalFree;
        game->Player->DoOverStatus->Cost = c.Cost;
        // An empty key in the row means the field is not assigned at all.
        if (*c.Key)
            game->Player->DoOverStatus->CostCommodityKey = c.Key;
        const auto player = std::make_shared<GamePlayerDtoClient>(game->Player, nullptr);
        // Scripted even for the row that must not send, so the check on the request count alone
        // decides that case.
        Http->Set("game-events/Survivor/e1/game/do-over", EventReply(game, GameEventType::Survivor));
        // Requests of earlier rows stay in the list, so this row is judged by the growth from
        // here.
        const auto before = SentTo("game-events/Survivor/e1/game/do-over").size();
        int answered = 0;
        bool hadReply = false;
        Modes().DoOver(GameEventType::Survivor, "e1", player, [&](const Response<GameEventResponse>* reply) {
            ++answered;
            hadReply = reply != nullptr;
        });
        Settle();
        // Holds for the unaffordable row as well: the caller is told once, only without a reply.
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(hadReply, c.Sent);
        const auto sent = SentTo("game-events/Survivor/e1/game/do-over");
        ASSERT_EQ(sent.size(), before + (c.Sent ? 1 : 0));
        if (c.Sent) {
            EXPECT_EQ(BodyOf<DoOverRequest>(*sent.back()).BonusRollsSpent, c.Spent);
        }
        EXPECT_EQ(Owned("BonusRoll"), c.BonusRollsLeft);
    }
}

TEST_F(GameModesManagerTest, ADoOverAnnouncesItsOutcomeAndDropsTheCachedTurnOnSuccess)
{
    auto game = EventGame({1}, 0, Queue);
    auto cached = std::make_shared<GameTurnDto>();
    // The same id that EventGame gives its game by default, so the reply below concerns the game
    // whose turn is cached.
    cached->gameId = "event-game-1";
    Manager().UpdateCachedGameTurnDtos(cached);
    EventLog events;
    events.Listen<PreTripleReplayUsedEvent, TripleReplayUsedEvent, TripleReplayFailedEvent>();

    Http->Set("game-events/Survivor/e1/game/do-over", EventReply(game, GameEventType::Survivor));
    // Both the player and the callback may be null here; the outcome is observed through the
    // events alone.
    Modes().DoOver(GameEventType::Survivor, "e1", nullptr, nullptr);
    Settle();
    EXPECT_EQ(events.Names, (std::vector<std::string> {"PreTripleReplayUsedEvent", "TripleReplayUsedEvent"}));
    // Starts out non-null, so the check below passes only if the lookup really calls back with
    // null.
    std::shared_ptr<GameTurnDto> left = cached;
    Manager().GetGameTurnDto("event-game-1", [&](std::shared_ptr<GameTurnDto> turn) { left = std::move(turn); });
    Settle();
    EXPECT_FALSE(left);

    events.Names.clear();
    // A refusal and a successful reply without data both count as failure. Each raises just the
    // failed event, which shows that the Pre event belongs to the success path and is not raised
    // when the request is made.
    for (auto answer : {gamestest::RefusedReply(500), EmptyReply()}) {
        Http->Set("game-events/Survivor/e1/game/do-over", answer);
        Modes().DoOver(GameEventType::Survivor, "e1", nullptr, nullptr);
        Settle();
    }
    EXPECT_EQ(events.Names, (std::vector<std::string> {"TripleReplayFailedEvent", "TripleReplayFailedEvent"}));
}

// Gems start at 10 and only valid replies cost anything: the draw takes 3 and leaves 7, the
// refused nudge for 4 and the empty purchase for 5 take nothing, and the game start takes 2 and
// leaves 5.
TEST_F(GameModesManagerTest, PaidBoardActionsSpendLocallyOnlyAfterAValidReply)
{
    auto game = EventGame({1}, 0, Queue);
    std::vector<bool> gotData;
    // Notes whether data arrived, one entry for each answer, so the vector shows both the number
    // of callbacks and their order.
    const auto record = [&](std::shared_ptr<GameEventResponse> data) { gotData.push_back(data != nullptr); };

    Http->On("game-events/VictoryRush/e1/game/solitaire/draw", EventReply(game, GameEventType::VictoryRush));
    Modes().SolitaireDraw(GameEventType::VictoryRush, "e1", 7, 3, "Gems", record);
    Settle(); // one request at a time: requests of one frame travel in a batch
    Http->On("game-events/VictoryRush/e1/game/stars/nudge", gamestest::RefusedReply(500));
    Modes().StarsNudge(GameEventType::VictoryRush, "e1", 2, "Gems", 4, record);
    Settle();
    EXPECT_EQ(gotData, (std::vector<bool> {true, false}));
    EXPECT_EQ(Owned("Gems"), 7) << "only the draw was paid";
    EXPECT_EQ(Logs->Count(LogLevel::Warn,
                  "Failed to nudge for a stars game in VictoryRush, Event Id: e1, Column "
                  "Index: 2, ErrorCode: 500"),
        1U);

    // This reply has no error but no data either, so the warning has to name the missing data
    // where the nudge's warning gave an error code.
    Http->On("game-events/VictoryRush/e1/game/stars/buy-turns", EmptyReply());
    Modes().StarsBuyTurns(GameEventType::VictoryRush, "e1", "Gems", 5, record);
    Settle();
    auto start = std::make_shared<GameEventStartRequest>();
    // The key and cost in the start request are also what is charged locally once the game has
    // started.
    start->ExpectedEntryCommodityKey = "Gems";
    start->ExpectedEntryCost = 2;
    Http->On("game-events/VictoryRush/e1/game/start", EventReply(game, GameEventType::VictoryRush));
    bool started = false;
    Modes().CreateEventGame(GameEventType::VictoryRush, "e1", start,
        [&](std::shared_ptr<GameEventResponse> data, ErrorPtr error) { started = data && !error; });
    Settle();
    EXPECT_EQ(gotData, (std::vector<bool> {true, false, false}));
    EXPECT_EQ(Logs->Count(LogLevel::Warn,
                  "Failed to buy turns for a stars game in VictoryRush, Event ID: e1, Data "
                  "Was Null."),
        1U);
    EXPECT_TRUE(started);
    EXPECT_EQ(Owned("Gems"), 5) << "the entry was paid, the turns were not";
}

// Both calls are refused with 500. The forfeit passes the refusal on to its callback, while the
// end of the game leaves its callback uncalled and only logs, so a caller must not wait for it
// after a failure.
TEST_F(GameModesManagerTest, AForfeitAlwaysAnswersButTheEndOfAGameOnlyOnSuccess)
{
    Http->On("game-events/TournamentsX/t1/game/forfeit", gamestest::RefusedReply(500));
    std::optional<std::int32_t> forfeitCode;
    Modes().Forfeit(GameEventType::TournamentsX, "t1", [&](const Response<GameEventResponse>* reply) {
        // Three outcomes stay distinct: empty if the callback never ran, 0 if it ran without an
        // error, and otherwise the error's code.
        forfeitCode = reply && reply->Error ? reply->Error->ErrorCode : 0;
    });
    Settle();
    // This call goes to a route under the tournament itself, unlike the forfeit, which uses the
    // general game-events route with the type's name in it.
    Http->On("me/tournaments-x/t1/end-game", gamestest::RefusedReply(500));
    bool ended = false;
    Modes().EndEventGame(GameEventType::TournamentsX, "t1", [&](std::shared_ptr<GameEventResponse>) { ended = true; });
    Settle();
    EXPECT_EQ(forfeitCode, 500);
    EXPECT_FALSE(ended);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Failed to forfeit TournamentsX game, Event ID: t1"), 1U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Failed to end TournamentsX game, Event ID: t1"), 1U);
}

TEST_F(GameModesManagerTest, TheEventEndedAlertNamesItsEventAndRunsTheActionOnDismissal)
{
    int ran = 0;
    // FamilyGames gets the game-night art and texts, while Survivor gets the standard tournament
    // ones.
    Modes().CheckEndOfGameWarning(GameEventType::FamilyGames, [&] { ++ran; });
    Modes().CheckEndOfGameWarning(GameEventType::Survivor, [&] { ++ran; });
    ASSERT_EQ(Alerts->Shown.size(), 2U);
    EXPECT_EQ(Alerts->Shown[0].Style, EventEndedAlert::Art::GameNight);
    EXPECT_EQ(Alerts->Shown[0].TitleKey, "GamesNightEndOfQuestPopupTitle");
    EXPECT_EQ(Alerts->Shown[0].TitleDefault, "GAME OVER");
    EXPECT_EQ(Alerts->Shown[0].MessageKey, "GamesNightEndOfQuestPopupMessage");
    EXPECT_EQ(Alerts->Shown[1].Style, EventEndedAlert::Art::Standard);
    EXPECT_EQ(Alerts->Shown[1].TitleDefault, "Tournament Ended");
    EXPECT_EQ(Alerts->Shown[1].MessageDefault, "Oops... The tournament has already ended.");
    // Showing the alerts must not run the actions; each one runs when its own alert is dismissed,
    // which brings the count to 2.
    EXPECT_EQ(ran, 0);
    Alerts->DismissAll();
    EXPECT_EQ(ran, 2);

    // Without anyone to show it, whatever waits for the alert goes on at once.
    CommonServiceFactory::Unregister<IEventEndedAlerts>();
    Modes().CheckEndOfGameWarning(GameEventType::Survivor, [&] { ++ran; });
    // There is no Settle() before this check, so the third run has to happen inside the call.
    EXPECT_EQ(ran, 3);
}

TEST_F(GameModesManagerTest, ReportsTheSeenAndReplacedPositionsOfATrackedRoll)
{
    // The first index list holds 7 and 8 where the second holds 2 and 3. Positions only in the
    // first are reported as seen, and those only in the second as burned; 0, 1 and 4 are in both
    // and are left out. The rolls themselves use positions 5 and 6, so the expected 7 and 8 can
    // only come from these lists.
    const TrackDevicePlayerRollEvent roll("t1", TwoRolls(), 4, std::vector<std::int32_t> {0, 1, 7, 8, 4},
        std::vector<std::int32_t> {0, 1, 2, 3, 4}, GameType::None, GameEventType::TournamentsX);
    Modes().EventGameTrackIndices(roll);
    Modes().EventGameTrackIndices(GameEventType::VictoryRush, "", 1, 0, std::nullopt, std::nullopt, nullptr);
    Settle();
    const auto sent = SentTo("me/tournaments-x/t1/game/track-indices");
    ASSERT_EQ(sent.size(), 1U);
    const auto body = BodyOf<TrackIndicesRequest>(*sent[0]);
    EXPECT_EQ(body.TurnNumber, 4);
    // The turn holds two rolls, and the second one is reported as number 1.
    EXPECT_EQ(body.RollNumber, 1);
    EXPECT_EQ(body.IndicesSeen, (std::vector<std::int32_t> {7, 8}));
    EXPECT_EQ(body.IndicesBurned, (std::vector<std::int32_t> {2, 3}));
    // The doubled slash marks the place where the empty id would stand in the route.
    EXPECT_EQ(SentTo("game-events/VictoryRush//game/track-indices").size(), 0U) << "no event id: nothing sent";
}

// An ungated type such as puzzle is enabled from the beginning. A gated one is refused with a
// warning until the feature list has arrived, and after that depends on whether its feature is
// listed.
TEST_F(GameModesManagerTest, GatedGameModeTypesWaitForTheFeatureList)
{
    EXPECT_TRUE(Modes().IsGameModeTypeEnabled("puzzle"));
    EXPECT_FALSE(Modes().IsGameModeStarsEnabled());
    EXPECT_EQ(Logs->Count(LogLevel::Warn,
                  "Game mode type quintara_stars not enabled. Feature service refreshed is "
                  "False."),
        1U);

    Response<FeatureManifestResponse> features;
    features.Data = std::make_shared<FeatureManifestResponse>();
    // Nothing for solitaire is listed, so it has to stay disabled even after the refresh.
    features.Data->Manifest = std::set<std::string> {"GameModeStars", "Harvest"};
    Http->On("config/features", ScriptedHttp::Protobuf(nettest::Encode(features)));
    CommonServiceFactory::Register<FeatureService>(std::make_shared<FeatureService>());
    // The reply must be scripted and the service registered before this call, and Settle() must
    // follow it before the features can be seen.
    FeatureService::Instance().RefreshFeatures();
    Settle();
    EXPECT_TRUE(Modes().IsGameModeStarsEnabled());
    EXPECT_TRUE(Modes().IsGameModeTypeEnabled("harvest"));
    EXPECT_FALSE(Modes().IsSolitaireEnabled());
    CommonServiceFactory::Unregister<FeatureService>();
}

TEST_F(GameModesManagerTest, OneTournamentRefreshAtATime)
{
    Response<TournamentXPlayerResponse> reply;
    reply.Data = std::make_shared<TournamentXPlayerResponse>();
    reply.Data->Tournaments.emplace({std::make_shared<TournamentXDto>()});
    Http->On("me/tournaments-x", ScriptedHttp::Protobuf(nettest::Encode(reply)));
    int completions = 0;
    Modes().UpdateTournaments([&] { ++completions; });
    // The flag is set by the call itself, before any reply, and that is what lets the next call be
    // turned away.
    EXPECT_TRUE(Modes().IsUpdating());
    // Adds 10 so that a run of this callback would show in the total as 11 or 10. The expected 1
    // means that the second callback is dropped, not queued behind the first.
    Modes().UpdateTournaments([&] { completions += 10; });
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Modes().IsUpdating());
    EXPECT_EQ(Modes().CurrentTournaments().size(), 1U);
    EXPECT_EQ(Http->CountFor("me/tournaments-x"), 1U);
}

} // namespace
} // namespace ruvo
