#include "core/competitive/Towers.h"
#include "core/games/GameModel.h"
#include "core/games/MutateGameRequest.h"
#include "core/games/PlayTurnResponse.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/network/routes/TowerPlayContext.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;

// Plays the towers manager's part with a context that a test can set freely. The type is written
// ruvo::StartContext because the method of the same name hides it inside the class.
class Showdown final : public ITowerPlayContext {
public:
    // Reads the field at each call, so a test changes what the next turn carries by assigning
    // Context.
    ruvo::StartContext StartContext() const override { return Context; }
    ruvo::StartContext Context = StartContext::Random;
};

// Makes a complete record, with both tower and status, that satisfies TowerRoute. Tests of refusal
// start from it and remove one part, so that only the missing part can explain the result.
TowerInfoModel Tower(std::string id, std::string gameId)
{
    TowerInfoModel tower;
    tower.Tower = std::make_shared<TowerModel>();
    tower.Tower->Id = std::move(id);
    tower.Status = std::make_shared<TowerStatusModel>();
    tower.Status->GameId = std::move(gameId);
    return tower;
}

class TowerRoutes : public ::testing::Test {
protected:
    // The lookup goes by the interface type, so the registration must name ITowerPlayContext and
    // not Showdown.
    void SetUp() override { CommonServiceFactory::Register<ITowerPlayContext>(Play); }
    // Keeps the registration from leaking into other tests. It also runs after the turn test,
    // which has already unregistered the context itself.
    void TearDown() override { CommonServiceFactory::Unregister<ITowerPlayContext>(); }

    // Owned by the fixture, so it lives through the test and TearDown and stays reachable for
    // changing the context.
    std::shared_ptr<Showdown> Play = std::make_shared<Showdown>();
    DuriRazorevAvireveDezuzev Routes;
};

