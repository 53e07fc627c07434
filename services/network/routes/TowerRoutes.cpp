// Showdown tower routes of the game's catalogue. Tower ids go into the routes percent-encoded, except
// in the tower do-over route, which has always carried it unchanged.
#include "core/competitive/Towers.h"
#include "core/games/GameModel.h"
#include "core/games/MutateGameRequest.h"
#include "core/games/PlayTurnResponse.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/network/routes/TowerPlayContext.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

// The tower's route with its id, refused when the tower record lacks the parts the route needs.
RouteBuilder TowerRoute(const char* route, const TowerInfoModel& tower)
{
    // Tests the tower pointer before reading its id, so a record without a tower gives false
    // instead of a null dereference.
    const bool hasId = tower.Tower && tower.Tower->Id;
    RouteBuilder builder(Method::Post, route);
    // A failed Require does not stop the building; it shows later, when SerializeRequest gives a
    // false result. The rest of this function and its callers therefore still run for an
    // incomplete record and must cope with null parts.
    builder.Require(hasId, "a tower with an id").Require(tower.Status != nullptr, "the tower's status");
    // The id is dereferenced only when present. Otherwise "-" fills {0}, so that the builder still
    // gets an argument, although the request is already refused by the requirement above.
    return builder.EscapedArg(hasId ? std::string_view(*tower.Tower->Id) : std::string_view("-"));
}

} // namespace

