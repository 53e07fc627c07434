#pragma once

// The generic goal-climb records: a season of goals (for the whole season, timed, or held in slots)
// whose points reach milestones with reward tiers. Modes give their own goal and milestone records,
// derived from the plain ones here, and their season as an instance of GoalClimbEventDto.

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// Strict: 1 to 3; a fresh goal holds 0, which fails to write.
enum class GoalDifficulty : std::int32_t {
    Easy = 1,
    Medium = 2,
    Hard = 3,
};
constexpr auto RuvoWireEnum(GoalDifficulty)
{
    using enum GoalDifficulty;
    return wire::MakeEnumTable<GoalDifficulty>(
        wire::EnumMode::Strict, {{Easy, "Easy"}, {Medium, "Medium"}, {Hard, "Hard"}});
}
RUVO_WIRE_DECLARE(486, GoalDifficulty);

// One goal. Polymorphic: a mode's goal derives from it and is refused where a plain goal is written.
struct GoalClimbGoalDto {
    GoalClimbGoalDto() = default;
    GoalClimbGoalDto(const GoalClimbGoalDto&) = default;
    GoalClimbGoalDto& operator=(const GoalClimbGoalDto&) = default;
    virtual ~GoalClimbGoalDto() = default;

    std::optional<std::string> GoalId;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::int32_t TargetCount = 0;
    std::int32_t CurrentCount = 0;
    // The points that completing the goal adds to the season.
    std::int32_t RewardPoints = 0;
    GoalDifficulty Difficulty {};

    static constexpr auto WireFields()
    {
        using namespace wire;
        using G = GoalClimbGoalDto;
        return Fields(Field(1, &G::GoalId), Field(2, &G::Title), Field(3, &G::Description), Field(4, &G::TargetCount),
            Field(5, &G::CurrentCount), Field(6, &G::RewardPoints), Field(7, &G::Difficulty));
    }
};
RUVO_WIRE_DECLARE(482, GoalClimbGoalDto);

// One reward tier of a milestone, told apart by its key, with its rewards and whether it was claimed.
struct GoalClimbMilestoneRewardTierDto {
    std::optional<std::string> TierKey;
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> Rewards;
    bool IsClaimed = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using T = GoalClimbMilestoneRewardTierDto;
        return Fields(Field(1, &T::TierKey), Field(2, &T::Rewards), Field(3, &T::IsClaimed));
    }
};
RUVO_WIRE_DECLARE(484, GoalClimbMilestoneRewardTierDto);

// One milestone: the season points that reach it and its reward tiers. Polymorphic, as the goal.
struct GoalClimbMilestoneDto {
    GoalClimbMilestoneDto() = default;
    GoalClimbMilestoneDto(const GoalClimbMilestoneDto&) = default;
    GoalClimbMilestoneDto& operator=(const GoalClimbMilestoneDto&) = default;
    virtual ~GoalClimbMilestoneDto() = default;

    std::optional<std::string> MilestoneId;
    std::int32_t TargetPoints = 0;
    bool IsInfinite = false;
    std::optional<std::vector<std::shared_ptr<GoalClimbMilestoneRewardTierDto>>> RewardTiers;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using M = GoalClimbMilestoneDto;
        return Fields(
            Field(1, &M::MilestoneId), Field(2, &M::TargetPoints), Field(3, &M::IsInfinite), Field(4, &M::RewardTiers));
    }
};
RUVO_WIRE_DECLARE(483, GoalClimbMilestoneDto);

// A goal open within its own window: started while the server time lies between the two.
template<class TGoalDto> struct GoalClimbTimedGoalDto {
    std::shared_ptr<TGoalDto> Goal;
    DateTime StartTime;
    DateTime EndTime;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using T = GoalClimbTimedGoalDto;
        return Fields(Field(1, &T::Goal), Field(2, &T::StartTime), Field(3, &T::EndTime));
    }
};

// A goal held in a slot: it waits while the server time is before Cooldown, and may be swapped for a
// random new goal for SwapCost or, when CanWatchAdToSwap, for a rewarded ad. The flag is written only
// when true.
template<class TGoalDto> struct GoalClimbSlotGoalDto {
    std::optional<std::string> SlotId;
    std::shared_ptr<TGoalDto> Goal;
    std::optional<DateTime> Cooldown;
    std::shared_ptr<LineItemAdjustmentDto> SwapCost;
    bool CanWatchAdToSwap = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = GoalClimbSlotGoalDto;
        return Fields(Field(1, &S::SlotId), Field(2, &S::Goal), Field(3, &S::Cooldown), Field(4, &S::SwapCost),
            Field(5, &S::CanWatchAdToSwap, WhenNotZero));
    }
};

// A goal-climb season: its goals of the three kinds, the player's points and the milestones in order.
template<class TGoalDto, class TMilestoneDto> struct GoalClimbEventDto {
    GoalClimbEventDto() = default;
    GoalClimbEventDto(const GoalClimbEventDto&) = default;
    GoalClimbEventDto& operator=(const GoalClimbEventDto&) = default;
    virtual ~GoalClimbEventDto() = default;

    std::optional<std::string> EventId;
    DateTime StartTime;
    DateTime EndTime;
    std::optional<std::vector<std::shared_ptr<TGoalDto>>> EventGoals;
    std::optional<std::vector<std::shared_ptr<GoalClimbTimedGoalDto<TGoalDto>>>> TimedGoals;
    std::optional<std::vector<std::shared_ptr<GoalClimbSlotGoalDto<TGoalDto>>>> SlotGoals;
    std::int32_t CurrentPoints = 0;
    std::optional<std::vector<std::shared_ptr<TMilestoneDto>>> Milestones;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using E = GoalClimbEventDto;
        return Fields(Field(1, &E::EventId), Field(2, &E::StartTime), Field(3, &E::EndTime), Field(4, &E::EventGoals),
            Field(5, &E::TimedGoals), Field(6, &E::SlotGoals), Field(7, &E::CurrentPoints), Field(8, &E::Milestones));
    }
};

} // namespace ruvo
