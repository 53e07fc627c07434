/*
 * Pins the wire form of game-creation requests and tower replies. The creation test compares exact
 * bytes for most request kinds, so a changed field number, order or presence rule fails there. The
 * tower test writes nested replies and reads them back, which shows that values survive but does
 * not fix their bytes. Each test builds its own records, so the tests can run in any order.
 */
#include "core/competitive/DazuCreateCompetitiveGameRequest.h"
#include "core/competitive/Towers.h"
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/DoOverRequest.h"
#include "core/games/GameInfoDto.h"
#include "core/games/GameListRequest.h"
#include "core/games/GameModel.h"
#include "core/games/MutateGameRequest.h"
#include "core/games/PlayTurnResponse.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(GameRouteRecords, CreationBodiesWriteTheBaseThenTheirOwnFields)
{
    DazuCreateGameRequestBase base;
    base.StartContext = 1;
    // 08 is field 1 as a varint, holding 1. 10 is field 2, written even though its value is 0.
    EXPECT_EQ(BytesOf(base), Hex("08 01 10 00"));

    DazuCreateRandomGameRequest random;
    random.StartContext = 1;
    EXPECT_EQ(BytesOf(random), Hex("08 01 10 00")) << "absent flags write nothing";
    random.FembotLust = true;
    // C8 0C decodes to 1608 = 201 * 8, so the flag is field 201 and follows the base fields.
    EXPECT_EQ(BytesOf(random), Hex("08 01 10 00 C8 0C 01"));

    DazuCreatePvPGameRequest pvp;
    pvp.OpponentUserId = 5;
    // With no start context set, field 1 disappears but field 2 stays. D0 0C is 1616, field 202.
    EXPECT_EQ(BytesOf(pvp), Hex("10 00 D0 0C 05"));

    DazuCreatePhantomGameRequest phantom;
    phantom.PhantomUserType = PhantomUserType::Email;
    phantom.PhantomUserName = "P";
    // E2 0C is 1634 = 204 * 8 + 2: field 204, length-delimited. The user type goes before it as 3
    // in field 201.
    EXPECT_EQ(BytesOf(phantom), Concat({Hex("10 00 C8 0C 03"), Delimited({0xE2, 0x0C}, Text("P"))}));

    DazuCreateSitAndGoGameRequest sitAndGo;
    sitAndGo.SitAndGoTierId = 3;
    EXPECT_EQ(BytesOf(sitAndGo), Hex("10 00 C8 0C 03"));

    DazuCreateTournamentGameRequest tournament;
    tournament.ExpectedEntryCost = 0;
    // A cost that is set to 0 is still written, as D8 0C 00 in field 203.
    EXPECT_EQ(BytesOf(tournament), Hex("10 00 D8 0C 00 E0 0C 00"));
    tournament.ExpectedEntryCost.reset();
    // Only field 203 goes away after the reset; field 204 keeps writing its zero.
    EXPECT_EQ(BytesOf(tournament), Hex("10 00 E0 0C 00"));

    DazuCreateRankedGameRequest ranked;
    ranked.SeasonKey = "s";
    ranked.ExpectedEntryCost = 2;
    EXPECT_EQ(ValueOf<DazuCreateRankedGameRequest>(BytesOf(ranked)).SeasonKey, "s");
    EXPECT_EQ(ValueOf<DazuCreateRankedGameRequest>(BytesOf(ranked)).ExpectedEntryCost, 2);
}

TEST(GameRouteRecords, TowerRepliesRoundTrip)
{
    TowersResponse towers;
    auto info = std::make_shared<TowerInfoModel>();
    info->Tower = std::make_shared<TowerModel>();
    info->Tower->Id = "t1";
    info->Tower->ClientEffect = ClientEffect::Shine;
    info->Status = std::make_shared<TowerStatusModel>();
    info->Status->GameId = "g1";
    info->Status->TierIndex = 2;
    info->Status->MasterChallengeStatus = MasterChallengeStatus::Expired;
    // A cost of 0 is set here while the ticket cost is left alone, so the checks below tell the
    // two apart after reading.
    info->Status->PayAheadCost = 0;
    towers.Towers = std::vector<std::shared_ptr<TowerInfoModel>> {info};
    auto back = ValueOf<TowersResponse>(BytesOf(towers));
    const auto& read = back.Towers->at(0);
    EXPECT_EQ(read->Tower->Id, "t1");
    EXPECT_EQ(read->Tower->ClientEffect, ClientEffect::Shine);
    EXPECT_EQ(read->Status->GameId, "g1");
    EXPECT_EQ(read->Status->TierIndex, 2);
    EXPECT_EQ(read->Status->MasterChallengeStatus, MasterChallengeStatus::Expired);
    EXPECT_EQ(read->Status->PayAheadCost, 0);
    EXPECT_FALSE(read->Status->PayAheadTicketCost);

    MutateGameResponse mutated;
    mutated.TowerStatus = info->Status;
    mutated.GlobalBonusRollCount = 4;
    EXPECT_EQ(ValueOf<MutateGameResponse>(BytesOf(mutated)).TowerStatus->GameId, "g1");
    GameResponse game;
    game.GlobalBonusRollCount = 4;
    GameStateModel state;
    state.GlobalBonusRollCount = 4;
    // The reply adds no fields to its base, so equal contents must give equal bytes.
    EXPECT_EQ(BytesOf(game), BytesOf(state));

    DmsSeasonsResponse seasons;
    auto season = std::make_shared<DmsSeasonDto>();
    season->Player = std::make_shared<DmsSeasonPlayerDto>();
    season->Player->AverageScore = 201.5;
    seasons.ActiveSeasons = std::vector<std::shared_ptr<DmsSeasonDto>> {season};
    EXPECT_EQ(ValueOf<DmsSeasonsResponse>(BytesOf(seasons)).ActiveSeasons->at(0)->Player->AverageScore, 201.5);

    DefeatedMastersResponse history;
    auto master = std::make_shared<DefeatedMasterModel>();
    master->PlayerScore = 250;
    history.DefeatedMasters = std::vector<std::shared_ptr<DefeatedMasterModel>> {master};
    EXPECT_EQ(ValueOf<DefeatedMastersResponse>(BytesOf(history)).DefeatedMasters->at(0)->PlayerScore, 250);
}

} // namespace
} // namespace ruvo
