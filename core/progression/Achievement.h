#pragma once

#include "core/progression/AchievementReward.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// Unchecked: any number travels unchanged, so a definition of a kind this client does not know
// still reads and writes without loss (a new definition holds 0, which none of them declares).
enum class AchievementType : std::int32_t {
    Goal = 1,
    MetaAchievement = 2,
    PellidorAchievement = 3,
    Level = 4,
    Tutorial = 5,
};
constexpr auto RuvoWireEnum(AchievementType)
{
    using enum AchievementType;
    return wire::MakeEnumTable<AchievementType>(wire::EnumMode::PassThrough,
        {{Goal, "Goal"}, {MetaAchievement, "MetaAchievement"}, {PellidorAchievement, "PellidorAchievement"},
            {Level, "Level"}, {Tutorial, "Tutorial"}});
}
RUVO_WIRE_DECLARE(50, AchievementType);

// Unchecked. Daily marks a daily goal.
enum class AchievementScope : std::int32_t {
    Default = 1,
    Daily = 2,
    Seasonal = 3,
    Event = 4,
    External = 5,
};
constexpr auto RuvoWireEnum(AchievementScope)
{
    using enum AchievementScope;
    return wire::MakeEnumTable<AchievementScope>(wire::EnumMode::PassThrough,
        {{Default, "Default"}, {Daily, "Daily"}, {Seasonal, "Seasonal"}, {Event, "Event"}, {External, "External"}});
}
RUVO_WIRE_DECLARE(45, AchievementScope);

// Unchecked.
enum class AchievementTrackingMethod : std::int32_t {
    None = 1,
    ClientTracksPerGame = 2,
    ClientTracksCrossGame = 3,
    ServerTracks = 4,
    ServerDetectsAndTracks = 5,
};
constexpr auto RuvoWireEnum(AchievementTrackingMethod)
{
    using enum AchievementTrackingMethod;
    return wire::MakeEnumTable<AchievementTrackingMethod>(wire::EnumMode::PassThrough,
        {{None, "None"}, {ClientTracksPerGame, "ClientTracksPerGame"}, {ClientTracksCrossGame, "ClientTracksCrossGame"},
            {ServerTracks, "ServerTracks"}, {ServerDetectsAndTracks, "ServerDetectsAndTracks"}});
}
RUVO_WIRE_DECLARE(49, AchievementTrackingMethod);

// Checked: 0 and 1 only. The client only carries it.
enum class AchievementIncrementMode : std::int32_t {
    Increment = 0,
    Set = 1,
};
constexpr auto RuvoWireEnum(AchievementIncrementMode)
{
    using enum AchievementIncrementMode;
    return wire::MakeEnumTable<AchievementIncrementMode>(
        wire::EnumMode::Strict, {{Increment, "Increment"}, {Set, "Set"}});
}
RUVO_WIRE_DECLARE(35, AchievementIncrementMode);

// The fields of an achievement definition, 1 to 18, shared by the definition and its plain transfer
// form (AchievementDto), which the model keeps as unrelated messages.
struct AchievementDefinition {
    using RewardList = std::vector<std::shared_ptr<AchievementReward>>;

    std::int32_t Id = 0;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    AchievementType Type {};
    AchievementScope Scope {};
    AchievementTrackingMethod TrackingMethod {};
    AchievementIncrementMode IncrementMode = AchievementIncrementMode::Increment;
    // Dotted name of the counted metric.
    std::optional<std::string> Metric;
    // The target of the metric; for a Level achievement, the experience the level takes.
    std::int32_t MetricQuantity = 0;
    bool ShowProgress = false;
    std::int32_t Order = 0;
    std::optional<DateTime> DailyAchievementDate;
    std::optional<std::int32_t> DailyAchievementSequence;
    // Held shared: progress records made from a definition (AchievementWithProgress::Create) hold the
    // definition's own list, so a reward added to one shows in the other. Null when absent.
    std::shared_ptr<RewardList> AchievementRewards;
    // A JSON object of type-specific attributes (level number, award group, platform ids).
    std::optional<std::string> Metadata;
    std::optional<DateTime> StartDate;
    std::optional<DateTime> EndDate;
    std::int32_t TimeStamp = 0;

    // The wire sees the shared list through these: reading appends to the list held, or to a new one.
    std::optional<RewardList> WireAchievementRewards() const;
    void SetWireAchievementRewards(std::optional<RewardList> rewards);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using A = AchievementDefinition;
        return Fields(Field(1, &A::Id), Field(2, &A::Title), Field(3, &A::Description), Field(4, &A::Type),
            Field(5, &A::Scope), Field(6, &A::TrackingMethod), Field(7, &A::IncrementMode), Field(8, &A::Metric),
            Field(9, &A::MetricQuantity), Field(10, &A::ShowProgress), Field(11, &A::Order),
            Field(12, &A::DailyAchievementDate), Field(13, &A::DailyAchievementSequence),
            Property(14, &A::WireAchievementRewards, &A::SetWireAchievementRewards), Field(15, &A::Metadata),
            Field(16, &A::StartDate), Field(17, &A::EndDate), Field(18, &A::TimeStamp));
    }
};

// One achievement definition (an award, a daily goal or a level). Polymorphic: its writer refuses a
// derived record, so a progress record cannot travel in a list of definitions.
struct Achievement : AchievementDefinition {
    Achievement() = default;
    Achievement(const Achievement&) = default;
    Achievement& operator=(const Achievement&) = default;
    virtual ~Achievement() = default;

    static constexpr auto WireFields() { return AchievementDefinition::WireFields(); }
};
RUVO_WIRE_DECLARE(29, Achievement);

} // namespace ruvo
