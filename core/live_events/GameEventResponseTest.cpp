/*
 * Checks which fields of GameEventResponse are written when unset and that a filled reply reads
 * back.
 */
#include "core/live_events/GameEventResponse.h"

#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(GameEventResponse, Bytes)
{
    GameEventResponse reply;
    EXPECT_EQ(BytesOf(reply), (Bytes {0x18, 0x00, 0x20, 0x00})) << "scalars are always written";
    reply.EventId = "e";
    reply.EventHasEnded = true;
    reply.EventType = GameEventType::FamilyGames;
    // Game is still null, so field 2 is missing between 0A and 18; 20 07 is field 4 holding
    // FamilyGames, which is 7.
    EXPECT_EQ(BytesOf(reply), Concat({Delimited({0x0A}, Text("e")), Bytes {0x18, 0x01, 0x20, 0x07}}));

    reply.Game = std::make_shared<GameDtoV2>();
    reply.Game->GameId = "g";
    const auto back = ValueOf<GameEventResponse>(BytesOf(reply));
    EXPECT_EQ(back.EventId, "e");
    EXPECT_TRUE(back.EventHasEnded);
    EXPECT_EQ(back.EventType, GameEventType::FamilyGames);
    ASSERT_TRUE(back.Game);
    EXPECT_EQ(back.Game->GameId, "g");
}

} // namespace
} // namespace ruvo
