#pragma once

#include "core/progression/Achievement.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// The player's status on an achievement. Checked: exactly these five numbers. The client itself
// sets ClientMarkedReadyForCompletion on a goal it has learnt is claimable, and treats it as
// ReadyForCompletion.
enum class AchievementStatus : std::int32_t {
    Incomplete = 0,
    ReadyForCompletion = 1,
    Complete = 2,
    Unavailable = 3,
    ClientMarkedReadyForCompletion = 15,
};
constexpr auto RuvoWireEnum(AchievementStatus)
{
    using enum AchievementStatus;
    return wire::MakeEnumTable<AchievementStatus>(wire::EnumMode::Strict,
        {{Incomplete, "Incomplete"}, {ReadyForCompletion, "ReadyForCompletion"}, {Complete, "Complete"},
            {Unavailable, "Unavailable"}, {ClientMarkedReadyForCompletion, "ClientMarkedReadyForCompletion"}});
}
RUVO_WIRE_DECLARE(48, AchievementStatus);

// A definition joined with the player's progress on it: the definition's fields, then the progress
// from 101. What the player's achievement state, the completion reply and game replies carry.
struct AchievementWithProgress : Achievement {
    // The metric's current value (for a Level achievement the experience gathered towards it).
    std::int64_t MetricProgress = 0;
    AchievementStatus Status = AchievementStatus::Incomplete;
    // When the achievement stops being available to the player.
    std::optional<DateTime> ValidTo;

    // A progress record from a definition: its fields copied (TimeStamp excepted, which stays 0), its
    // reward list shared, then the progress given. The status is stored as given; one the wire does
    // not know can be held but not written.
    static std::shared_ptr<AchievementWithProgress> Create(const Achievement& definition, std::int64_t metricProgress,
        AchievementStatus status, std::optional<DateTime> validTo);
    // The same with no progress: 0, Incomplete and no end of validity.
    static std::shared_ptr<AchievementWithProgress> Create(const Achievement& definition);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using P = AchievementWithProgress;
        return Fields(
            Achievement::WireFields(), Field(101, &P::MetricProgress), Field(102, &P::Status), Field(103, &P::ValidTo));
    }
};
RUVO_WIRE_DECLARE(52, AchievementWithProgress);

} // namespace ruvo
