// Game, wagering and live-event routes of the game's catalogue: nudges, forfeits, gifting games,
// server autoplay, High Rollers wagering, lessons, the clock heartbeat, weekly challenges, prize
// boxes, the tree climb, the prize calendar and the maze (six debug routes).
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
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

// Starts the four requests that concern one maze; each caller then adds its own body and reply
// type. The id goes out twice, in the {0} of the path and as the query value id, so GetMaze for m1
// asks for me/maze-event/m1 with id=m1. A new route for a single maze should begin here too, or it
// would lack the query copy.
RouteBuilder MazeRoute(HttpMethod method, const char* route, std::string_view id)
{
    RouteBuilder builder(method, route);
    builder.Arg(id).Query("id", id);
    return builder;
}

} // namespace

// The path holds everything this request says. The untyped ending ties it to no response type,
// unlike ForfeitGame, which has the same shape but reads its reply as a GameGetResponse.
Catalogue::RouteRequest Catalogue::NudgeUser(std::string_view gameId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "games/{0}/nudge").Arg(gameId).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ForfeitGame(std::string_view gameId, Callback<GameGetResponse> callback) const
{
    return RouteBuilder(Method::Post, "games/{0}/forfeit").Arg(gameId).Typed<GameGetResponse>(std::move(callback));
}

// The unnamed bool is ignored, so true and false build the same request. An empty opponentId stays
// empty in the body and is not turned into 0, which would read as a user id.
Catalogue::RouteRequest Catalogue::CreateGiftGame(std::string commodityKey, std::optional<std::int32_t> opponentId,
    StartContext startContext, bool, Callback<GameGetResponse> callback) const
{
    // The body is shared with the request and outlives this call, which is why the key arrives as
    // an owned string and is moved in, not kept as a view of the caller's text.
    auto body = std::make_shared<DazuCreateGiftingGameRequest>();
    body->CommodityKey = std::move(commodityKey);
    body->OpponentUserId = opponentId;
    // The enum goes into the body as its number, so renumbering StartContext would change what
    // this request and the wagering one say.
    body->StartContext = static_cast<std::int32_t>(startContext);
    return RouteBuilder(Method::Post, "games/gifting-game")
        .Body(std::move(body))
        .Obfuscated()
        .Typed<GameGetResponse>(std::move(callback));
}

#if RUVO_DEVELOPER
// Defined only when RUVO_DEVELOPER is set, so callers need the same guard. The four bounds are
// plain integers in a row and a swap would still compile: first the player's minimum and maximum,
// then the opponent's. They are copied as given, 0 included.
Catalogue::RouteRequest Catalogue::AutoplayPvpGame(std::string gameId, std::int32_t minScore, std::int32_t maxScore,
    std::int32_t opponentMinScore, std::int32_t opponentMaxScore, Callback<GameGetResponse> callback) const
{
    auto body = std::make_shared<AutoplayRequest>();
    body->GameId = std::move(gameId);
    body->MinScore = minScore;
    body->MaxScore = maxScore;
    body->OpponentMinScore = opponentMinScore;
    body->OpponentMaxScore = opponentMaxScore;
    return RouteBuilder(Method::Post, "games/autoplay")
        .Body(std::move(body))
        .Typed<GameGetResponse>(std::move(callback));
}
#endif

// The one route here that sets its own priority. The others keep the builder's default, which the
// route table in the tests expects to be High.
Catalogue::RouteRequest Catalogue::GetSuggestedPallos(
    std::string_view commodityKey, Callback<SuggestedGiftingGameUsersResponse> callback) const
{
    return RouteBuilder(Method::Get, "suggested-users/gifting-game/{0}")
        .Arg(commodityKey)
        .Priority(Priority::Alone)
        .Typed<SuggestedGiftingGameUsersResponse>(std::move(callback));
}

// The key travels as a query value instead of a path segment or a body, under the all-lower-case
// name commoditykey.
Catalogue::RouteRequest Catalogue::TestGiftingGameAvailableEvent(
    std::string commodityKey, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "debug-menu/test-gifting-game")
        .Query("commoditykey", commodityKey)
        .Untyped(std::move(callback));
}

