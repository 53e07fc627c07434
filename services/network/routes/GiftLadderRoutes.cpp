// Daily gifting and gift grab routes of the game's catalogue: each event's configuration, the six
// turns of a running game and the debug resets.
#include "core/live_events/DailyGiftingTurnRequest.h"
#include "core/live_events/GiftLadders.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

// The moves of a turn. Both events number them alike, so one enumeration names them for both.
using Move = DailyGiftingTurnType;
// The two enumerations are separate types and do not compare directly, so their numbers are
// compared. Being constexpr, it can be used in the static_assert below.
constexpr bool SameNumber(GiftGrabTurnType grab, Move move)
{
    return static_cast<std::int32_t>(grab) == static_cast<std::int32_t>(move);
}
// Turn casts a Move to the body's own enumeration by number. If one event were renumbered, that
// cast would quietly send a different move; this stops the build instead. A move added to both
// events needs a clause here too.
static_assert(SameNumber(GiftGrabTurnType::Claim, Move::Claim)
    && SameNumber(GiftGrabTurnType::ExitEarly, Move::ExitEarly) && SameNumber(GiftGrabTurnType::PlayOn, Move::PlayOn)
    && SameNumber(GiftGrabTurnType::Bust, Move::Bust) && SameNumber(GiftGrabTurnType::Finish, Move::Finish)
    && SameNumber(GiftGrabTurnType::PlayOnFinish, Move::PlayOnFinish)
    && SameNumber(GiftGrabTurnType::Lock, Move::Lock));

// One turn of either event: the stage, the move, the payment (play-on only) and the predicted
// message version, posted to the game's "turns" route.
template<class Body, class Reply>
RouteBuilder::Request Turn(const char* route, const Guid& gameId, std::int32_t stage, Move move,
    std::optional<std::int32_t> payment, std::int32_t messageVersion, NetworkRequestFactory::Callback<Reply> callback)
{
    // Callers name just the Body type; Reply is deduced from the callback they pass.
    auto body = std::make_shared<Body>();
    body->Stage = stage;
    // Casts to whatever type the body declares for its move. For daily gifting that is Move
    // itself; for gift grab it crosses to GiftGrabTurnType, which is sound because of the
    // static_assert above.
    body->Type = static_cast<decltype(body->Type)>(move);
    // An empty optional leaves the payment absent, which differs from a payment of 0.
    body->Payment = payment;
    body->PredictedVersion = messageVersion;
    // The chain depends on the type of body, so "template" is needed before Typed; without it the
    // "<" would be parsed as less-than.
    return RouteBuilder(Method::Post, route)
        .Arg(gameId)
        .Body(std::move(body))
        .template Typed<Reply>(std::move(callback));
}

// In both routes {0} is the game id that Turn passes to Arg. The gift grab path has an extra
// "games" segment, so the two are not interchangeable.
constexpr const char* DailyTurns = "me/daily-gifting/{0}/turns";
constexpr const char* GrabTurns = "me/gift-grab/games/{0}/turns";

// Playing on is the one action with a separate move for the last stage: PlayOnFinish there, PlayOn
// before it. The caller decides which stage is last; the stage number is not examined.
Move PlayOnMove(bool isLastStage)
{
    return isLastStage ? Move::PlayOnFinish : Move::PlayOn;
}

} // namespace

// Takes no game id, unlike the turn calls that follow.
Catalogue::RouteRequest Catalogue::GetDailyGiftingConfig(Callback<DailyGiftingConfigResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/daily-gifting/config").Typed<DailyGiftingConfigResponse>(std::move(callback));
}

// The first of six daily turns. They share the route and the body type and differ in the move;
// those other than playing on pass no payment.
Catalogue::RouteRequest Catalogue::ClaimDailyGiftingPrize(const Guid& gameId, std::int32_t stage,
    std::int32_t messageVersion, Callback<DailyGiftingTurnResponse> callback) const
{
    return Turn<DailyGiftingTurnRequest>(
        DailyTurns, gameId, stage, Move::Claim, std::nullopt, messageVersion, std::move(callback));
}

