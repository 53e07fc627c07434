/*
 * Checks the factory's requests without sending them. A table of expected routes covers the
 * ordinary and tournament forms, and separate checks look at the numbers placed in the bodies, at
 * requests that must not serialize, at the converted start body and at the converted reply. Most
 * requests are built with an empty callback, since only their shape matters; the reply test calls
 * the wrapped callback directly instead.
 */
#include "services/network/routes/EventGamesNetworkRequestFactory.h"

#include "core/competitive/LeaguesAndTournaments.h"
#include "core/games/DoOverRequest.h"
#include "core/games/HarvestFertilizerRequest.h"
#include "core/games/PlayTurnRequestV2.h"
#include "core/games/SolitaireDrawRequest.h"
#include "core/games/StarsNudgeRequest.h"
#include "core/games/TrackIndicesRequest.h"
#include "core/live_events/GameEventResponse.h"
#include "core/live_events/GameEventStartRequest.h"
#include "services/network/RouteTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using F = EventGamesNetworkRequestFactory;
using T = GameEventType;

// Each row pairs a factory call with the method, path, priority, scrambling flag, body type and
// reply type it must produce. Rows marked "tx" use TournamentsX with id "t1", the others an
// ordinary type with "e1". A new action needs a row for each form, because the two suffixes given
// to Build are independent and a mistake in one would not show in the other.
TEST(EventGamesNetworkRequestFactory, EveryRouteBuildsItsOrdinaryAndTournamentForm)
{
    // Default-constructed bodies are enough for the table, which compares body types; the values
    // inside are checked after the loop.
    const auto turn = std::make_shared<PlayTurnRequestV2>();
    const auto start = std::make_shared<GameEventStartRequest>();
    const auto track = std::make_shared<TrackIndicesRequest>();
    // The two expected reply types show which branch was taken: tournament rows expect the
    // tournament reply, although the caller's callback takes the event reply.
    const auto ev = ReplyOf<GameEventResponse>();
    const auto tx = ReplyOf<TournamentXGameResponse>();
    // Three tournament rows differ from the usual pattern. Forfeit expects the ordinary path and
    // the event reply, Track keeps "/game" in its path and has no typed reply, and End has a
    // tournament path of its own. All three expect the scrambling flag to be false, where the
    // remaining tournament rows expect true.
    const std::vector<RouteRow> rows = {
        {"Get", [] { return F::GetEventGame(T::VictoryRush, "e1", {}); }, M::Get, "game-events/VictoryRush/e1/game",
            P::High, false, {}, {}, {}, ev},
        {"Get tx", [] { return F::GetEventGame(T::TournamentsX, "t1", {}); }, M::Get, "me/tournaments-x/t1/game",
            P::High, true, {}, {}, {}, tx},
        {"Start", [&] { return F::StartEventGame(T::Survivor, "e1", start, {}); }, M::Post,
            "game-events/Survivor/e1/game/start", P::High, false, {}, {}, BodyOf<GameEventStartRequest>(), ev},
        {"Start tx", [&] { return F::StartEventGame(T::TournamentsX, "t1", start, {}); }, M::Post,
            "me/tournaments-x/t1/game", P::High, true, {}, {}, BodyOf<TournamentXStartGameRequest>(), tx},
        {"Turn", [&] { return F::PlayEventGameTurn(T::FamilyGames, "e1", turn, {}); }, M::Post,
            "game-events/FamilyGames/e1/game/turn", P::High, false, {}, {}, BodyOf<PlayTurnRequestV2>(), ev},
        {"Turn tx", [&] { return F::PlayEventGameTurn(T::TournamentsX, "t1", turn, {}); }, M::Post,
            "me/tournaments-x/t1/turn", P::High, true, {}, {}, BodyOf<PlayTurnRequestV2>(), tx},
        {"DoOver", [] { return F::EventGameDoOver(T::ZaveVirerLobby, "e1", 2, {}); }, M::Post,
            "game-events/ZaveVirerLobby/e1/game/do-over", P::High, false, {}, {}, BodyOf<DoOverRequest>(), ev},
        {"DoOver tx", [] { return F::EventGameDoOver(T::TournamentsX, "t1", 2, {}); }, M::Post,
            "me/tournaments-x/t1/do-over", P::High, true, {}, {}, BodyOf<DoOverRequest>(), tx},
        {"Forfeit tx", [] { return F::ForfeitEventGame(T::TournamentsX, "t1", {}); }, M::Post,
            "game-events/TournamentsX/t1/game/forfeit", P::High, false, {}, {}, {}, ev},
        {"Track", [&] { return F::TrackIndicesForEventGame(T::VictoryRush, "e1", track, {}); }, M::Post,
            "game-events/VictoryRush/e1/game/track-indices", P::High, false, {}, {}, BodyOf<TrackIndicesRequest>(),
            NoReply()},
        {"Track tx", [&] { return F::TrackIndicesForEventGame(T::TournamentsX, "t1", track, {}); }, M::Post,
            "me/tournaments-x/t1/game/track-indices", P::High, false, {}, {}, BodyOf<TrackIndicesRequest>(), NoReply()},
        {"End", [] { return F::EndEventGame(T::ZaveVirerPtr, "e1", {}); }, M::Post,
            "game-events/ZaveVirerPtr/e1/game/end-game", P::High, false, {}, {}, {}, ev},
        {"End tx", [] { return F::EndEventGame(T::TournamentsX, "t1", {}); }, M::Post, "me/tournaments-x/t1/end-game",
            P::High, false, {}, {}, {}, tx},
        {"Respin", [] { return F::StarsRespin(T::VictoryRush, "e1", {}); }, M::Post,
            "game-events/VictoryRush/e1/game/stars/respin", P::High, false, {}, {}, {}, ev},
        {"Respin tx", [] { return F::StarsRespin(T::TournamentsX, "t1", {}); }, M::Post,
            "me/tournaments-x/t1/stars/respin", P::High, true, {}, {}, {}, tx},
        {"Nudge", [] { return F::StarsNudge(T::VictoryRush, "e1", 3, {}); }, M::Post,
            "game-events/VictoryRush/e1/game/stars/nudge", P::High, false, {}, {}, BodyOf<StarsNudgeRequest>(), ev},
        {"Nudge tx", [] { return F::StarsNudge(T::TournamentsX, "t1", 3, {}); }, M::Post,
            "me/tournaments-x/t1/stars/nudge", P::High, true, {}, {}, BodyOf<StarsNudgeRequest>(), tx},
        {"BuyTurns", [] { return F::StarsBuyTurns(T::VictoryRush, "e1", {}); }, M::Post,
            "game-events/VictoryRush/e1/game/stars/buy-turns", P::High, false, {}, {}, {}, ev},
        {"BuyTurns tx", [] { return F::StarsBuyTurns(T::TournamentsX, "t1", {}); }, M::Post,
            "me/tournaments-x/t1/stars/buy-turns", P::High, true, {}, {}, {}, tx},
        {"Draw", [] { return F::SolitaireDraw(T::VictoryRush, "e1", 7, {}); }, M::Post,
            "game-events/VictoryRush/e1/game/solitaire/draw", P::High, false, {}, {}, BodyOf<SolitaireDrawRequest>(),
            ev},
        {"Draw tx", [] { return F::SolitaireDraw(T::TournamentsX, "t1", 7, {}); }, M::Post,
            "me/tournaments-x/t1/solitaire/draw", P::High, true, {}, {}, BodyOf<SolitaireDrawRequest>(), tx},
        {"Fertilize", [] { return F::UseFertilize(T::VictoryRush, "e1", 7, {}); }, M::Post,
            "game-events/VictoryRush/e1/game/harvest/fertilize", P::High, false, {}, {},
            BodyOf<HarvestFertilizerRequest>(), ev},
        {"Fertilize tx", [] { return F::UseFertilize(T::TournamentsX, "t1", 7, {}); }, M::Post,
            "me/tournaments-x/t1/harvest/fertilize", P::High, true, {}, {}, BodyOf<HarvestFertilizerRequest>(), tx},
    };
    // The row's name identifies the case, as the same check runs for all of them.
    for (const auto& row : rows)
        ExpectRoute(row);

    // The table would still pass if an argument were dropped or stored in the wrong field, so
    // these requests carry distinct numbers, 3, 7, 2 and 12, that are read back from the bodies.
    // The requests stay in named locals because the pointers taken below look into the bodies they
    // hold.
    const auto nudgeRequest = F::StarsNudge(T::TournamentsX, "t1", 3, {});
    const auto drawRequest = F::SolitaireDraw(T::VictoryRush, "e1", 7, {});
    const auto doOverRequest = F::EventGameDoOver(T::TournamentsX, "t1", 2, {});
    const auto* nudge = BodyAs<StarsNudgeRequest>(nudgeRequest);
    // A fatal assertion, because the next line dereferences the pointer.
    ASSERT_TRUE(nudge);
    EXPECT_EQ(nudge->Column, 3);
    const auto* draw = BodyAs<SolitaireDrawRequest>(drawRequest);
    ASSERT_TRUE(draw);
    // The factory's replacingGameCellId argument ends up in the field ReplaceGameCellId.
    EXPECT_EQ(draw->ReplaceGameCellId, 7);
    const auto fertilizeRequest = F::UseFertilize(T::TournamentsX, "t1", 12, {});
    const auto* fertilize = BodyAs<HarvestFertilizerRequest>(fertilizeRequest);
    ASSERT_TRUE(fertilize);
    // 12 differs from the 7 used for the draw, so the two cell ids cannot be confused.
    EXPECT_EQ(fertilize->GameCellId, 12);
    const auto* doOver = BodyAs<DoOverRequest>(doOverRequest);
    ASSERT_TRUE(doOver);
    EXPECT_EQ(doOver->BonusRollsSpent, 2);
}

