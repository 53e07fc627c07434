/*
 * Checks the bytes of a player record and of its last scored roll, and what reading accepts,
 * appends or refuses.
 */
#include "core/games/PlayerDto.h"
#include "core/games/LastRollDto.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruvo {
namespace {

using namespace testing;

// Fields 1, 4, 5, 6, 15 and 16 are written even at zero; 80 01 is the two-byte tag of field 16,
// the player type.
TEST(PlayerDto, NewRecordWritesItsScalarsOnly)
{
    EXPECT_EQ(BytesOf(PlayerDto {}), Hex("08 00 20 00 28 00 30 00 78 00 80 01 00"));
}

// Tag 60 is field 12 with one die and 62 is the same field packed. Reading into a record that
// holds 6 keeps it in front of the new dice.
TEST(PlayerDto, DiceQueueIsWrittenUnpackedAndAppendedOnRead)
{
    PlayerDto player;
    player.RolledDazu = std::vector<std::int32_t> {3, 5, 1};
    Bytes bytes = BytesOf(player);
    EXPECT_EQ(bytes, Hex("08 00 20 00 28 00 30 00 60 03 60 05 60 01 78 00 80 01 00"));

    PlayerDto held;
    held.RolledDazu = std::vector<std::int32_t> {6};
    EXPECT_EQ(ValueOf<PlayerDto>(bytes, held).RolledDazu, (std::vector<std::int32_t> {6, 3, 5, 1}));
    // Packed form of 2, 4.
    EXPECT_EQ(ValueOf<PlayerDto>(Hex("62 02 02 04")).RolledDazu, (std::vector<std::int32_t> {2, 4}));
}

TEST(PlayerDto, PlayerTypeIsEightBitsAndUnchecked)
{
    PlayerDto player;
    player.PlayerType = PlayerType::LoadTesting;
    EXPECT_EQ(ValueOf<PlayerDto>(BytesOf(player)).PlayerType, PlayerType::LoadTesting);
    EXPECT_EQ(static_cast<int>(ValueOf<PlayerDto>(Hex("80 01 07")).PlayerType), 7);
    // C8 01 is the varint 200, too large for a signed eight-bit value, and is refused instead of
    // being cut down.
    EXPECT_EQ(ReadWire<PlayerDto>(Hex("80 01 C8 01")).Error.Kind, wire::WireErrorKind::Overflow);
}

TEST(PlayerDto, StateVersionAndRollsInMemory)
{
    PlayerDto player;
    player.StateVersion = 0;
    player.Rolls = std::vector<std::vector<Roll>> {{Roll {1, true}}};
    player.State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    PlayerDto read = ValueOf<PlayerDto>(BytesOf(player));
    // A version of 0 must come back as set, distinct from no version.
    EXPECT_EQ(read.StateVersion, 0u);
    EXPECT_FALSE(read.Rolls);
    ASSERT_TRUE(read.State);
    EXPECT_TRUE(read.State->AreIdentical(*player.State));
}

TEST(LastRollDto, CopiesAScoredCategoryAndRefusesNone)
{
    RollCategoryWithPoints scored(RollCategory::Quintara, 50);
    scored.Ruvo = std::vector<std::int32_t> {4, 4, 4, 4, 4};
    scored.ActiveBuffIds = std::vector<std::string> {"b"};
    scored.GameEmoteCommodityKey = "e";
    LastRollDto last(&scored);
    EXPECT_EQ(last.Category, RollCategory::Quintara);
    EXPECT_EQ(last.CategoryOrdinal(), 11);
    EXPECT_EQ(last.Points, 50);
    EXPECT_EQ(last.Ruvo, scored.Ruvo);
    EXPECT_EQ(last.ActiveBuffIds, scored.ActiveBuffIds);
    EXPECT_EQ(last.GameEmoteCommodityKey, "e");
    // Category 11 is 0B and 50 points are 32; then come five dice tagged 18, the buff "b" and the
    // emote "e".
    EXPECT_EQ(BytesOf(last), Hex("08 0B 10 32 18 04 18 04 18 04 18 04 18 04 22 01 62 2A 01 65"));

    // Caught by hand because the message must also name the parameter.
    try {
        LastRollDto none(nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'value'"), std::string::npos);
    }
}

// 14 is 20 in hex, and the reader keeps that number as it is.
TEST(LastRollDto, CategoryIsCarriedUnchecked)
{
    EXPECT_EQ(ValueOf<LastRollDto>(Hex("08 14")).CategoryOrdinal(), 20);
}

} // namespace
} // namespace ruvo
