/*
 * Checks the bytes of the event start body and of the TournamentX records, above all the
 * difference between a member that is unset and one set to zero or empty.
 */
#include "core/live_events/GameEventStartRequest.h"
#include "core/competitive/LeaguesAndTournaments.h"

#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(GameEventStartRequest, Bytes)
{
    GameEventStartRequest request;
    EXPECT_EQ(BytesOf(request), (Bytes {0x18, 0x00})) << "scalars are always written";
    request.ExpectedEntryCommodityKey = "k";
    // An optional holding 0 is still written, as 10 00, whereas an unset one is left out. The
    // empty ConsumableUsed below likewise gives 22 00.
    request.ExpectedEntryCost = 0;
    request.FreeEntryUsed = true;
    request.ConsumableUsed = "";
    request.TournamentXRequest = std::make_shared<TournamentXRequestData>();
    request.TournamentXRequest->StartContext = StartContext::TournamentNewGameMenu;
    // Field 7 has the tag 3A, and its content 08 12 is the start context, 0x12 or 18.
    EXPECT_EQ(BytesOf(request),
        Concat({Delimited({0x0A}, Text("k")), Bytes {0x10, 0x00, 0x18, 0x01}, Delimited({0x22}, Text("")),
            Delimited({0x3A}, Bytes {0x08, 0x12})}));
}

TEST(TournamentXRecords, Bytes)
{
    TournamentXStartGameRequest start;
    start.ExpectedEntryCommodityKey = "k";
    start.ExpectedEntryCost = 3;
    start.StartContext = StartContext::TournamentStandings;
    EXPECT_EQ(BytesOf(start), Concat({Delimited({0x0A}, Text("k")), Bytes {0x10, 0x03, 0x18, 0x10}}));

    TournamentXGameResponse reply;
    reply.Game = std::make_shared<GameDtoV2>();
    reply.TournamentId = "t";
    reply.TournamentHasEnded = true;
    const auto back = ValueOf<TournamentXGameResponse>(BytesOf(reply));
    ASSERT_TRUE(back.Game);
    EXPECT_EQ(back.TournamentId, "t");
    EXPECT_TRUE(back.TournamentHasEnded);
    reply.Game = nullptr;
    // With Game null, field 1 is gone and the bytes begin at field 2, the tournament id.
    EXPECT_EQ(BytesOf(reply), Concat({Delimited({0x12}, Text("t")), Bytes {0x18, 0x01}}));

    TournamentXPlayerResponse tournaments;
    tournaments.Tournaments.emplace({std::make_shared<TournamentXDto>(), std::make_shared<TournamentXDto>()});
    // Each default record has an empty body but keeps its place in the list as 0A 00.
    EXPECT_EQ(BytesOf(tournaments), (Bytes {0x0A, 0x00, 0x0A, 0x00}));
}

} // namespace
} // namespace ruvo