Catalogue::RouteRequest Catalogue::GetTowers(Callback<TowersResponse> callback) const
{
    return RouteBuilder(Method::Get, "towers").Priority(Priority::Alone).Typed<TowersResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::DmsGetGame(std::string_view towerId, Callback<GameResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/towers/{0}").EscapedArg(towerId).Typed<GameResponse>(std::move(callback));
}

// The tower's id goes into the path and the game's id, taken from the status, into the body. The
// expected key and cost are handed on as given, so a cost of none stays absent and is not turned
// into 0.
Catalogue::RouteRequest Catalogue::DmsPayAhead(const TowerInfoModel& tower, std::optional<std::string> commodityKey,
    std::optional<std::int32_t> expectedCost, Callback<MutateGameResponse> callback) const
{
    auto body = std::make_shared<PayAheadRequest>();
    // The status needs its own null test here, because TowerRoute checks it only afterwards and
    // does not throw. A status without a game id passes, leaving GameId as none.
    body->GameId = tower.Status ? tower.Status->GameId : std::nullopt;
    body->ExpectedEntryCommodityKey = std::move(commodityKey);
    body->ExpectedEntryCost = expectedCost;
    return TowerRoute("me/towers/{0}/pay-ahead", tower)
        .Body(std::move(body))
        .Typed<MutateGameResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::DmsResurrect(
    std::string_view towerId, bool incentivizedVideoOverrideCost, Callback<MutateGameResponse> callback) const
{
    // The flag is written as "True" with a capital, unlike the lower-case "true" of the autoplay
    // query, which is ready-made text.
    return RouteBuilder(Method::Post, "me/towers/{0}/resurrect")
        .EscapedArg(towerId)
        .Priority(Priority::Alone)
        .Query("incentivizedVideoOverrideCost", incentivizedVideoOverrideCost)
        .Typed<MutateGameResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::DmsRewind(
    std::string_view towerId, std::optional<std::string> gameId, Callback<MutateGameResponse> callback) const
{
    auto body = std::make_shared<RewindGameRequest>();
    body->GameId = std::move(gameId);
    return RouteBuilder(Method::Post, "me/towers/{0}/rewind")
        .EscapedArg(towerId)
        .Body(std::move(body))
        .Typed<MutateGameResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::DmsSubmitTurn(std::string_view towerId, std::optional<std::string> gameId,
    std::int32_t turnNumber, std::vector<RollList> rolls, std::int32_t categoryId, bool disableRollValidation,
    Callback<PlayTurnResponse> callback) const
{
    // The context is read once, while the request is built, so a later change of the player's
    // tower play does not alter this turn.
    const auto startContext = ITowerPlayContext::Current();
    auto body = std::make_shared<PlayTurnRequest>();
    body->GameId = std::move(gameId);
    body->TurnNumber = turnNumber;
    body->SetRolls(std::move(rolls));
    body->CategoryId = categoryId;
    body->DisableRollValidation = disableRollValidation;
    // Without a context the field is left unset, and the Require below refuses the request. With
    // one it is sent as text: the name for a known value, such as "Random", or the number for an
    // unnamed one, such as "4242".
    if (startContext)
        body->StartContext = RouteText(*startContext);
    return RouteBuilder(Method::Post, "me/towers/{0}/turns")
        .EscapedArg(towerId)
        .Require(startContext.has_value(), "the towers' play context")
        .Body(std::move(body))
        .Obfuscated()
        .Typed<PlayTurnResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::DmsAutoPlay(
    std::string_view towerId, GameAutoplayMode autoplayMode, Callback<PlayTurnResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/towers/{0}/autoplay")
        .EscapedArg(towerId)
        .QueryTable(GetAutoPlayModeParams(autoplayMode))
        .Typed<PlayTurnResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::DmsReset(
    const TowerInfoModel& tower, bool maintainPosition, Callback<MutateGameResponse> callback) const
{
    auto body = std::make_shared<ResetExpirationRequest>();
    body->MaintainPosition = maintainPosition;
    body->GameId = tower.Status ? tower.Status->GameId : std::nullopt;
    // Goes through TowerRoute like DmsPayAhead, so a record lacking the tower, its id or its
    // status is refused in the same way.
    return TowerRoute("me/towers/{0}/reset", tower)
        .Body(std::move(body))
        .Typed<MutateGameResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ActivateDMSTripleReplay(std::string_view towerId, std::optional<std::string> gameId,
    std::int32_t bonusRollsSpent, Callback<MutateGameResponse> callback) const
{
    auto body = std::make_shared<DoOverMutateGameRequest>();
    body->GameId = std::move(gameId);
    body->BonusRollsSpent = bonusRollsSpent;
    // Arg leaves the id unencoded, where the other routes with a tower id use EscapedArg: "a/b c"
    // stays as it is here and becomes a%2Fb%20c in DmsGetGame.
    return RouteBuilder(Method::Post, "me/towers/{0}/do-over")
        .Arg(towerId)
        .Body(std::move(body))
        .Typed<MutateGameResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetDMSSeasons(Callback<DmsSeasonsResponse> callback) const
{
    return RouteBuilder(Method::Get, "dms/me/seasons").Typed<DmsSeasonsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetDMSHistory(std::string_view seasonId, std::int32_t pageSize,
    std::optional<DateTime> before, Callback<DefeatedMastersResponse> callback) const
{
    // The season id is sent twice, in the path and in the query. The before parameter is always
    // present: none gives an empty value, while 5 March 2021, 14:07:09 gives "03/05/2021
    // 14:07:09", month first.
    return RouteBuilder(Method::Get, "me/dms/history/{0}")
        .Arg(seasonId)
        .Query("seasonId", seasonId)
        .Query("pageSize", pageSize)
        .Query("before", before)
        .Typed<DefeatedMastersResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetCombinedDMSHistory(
    std::int32_t pageSize, Callback<DefeatedMastersResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/dms/history")
        .Query("pageSize", pageSize)
        .Typed<DefeatedMastersResponse>(std::move(callback));
}

// Turns the mode into query parameters for the autoplay routes of towers and tournaments.
std::optional<StringMap> Catalogue::GetAutoPlayModeParams(GameAutoplayMode autoplayMode)
{
    switch (autoplayMode) {
    case GameAutoplayMode::None:
        // None means no query at all, which differs from the empty win value of the default case.
        return std::nullopt;
    case GameAutoplayMode::Win:
        return StringMap {{"win", "true"}};
    case GameAutoplayMode::Lose:
        return StringMap {{"win", "false"}};
    default:
        // Reached by modes other than the three above, such as Tie: the key is sent with an empty
        // value, so neither a win nor a loss is named.
        return StringMap {{"win", ""}};
    }
}

} // namespace ruvo
