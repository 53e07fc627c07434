// Game and turn routes of the game's catalogue.
#include "core/competitive/DazuCreateCompetitiveGameRequest.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/games/ClientGameState.h"
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/DoOverRequest.h"
#include "core/games/GameDto.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameInfoDto.h"
#include "core/games/GameListRequest.h"
#include "core/games/TurnCreateRequest.h"
#include "services/network/LoggedInUser.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

// A creation body of type B with its start context set, as every creation body carries it.
template<class B> std::shared_ptr<B> Creation(StartContext startContext)
{
    // The context travels as its number: the field is a 32-bit integer, so the enum is cast here
    // once for every creation route that has a body. B can be any type with a StartContext field,
    // the plain base request included.
    auto body = std::make_shared<B>();
    body->StartContext = static_cast<std::int32_t>(startContext);
    return body;
}

// Last step shared by the game creations: a POST whose reply is read as a GameGetResponse. The
// callers differ in route, in body, which may be null, and in the third argument. Tournament,
// sit-and-go and ranked games, whose bodies carry an expected entry cost, pass false for it; the
// others pass true.
RouteBuilder::Request CreateGame(
    std::string route, RequestBody body, bool obfuscated, NetworkRequestFactory::Callback<GameGetResponse> callback)
{
    return RouteBuilder(Method::Post, std::move(route))
        .Body(std::move(body))
        .Obfuscated(obfuscated)
        .Typed<GameGetResponse>(std::move(callback));
}

} // namespace

// The body takes the caller's known games and the id of the logged-in user as of this call, not as
// of the moment of sending. This is the one route here that asks for Priority::Alone; the rest
// keep the builder's default.
Catalogue::RouteRequest Catalogue::GetGames(
    const std::vector<GameVersionDto>& existingGames, Callback<GameListResponse> callback) const
{
    // Read once and kept, so the id in the body and the check in Require speak of the same user.
    const auto user = ILoggedInUser::Current();
    auto body = std::make_shared<GameListRequest>();
    body->ExistingGames = existingGames;
    // The 0 merely fills the field when nobody is logged in. Require then makes the request refuse
    // to serialize, so that 0 is not sent as a user id.
    body->UserId = user.value_or(0);
    return RouteBuilder(Method::Post, "games")
        .Priority(Priority::Alone)
        .Require(user.has_value(), "a logged-in user")
        .Body(std::move(body))
        .Typed<GameListResponse>(std::move(callback));
}

// The id replaces {0} exactly as given: "g1" yields "games/g1".
Catalogue::RouteRequest Catalogue::GetGame(std::string_view gameId, Callback<GameGetResponse> callback) const
{
    return RouteBuilder(Method::Get, "games/{0}").Arg(gameId).Obfuscated().Typed<GameGetResponse>(std::move(callback));
}

// Shares its path with GetGame; the Delete method alone tells the two apart on the route. The
// callback is untyped because no reply type is read.
Catalogue::RouteRequest Catalogue::HideGame(std::string_view gameId, UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "games/{0}").Arg(gameId).Untyped(std::move(callback));
}

// Challenges by name: OpponentName is set and OpponentUserId stays absent. The unnamed bool does
// not affect the request.
Catalogue::RouteRequest Catalogue::CreatePvpPalloGame(
    std::string opponentUsername, StartContext startContext, bool, Callback<GameGetResponse> callback) const
{
    auto body = Creation<DazuCreatePvPGameRequest>(startContext);
    body->OpponentName = std::move(opponentUsername);
    return CreateGame("games/pvp", std::move(body), true, std::move(callback));
}

// Challenges by number, the mirror of the overload above: OpponentUserId is set and OpponentName
// stays absent. Both post to the same route, so the field that is present tells which way the
// opponent was chosen.
Catalogue::RouteRequest Catalogue::CreatePvpPalloGame(
    std::int32_t opponentId, StartContext startContext, bool, Callback<GameGetResponse> callback) const
{
    auto body = Creation<DazuCreatePvPGameRequest>(startContext);
    body->OpponentUserId = opponentId;
    return CreateGame("games/pvp", std::move(body), true, std::move(callback));
}

