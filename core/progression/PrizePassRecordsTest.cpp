/*
 * Pins the wire form of the prize pass goals, milestones, slots and seasons, and the errors their
 * checked enumerations give. Records are written with BytesOf and read with ValueOf; WriteWire and
 * ReadWire are used where the error kind matters. Goals that must be writable come from the Goal
 * helper.
 */
#include "core/progression/PrizePass.h"
#include "testing/WireByKey.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using Kind = wire::WireErrorKind;

// Sets just the difficulty, since a goal left at 0 cannot be written.
std::shared_ptr<PrizePassGoalDto> Goal(GoalDifficulty difficulty)
{
    auto goal = std::make_shared<PrizePassGoalDto>();
    goal->Difficulty = difficulty;
    return goal;
}

TEST(PrizePassRecords, GoalsAndMilestonesCheckTheirEnumerations)
{
    // A fresh goal holds difficulty 0, which is not declared: it cannot be written. A goal read
    // without field 7 reads (as 0) and then cannot be written back either.
    EXPECT_EQ(WriteWire(PrizePassGoalDto {}).Error.Kind, Kind::UnknownEnumValue);
    const auto withoutDifficulty = ValueOf<PrizePassGoalDto>(Hex("0A 01 67"));
    EXPECT_EQ(static_cast<int>(withoutDifficulty.Difficulty), 0);
    EXPECT_EQ(WriteWire(withoutDifficulty).Error.Kind, Kind::UnknownEnumValue);
    // Tag 38 is field 7; 4 is no declared difficulty, so here the read itself fails.
    EXPECT_EQ(ReadWire<PrizePassGoalDto>(Hex("38 04")).Error.Kind, Kind::UnknownEnumValue);

    PrizePassGoalDto goal = *Goal(GoalDifficulty::Hard);
    goal.DlcKey = "icon";
    EXPECT_EQ(BytesOf(goal), Hex("20 00 28 00 30 00 38 03 AA 06 04 69 63 6F 6E")) << "base fields, then its own";
    // Read as the base goal, field 101 is unknown and dropped, which leaves the first eight bytes.
    EXPECT_EQ(BytesOf(ValueOf<GoalClimbGoalDto>(BytesOf(goal))), Hex("20 00 28 00 30 00 38 03"));

    PrizePassMilestoneDto milestone;
    EXPECT_EQ(BytesOf(milestone), Hex("10 00 18 00 A8 06 00")) << "Rating Default is written";
    // 5 is one past Platinum; nine FF bytes and 01 are the ten-byte form of -1.
    for (const char* rating : {"A8 06 05", "A8 06 FF FF FF FF FF FF FF FF FF 01"})
        EXPECT_EQ(ReadWire<PrizePassMilestoneDto>(Hex(rating)).Error.Kind, Kind::UnknownEnumValue) << rating;
    EXPECT_EQ(ValueOf<PrizePassMilestoneDto>(Hex("A8 06 04")).Rating, MilestoneRating::Platinum);
    EXPECT_EQ(WriteByKey(1043, MilestoneRating::Gold).Data, Hex("08 03"));

    // A plain goal where a prize pass goal is expected is refused.
    GoalClimbEventDto<GoalClimbGoalDto, GoalClimbMilestoneDto> plain;
    PrizePassEventDto season;
    season.EventGoals = std::vector<std::shared_ptr<PrizePassGoalDto>> {Goal(GoalDifficulty::Easy)};
    EXPECT_TRUE(WriteWire(season).Ok());
    // The pointers are to the base goal but the object is a PrizePassGoalDto. The writer goes by
    // the object's real type and fails with UnexpectedSubtype, while the same kind of goal in the
    // season's own list above is written.
    std::vector<std::shared_ptr<GoalClimbGoalDto>> plainGoals {Goal(GoalDifficulty::Easy)};
    plain.EventGoals = plainGoals;
    EXPECT_EQ(WriteWire(plain).Error.Kind, Kind::UnexpectedSubtype);
}

TEST(PrizePassRecords, SlotsTimedGoalsAndSeasons)
{
    GoalClimbSlotGoalDto<PrizePassGoalDto> slot;
    EXPECT_EQ(BytesOf(slot), Bytes {}) << "CanWatchAdToSwap false writes nothing";
    EXPECT_FALSE(ValueOf<GoalClimbSlotGoalDto<PrizePassGoalDto>>(Bytes {}).Cooldown);
    slot.CanWatchAdToSwap = true;
    slot.Cooldown = DateTime();
    // Field 3 is the cooldown, written because it is set even though it holds the zero date-time;
    // field 5 is the flag.
    EXPECT_EQ(BytesOf(slot), Hex("1A 04 08 01 10 0F 28 01"));
    const auto slotBack = ValueOf<GoalClimbSlotGoalDto<PrizePassGoalDto>>(BytesOf(slot));
    EXPECT_EQ(slotBack.Cooldown, DateTime()) << "the zero date-time is a cooldown";
    EXPECT_TRUE(slotBack.CanWatchAdToSwap);

    GoalClimbTimedGoalDto<PrizePassGoalDto> timed;
    EXPECT_EQ(BytesOf(timed), Hex("12 04 08 01 10 0F 1A 04 08 01 10 0F")) << "no goal, both times";

    PrizePassEventDto season;
    EXPECT_EQ(BytesOf(season), Hex("12 04 08 01 10 0F 1A 04 08 01 10 0F 38 00"));
    EXPECT_FALSE(ValueOf<PrizePassEventDto>(BytesOf(season)).Milestones);
    // Lists append on a read into a held record: two default milestones plus the Gold one make
    // three, and the Gold rating at the back shows the order.
    PrizePassEventDto held;
    held.Milestones = std::vector<std::shared_ptr<PrizePassMilestoneDto>> {
        std::make_shared<PrizePassMilestoneDto>(), std::make_shared<PrizePassMilestoneDto>()};
    season.Milestones = std::vector<std::shared_ptr<PrizePassMilestoneDto>> {std::make_shared<PrizePassMilestoneDto>()};
    season.Milestones->front()->Rating = MilestoneRating::Gold;
    auto timedGoal = std::make_shared<GoalClimbTimedGoalDto<PrizePassGoalDto>>();
    timedGoal->Goal = Goal(GoalDifficulty::Medium);
    season.TimedGoals = std::vector<std::shared_ptr<GoalClimbTimedGoalDto<PrizePassGoalDto>>> {timedGoal};
    const auto merged = ValueOf<PrizePassEventDto>(BytesOf(season), held);
    ASSERT_EQ(merged.Milestones->size(), 3U);
    EXPECT_EQ(merged.Milestones->back()->Rating, MilestoneRating::Gold);
    EXPECT_EQ((*merged.TimedGoals)[0]->Goal->Difficulty, GoalDifficulty::Medium);
    EXPECT_EQ(MilestoneRewardTierKeys::Premium, "Premium");
}

} // namespace
} // namespace ruvo
