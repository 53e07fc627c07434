/*
 * Checks the requests that the game and turn routes build, by looking at the request objects
 * themselves. A table first compares each route's method, path, priority, body type and reply
 * type; later tests open the bodies and check which fields are set and which stay absent. The
 * fixture registers a logged-in user before each test and removes it afterwards, because GetGames
 * reads the current user while it builds. One test removes that user halfway to reach the refusal.
 * The query parameter helper is static and is tested without the fixture.
 */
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
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;

// Reports a fixed user. The id is deliberately distinguishable from 0, the value GetGames falls
// back to, so finding 77 in a body shows that it came from this service.
class User final : public ILoggedInUser {
public:
    std::optional<std::int32_t> LoggedInUserId() const override { return 77; }
};

// GoogleTest makes a new fixture object for each test, so Routes is fresh each time. The
// registered user is shared through CommonServiceFactory instead, and has to be put in and taken
// out explicitly.
class GameRoutes : public ::testing::Test {
protected:
    void SetUp() override { CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<User>()); }
    // Also runs after the test that has already unregistered the user itself, so Unregister has to
    // accept a service that is no longer there.
    void TearDown() override { CommonServiceFactory::Unregister<ILoggedInUser>(); }

    DuriRazorevAvireveDezuzev Routes;
};

