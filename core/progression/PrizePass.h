#pragma once

// The prize pass: a season of goals whose points reach milestones, each with a free ("Standard") and
// a premium ("Premium") reward tier. The prize pass's forms of the goal-climb records.

#include "core/live_events/GoalClimb.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// The rosette of a milestone. Strict: 0 to 4.
enum class MilestoneRating : std::int32_t {
    Default = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
};
constexpr auto RuvoWireEnum(MilestoneRating)
{
    using enum MilestoneRating;
    return wire::MakeEnumTable<MilestoneRating>(wire::EnumMode::Strict,
        {{Default, "Default"}, {Bronze, "Bronze"}, {Silver, "Silver"}, {Gold, "Gold"}, {Platinum, "Platinum"}});
}
RUVO_WIRE_DECLARE(1043, MilestoneRating);

// The tier keys of a milestone's reward tiers.
struct MilestoneRewardTierKeys {
    static constexpr std::string_view Standard = "Standard";
    static constexpr std::string_view Premium = "Premium";
};

// A prize pass goal: the goal's fields, then where its icon comes from. Its difficulty is checked, so
// a fresh goal (difficulty 0), or one read without field 7, cannot be written.
struct PrizePassGoalDto : GoalClimbGoalDto {
    std::optional<std::string> DlcKey;

    static constexpr auto WireFields()
    {
        return wire::Fields(GoalClimbGoalDto::WireFields(), wire::Field(101, &PrizePassGoalDto::DlcKey));
    }
};
RUVO_WIRE_DECLARE(1045, PrizePassGoalDto);
RUVO_WIRE_DECLARE(1339, GoalClimbTimedGoalDto<PrizePassGoalDto>);
RUVO_WIRE_DECLARE(1340, GoalClimbSlotGoalDto<PrizePassGoalDto>);

// A prize pass milestone: the milestone's fields, then its rating (always written, checked).
struct PrizePassMilestoneDto : GoalClimbMilestoneDto {
    MilestoneRating Rating = MilestoneRating::Default;

    static constexpr auto WireFields()
    {
        return wire::Fields(GoalClimbMilestoneDto::WireFields(), wire::Field(101, &PrizePassMilestoneDto::Rating));
    }
};
RUVO_WIRE_DECLARE(1046, PrizePassMilestoneDto);

// A prize pass season; it adds no fields to the goal-climb season.
struct PrizePassEventDto : GoalClimbEventDto<PrizePassGoalDto, PrizePassMilestoneDto> {
    static constexpr auto WireFields() { return GoalClimbEventDto::WireFields(); }
};
RUVO_WIRE_DECLARE(1044, PrizePassEventDto);

} // namespace ruvo
