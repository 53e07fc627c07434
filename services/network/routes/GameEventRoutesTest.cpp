/*
 * Checks the requests that the catalogue builds, without sending them. One table covers the outer
 * shape of each route: method, path, priority, query, and the types of body and reply. Two further
 * tests open the bodies, because the table compares only their types: one walks the entry and free
 * forms of a wagering game, the other follows arguments into the remaining bodies. Requests are
 * told apart by their runtime type, which is also how a refused one is recognised.
 */
#include "core/competitive/DazuCreateCompetitiveGameRequest.h"
#include "core/competitive/PvPWageringPallo.h"
#include "core/competitive/PvPWageringReplies.h"
#include "core/games/AutoplayRequest.h"
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/GameGetResponse.h"
#include "core/live_events/LiveEventRoutes.h"
#include "core/progression/FtueLessonsResponse.h"
#include "core/progression/PrizeBoxTypeResponse.h"
#include "core/progression/PrizeBoxTypesResponse.h"
#include "core/progression/PrizeBoxesResponse.h"
#include "core/social/FriendsAndInvites.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

// A new route in the catalogue needs a row here. Routes that branch have a row for each outcome
// that changes the path or query, such as lock and unlock.
TEST(GameEventRoutes, EveryRouteBuildsItsRequest)
{
    // The lambdas below capture this catalogue and the date by reference, so both are declared
    // before the table and outlive it.
    const Catalogue r;
    const DateTime day(2024, 3, 1);
    // After the name and the builder call, a row lists the method, path, priority and a flag, then
    // the query pairs, a column left empty in each row, the body type and the reply type. The flag
    // is true in three rows only: the gift game, the wagering game and the accepted challenge.
    // Bare braces mean that nothing is expected, while Pairs {} stands for a query that is present
    // but empty, as in the tree climb row with neither score.
    const std::vector<RouteRow> rows = {
        {"NudgeUser", [&] { return r.NudgeUser("g1", {}); }, M::Post, "games/g1/nudge", P::High, false, {}, {}, {},
            NoReply()},
        {"ForfeitGame", [&] { return r.ForfeitGame("g1", {}); }, M::Post, "games/g1/forfeit", P::High, false, {}, {},
            {}, ReplyOf<GameGetResponse>()},
        {"CreateGiftGame", [&] { return r.CreateGiftGame("Gift", 7, StartContext::Friend, true, {}); }, M::Post,
            "games/gifting-game", P::High, true, {}, {}, BodyOf<DazuCreateGiftingGameRequest>(),
            ReplyOf<GameGetResponse>()},
#if RUVO_DEVELOPER
        {"AutoplayPvpGame", [&] { return r.AutoplayPvpGame("g1", 1, 2, 3, 4, {}); }, M::Post, "games/autoplay", P::High,
            false, {}, {}, BodyOf<AutoplayRequest>(), ReplyOf<GameGetResponse>()},
#endif
        {"GetSuggestedPallos gifting", [&] { return r.GetSuggestedPallos("Gift", {}); }, M::Get,
            "suggested-users/gifting-game/Gift", P::Alone, false, {}, {}, {},
            ReplyOf<SuggestedGiftingGameUsersResponse>()},
        {"TestGiftingGameAvailableEvent", [&] { return r.TestGiftingGameAvailableEvent("Gift", {}); }, M::Post,
            "debug-menu/test-gifting-game", P::High, false, Pairs {{"commoditykey", "Gift"}}, {}, {}, NoReply()},
        {"GetPvPWageringPallos", [&] { return r.GetPvPWageringPallos("gold", {}); }, M::Get, "pvp-wagering/pallos/gold",
            P::High, false, {}, {}, {}, ReplyOf<PvPWageringPallosListResponse>()},
        {"GetPVPWageringPalloStatus", [&] { return r.GetPVPWageringPalloStatus(42, {}); }, M::Get,
            "pvp-wagering/pallo/42", P::High, false, {}, {}, {}, ReplyOf<PvPWageringPalloStatusResponse>()},
        {"CreatePVPWageringGame",
            [&] { return r.CreatePVPWageringGame("gold", "BonusRoll", 100, nullptr, StartContext::Friend, false, {}); },
            M::Post, "games/pvp-wagering", P::High, true, {}, {}, BodyOf<DazuCreatePvPWageringGameRequest>(),
            ReplyOf<GameGetResponse>()},
        {"AcceptPvpWageringChallenge", [&] { return r.AcceptPvpWageringChallenge("g1", {}); }, M::Post,
            "pvp-wagering/accept-challenge/g1", P::High, true, {}, {}, {}, ReplyOf<GameGetResponse>()},
        {"SetHighRollersLockState unlock", [&] { return r.SetHighRollersLockState(true, {}); }, M::Post,
            "whitelist/debug/add", P::High, false, {}, {}, {}, NoReply()},
        {"SetHighRollersLockState lock", [&] { return r.SetHighRollersLockState(false, {}); }, M::Post,
            "whitelist/debug/remove", P::High, false, {}, {}, {}, NoReply()},
        {"GetFtueLessons", [&] { return r.GetFtueLessons({}); }, M::Get, "ftue-lessons", P::High, false, {}, {}, {},
            ReplyOf<FtueLessonsResponse>()},
        {"HeartbeatTimeSync", [&] { return r.HeartbeatTimeSync(); }, M::Get, "heartbeat/object", P::High, false, {}, {},
            {}, NoReply()},
        {"GetWeeklyChallenges", [&] { return r.GetWeeklyChallenges({}); }, M::Get, "me/challenges", P::High, false, {},
            {}, {}, ReplyOf<RecurringChallengesResponse>()},
        {"GetWeeklyChallenge", [&] { return r.GetWeeklyChallenge(3, {}); }, M::Get, "me/challenges/3", P::High, false,
            {}, {}, {}, ReplyOf<RecurringChallengeResponse>()},
        {"GetWeeklyChallengePallos", [&] { return r.GetWeeklyChallengePallos(3, {}); }, M::Get,
            "me/challenges/3/pallos", P::High, false, {}, {}, {}, ReplyOf<RecurringChallengePallosResponse>()},
        {"GetPrizeBoxes", [&] { return r.GetPrizeBoxes({}); }, M::Get, "me/prize-boxes", P::High, false, {}, {}, {},
            ReplyOf<PrizeBoxesResponse>()},
        {"GetPrizeBoxType all", [&] { return r.GetPrizeBoxType(NoCallback<PrizeBoxTypesResponse>()); }, M::Get,
            "prize-box-types/", P::High, false, {}, {}, {}, ReplyOf<PrizeBoxTypesResponse>()},
        {"GetPrizeBoxType one", [&] { return r.GetPrizeBoxType(7, {}); }, M::Get, "prize-box-types/7", P::High, false,
            {}, {}, {}, ReplyOf<PrizeBoxTypeResponse>()},
        {"GetTreeClimb", [&] { return r.GetTreeClimb({}); }, M::Get, "tree-climb", P::High, false, {}, {}, {},
            ReplyOf<TreeClimbResponse>()},
        {"GetTreeClimbByKey", [&] { return r.GetTreeClimbByKey("oak", {}); }, M::Get, "me/tree-climb/oak", P::High,
            false, {}, {}, {}, ReplyOf<TreeClimbResponse>()},
        {"GetAcknowledgedCurrentScore", [&] { return r.GetAcknowledgedCurrentScore("oak", {}); }, M::Put,
            "me/tree-climb/oak", P::High, false, {}, {}, {}, ReplyOf<TreeClimbAcknowledgeResponse>()},
        {"StartTreeClimbGameFree", [&] { return r.StartTreeClimbGameFree("oak", {}); }, M::Post,
            "me/tree-climb/oak/game", P::High, false, {}, {}, {}, ReplyOf<GameGetResponse>()},
        {"StartTreeClimbGamePaid", [&] { return r.StartTreeClimbGamePaid("oak", {}); }, M::Post,
            "me/tree-climb/oak/pay-ahead", P::High, false, {}, {}, {}, ReplyOf<GameGetResponse>()},
        {"ClaimTreeClimbReward", [&] { return r.ClaimTreeClimbReward("oak", "r2", {}); }, M::Post,
            "me/tree-climb/oak/claim/r2", P::High, false, {}, {}, {}, ReplyOf<TreeClimbRewardResponse>()},
        {"GetCompletedTreeClimbReward", [&] { return r.GetCompletedTreeClimbReward("oak", {}); }, M::Post,
            "me/tree-climb/oak/complete", P::High, false, {}, {}, {}, ReplyOf<TreeClimbRewardResponse>()},
        {"SetTreeClimbScore only acknowledged",
            [&] { return r.SetTreeClimbScoreAndAcknowledgedScore("oak", -1, 5, {}); }, M::Post,
            "me/tree-climb/oak/debug/score", P::High, false, Pairs {{"acknowledged", "5"}}, {}, {}, NoReply()},
        {"SetTreeClimbScore both", [&] { return r.SetTreeClimbScoreAndAcknowledgedScore("oak", 0, 0, {}); }, M::Post,
            "me/tree-climb/oak/debug/score", P::High, false, Pairs {{"score", "0"}, {"acknowledged", "0"}}, {}, {},
            NoReply()},
        {"SetTreeClimbScore neither", [&] { return r.SetTreeClimbScoreAndAcknowledgedScore("oak", -2, -1, {}); },
            M::Post, "me/tree-climb/oak/debug/score", P::High, false, Pairs {}, {}, {}, NoReply()},
        {"GetRewardCalendar", [&] { return r.GetRewardCalendar({}); }, M::Post, "me/prize-calendar/claim", P::High,
            false, {}, {}, {}, ReplyOf<PrizeCalendarResponse>()},
        {"WipeAllRewardCalendarsProgress", [&] { return r.WipeAllRewardCalendarsProgress({}); }, M::Delete,
            "me/prize-calendar/debug/progress", P::High, false, {}, {}, {}, NoReply()},
        {"WipeRewardCalendarProgress", [&] { return r.WipeRewardCalendarProgress("c1", {}); }, M::Delete,
            "me/prize-calendar/debug/progress/c1", P::High, false, {}, {}, {}, NoReply()},
        {"GetSpecificRewardCalendarAndDate", [&] { return r.GetSpecificRewardCalendarAndDate("c1", day, {}); }, M::Post,
            "me/prize-calendar/debug/claim", P::High, false, {}, {}, BodyOf<PrizeCalendarDebugClaimRequest>(),
            ReplyOf<PrizeCalendarResponse>()},
        {"GetMazes", [&] { return r.GetMazes({}); }, M::Get, "maze-event", P::High, false, {}, {}, {},
            ReplyOf<MazeEventDetailsResponse>()},
        {"GetMaze", [&] { return r.GetMaze("m1", {}); }, M::Get, "me/maze-event/m1", P::High, false,
            Pairs {{"id", "m1"}}, {}, {}, ReplyOf<MazeEventResponse>()},
        {"ExploreMaze", [&] { return r.ExploreMaze("m1", 3, 5, {}); }, M::Post, "me/maze-event/m1/explore", P::High,
            false, Pairs {{"id", "m1"}}, {}, BodyOf<ExploreMazeRequest>(), ReplyOf<MazeEventResponse>()},
        {"MazeReward", [&] { return r.MazeReward("m1", "r1", {}); }, M::Post, "me/maze-event/m1/reward", P::High, false,
            Pairs {{"id", "m1"}}, {}, BodyOf<PurchaseMazeRewardRequest>(), ReplyOf<MazeEventResponse>()},
        {"AcknowledgeCoins", [&] { return r.AcknowledgeCoins("m1", {}); }, M::Put, "me/maze-event/m1/acknowledge",
            P::High, false, Pairs {{"id", "m1"}}, {}, {}, ReplyOf<MazeAcknowledgeResponse>()},
    };
    // Each request is built from its row's lambda, so a route is exercised only when its row is
    // handed to the check.
    for (const auto& row : rows)
        ExpectRoute(row);
}