// A row names the call, then gives the expected method, path, priority and flag, the expected
// pairs, and the body and reply types. Field values are left to the tests below. A new route needs
// a row of its own here.
TEST_F(GameRoutes, EveryRouteBuildsItsRequest)
{
    // A const reference, so the table also requires that each route can be called on a const
    // catalogue.
    const auto& r = Routes;
    const auto ctx = StartContext::Random;
    const auto state = std::make_shared<ClientGameState>();
    // The lambdas capture by reference and run later, inside the loop, so r, ctx and state must
    // outlive the rows. GetGames is the one row that expects P::Alone. The two PvP rows pass
    // different values for the ignored bool and expect the same path, and the promoted row expects
    // no body.
    const std::vector<RouteRow> rows = {
        {"GetGames", [&] { return r.GetGames({}, {}); }, M::Post, "games", P::Alone, false, {}, {},
            BodyOf<GameListRequest>(), ReplyOf<GameListResponse>()},
        {"GetGame", [&] { return r.GetGame("g1", {}); }, M::Get, "games/g1", P::High, true, {}, {}, {},
            ReplyOf<GameGetResponse>()},
        {"HideGame", [&] { return r.HideGame("g1", {}); }, M::Delete, "games/g1", P::High, false, {}, {}, {},
            NoReply()},
        {"CreatePvpPalloGame by name", [&] { return r.CreatePvpPalloGame(std::string("ann"), ctx, false, {}); },
            M::Post, "games/pvp", P::High, true, {}, {}, BodyOf<DazuCreatePvPGameRequest>(),
            ReplyOf<GameGetResponse>()},
        {"CreatePvpPalloGame by id", [&] { return r.CreatePvpPalloGame(5, ctx, true, {}); }, M::Post, "games/pvp",
            P::High, true, {}, {}, BodyOf<DazuCreatePvPGameRequest>(), ReplyOf<GameGetResponse>()},
        {"CreatePhantomGame", [&] { return r.CreatePhantomGame("p1", "Phan", PhantomUserType::Email, ctx, {}); },
            M::Post, "games/phantom", P::High, true, {}, {}, BodyOf<DazuCreatePhantomGameRequest>(),
            ReplyOf<GameGetResponse>()},
        {"CreateRandomGame", [&] { return r.CreateRandomGame(ctx, false, false, {}); }, M::Post, "games/random",
            P::High, true, {}, {}, BodyOf<DazuCreateRandomGameRequest>(), ReplyOf<GameGetResponse>()},
        {"CreateOnboardingBotGame", [&] { return r.CreateOnboardingBotGame(ctx, {}); }, M::Post, "games/cat-bot",
            P::High, true, {}, {}, BodyOf<DazuCreateGameRequestBase>(), ReplyOf<GameGetResponse>()},
        {"CreateTournamentGame", [&] { return r.CreateTournamentGame("t1", "coins", 10, true, ctx, false, false, {}); },
            M::Post, "games/tournament", P::High, false, {}, {}, BodyOf<DazuCreateTournamentGameRequest>(),
            ReplyOf<GameGetResponse>()},
        {"CreateFastPlayGame", [&] { return r.CreateFastPlayGame(3, 0, std::nullopt, ctx, {}); }, M::Post,
            "games/sit-and-go", P::High, false, {}, {}, BodyOf<DazuCreateSitAndGoGameRequest>(),
            ReplyOf<GameGetResponse>()},
        {"CreateRankedPlayGame", [&] { return r.CreateRankedPlayGame("s1", 4, "gems", ctx, {}); }, M::Post,
            "games/ranked", P::High, false, {}, {}, BodyOf<DazuCreateRankedGameRequest>(), ReplyOf<GameGetResponse>()},
        {"CreateMatchOfTheDayGame", [&] { return r.CreateMatchOfTheDayGame("bo", 9, ctx, false, {}); }, M::Post,
            "games/motd", P::High, true, {}, {}, BodyOf<DazuCreatePvPGameRequest>(), ReplyOf<GameGetResponse>()},
        {"CreatePromotedPalloGame", [&] { return r.CreatePromotedPalloGame("bo", 9, ctx, false, {}); }, M::Post,
            "games/promoted", P::High, true, {}, {}, {}, ReplyOf<GameGetResponse>()},
        {"SubmitTurn (game)", [&] { return r.SubmitTurn(GameDto {}, state, 3, true, false, false, false, false, {}); },
            M::Post, "games/turn", P::High, true, {}, {}, BodyOf<TurnCreateRequest>(), ReplyOf<GameGetResponse>()},
        {"SubmitTurn (id)",
            [&] { return r.SubmitTurn("g1", state, std::nullopt, true, false, false, false, false, {}); }, M::Post,
            "games/turn", P::High, true, {}, {}, BodyOf<TurnCreateRequest>(), ReplyOf<GameGetResponse>()},
        {"ActivatePvPTripleReplay", [&] { return r.ActivatePvPTripleReplay("g1", 2, {}); }, M::Post, "games/g1/do-over",
            P::High, false, {}, {}, BodyOf<DoOverRequest>(), ReplyOf<GameGetResponse>()},
        {"RedeemCatBotGameCompletion", [&] { return r.RedeemCatBotGameCompletion({}); }, M::Post,
            "games/cat-bot/complete", P::High, false, {}, {}, {}, ReplyOf<InventoryTransactionResponse>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

// Covers both SubmitTurn overloads: the edges of the version's range, then the fields copied along
// with it.
TEST_F(GameRoutes, TurnSubmissionWritesTheStateVersionAsDecimalText)
{
    const auto state = std::make_shared<ClientGameState>();
    // Holds the request by shared pointer, which keeps the body alive while the test looks at it
    // through a raw pointer.
    struct Case {
        const char* Name;
        std::shared_ptr<NetworkRequest<>> Request;
        const char* Version;
    };
    GameDto game;
    // Differs from the "g1" of the other cases, so the check below shows that the id was taken
    // from the game.
    game.GameId = "g7";
    // Absent and zero both end as "0". The largest value, 2^64 - 1, would show any narrowing to a
    // signed or smaller type. The third row is read again by its index below, so it has to stay
    // third.
    const std::vector<Case> cases = {
        {"absent", Routes.SubmitTurn("g1", state, std::nullopt, true, false, false, false, false, {}), "0"},
        {"largest",
            Routes.SubmitTurn(
                "g1", state, std::numeric_limits<std::uint64_t>::max(), true, false, false, false, false, {}),
            "18446744073709551615"},
        {"first form, zero", Routes.SubmitTurn(game, state, 0, true, false, false, true, true, {}), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto* body = BodyAs<TurnCreateRequest>(c.Request);
        // A fatal check: it leaves the test at once, so the lines after it, and the second look at
        // cases[2], do not meet a null body.
        ASSERT_TRUE(body);
        EXPECT_EQ(body->StateVersion, c.Version);
    }
    // The row built from a GameDto, and the one that sets the last two flags, so it shows that
    // they arrive through the forwarding overload.
    const auto* first = BodyAs<TurnCreateRequest>(cases[2].Request);
    EXPECT_EQ(first->GameId, "g7");
    EXPECT_TRUE(first->UsedBonusRoll);
    EXPECT_TRUE(first->DisableRollValidation);
    // Compares pointers: the body shares the caller's state object and does not copy it.
    EXPECT_EQ(first->State, state);

    // A declining turn with neither state nor version. Declined must be set alone, the null state
    // must stay null, and the version must still be written as "0".
    const auto declining = Routes.SubmitTurn("g1", nullptr, std::nullopt, false, true, false, false, false, {});
    const auto* declined = BodyAs<TurnCreateRequest>(declining);
    ASSERT_TRUE(declined);
    EXPECT_TRUE(declined->Declined);
    EXPECT_FALSE(declined->Accepted);
    EXPECT_FALSE(declined->Resigned);
    EXPECT_FALSE(declined->State);
    EXPECT_EQ(declined->StateVersion, "0");
    EXPECT_EQ(declining->MethodName, "games/turn");
}

// Fields that the caller did not supply must be absent, not present with a default value.
TEST_F(GameRoutes, CreationBodiesSetOnlyTheirNamedFields)
{
    const auto ctx = StartContext::Random;
    // Built with both flags false, so neither optional field should appear in it.
    const auto both = Routes.CreateRandomGame(ctx, false, false, {});
    const auto bot = Routes.CreateRandomGame(ctx, true, false, {});
    const auto* neither = BodyAs<DazuCreateRandomGameRequest>(both);
    const auto* botOnly = BodyAs<DazuCreateRandomGameRequest>(bot);
    ASSERT_TRUE(neither && botOnly);
    // On an optional this tests presence, not value: a field that held false would count as true
    // here and fail the check.
    EXPECT_FALSE(neither->FembotLust);
    EXPECT_FALSE(neither->IsTutorialGame);
    EXPECT_EQ(neither->StartContext, static_cast<std::int32_t>(ctx));
    // Asks for presence and value together, since an empty optional does not equal true.
    EXPECT_EQ(botOnly->FembotLust, true);
    EXPECT_FALSE(botOnly->IsTutorialGame);

    // Three routes share one body type, so the opponent fields are what distinguish them: name
    // alone, id alone, and both for the match of the day.
    const auto byNameRequest = Routes.CreatePvpPalloGame(std::string("ann"), ctx, false, {});
    const auto byIdRequest = Routes.CreatePvpPalloGame(5, ctx, false, {});
    const auto motdRequest = Routes.CreateMatchOfTheDayGame("bo", 9, ctx, false, {});
    const auto* byName = BodyAs<DazuCreatePvPGameRequest>(byNameRequest);
    const auto* byId = BodyAs<DazuCreatePvPGameRequest>(byIdRequest);
    const auto* motd = BodyAs<DazuCreatePvPGameRequest>(motdRequest);
    ASSERT_TRUE(byName && byId && motd);
    EXPECT_EQ(byName->OpponentName, "ann");
    EXPECT_FALSE(byName->OpponentUserId);
    EXPECT_EQ(byId->OpponentUserId, 5);
    EXPECT_FALSE(byId->OpponentName);
    EXPECT_EQ(motd->OpponentName, "bo");
    EXPECT_EQ(motd->OpponentUserId, 9);

    // A free entry without a commodity key. The zero cost must be written, as an absent cost would
    // not compare equal to 0.
    const auto fastRequest = Routes.CreateFastPlayGame(3, 0, std::nullopt, ctx, {});
    const auto* fast = BodyAs<DazuCreateSitAndGoGameRequest>(fastRequest);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->SitAndGoTierId, 3);
    EXPECT_EQ(fast->ExpectedEntryCost, 0) << "the cost is always present";
}

// First with the fixture's user, then with none.
TEST_F(GameRoutes, GamesListSendsTheUserAndNeedsOne)
{
    const auto listRequest = Routes.GetGames({}, {});
    const auto* list = BodyAs<GameListRequest>(listRequest);
    ASSERT_TRUE(list);
    // An empty list of known games is still sent as a list; it does not turn into an absent field.
    EXPECT_TRUE(list->ExistingGames && list->ExistingGames->empty());
    EXPECT_EQ(list->UserId, 77);

    // From here on there is no current user, so the next GetGames takes its fallback id.
    CommonServiceFactory::Unregister<ILoggedInUser>();
    // Building still returns a request object. The refusal shows up only when it is serialized,
    // which is why that call is what gets checked.
    const auto refused = Routes.GetGames({}, {});
    EXPECT_FALSE(refused->SerializeRequest()) << "no user: the request is refused, not sent with id 0";
}

// The id holds a space and a slash to show that the route text keeps both as they are, in the
// middle of a path as well as at its end.
TEST_F(GameRoutes, GameIdsGoIntoTheRouteUnchangedAndEmptyOnesAreRefused)
{
    EXPECT_EQ(Routes.GetGame("a b/c", {})->MethodName, "games/a b/c");
    EXPECT_EQ(Routes.HideGame("a b/c", {})->MethodName, "games/a b/c");
    EXPECT_EQ(Routes.ActivatePvPTripleReplay("a b/c", 0, {})->MethodName, "games/a b/c/do-over");
    // With nothing between the slashes the path would name no game, so the request must fail to
    // serialize.
    EXPECT_FALSE(Routes.ActivatePvPTripleReplay("", 0, {})->SerializeRequest()) << "games//do-over";
}

// An absent map gives one with the single entry. In a given map, the old interaction is replaced
// and the other keys are kept.
TEST(GameRouteUtilities, AddInteractionToQueryParameters)
{
    EXPECT_EQ(DuriRazorevAvireveDezuzev::AddInteractionToQueryParameters("tap", std::nullopt),
        (StringMap {{"c_interaction", "tap"}}));
    EXPECT_EQ(DuriRazorevAvireveDezuzev::AddInteractionToQueryParameters(
                  "swipe", StringMap {{"a", "1"}, {"c_interaction", "tap"}}),
        (StringMap {{"a", "1"}, {"c_interaction", "swipe"}}));
}

} // namespace
} // namespace ruvo