// Sends Lock for the given stage. Whether the stage can be locked is not checked here.
Catalogue::RouteRequest Catalogue::LockDailyGifting(const Guid& gameId, std::int32_t stage, std::int32_t messageVersion,
    Callback<DailyGiftingTurnResponse> callback) const
{
    return Turn<DailyGiftingTurnRequest>(
        DailyTurns, gameId, stage, Move::Lock, std::nullopt, messageVersion, std::move(callback));
}

// The only daily turn that passes a payment on, and even here it may be absent. Stage 3 with
// payment 50, not the last stage, sends PlayOn with 50; on the last stage the same call sends
// PlayOnFinish.
Catalogue::RouteRequest Catalogue::PlayOnDailyGifting(const Guid& gameId, std::int32_t stage,
    std::optional<std::int32_t> payment, bool isLastStage, std::int32_t messageVersion,
    Callback<DailyGiftingTurnResponse> callback) const
{
    return Turn<DailyGiftingTurnRequest>(
        DailyTurns, gameId, stage, PlayOnMove(isLastStage), payment, messageVersion, std::move(callback));
}

// Giving up is sent as Bust, not as ExitEarly, which has a method of its own below.
Catalogue::RouteRequest Catalogue::GiveUpDailyGifting(const Guid& gameId, std::int32_t stage,
    std::int32_t messageVersion, Callback<DailyGiftingTurnResponse> callback) const
{
    return Turn<DailyGiftingTurnRequest>(
        DailyTurns, gameId, stage, Move::Bust, std::nullopt, messageVersion, std::move(callback));
}

// Leaves with ExitEarly, a different number from the Bust of giving up, so swapping the two
// methods would report another move.
Catalogue::RouteRequest Catalogue::ExitEarlyDailyGifting(const Guid& gameId, std::int32_t stage,
    std::int32_t messageVersion, Callback<DailyGiftingTurnResponse> callback) const
{
    return Turn<DailyGiftingTurnRequest>(
        DailyTurns, gameId, stage, Move::ExitEarly, std::nullopt, messageVersion, std::move(callback));
}

// Sends Finish. A last stage reached by playing on is reported by PlayOnDailyGifting as
// PlayOnFinish instead.
Catalogue::RouteRequest Catalogue::CompleteDailyGifting(const Guid& gameId, std::int32_t stage,
    std::int32_t messageVersion, Callback<DailyGiftingTurnResponse> callback) const
{
    return Turn<DailyGiftingTurnRequest>(
        DailyTurns, gameId, stage, Move::Finish, std::nullopt, messageVersion, std::move(callback));
}

// Relative like every other route: a leading "/" would give the URL a doubled separator.
Catalogue::RouteRequest Catalogue::DestroyDailyGifting(UntypedCallback callback) const
{
    // Needs no game id or body, and no reply type is read.
    return RouteBuilder(Method::Post, "me/daily-gifting/destroy").Untyped(std::move(callback));
}

// The configuration of this event is its list of tiers, hence a path ending in "tiers" and not in
// "config".
Catalogue::RouteRequest Catalogue::GetGiftGrabConfig(Callback<GiftGrabTierListResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/gift-grab/tiers").Typed<GiftGrabTierListResponse>(std::move(callback));
}

// Reads one game by id, from the path that the turn route extends with "/turns".
Catalogue::RouteRequest Catalogue::GetGiftGrabGame(
    const Guid& gameId, Callback<GiftGrabGameInstanceResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/gift-grab/games/{0}")
        .Arg(gameId)
        .Typed<GiftGrabGameInstanceResponse>(std::move(callback));
}