// Covers what the table cannot: which body fields are filled for each mix of commodity, cost and
// opponent. Four cases use the entry form and one the free form; the free form without an opponent
// comes after the loop, since it yields no typed request to inspect.
TEST(GameEventRoutes, WageringGameTakesTheEntryOrTheFreeForm)
{
    const Catalogue r;
    // The opponent lives in this scope because the cases keep only its address. Its id and name
    // are the values that the loop looks for in the body.
    PvPWageringPallo friendly;
    friendly.Id = 42;
    friendly.DisplayName = "Ann";
    // The first three values after the name are inputs and the rest are expectations. Expected
    // commodity and cost are optional so that an empty field can be told from a cost of 0.
    struct Case {
        const char* Name;
        std::optional<std::string> Commodity;
        std::int32_t Cost;
        const PvPWageringPallo* Opponent;
        std::optional<std::string> ExpectedCommodity;
        std::optional<std::int32_t> ExpectedCost;
        bool ExpectOpponent;
    };
    // The second and fourth cases guard the edge of the free form. BonusRoll at cost 0 must still
    // send the 0, and cost 5 without a commodity must still send the 5. If either condition alone
    // made a game free, one of them would come out empty, or be refused for want of an opponent.
    const Case cases[] = {
        {"entry without opponent", "BonusRoll", 100, nullptr, "BonusRoll", 100, false},
        {"entry with cost 0", "BonusRoll", 0, nullptr, "BonusRoll", 0, false},
        {"entry with opponent", "BonusRoll", 100, &friendly, "BonusRoll", 100, true},
        {"cost without commodity", std::nullopt, 5, nullptr, std::nullopt, 5, false},
        {"free with opponent", std::nullopt, 0, &friendly, std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Puts the case name into a failure message, as the checks in the loop share the same
        // lines for all five cases.
        SCOPED_TRACE(c.Name);
        // Passes true for the unnamed bool, while the refused request below passes false; the
        // route ignores it either way.
        const auto request
            = r.CreatePVPWageringGame("gold", c.Commodity, c.Cost, c.Opponent, StartContext::Friend, true, {});
        const auto* body = BodyAs<DazuCreatePvPWageringGameRequest>(request);
        // An assertion and not an expectation, because the checks below dereference the pointer. A
        // failure ends the whole test, so later cases do not run.
        ASSERT_TRUE(body);
        EXPECT_EQ(body->WageringTierKey, "gold");
        EXPECT_EQ(body->ExpectedEntryCommodityKey, c.ExpectedCommodity);
        // Compares optionals: an empty cost equals only an empty one, so a free game that sent 0
        // would fail here.
        EXPECT_EQ(body->ExpectedEntryCost, c.ExpectedCost);
        // Name and id must appear or be missing together, since the route copies both from the
        // same opponent.
        EXPECT_EQ(body->OpponentName, c.ExpectOpponent ? std::optional<std::string>("Ann") : std::nullopt);
        EXPECT_EQ(body->OpponentUserId, c.ExpectOpponent ? std::optional<std::int32_t>(42) : std::nullopt);
        EXPECT_EQ(body->StartContext, static_cast<std::int32_t>(StartContext::Friend));
        // The route never assigns these two fields, so they must still be empty or false.
        EXPECT_FALSE(body->CounterChallengeForGameId);
        EXPECT_FALSE(body->DoNotLoadMessages);
        // The request is dereferenced so that typeid sees its runtime type and not the declared
        // one. This confirms that the case was accepted, as a refused request has another type.
        EXPECT_EQ(std::type_index(typeid(*request)), ReplyOf<GameGetResponse>());
    }
    // A free game needs the friend it challenges: without one the request is refused, not sent.
    const auto nobody = r.CreatePVPWageringGame("gold", std::nullopt, 0, nullptr, StartContext::Friend, false, {});
    // Only the difference in type is checked, not the form a refusal takes. The refused request is
    // still an object that can be dereferenced, not a null pointer.
    EXPECT_NE(std::type_index(typeid(*nobody)), ReplyOf<GameGetResponse>());
}

// Follows arguments into the bodies that the table identifies only by type, favouring values that
// are easily lost: an empty opponent, a coordinate of 0 and a score of 0.
TEST(GameEventRoutes, BodiesCarryTheirArguments)
{
    // Declared before the requests, so it is destroyed after them and is still alive for the
    // SerializeRequest call at the end.
    const SerializerScope serializer;
    const Catalogue r;
    // The request is kept in a named variable because the body pointer taken from it next does not
    // own the body.
    const auto gift = r.CreateGiftGame("Gift", std::nullopt, StartContext::Friend, true, {});
    const auto* giftBody = BodyAs<DazuCreateGiftingGameRequest>(gift);
    ASSERT_TRUE(giftBody);
    EXPECT_EQ(giftBody->CommodityKey, "Gift");
    EXPECT_FALSE(giftBody->OpponentUserId) << "an opponent id without a value stays empty";
    EXPECT_EQ(giftBody->StartContext, static_cast<std::int32_t>(StartContext::Friend));

    // Uses two different coordinates, so swapped x and y would be noticed, and a 0 to show that it
    // is stored as a value.
    const auto explore = r.ExploreMaze("m1", 0, 5, {});
    const auto* cell = BodyAs<ExploreMazeRequest>(explore);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->CellPosX, 0);
    EXPECT_EQ(cell->CellPosY, 5);
    const auto reward = r.MazeReward("m1", "r1", {});
    // Asserted first, so that the next line can look up the body again and dereference it
    // directly.
    ASSERT_TRUE(BodyAs<PurchaseMazeRewardRequest>(reward));
    EXPECT_EQ(BodyAs<PurchaseMazeRewardRequest>(reward)->RewardId, "r1");

    // The date must come back exactly as passed, which shows that the route neither shifts nor
    // truncates it.
    const auto claim = r.GetSpecificRewardCalendarAndDate("c1", DateTime(2024, 3, 1), {});
    const auto* claimBody = BodyAs<PrizeCalendarDebugClaimRequest>(claim);
    ASSERT_TRUE(claimBody);
    EXPECT_EQ(claimBody->CalendarId, "c1");
    EXPECT_EQ(claimBody->ClaimDateTimeUtc, DateTime(2024, 3, 1));
#if RUVO_DEVELOPER
    // Guarded like the route itself, which does not exist in other builds. The minimum is 0 here,
    // where the table uses 1, so a bound skipped for being zero would show up.
    const auto autoplay = r.AutoplayPvpGame("g1", 0, 2, 3, 4, {});
    const auto* scores = BodyAs<AutoplayRequest>(autoplay);
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->GameId, "g1");
    EXPECT_EQ(scores->MinScore, 0) << "every bound is set, 0 included";
    EXPECT_EQ(scores->OpponentMaxScore, 4);
#endif
    // The request is still built, and the bad id shows only when it is serialized: the result
    // converts to false. The temporary request lives until the end of the expression, so calling
    // it directly is fine.
    EXPECT_FALSE(r.GetMaze("", {})->SerializeRequest()) << "an empty maze id would leave an empty segment";
}

} // namespace
} // namespace ruvo