// The phantom's id is text, unlike the 32-bit ids of the PvP routes. All three phantom fields are
// set whatever their values, so an empty name would still be present in the body.
Catalogue::RouteRequest Catalogue::CreatePhantomGame(std::string phantomUserId, std::string phantomUsername,
    PhantomUserType phantomType, StartContext startContext, Callback<GameGetResponse> callback) const
{
    auto body = Creation<DazuCreatePhantomGameRequest>(startContext);
    body->PhantomUserType = phantomType;
    body->PhantomUserName = std::move(phantomUsername);
    body->PhantomUserId = std::move(phantomUserId);
    return CreateGame("games/phantom", std::move(body), true, std::move(callback));
}

Catalogue::RouteRequest Catalogue::CreateRandomGame(
    StartContext startContext, bool againstBot, bool isTutorial, Callback<GameGetResponse> callback) const
{
    // A false flag is left absent rather than sent as false.
    auto body = Creation<DazuCreateRandomGameRequest>(startContext);
    // The two flags are independent. With againstBot true and isTutorial false the body holds
    // FembotLust = true and no IsTutorialGame at all.
    if (againstBot)
        body->FembotLust = true;
    if (isTutorial)
        body->IsTutorialGame = true;
    return CreateGame("games/random", std::move(body), true, std::move(callback));
}

// Nothing beyond the start context is sent, so the base request type serves as the body.
Catalogue::RouteRequest Catalogue::CreateOnboardingBotGame(
    StartContext startContext, Callback<GameGetResponse> callback) const
{
    return CreateGame("games/cat-bot", Creation<DazuCreateGameRequestBase>(startContext), true, std::move(callback));
}

// The two unnamed bools do not reach the body. A missing commodity key stays absent, while the
// cost is assigned unconditionally.
Catalogue::RouteRequest Catalogue::CreateTournamentGame(std::string tournamentId,
    std::optional<std::string> expectedEntryCommodityKey, std::int32_t expectedEntryCost,
    bool incentivizedVideoOverrideCost, StartContext startContext, bool, bool, Callback<GameGetResponse> callback) const
{
    auto body = Creation<DazuCreateTournamentGameRequest>(startContext);
    body->TournamentId = std::move(tournamentId);
    body->ExpectedEntryCommodityKey = std::move(expectedEntryCommodityKey);
    body->ExpectedEntryCost = expectedEntryCost;
    // Assigned even when false, unlike the flags of CreateRandomGame, which are left out.
    body->IncentivizedVideoOverrideCost = incentivizedVideoOverrideCost;
    return CreateGame("games/tournament", std::move(body), false, std::move(callback));
}

// The tier id goes out as SitAndGoTierId, on the sit-and-go route. A cost of 0 is still written,
// so a free entry with no commodity key sends the cost without a key.
Catalogue::RouteRequest Catalogue::CreateFastPlayGame(std::int32_t fastPlayTierId, std::int32_t expectedEntryCost,
    std::optional<std::string> expectedCommodityKey, StartContext startContext,
    Callback<GameGetResponse> callback) const
{
    auto body = Creation<DazuCreateSitAndGoGameRequest>(startContext);
    body->SitAndGoTierId = fastPlayTierId;
    body->ExpectedEntryCommodityKey = std::move(expectedCommodityKey);
    body->ExpectedEntryCost = expectedEntryCost;
    return CreateGame("games/sit-and-go", std::move(body), false, std::move(callback));
}

// Same cost and commodity pair as fast play, but keyed by a season that may be absent; no check is
// made here that one was given.
Catalogue::RouteRequest Catalogue::CreateRankedPlayGame(std::optional<std::string> seasonKey,
    std::int32_t expectedEntryCost, std::optional<std::string> expectedCommodityKey, StartContext startContext,
    Callback<GameGetResponse> callback) const
{
    auto body = Creation<DazuCreateRankedGameRequest>(startContext);
    body->SeasonKey = std::move(seasonKey);
    body->ExpectedEntryCommodityKey = std::move(expectedCommodityKey);
    body->ExpectedEntryCost = expectedEntryCost;
    return CreateGame("games/ranked", std::move(body), false, std::move(callback));
}

