/*
 * Checks the requests built for the two gift events, daily gifting and gift grab. One test walks a
 * table of the routes and compares path, method and types; the other opens the turn bodies and
 * checks the move number, stage, payment and version. The turn cases pair the same action from
 * both events, so a single expected number is held against both enumerations. No user or other
 * service is registered, as these routes need just a catalogue and a game id.
 */
#include "core/live_events/DailyGiftingTurnRequest.h"
#include "core/live_events/GiftLadders.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

// A fixed id for both tests. Expected paths are made with its ToString, so they do not spell out
// how the bytes are written as text.
Guid GameId()
{
    return Guid(std::array<std::uint8_t, 16> {
        0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF});
}

// Here the turn rows check the route and the types; which move each one sends is left to the
// second test.
TEST(GiftLadderRoutes, EveryRouteBuildsItsRequest)
{
    const Catalogue r;
    const Guid id = GameId();
    // The six turns of an event share one path, so it is built once. A change to either route
    // constant shows up in six rows.
    const std::string daily = "me/daily-gifting/" + id.ToString() + "/turns";
    const std::string grab = "me/gift-grab/games/" + id.ToString() + "/turns";
    // The expected body and reply types are shared in the same way. They differ between the
    // events, so a turn wired to the wrong event's body fails its row.
    const auto dailyTurn = BodyOf<DailyGiftingTurnRequest>();
    const auto grabTurn = BodyOf<GiftGrabTurnRequest>();
    const auto dailyReply = ReplyOf<DailyGiftingTurnResponse>();
    const auto grabReply = ReplyOf<GiftGrabTurnResponse>();
    // The lambdas read r and id by reference when the loop runs them. ForceOpenGiftGrabTier is the
    // one row with a query pair, and the rows with NoReply belong to the untyped calls. The two
    // play-on rows differ in stage flag and payment, neither of which may alter the path.
    const std::vector<RouteRow> rows = {
        {"GetDailyGiftingConfig", [&] { return r.GetDailyGiftingConfig({}); }, M::Get, "me/daily-gifting/config",
            P::High, false, {}, {}, {}, ReplyOf<DailyGiftingConfigResponse>()},
        {"ClaimDailyGiftingPrize", [&] { return r.ClaimDailyGiftingPrize(id, 1, 2, {}); }, M::Post, daily, P::High,
            false, {}, {}, dailyTurn, dailyReply},
        {"LockDailyGifting", [&] { return r.LockDailyGifting(id, 1, 2, {}); }, M::Post, daily, P::High, false, {}, {},
            dailyTurn, dailyReply},
        {"PlayOnDailyGifting", [&] { return r.PlayOnDailyGifting(id, 1, 50, false, 2, {}); }, M::Post, daily, P::High,
            false, {}, {}, dailyTurn, dailyReply},
        {"GiveUpDailyGifting", [&] { return r.GiveUpDailyGifting(id, 1, 2, {}); }, M::Post, daily, P::High, false, {},
            {}, dailyTurn, dailyReply},
        {"ExitEarlyDailyGifting", [&] { return r.ExitEarlyDailyGifting(id, 1, 2, {}); }, M::Post, daily, P::High, false,
            {}, {}, dailyTurn, dailyReply},
        {"CompleteDailyGifting", [&] { return r.CompleteDailyGifting(id, 1, 2, {}); }, M::Post, daily, P::High, false,
            {}, {}, dailyTurn, dailyReply},
        {"DestroyDailyGifting", [&] { return r.DestroyDailyGifting({}); }, M::Post, "me/daily-gifting/destroy", P::High,
            false, {}, {}, {}, NoReply()},
        {"GetGiftGrabConfig", [&] { return r.GetGiftGrabConfig({}); }, M::Get, "me/gift-grab/tiers", P::High, false, {},
            {}, {}, ReplyOf<GiftGrabTierListResponse>()},
        {"GetGiftGrabGame", [&] { return r.GetGiftGrabGame(id, {}); }, M::Get, "me/gift-grab/games/" + id.ToString(),
            P::High, false, {}, {}, {}, ReplyOf<GiftGrabGameInstanceResponse>()},
        {"CreateGiftGrabGameForTier", [&] { return r.CreateGiftGrabGameForTier("gold", id, {}); }, M::Post,
            "me/gift-grab/games", P::High, false, {}, {}, BodyOf<GiftGrabGameRequest>(),
            ReplyOf<GiftGrabGameResponse>()},
        {"ClaimGiftGrabPrize", [&] { return r.ClaimGiftGrabPrize(id, 1, 2, {}); }, M::Post, grab, P::High, false, {},
            {}, grabTurn, grabReply},
        {"LockGiftGrab", [&] { return r.LockGiftGrab(id, 1, 2, {}); }, M::Post, grab, P::High, false, {}, {}, grabTurn,
            grabReply},
        {"PlayOnGiftGrab", [&] { return r.PlayOnGiftGrab(id, 1, std::nullopt, true, 2, {}); }, M::Post, grab, P::High,
            false, {}, {}, grabTurn, grabReply},
        {"GiveUpGiftGrab", [&] { return r.GiveUpGiftGrab(id, 1, 2, {}); }, M::Post, grab, P::High, false, {}, {},
            grabTurn, grabReply},
        {"ExitEarlyGiftGrab", [&] { return r.ExitEarlyGiftGrab(id, 1, 2, {}); }, M::Post, grab, P::High, false, {}, {},
            grabTurn, grabReply},
        {"CompleteGiftGrab", [&] { return r.CompleteGiftGrab(id, 1, 2, {}); }, M::Post, grab, P::High, false, {}, {},
            grabTurn, grabReply},
        {"ForceOpenGiftGrabTier", [&] { return r.ForceOpenGiftGrabTier("gold", {}); }, M::Post,
            "me/gift-grab/debug/tier/open", P::High, false, Pairs {{"tierid", "gold"}}, {}, {}, NoReply()},
        {"ForceResetGiftGrab", [&] { return r.ForceResetGiftGrab({}); }, M::Delete, "me/gift-grab/debug/games", P::High,
            false, {}, {}, {}, NoReply()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

// One action as both events perform it, with the move number and payment that the two bodies must
// share.
struct TurnCase {
    const char* Name;
    // Each builder gets the catalogue and the id as arguments, so the lambdas in the table need no
    // captures.
    std::function<RouteBuilder::Request(const Catalogue&, const Guid&)> Daily;
    std::function<RouteBuilder::Request(const Catalogue&, const Guid&)> Grab;
    // A plain number, not an enumerator: it pins the value that is sent and can be compared with
    // either event's type.
    std::int32_t Type;
    // Empty for the actions that never pay, and also for the play-on case without a payment.
    std::optional<std::int32_t> Payment;
};

// Runs each action through both events and compares the bodies field by field.
TEST(GiftLadderRoutes, TurnsCarryTheirMoveStageAndPredictedVersion)
{
    const Catalogue r;
    const Guid id = GameId();
    // Stage 3 and version 9 are used throughout; being different, they would reveal swapped
    // arguments. Playing on appears twice: with 50 before the last stage it expects move 3, and on
    // the last stage without a payment it expects move 6.
    const TurnCase cases[] = {
        {"claim", [](auto& c, auto& g) { return c.ClaimDailyGiftingPrize(g, 3, 9, {}); },
            [](auto& c, auto& g) { return c.ClaimGiftGrabPrize(g, 3, 9, {}); }, 1, std::nullopt},
        {"exit early", [](auto& c, auto& g) { return c.ExitEarlyDailyGifting(g, 3, 9, {}); },
            [](auto& c, auto& g) { return c.ExitEarlyGiftGrab(g, 3, 9, {}); }, 2, std::nullopt},
        {"play on", [](auto& c, auto& g) { return c.PlayOnDailyGifting(g, 3, 50, false, 9, {}); },
            [](auto& c, auto& g) { return c.PlayOnGiftGrab(g, 3, 50, false, 9, {}); }, 3, 50},
        {"play on, last stage", [](auto& c, auto& g) { return c.PlayOnDailyGifting(g, 3, std::nullopt, true, 9, {}); },
            [](auto& c, auto& g) { return c.PlayOnGiftGrab(g, 3, std::nullopt, true, 9, {}); }, 6, std::nullopt},
        {"give up", [](auto& c, auto& g) { return c.GiveUpDailyGifting(g, 3, 9, {}); },
            [](auto& c, auto& g) { return c.GiveUpGiftGrab(g, 3, 9, {}); }, 4, std::nullopt},
        {"complete", [](auto& c, auto& g) { return c.CompleteDailyGifting(g, 3, 9, {}); },
            [](auto& c, auto& g) { return c.CompleteGiftGrab(g, 3, 9, {}); }, 5, std::nullopt},
        {"lock", [](auto& c, auto& g) { return c.LockDailyGifting(g, 3, 9, {}); },
            [](auto& c, auto& g) { return c.LockGiftGrab(g, 3, 9, {}); }, 7, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Kept in named variables so that the bodies outlive the raw pointers taken from them
        // below.
        const auto dailyRequest = c.Daily(r, id);
        const auto grabRequest = c.Grab(r, id);
        const auto* daily = BodyAs<DailyGiftingTurnRequest>(dailyRequest);
        const auto* grab = BodyAs<GiftGrabTurnRequest>(grabRequest);
        // Stops before the checks below could follow a null pointer, if either body were of
        // another type.
        ASSERT_TRUE(daily && grab);
        EXPECT_EQ(daily->Stage, 3);
        EXPECT_EQ(static_cast<std::int32_t>(daily->Type), c.Type);
        // Compares optionals, so an absent payment must be absent in the body as well; a payment
        // of 0 would not match.
        EXPECT_EQ(daily->Payment, c.Payment);
        EXPECT_EQ(daily->PredictedVersion, 9);
        EXPECT_EQ(grab->Stage, 3);
        EXPECT_EQ(static_cast<std::int32_t>(grab->Type), c.Type) << "both events number their moves alike";
        EXPECT_EQ(grab->Payment, c.Payment);
        EXPECT_EQ(grab->PredictedVersion, 9);
        // The bodies agree field for field, so the path has to tell the events apart.
        EXPECT_NE(dailyRequest->MethodName, grabRequest->MethodName);
    }
    // Creating a game has its own body type and is not a turn, so its two fields are checked
    // separately.
    const auto game = r.CreateGiftGrabGameForTier("gold", id, {});
    ASSERT_TRUE(BodyAs<GiftGrabGameRequest>(game));
    EXPECT_EQ(BodyAs<GiftGrabGameRequest>(game)->TierId, "gold");
    EXPECT_EQ(BodyAs<GiftGrabGameRequest>(game)->ConfigurationId, id);
}

} // namespace
} // namespace ruvo