// Covers both ways a path can lack a part. None and FamilyFeast give an empty type segment with a
// valid id; VictoryRush and TournamentsX have an empty id, one on each route form.
TEST(EventGamesNetworkRequestFactory, AnEventWithoutSegmentOrIdIsRefusedRatherThanSent)
{
    SerializerScope serializer;
    for (const auto& request : {F::GetEventGame(T::None, "e1", {}), F::GetEventGame(T::FamilyFeast, "e1", {}),
             F::GetEventGame(T::VictoryRush, "", {}), F::EndEventGame(T::TournamentsX, "", {})}) {
        // The factory still returns a request object for a bad address. The refusal appears only
        // when the request is serialized, so callers cannot detect it by testing the result for
        // null.
        ASSERT_TRUE(request);
        EXPECT_FALSE(request->SerializeRequest());
    }
}

// Goes through StartEventGame and not the conversion helper alone, so it also proves that the
// tournament branch replaces the event body with the converted one.
TEST(EventGamesNetworkRequestFactory, TheTournamentStartBodyCarriesEntryAndStartContext)
{
    GameEventStartRequest start;
    start.ExpectedEntryCommodityKey = "Ticket";
    start.ExpectedEntryCost = 2;
    // The tournament part is optional and has to be created before its start context can be set;
    // without it the conversion leaves the context at its default.
    start.TournamentXRequest = std::make_shared<TournamentXRequestData>();
    start.TournamentXRequest->StartContext = StartContext::TournamentStandings;
    // The request is copied into a shared pointer because the factory takes shared ownership of
    // the body.
    const auto request = F::StartEventGame(T::TournamentsX, "t1", std::make_shared<GameEventStartRequest>(start), {});
    const auto* body = BodyAs<TournamentXStartGameRequest>(request);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->ExpectedEntryCommodityKey, "Ticket");
    EXPECT_EQ(body->ExpectedEntryCost, 2);
    EXPECT_EQ(body->StartContext, StartContext::TournamentStandings);
}

