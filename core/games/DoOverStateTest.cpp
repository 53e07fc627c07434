/*
 * Pins down how the do-over state is written and read, how its arrays start and grow, and which
 * calls it refuses. Wire cases compare exact bytes and then read them back, while counting cases
 * follow a few increments through the arrays and totals. Several tests build on their own earlier
 * steps, so the order of the calls within a test matters.
 */
#include "core/games/DoOverState.h"

#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace ruvo {
namespace {

// Matches DoOverState::DefaultNumberOfTurns; a change of that default must be made here too.
const std::vector<std::int32_t> ThirteenZeros(13, 0);

TEST(DoOverState, WritesItsNumbersAlwaysAndItsArraysUnpackedWhenPresent)
{
    EXPECT_EQ(wire::KeyOf<DoOverState>, 641);
    EXPECT_TRUE(Serializers::IsBuilt(641));
    // The four plain numbers are written even at 0, while the five absent arrays add nothing.
    EXPECT_EQ(testing::BytesOf(DoOverState {}), testing::Hex("08 00 10 00 18 00 40 00"));

    DoOverState state;
    state.GameLimit = 5;
    state.TurnLimit = 2;
    state.FreeLimit = 1;
    state.PaidUsedByTurn = std::vector<std::int32_t> {0, 1};
    // Present but empty, to show that the difference from an absent array is lost in a round trip.
    state.BonusRollsSpentByTurn = std::vector<std::int32_t> {};
    state.GlobalFreeUsed = 3;
    state.GlobalFreeByTurn = std::vector<std::int32_t> {2};
    const auto bytes = testing::BytesOf(state);
    EXPECT_EQ(bytes, testing::Hex("08 05 10 02 18 01 20 00 20 01 40 03 48 02"));
    DoOverState read = testing::ValueOf<DoOverState>(bytes);
    EXPECT_EQ(read.PaidUsedByTurn, state.PaidUsedByTurn);
    EXPECT_FALSE(read.BonusRollsSpentByTurn) << "an empty array writes nothing";
    EXPECT_EQ(read.GlobalFreeUsed, 3);
    EXPECT_EQ(read.GlobalFreeByTurn, state.GlobalFreeByTurn);

    // Packed 4, 5 and then an unpacked 6 are appended after what the array holds.
    DoOverState held;
    // The held state is passed as the starting value, so its 1 must stay in front of the values
    // read.
    held.PaidUsedByTurn = std::vector<std::int32_t> {1};
    EXPECT_EQ(testing::ValueOf<DoOverState>(testing::Hex("22 02 04 05 20 06"), held).PaidUsedByTurn,
        (std::vector<std::int32_t> {1, 4, 5, 6}));
}

TEST(DoOverState, ConfigurationGivesZeroArraysForEveryTurn)
{
    DoOverState state(5, 2, 1);
    EXPECT_EQ(state.GameLimit, 5);
    EXPECT_EQ(state.TurnLimit, 2);
    EXPECT_EQ(state.FreeLimit, 1);
    EXPECT_EQ(state.PaidUsedByTurn, ThirteenZeros);
    EXPECT_EQ(state.FreeUsedByTurn, ThirteenZeros);
    EXPECT_EQ(state.BonusRollsUsedByTurn, ThirteenZeros);
    EXPECT_EQ(state.BonusRollsSpentByTurn, ThirteenZeros);
    // The constructor leaves this array alone, unlike the four others.
    EXPECT_FALSE(state.GlobalFreeByTurn);
    EXPECT_EQ(state.GetNumberUsed(), 0);
    EXPECT_TRUE(state.HasFree());

    // An explicit number of turns replaces the default of 13.
    DoOverState shortGame(1, 1, 1, 3);
    EXPECT_EQ(shortGame.BonusRollsSpentByTurn->size(), 3u);
}

TEST(DoOverState, CountsPerTurnAndGrowsPastTheEnd)
{
    DoOverState state(5, 2, 1);
    // Turn 15 lies past the 13 starting entries, so the array grows to 15 + 5 = 20.
    state.SafeIncrementPaidUsedByTurn(15, 1);
    ASSERT_EQ(state.PaidUsedByTurn->size(), 20u);
    EXPECT_EQ(state.PaidUsedByTurn->at(15), 1);
    // Paid is now 1 on turn 15 and 2 on turn 2, so 3 in all. One free use on turn 2 brings that
    // turn to 3 and the whole game to 4.
    state.SafeIncrementPaidUsedByTurn(2, 2);
    state.SafeIncrementFreeUsedByTurn(2, 1);
    EXPECT_EQ(state.GetPaidUsed(), 3);
    EXPECT_EQ(state.GetFreeUsed(), 1);
    EXPECT_EQ(state.GetNumberUsed(), 4);
    EXPECT_EQ(state.GetUsedOnTurn(2), 3);
    // The free array still has 13 entries, so it adds 0 here.
    EXPECT_EQ(state.GetUsedOnTurn(15), 1);
    // Past the free array's end only the paid entry counts; past both, nothing.
    EXPECT_EQ(state.GetUsedOnTurn(19), 0);
    EXPECT_EQ(state.GetUsedOnTurn(100), 0);
    EXPECT_EQ(state.GetUsedOnTurn(-1), 0);
    // The one free do-over is used up.
    EXPECT_FALSE(state.HasFree());
}

TEST(DoOverState, BonusRollCountingStartsMissingArrays)
{
    DoOverState read; // as read from a record that carried only the spent array
    read.BonusRollsSpentByTurn = std::vector<std::int32_t> {0, 4};
    // The used array is missing and gets 13 zeros before the count. The spent array is present and
    // must keep its two entries.
    read.SafeIncrementBonusRollsUsedByTurn(1, 2);
    ASSERT_TRUE(read.BonusRollsUsedByTurn);
    EXPECT_EQ(read.BonusRollsUsedByTurn->size(), 13u);
    EXPECT_EQ(read.BonusRollsUsedByTurn->at(1), 2);
    EXPECT_EQ(read.BonusRollsSpentByTurn, (std::vector<std::int32_t> {0, 4}));

    read.SafeIncrementBonusRollsSpentByTurn(1, 1);
    EXPECT_EQ(read.BonusRollsSpentByTurn, (std::vector<std::int32_t> {0, 5}));
    // Turn 2 is just past the end of two entries, so the array grows to 2 + 5 = 7 before the 1 is
    // added.
    read.SafeIncrementBonusRollsSpentByTurn(2, 1);
    EXPECT_EQ(read.BonusRollsSpentByTurn, (std::vector<std::int32_t> {0, 5, 1, 0, 0, 0, 0}));

    DoOverState none;
    // Counting only what was spent also creates the used array, which stays at zeros. The bonus
    // roll does not enter GetNumberUsed, which adds paid and free do-overs only.
    none.SafeIncrementBonusRollsSpentByTurn(0, 1);
    EXPECT_EQ(none.BonusRollsUsedByTurn, ThirteenZeros);
    EXPECT_EQ(none.BonusRollsSpentByTurn->at(0), 1);
    // Sums of arrays that were never sent are 0.
    EXPECT_EQ(none.GetNumberUsed(), 0);
}

TEST(DoOverState, RefusesNegativeTurnsAndOverflowingCounts)
{
    DoOverState state(1, 1, 1);
    EXPECT_THROW(state.SafeIncrementPaidUsedByTurn(-1, 1), std::out_of_range);
    EXPECT_THROW(state.SafeIncrementBonusRollsUsedByTurn(-1, 1), std::out_of_range);
    // Set directly to the largest value, so that adding 1 is enough to leave the range.
    state.PaidUsedByTurn->at(0) = std::numeric_limits<std::int32_t>::max();
    EXPECT_THROW(state.SafeIncrementPaidUsedByTurn(0, 1), std::overflow_error);
    // The refused increment must not have changed the entry.
    EXPECT_EQ(state.PaidUsedByTurn->at(0), std::numeric_limits<std::int32_t>::max());
    state.PaidUsedByTurn->at(1) = std::numeric_limits<std::int32_t>::max();
    // The sum is 4294967294, which a 32-bit total could not hold.
    EXPECT_EQ(state.GetPaidUsed(), 2 * std::int64_t {std::numeric_limits<std::int32_t>::max()});
}

} // namespace
} // namespace ruvo
