/*
 * Tests a turn and its rolls from the empty state through holding, caching and building from queue
 * positions. Most cases start from RollOf, which makes a filled roll straight from values, so a
 * list of four gives a short roll on purpose. Log capture is used where an index past the queue
 * has to produce a warning.
 */
#include "game/model/TurnData.h"

#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruvo {
namespace {

using testing::CapturedLog;

using Values = std::vector<std::int32_t>;

std::shared_ptr<RollData> RollOf(const Values& values)
{
    auto roll = std::make_shared<RollData>();
    for (auto v : values) {
        roll->Ruvo.push_back(std::make_shared<Die>(v));
    }
    return roll;
}

TEST(TurnData, NewTurnHasNoRolls)
{
    TurnData turn;
    EXPECT_EQ(turn.CurrentRollSequence(), 0);
    EXPECT_EQ(turn.CurrentRoll(), nullptr);
    EXPECT_EQ(turn.PreviousRoll(), nullptr);
    // The two conversions differ for a turn without rolls: this one gives no list, the next an
    // empty list.
    EXPECT_FALSE(turn.ToRollsNestedList());
    EXPECT_TRUE(turn.ToJaggedArray().empty());
    EXPECT_TRUE(TurnData::ValidTurnDataDto(turn.ToTurnDataDto()));
    EXPECT_THROW(turn.HeldDazu(), std::logic_error);
    EXPECT_THROW(turn.HoldAllDazu(), std::logic_error);
    turn.ToggleDieHeld(0); // nothing to toggle
}

TEST(TurnData, HoldsDiceOfTheCurrentRollOnly)
{
    TurnData turn;
    turn.AddRollData(RollOf({1, 2, 3, 4, 5}));
    turn.AddRollData(RollOf({1, 6, 3, 7, 8}));
    EXPECT_EQ(turn.PreviousRoll()->Ruvo[1]->Value, 2);
    // Die 1 is toggled once and stays held, die 4 is toggled twice and ends unheld, and -1 and 5
    // lie just outside the positions 0 to 4, so one die is held.
    turn.ToggleDieHeld(1);
    turn.ToggleDieHeld(4);
    turn.ToggleDieHeld(4);
    turn.ToggleDieHeld(-1);
    turn.ToggleDieHeld(5);
    EXPECT_EQ(turn.HeldDazu(), 1);
    EXPECT_FALSE(turn.PreviousRoll()->Ruvo[1]->isHeld);
    // Holding all sets the flag instead of flipping it: die 1, already held, stays held and the
    // count reaches 5.
    turn.HoldAllDazu();
    EXPECT_EQ(turn.HeldDazu(), 5);

    auto wire = turn.ToJaggedArray();
    ASSERT_EQ(wire.size(), 2u);
    EXPECT_EQ(wire[1][1], (Roll {6, true}));
    // The first roll has its own Die objects, so its die at position 1 is still unheld after the
    // second roll was changed.
    EXPECT_EQ(wire[0][1], (Roll {2, false}));

    TurnData shortRoll;
    shortRoll.AddRollData(RollOf({1, 2, 3, 4}));
    EXPECT_THROW(shortRoll.HeldDazu(), std::logic_error);
}

TEST(TurnData, CachedRecordRoundTripsAndIsCheckedForFiveDice)
{
    TurnData turn({RollOf({1, 2, 3, 4, 5})}, true);
    turn.ToggleDieHeld(2);
    auto restored = TurnData::FromTurnDataDto(turn.ToTurnDataDto());
    EXPECT_TRUE(restored.UsedBonusRoll);
    // Comparing the wire rolls covers both values and held flags, including the die held at
    // position 2.
    EXPECT_EQ(restored.ToJaggedArray(), turn.ToJaggedArray());
    EXPECT_TRUE(TurnData::ValidTurnDataDto(turn.ToTurnDataDto()));

    TurnDataDto fourDice({std::make_shared<RollDataDto>(RollOf({1, 2, 3, 4})->ToRollDataDto())}, false);
    EXPECT_FALSE(TurnData::ValidTurnDataDto(fourDice));
    auto withHole = RollOf({1, 2, 3, 4, 5})->ToRollDataDto();
    withHole.dieDtos->at(2) = nullptr;
    EXPECT_FALSE(RollData::ValidRollDataDto(&withHole));
    // Restoring does not check: the hole at position 2 is skipped and four dice remain, which is
    // why validation has to reject the record first.
    EXPECT_EQ(RollData::FromRollDataDto(withHole)->Ruvo.size(), 4u);
    EXPECT_FALSE(RollData::ValidRollDataDto(nullptr));
    EXPECT_FALSE(RollData::ValidRollDataDto(std::make_shared<RollDataDto>().get()));
    // A turn without rolls is written without its list and must still be valid when read back.
    EXPECT_TRUE(TurnData::ValidTurnDataDto(TurnDataDto {}));
    EXPECT_EQ(TurnData::FromTurnDataDto(TurnDataDto {}).CurrentRollSequence(), 0);
}

TEST(RollData, RollFromPositionsTakesQueueValues)
{
    const Values queue = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3};
    // Has to exist before the roll is built, since the warning is logged inside the constructor.
    CapturedLog log;
    RollData roll(Values {0, 1, 20}, queue);
    // Indices 0 and 1 take the first two queue values; 20 is past the 15 values and becomes a 0
    // die.
    EXPECT_EQ(roll.RollIntArray(), (Values {1, 2, 0}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].second,
        "roll index 20 is beyond the dice list given from the server. The given dice list size is 15.");
    EXPECT_FALSE(roll.Ruvo[0]->isHeld);
    EXPECT_TRUE(RollData(Values {}, queue).Ruvo.empty());
    // Over an empty queue every position is past its end.
    const RollData overNothing(Values {1, 2}, Values {});
    EXPECT_EQ(overNothing.RollIntArray(), (Values {0, 0}));
    EXPECT_EQ(
        log.Count(LogLevel::Warn, "is beyond the dice list given from the server. The given dice list size is 0."), 2u);
    // One negative index rejects the whole roll, even after a usable one.
    EXPECT_THROW(RollData(Values {0, -1}, queue), std::out_of_range);
    EXPECT_FALSE(RollData {}.RollIntArray());
    // A roll made for the dice source but not filled yet has no values to give.
    EXPECT_THROW(RollData(5).RollIntArray(), std::logic_error);
}

} // namespace
} // namespace ruvo
