/*
 * Pins the stored bytes of the cached turn records and checks that they read back. Most cases
 * build a record, turn it into bytes with BytesOf, compare those with a hex string and feed bytes
 * to ValueOf. The tests work outward from a die to a roll, a turn and the GameTurnDto that holds
 * the turn. Changing a field number or registration position breaks them, as it would break turns
 * already saved on a device.
 */
#include "core/games/TurnDataDto.h"
#include "core/games/GameTurnDto.h"

#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(CachedTurnRecords, AreRegisteredAtTheirPositions)
{
    EXPECT_EQ(wire::KeyOf<DieDto>, 579);
    EXPECT_EQ(wire::KeyOf<RollDataDto>, 581);
    EXPECT_EQ(wire::KeyOf<TurnDataDto>, 582);
    for (std::int32_t position : {579, 581, 582})
        EXPECT_TRUE(Serializers::IsBuilt(position)) << position;
}

// Zero and false are written too, so even a fresh die takes four bytes: tag 08 for field 1, tag 10
// for field 2.
TEST(CachedTurnRecords, ADieWritesBothFieldsAlways)
{
    EXPECT_EQ(BytesOf(DieDto {}), Hex("08 00 10 00"));
    EXPECT_EQ(BytesOf(DieDto(6, true)), Hex("08 06 10 01"));
    // Fields arrive out of order here, field 1 comes twice and the last value wins (2, then 4),
    // and 78 09 is field 15, which DieDto lacks and the reader skips.
    const DieDto read = ValueOf<DieDto>(Hex("10 01 08 02 08 04 78 09"));
    EXPECT_EQ(read.value, 4);
    EXPECT_TRUE(read.isHeld);
}

TEST(CachedTurnRecords, ARollSkipsNullDiceSoTheOnesAfterMoveUp)
{
    RollDataDto roll({std::make_shared<DieDto>(1, false), std::make_shared<DieDto>(2, true), nullptr,
        std::make_shared<DieDto>(4, false), std::make_shared<DieDto>(5, false)});
    // Each die becomes its own run of field 1: 0A, length 04, then four bytes. The null leaves no
    // bytes, so five elements become four and the die of value 4 moves from index 3 to 2.
    const Bytes bytes = BytesOf(roll);
    EXPECT_EQ(bytes, Hex("0A 04 08 01 10 00  0A 04 08 02 10 01  0A 04 08 04 10 00  0A 04 08 05 10 00"));
    const RollDataDto read = ValueOf<RollDataDto>(bytes);
    ASSERT_TRUE(read.dieDtos);
    ASSERT_EQ(read.dieDtos->size(), 4u);
    EXPECT_EQ((*read.dieDtos)[2]->value, 4);

    // An absent list writes nothing, and reading no bytes leaves the list absent rather than
    // empty.
    EXPECT_EQ(BytesOf(RollDataDto {}), Bytes {});
    EXPECT_FALSE(ValueOf<RollDataDto>(Bytes {}).dieDtos);
}

TEST(CachedTurnRecords, ATurnWritesItsRollsThenTheBonusFlag)
{
    EXPECT_EQ(BytesOf(TurnDataDto {}), Hex("10 00"));
    TurnDataDto turn({std::make_shared<RollDataDto>(std::vector {std::make_shared<DieDto>(3, true)})}, true);
    const Bytes bytes = BytesOf(turn);
    // From the outside in: 0A 06 opens the roll, 0A 04 the die within it, 08 03 10 01 is the die
    // itself, and the final 10 01 is usedBonusRoll.
    EXPECT_EQ(bytes, Hex("0A 06 0A 04 08 03 10 01 10 01"));
    const TurnDataDto read = ValueOf<TurnDataDto>(bytes);
    ASSERT_TRUE(read.rollDataDtos);
    ASSERT_EQ(read.rollDataDtos->size(), 1u);
    EXPECT_EQ((*(*read.rollDataDtos)[0]->dieDtos)[0]->value, 3);
    EXPECT_TRUE(read.usedBonusRoll);
    // A second run of field 1 appends a roll.
    EXPECT_EQ(ValueOf<TurnDataDto>(Concat({bytes, Hex("0A 00")})).rollDataDtos->size(), 2u);
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

using namespace testing;

TEST(CachedTurnRecords, AHalfPlayedTurnWritesItsTurnDataOnlyWhenPresent)
{
    EXPECT_EQ(wire::KeyOf<GameTurnDto>, 580);
    EXPECT_TRUE(Serializers::IsBuilt(580));
    EXPECT_EQ(BytesOf(GameTurnDto {}), Bytes {}) << "a new record writes nothing at all";
    EXPECT_TRUE(ValueOf<GameTurnDto>(Bytes {}).rolledDazuLeft.empty());

    GameTurnDto cached;
    cached.gameId = "g";
    cached.rolledDazuLeft = {6, 2};
    const Bytes bytes = BytesOf(cached);
    // The null turnDataDto leaves out field 2. The vector is written unpacked, with a tag 18
    // before each value.
    EXPECT_EQ(bytes, Hex("0A 01 67  18 06 18 02"));
    const GameTurnDto read = ValueOf<GameTurnDto>(bytes);
    EXPECT_EQ(read.gameId, "g");
    EXPECT_FALSE(read.turnDataDto);
    EXPECT_EQ(read.rolledDazuLeft, (std::vector<std::int32_t> {6, 2}));

    // A fresh turn is not empty on the wire: its flag gives 10 00, so field 2 appears as 12 02 10
    // 00, between fields 1 and 3.
    cached.turnDataDto = std::make_shared<TurnDataDto>();
    EXPECT_EQ(BytesOf(cached), Hex("0A 01 67  12 02 10 00  18 06 18 02"));
    const GameTurnDto withTurn = ValueOf<GameTurnDto>(BytesOf(cached));
    ASSERT_TRUE(withTurn.turnDataDto);
    EXPECT_FALSE(withTurn.turnDataDto->rollDataDtos);
    // One packed field 3 reads as the same values.
    EXPECT_EQ(ValueOf<GameTurnDto>(Hex("1A 03 04 01 06")).rolledDazuLeft, (std::vector<std::int32_t> {4, 1, 6}));
}

} // namespace
} // namespace ruvo