// Takes a tier key and uses the plural pallos in its path. The status route below takes a user id
// after the singular pallo, so a change to one path must not be copied to the other.
Catalogue::RouteRequest Catalogue::GetPvPWageringPallos(
    std::string_view wageringTierKey, Callback<PvPWageringPallosListResponse> callback) const
{
    return RouteBuilder(Method::Get, "pvp-wagering/pallos/{0}")
        .Arg(wageringTierKey)
        .Typed<PvPWageringPallosListResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPVPWageringPalloStatus(
    std::int32_t userID, Callback<PvPWageringPalloStatusResponse> callback) const
{
    return RouteBuilder(Method::Get, "pvp-wagering/pallo/{0}")
        .Arg(userID)
        .Typed<PvPWageringPalloStatusResponse>(std::move(callback));
}

// Builds one of two body forms. The entry form carries a commodity key, a cost or both, with the
// opponent optional; the free form leaves both entry fields empty and must name an opponent. The
// unnamed bool has no effect.
Catalogue::RouteRequest Catalogue::CreatePVPWageringGame(std::string wageringTierKey,
    std::optional<std::string> expectedEntryCommodityKey, std::int32_t cost, const PvPWageringPallo* opponent,
    StartContext startContext, bool, Callback<GameGetResponse> callback) const
{
    auto body = std::make_shared<DazuCreatePvPWageringGameRequest>();
    body->WageringTierKey = std::move(wageringTierKey);
    // Free needs both conditions. BonusRoll at cost 0 is still an entry and sends the 0, and a
    // cost of 5 without a commodity is also an entry, sent with an empty key. Only no commodity
    // together with cost 0 is free.
    const bool free = !expectedEntryCommodityKey && cost == 0;
    // Skipping both assignments leaves the fields empty, which differs from sending a cost of 0.
    if (!free) {
        body->ExpectedEntryCommodityKey = std::move(expectedEntryCommodityKey);
        body->ExpectedEntryCost = cost;
    }
    // The pointer is only read during this call: name and id are copied into the body, so the
    // caller may drop the opponent afterwards. Null leaves both fields empty.
    if (opponent) {
        body->OpponentName = opponent->DisplayName;
        body->OpponentUserId = opponent->Id;
    }
    body->StartContext = static_cast<std::int32_t>(startContext);
    // A free game is a challenge of one chosen friend: without one there is nobody to play.
    return RouteBuilder(Method::Post, "games/pvp-wagering")
        .Require(!free || opponent, "an opponent for a game without an entry cost")
        .Body(std::move(body))
        .Obfuscated()
        .Typed<GameGetResponse>(std::move(callback));
}

// The game id in the path is all that is sent. Unlike CreatePVPWageringGame, accepting repeats
// neither the stake nor the opponent.
Catalogue::RouteRequest Catalogue::AcceptPvpWageringChallenge(
    std::string_view gameId, Callback<GameGetResponse> callback) const
{
    return RouteBuilder(Method::Post, "pvp-wagering/accept-challenge/{0}")
        .Arg(gameId)
        .Obfuscated()
        .Typed<GameGetResponse>(std::move(callback));
}

// The flag is never sent as a value; it picks the path. True posts to the add route and false to
// the remove route, and neither names a user.
Catalogue::RouteRequest Catalogue::SetHighRollersLockState(bool unlock, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, unlock ? "whitelist/debug/add" : "whitelist/debug/remove")
        .Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetFtueLessons(Callback<FtueLessonsResponse> callback) const
{
    return RouteBuilder(Method::Get, "ftue-lessons").Typed<FtueLessonsResponse>(std::move(callback));
}

// Takes no callback and passes an empty one, so a caller gets no result from this request through
// the catalogue.
Catalogue::RouteRequest Catalogue::HeartbeatTimeSync() const
{
    return RouteBuilder(Method::Get, "heartbeat/object").Untyped({});
}

Catalogue::RouteRequest Catalogue::GetWeeklyChallenges(Callback<RecurringChallengesResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/challenges").Typed<RecurringChallengesResponse>(std::move(callback));
}

// The id extends the path of the full list, so challenge 3 is me/challenges/3.
// GetWeeklyChallengePallos adds one more segment to that same path.
Catalogue::RouteRequest Catalogue::GetWeeklyChallenge(
    std::int32_t challengeId, Callback<RecurringChallengeResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/challenges/{0}")
        .Arg(challengeId)
        .Typed<RecurringChallengeResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetWeeklyChallengePallos(
    std::int32_t challengeId, Callback<RecurringChallengePallosResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/challenges/{0}/pallos")
        .Arg(challengeId)
        .Typed<RecurringChallengePallosResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPrizeBoxes(Callback<PrizeBoxesResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/prize-boxes").Typed<PrizeBoxesResponse>(std::move(callback));
}

// The overload without an id asks for all types and keeps the trailing slash in its path. The
// overload below puts the id after that slash and reads a single type, so the two need different
// callback types.
Catalogue::RouteRequest Catalogue::GetPrizeBoxType(Callback<PrizeBoxTypesResponse> callback) const
{
    return RouteBuilder(Method::Get, "prize-box-types/").Typed<PrizeBoxTypesResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetPrizeBoxType(
    std::int32_t prizeBoxTypeId, Callback<PrizeBoxTypeResponse> callback) const
{
    return RouteBuilder(Method::Get, "prize-box-types/{0}")
        .Arg(prizeBoxTypeId)
        .Typed<PrizeBoxTypeResponse>(std::move(callback));
}

// Needs no key and its path has no me prefix, while the keyed routes below all start with
// me/tree-climb. Both this and GetTreeClimbByKey read a TreeClimbResponse.
Catalogue::RouteRequest Catalogue::GetTreeClimb(Callback<TreeClimbResponse> callback) const
{
    return RouteBuilder(Method::Get, "tree-climb").Typed<TreeClimbResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetTreeClimbByKey(
    std::string_view treeClimbKey, Callback<TreeClimbResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/tree-climb/{0}")
        .Arg(treeClimbKey)
        .Typed<TreeClimbResponse>(std::move(callback));
}

// Despite the Get in its name this is a PUT. It shares its path with GetTreeClimbByKey, so the
// HTTP method alone separates reading the climb from acknowledging the score.
Catalogue::RouteRequest Catalogue::GetAcknowledgedCurrentScore(
    std::string_view treeClimbKey, Callback<TreeClimbAcknowledgeResponse> callback) const
{
    return RouteBuilder(Method::Put, "me/tree-climb/{0}")
        .Arg(treeClimbKey)
        .Typed<TreeClimbAcknowledgeResponse>(std::move(callback));
}

// The free and the paid start differ only in the last path segment, game or pay-ahead. Neither
// sends a price, so the choice of method is the whole difference.
Catalogue::RouteRequest Catalogue::StartTreeClimbGameFree(
    std::string_view treeClimbKey, Callback<GameGetResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/tree-climb/{0}/game")
        .Arg(treeClimbKey)
        .Typed<GameGetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::StartTreeClimbGamePaid(
    std::string_view treeClimbKey, Callback<GameGetResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/tree-climb/{0}/pay-ahead")
        .Arg(treeClimbKey)
        .Typed<GameGetResponse>(std::move(callback));
}

// The order of the Arg calls matters: the first fills {0} and the second {1}, so oak and r2 give
// me/tree-climb/oak/claim/r2. Both are string views, and swapping them would compile.
Catalogue::RouteRequest Catalogue::ClaimTreeClimbReward(
    std::string_view treeClimbKey, std::string_view rewardKey, Callback<TreeClimbRewardResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/tree-climb/{0}/claim/{1}")
        .Arg(treeClimbKey)
        .Arg(rewardKey)
        .Typed<TreeClimbRewardResponse>(std::move(callback));
}

// Also a POST despite its name, so it should not be treated as a plain read.
Catalogue::RouteRequest Catalogue::GetCompletedTreeClimbReward(
    std::string_view treeClimbKey, Callback<TreeClimbRewardResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/tree-climb/{0}/complete")
        .Arg(treeClimbKey)
        .Typed<TreeClimbRewardResponse>(std::move(callback));
}

// A negative number means that the figure is not given, so one score can be set without naming the
// other. With -1 and 5 only acknowledged=5 is sent; with 0 and 0 both are, since 0 is a real
// score.
Catalogue::RouteRequest Catalogue::SetTreeClimbScoreAndAcknowledgedScore(
    std::string_view key, std::int32_t score, std::int32_t acknowledgedScore, UntypedCallback callback) const
{
    const auto figure
        = [](std::int32_t value) { return value >= 0 ? std::optional<std::int32_t>(value) : std::nullopt; };
    // EmptyQuery gives the request a query even if both figures are dropped. The tests expect an
    // empty list of pairs in that case, not the absence of one.
    return RouteBuilder(Method::Post, "me/tree-climb/{0}/debug/score")
        .Arg(key)
        .EmptyQuery()
        .QueryIfGiven("score", figure(score))
        .QueryIfGiven("acknowledged", figure(acknowledgedScore))
        .Untyped(std::move(callback));
}

// Posts to the claim path, so calling it to refresh a display would also send a claim.
Catalogue::RouteRequest Catalogue::GetRewardCalendar(Callback<PrizeCalendarResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/prize-calendar/claim").Typed<PrizeCalendarResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::WipeAllRewardCalendarsProgress(UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "me/prize-calendar/debug/progress").Untyped(std::move(callback));
}

// Only the trailing id separates this from the wipe of all calendars above.
Catalogue::RouteRequest Catalogue::WipeRewardCalendarProgress(
    std::string_view calendarId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "me/prize-calendar/debug/progress/{0}")
        .Arg(calendarId)
        .Untyped(std::move(callback));
}

// Like GetRewardCalendar it claims and reads a PrizeCalendarResponse, but the caller picks the
// calendar and the claim time. The date is stored unconverted in a field named as UTC, so it
// should be passed in UTC.
Catalogue::RouteRequest Catalogue::GetSpecificRewardCalendarAndDate(
    std::string calendarId, DateTime date, Callback<PrizeCalendarResponse> callback) const
{
    auto body = std::make_shared<PrizeCalendarDebugClaimRequest>();
    body->CalendarId = std::move(calendarId);
    body->ClaimDateTimeUtc = date;
    return RouteBuilder(Method::Post, "me/prize-calendar/debug/claim")
        .Body(std::move(body))
        .Typed<PrizeCalendarResponse>(std::move(callback));
}

// Built without MazeRoute because it concerns no single maze: there is no id for the path or the
// query.
Catalogue::RouteRequest Catalogue::GetMazes(Callback<MazeEventDetailsResponse> callback) const
{
    return RouteBuilder(Method::Get, "maze-event").Typed<MazeEventDetailsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetMaze(std::string_view id, Callback<MazeEventResponse> callback) const
{
    return MazeRoute(Method::Get, "me/maze-event/{0}", id).Typed<MazeEventResponse>(std::move(callback));
}

// The cell goes in the body as x and y, while the maze stays in the path and query. Zero is an
// ordinary coordinate and is sent like any other.
Catalogue::RouteRequest Catalogue::ExploreMaze(
    std::string_view id, std::int32_t x, std::int32_t y, Callback<MazeEventResponse> callback) const
{
    auto body = std::make_shared<ExploreMazeRequest>();
    body->CellPosX = x;
    body->CellPosY = y;
    return MazeRoute(Method::Post, "me/maze-event/{0}/explore", id)
        .Body(std::move(body))
        .Typed<MazeEventResponse>(std::move(callback));
}

// The reward id travels in the body here, unlike ClaimTreeClimbReward, which puts it in the path.
Catalogue::RouteRequest Catalogue::MazeReward(
    std::string_view id, std::string rewardId, Callback<MazeEventResponse> callback) const
{
    auto body = std::make_shared<PurchaseMazeRewardRequest>();
    body->RewardId = std::move(rewardId);
    return MazeRoute(Method::Post, "me/maze-event/{0}/reward", id)
        .Body(std::move(body))
        .Typed<MazeEventResponse>(std::move(callback));
}

// A PUT without a body: it sends the maze id but no amount of coins.
Catalogue::RouteRequest Catalogue::AcknowledgeCoins(
    std::string_view id, Callback<MazeAcknowledgeResponse> callback) const
{
    return MazeRoute(Method::Put, "me/maze-event/{0}/acknowledge", id)
        .Typed<MazeAcknowledgeResponse>(std::move(callback));
}

} // namespace ruvo