// Posts to the collection of games, so no game id is taken; the tier and the configuration go in
// the body.
Catalogue::RouteRequest Catalogue::CreateGiftGrabGameForTier(
    std::optional<std::string> tierId, const Guid& configId, Callback<GiftGrabGameResponse> callback) const
{
    auto body = std::make_shared<GiftGrabGameRequest>();
    // An absent tier id is passed on as absent; it is not refused here.
    body->TierId = std::move(tierId);
    body->ConfigurationId = configId;
    return RouteBuilder(Method::Post, "me/gift-grab/games")
        .Body(std::move(body))
        .Typed<GiftGrabGameResponse>(std::move(callback));
}

// From here the gift grab turns mirror the daily ones move for move, with their own route and body
// type. The callback's type makes Turn read a GiftGrabTurnResponse.
Catalogue::RouteRequest Catalogue::ClaimGiftGrabPrize(
    const Guid& gameId, std::int32_t stage, std::int32_t messageVersion, Callback<GiftGrabTurnResponse> callback) const
{
    return Turn<GiftGrabTurnRequest>(
        GrabTurns, gameId, stage, Move::Claim, std::nullopt, messageVersion, std::move(callback));
}

// Same move as LockDailyGifting, converted to the gift grab enumeration inside Turn.
Catalogue::RouteRequest Catalogue::LockGiftGrab(
    const Guid& gameId, std::int32_t stage, std::int32_t messageVersion, Callback<GiftGrabTurnResponse> callback) const
{
    return Turn<GiftGrabTurnRequest>(
        GrabTurns, gameId, stage, Move::Lock, std::nullopt, messageVersion, std::move(callback));
}

// Chooses its move through PlayOnMove like the daily version, so the last-stage rule is kept in
// one place for both events.
Catalogue::RouteRequest Catalogue::PlayOnGiftGrab(const Guid& gameId, std::int32_t stage,
    std::optional<std::int32_t> payment, bool isLastStage, std::int32_t messageVersion,
    Callback<GiftGrabTurnResponse> callback) const
{
    return Turn<GiftGrabTurnRequest>(
        GrabTurns, gameId, stage, PlayOnMove(isLastStage), payment, messageVersion, std::move(callback));
}

// Sends Bust, as the daily version does.
Catalogue::RouteRequest Catalogue::GiveUpGiftGrab(
    const Guid& gameId, std::int32_t stage, std::int32_t messageVersion, Callback<GiftGrabTurnResponse> callback) const
{
    return Turn<GiftGrabTurnRequest>(
        GrabTurns, gameId, stage, Move::Bust, std::nullopt, messageVersion, std::move(callback));
}

// Sends ExitEarly without a payment, keeping it apart from the Bust above.
Catalogue::RouteRequest Catalogue::ExitEarlyGiftGrab(
    const Guid& gameId, std::int32_t stage, std::int32_t messageVersion, Callback<GiftGrabTurnResponse> callback) const
{
    return Turn<GiftGrabTurnRequest>(
        GrabTurns, gameId, stage, Move::ExitEarly, std::nullopt, messageVersion, std::move(callback));
}

// Sends Finish; the last-stage move of playing on is not used here.
Catalogue::RouteRequest Catalogue::CompleteGiftGrab(
    const Guid& gameId, std::int32_t stage, std::int32_t messageVersion, Callback<GiftGrabTurnResponse> callback) const
{
    return Turn<GiftGrabTurnRequest>(
        GrabTurns, gameId, stage, Move::Finish, std::nullopt, messageVersion, std::move(callback));
}

// The tier goes into the query as "tierid", not into the path or a body, and unlike in
// CreateGiftGrabGameForTier it must be given.
Catalogue::RouteRequest Catalogue::ForceOpenGiftGrabTier(std::string tierId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Post, "me/gift-grab/debug/tier/open")
        .Query("tierid", tierId)
        .Untyped(std::move(callback));
}

// Deletes on the games collection as a whole, so there is no id to pass.
Catalogue::RouteRequest Catalogue::ForceResetGiftGrab(UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "me/gift-grab/debug/games").Untyped(std::move(callback));
}

} // namespace ruvo