// Reuses the PvP body but fills both opponent fields, where each PvP overload fills one. The route
// is what sets it apart.
Catalogue::RouteRequest Catalogue::CreateMatchOfTheDayGame(std::string opponentUserName, std::int32_t opponentId,
    StartContext startContext, bool, Callback<GameGetResponse> callback) const
{
    auto body = Creation<DazuCreatePvPGameRequest>(startContext);
    body->OpponentUserId = opponentId;
    body->OpponentName = std::move(opponentUserName);
    return CreateGame("games/motd", std::move(body), true, std::move(callback));
}

// Posts with a null body. The first four parameters are unnamed and play no part, so calls that
// differ only in those build the same request.
Catalogue::RouteRequest Catalogue::CreatePromotedPalloGame(
    std::string, std::int32_t, StartContext, bool, Callback<GameGetResponse> callback) const
{
    return CreateGame("games/promoted", nullptr, true, std::move(callback));
}

// Takes nothing but the id from the game and leaves the rest to the overload below. The version is
// always present in this form.
Catalogue::RouteRequest Catalogue::SubmitTurn(const GameDto& game, std::shared_ptr<ClientGameState> gameState,
    std::uint64_t stateVersion, bool accepted, bool declined, bool resigned, bool usedBonusRoll,
    bool disableRollValidation, Callback<GameGetResponse> callback) const
{
    return SubmitTurn(game.GameId, std::move(gameState), stateVersion, accepted, declined, resigned, usedBonusRoll,
        disableRollValidation, std::move(callback));
}

// The game id travels in the body, so the route is the same for every game. The flags are copied
// as they come, without one being derived from another; the caller keeps the combination
// meaningful.
Catalogue::RouteRequest Catalogue::SubmitTurn(std::optional<std::string> gameId,
    std::shared_ptr<ClientGameState> gameState, std::optional<std::uint64_t> stateVersion, bool accepted, bool declined,
    bool resigned, bool usedBonusRoll, bool disableRollValidation, Callback<GameGetResponse> callback) const
{
    auto body = std::make_shared<TurnCreateRequest>();
    body->GameId = std::move(gameId);
    body->Accepted = accepted;
    body->Declined = declined;
    body->Resigned = resigned;
    body->UsedBonusRoll = usedBonusRoll;
    body->DisableRollValidation = disableRollValidation;
    // May be null, as for a turn that merely declines.
    body->State = std::move(gameState);
    // The version is sent as decimal text, which holds all 64 bits exactly: the largest value
    // becomes "18446744073709551615". An absent version becomes "0" and so cannot be told from a
    // real version 0.
    body->StateVersion = RouteText(stateVersion.value_or(0));
    return RouteBuilder(Method::Post, "games/turn")
        .Body(std::move(body))
        .Obfuscated()
        .Typed<GameGetResponse>(std::move(callback));
}

// Here the id is part of the path and the body holds just the rolls spent. An empty id would give
// "games//do-over"; such a request is still built, but refuses to serialize.
Catalogue::RouteRequest Catalogue::ActivatePvPTripleReplay(
    std::string_view gameId, std::int32_t bonusRollsSpent, Callback<GameGetResponse> callback) const
{
    auto body = std::make_shared<DoOverRequest>();
    body->BonusRollsSpent = bonusRollsSpent;
    return RouteBuilder(Method::Post, "games/{0}/do-over")
        .Arg(gameId)
        .Body(std::move(body))
        .Typed<GameGetResponse>(std::move(callback));
}

// Takes no id and sends no body; the reply is an inventory transaction, not a game.
Catalogue::RouteRequest Catalogue::RedeemCatBotGameCompletion(Callback<InventoryTransactionResponse> callback) const
{
    return RouteBuilder(Method::Post, "games/cat-bot/complete")
        .Typed<InventoryTransactionResponse>(std::move(callback));
}

StringMap Catalogue::AddInteractionToQueryParameters(std::string interaction, std::optional<StringMap> queryParams)
{
    // The parameter is this method's own copy, so moving out of it leaves a map the caller passed
    // as an lvalue untouched.
    StringMap table = queryParams ? std::move(*queryParams) : StringMap {};
    // Indexing overwrites an entry already under this key: {a: 1, c_interaction: tap} with "swipe"
    // keeps a and ends with c_interaction = swipe.
    table["c_interaction"] = std::move(interaction);
    return table;
}

} // namespace ruvo