TEST_F(TowerRoutes, EveryRouteBuildsItsRequest)
{
    const auto& r = Routes;
    // The space in the id shows the encoding in the rows that take a whole record: "t 1" must come
    // out as t%201.
    const TowerInfoModel tower = Tower("t 1", "g1");
    const std::vector<RouteRow> rows = {
        {"GetTowers", [&] { return r.GetTowers({}); }, M::Get, "towers", P::Alone, false, {}, {}, {},
            ReplyOf<TowersResponse>()},
        {"DmsGetGame", [&] { return r.DmsGetGame("a/b c", {}); }, M::Get, "me/towers/a%2Fb%20c", P::High, false, {}, {},
            {}, ReplyOf<GameResponse>()},
        {"DmsPayAhead", [&] { return r.DmsPayAhead(tower, "gems", 5, {}); }, M::Post, "me/towers/t%201/pay-ahead",
            P::High, false, {}, {}, BodyOf<PayAheadRequest>(), ReplyOf<MutateGameResponse>()},
        {"DmsResurrect", [&] { return r.DmsResurrect("t1", true, {}); }, M::Post, "me/towers/t1/resurrect", P::Alone,
            false, Pairs {{"incentivizedVideoOverrideCost", "True"}}, {}, {}, ReplyOf<MutateGameResponse>()},
        {"DmsRewind", [&] { return r.DmsRewind("t1", "g1", {}); }, M::Post, "me/towers/t1/rewind", P::High, false, {},
            {}, BodyOf<RewindGameRequest>(), ReplyOf<MutateGameResponse>()},
        {"DmsSubmitTurn", [&] { return r.DmsSubmitTurn("t1", "g1", 4, {}, 2, false, {}); }, M::Post,
            "me/towers/t1/turns", P::High, true, {}, {}, BodyOf<PlayTurnRequest>(), ReplyOf<PlayTurnResponse>()},
        {"DmsAutoPlay None", [&] { return r.DmsAutoPlay("t1", GameAutoplayMode::None, {}); }, M::Post,
            "me/towers/t1/autoplay", P::High, false, {}, {}, {}, ReplyOf<PlayTurnResponse>()},
        {"DmsAutoPlay Win", [&] { return r.DmsAutoPlay("t1", GameAutoplayMode::Win, {}); }, M::Post,
            "me/towers/t1/autoplay", P::High, false, Pairs {{"win", "true"}}, {}, {}, ReplyOf<PlayTurnResponse>()},
        {"DmsAutoPlay Lose", [&] { return r.DmsAutoPlay("t1", GameAutoplayMode::Lose, {}); }, M::Post,
            "me/towers/t1/autoplay", P::High, false, Pairs {{"win", "false"}}, {}, {}, ReplyOf<PlayTurnResponse>()},
        {"DmsAutoPlay Tie", [&] { return r.DmsAutoPlay("t1", GameAutoplayMode::Tie, {}); }, M::Post,
            "me/towers/t1/autoplay", P::High, false, Pairs {{"win", ""}}, {}, {}, ReplyOf<PlayTurnResponse>()},
        {"DmsReset", [&] { return r.DmsReset(tower, true, {}); }, M::Post, "me/towers/t%201/reset", P::High, false, {},
            {}, BodyOf<ResetExpirationRequest>(), ReplyOf<MutateGameResponse>()},
        {"ActivateDMSTripleReplay", [&] { return r.ActivateDMSTripleReplay("a/b c", "g1", 1, {}); }, M::Post,
            "me/towers/a/b c/do-over", P::High, false, {}, {}, BodyOf<DoOverMutateGameRequest>(),
            ReplyOf<MutateGameResponse>()},
        {"GetDMSSeasons", [&] { return r.GetDMSSeasons({}); }, M::Get, "dms/me/seasons", P::High, false, {}, {}, {},
            ReplyOf<DmsSeasonsResponse>()},
        {"GetDMSHistory", [&] { return r.GetDMSHistory("s1", 20, DateTime(2021, 3, 5, 14, 7, 9), {}); }, M::Get,
            "me/dms/history/s1", P::High, false,
            Pairs {{"seasonId", "s1"}, {"pageSize", "20"}, {"before", "03/05/2021 14:07:09"}}, {}, {},
            ReplyOf<DefeatedMastersResponse>()},
        {"GetDMSHistory without before", [&] { return r.GetDMSHistory("s1", 20, std::nullopt, {}); }, M::Get,
            "me/dms/history/s1", P::High, false, Pairs {{"seasonId", "s1"}, {"pageSize", "20"}, {"before", ""}}, {}, {},
            ReplyOf<DefeatedMastersResponse>()},
        {"GetCombinedDMSHistory", [&] { return r.GetCombinedDMSHistory(10, {}); }, M::Get, "me/dms/history", P::High,
            false, Pairs {{"pageSize", "10"}}, {}, {}, ReplyOf<DefeatedMastersResponse>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

// Uses different ids for tower and game, "t1" and "g9", so a mix-up of the two would be caught in
// the body.
TEST_F(TowerRoutes, TowerBodiesTakeTheGameFromTheStatusAndTheIdFromTheTower)
{
    const auto payAhead = Routes.DmsPayAhead(Tower("t1", "g9"), std::nullopt, std::nullopt, {});
    const auto* pay = BodyAs<PayAheadRequest>(payAhead);
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->GameId, "g9");
    EXPECT_FALSE(pay->ExpectedEntryCost) << "no expected cost: absent, not zero";
    // DmsPayAhead never sets this field, so it must keep its unset state.
    EXPECT_FALSE(pay->IncentivizedVideoOverride);

    const auto reset = Routes.DmsReset(Tower("t1", "g9"), true, {});
    const auto* body = BodyAs<ResetExpirationRequest>(reset);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GameId, "g9");
    EXPECT_TRUE(body->MaintainPosition);

    // Each record lacks one part, so the two requirements of TowerRoute are tested apart: the
    // first fails on the status, the second on the tower's id.
    TowerInfoModel noStatus = Tower("t1", "g9");
    noStatus.Status.reset();
    TowerInfoModel noTower = Tower("t1", "g9");
    noTower.Tower.reset();
    // Building must survive the null status, since the refusal appears only at SerializeRequest.
    EXPECT_FALSE(Routes.DmsPayAhead(noStatus, std::nullopt, 1, {})->SerializeRequest());
    EXPECT_FALSE(Routes.DmsReset(noTower, false, {})->SerializeRequest());
}

TEST_F(TowerRoutes, TurnCarriesTheShowdownStartContextByName)
{
    // Two lists of five rolls, each a 3, so that both the number of lists and their contents are
    // compared after SetRolls.
    const std::vector<DuriRazorevAvireveDezuzev::RollList> rolls(2, DuriRazorevAvireveDezuzev::RollList(5, Roll {3}));
    Play->Context = StartContext::Random;
    const auto turn = Routes.DmsSubmitTurn("t1", "g1", 4, rolls, 12, true, {});
    const auto* body = BodyAs<PlayTurnRequest>(turn);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->StartContext, "Random");
    EXPECT_EQ(body->Rolls(), rolls);
    EXPECT_EQ(body->TurnNumber, 4);
    EXPECT_EQ(body->CategoryId, 12);
    EXPECT_TRUE(body->DisableRollValidation);

    // A value outside the named ones falls back to its number as text, here "4242". The first
    // request was built earlier and is not affected.
    Play->Context = static_cast<StartContext>(4242);
    const auto unnamed = Routes.DmsSubmitTurn("t1", "g1", 4, rolls, 12, true, {});
    EXPECT_EQ(BodyAs<PlayTurnRequest>(unnamed)->StartContext, "4242");

    // With nothing registered, Current gives none and the requirement in DmsSubmitTurn fails. The
    // same arguments serialized no differently before, so only the missing context is under test.
    CommonServiceFactory::Unregister<ITowerPlayContext>();
    EXPECT_FALSE(Routes.DmsSubmitTurn("t1", "g1", 4, rolls, 12, true, {})->SerializeRequest());
}

} // namespace
} // namespace ruvo