// Sends one successful and one failed reply through the same wrapper, showing that it can be
// called repeatedly and that each call converts its own reply.
TEST(EventGamesNetworkRequestFactory, ATournamentReplyReachesTheCallerAsAnEventReply)
{
    // Replies are stored by value, since the wrapper passes a reference to a local that is gone
    // once the callback returns.
    std::vector<Response<GameEventResponse>> seen;
    const auto wrapped = F::WrapGameEventResponse([&](const Response<GameEventResponse>& r) { seen.push_back(r); });

    Response<TournamentXGameResponse> ok;
    ok.Data = std::make_shared<TournamentXGameResponse>();
    ok.Data->Game = std::make_shared<GameDtoV2>();
    ok.Data->TournamentId = "t1";
    ok.Data->TournamentHasEnded = true;
    ok.Trace = "trace";
    wrapped(ok);
    // A failure carries an error and no data, which takes the path where the wrapper skips the
    // conversion.
    auto refused = Response<>::Failure<TournamentXGameResponse>(std::make_shared<Error>(6017, "mismatch", 409));
    wrapped(refused);

    // Both replies must have arrived before they are indexed; a failed one is delivered too, not
    // swallowed.
    ASSERT_EQ(seen.size(), 2U);
    ASSERT_TRUE(seen[0].Data);
    // Equality here means the same game object, so a deep copy in the conversion would fail this
    // check.
    EXPECT_EQ(seen[0].Data->Game, ok.Data->Game);
    EXPECT_EQ(seen[0].Data->EventId, "t1");
    EXPECT_TRUE(seen[0].Data->EventHasEnded);
    // The tournament reply in this test sets no event type; the value comes from the conversion.
    EXPECT_EQ(seen[0].Data->EventType, GameEventType::TournamentsX);
    EXPECT_EQ(seen[0].Trace, "trace");
    EXPECT_TRUE(seen[0].Succeeded());
    // Data must stay null, so that a caller can tell a failure from a reply holding an empty game.
    EXPECT_FALSE(seen[1].Data);
    EXPECT_FALSE(seen[1].Succeeded());
    ASSERT_TRUE(seen[1].Error);
    // 6017 is the first constructor argument above, and finding it here shows the error was
    // carried over and not replaced.
    EXPECT_EQ(seen[1].Error->ErrorCode, 6017);

    F::WrapGameEventResponse({})(ok); // no callback: nothing to call
}

} // namespace
} // namespace ruvo
