#pragma once

#include "core/progression/DailyLoginBonusConfigurationContentId.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// What happens at the end of the calendar. Strict: 0 only.
enum class CalenderEndStrategy : std::int32_t { ExclusivelyFirstEntry = 0 };
constexpr auto RuvoWireEnum(CalenderEndStrategy)
{
    return wire::MakeEnumTable<CalenderEndStrategy>(
        wire::EnumMode::Strict, {{CalenderEndStrategy::ExclusivelyFirstEntry, "ExclusivelyFirstEntry"}});
}
RUVO_WIRE_DECLARE(1303, CalenderEndStrategy);

// What happens at the end of the sequence. Strict: 0 only.
enum class SequenceEndStrategy : std::int32_t { ResetToFirstEntry = 0 };
constexpr auto RuvoWireEnum(SequenceEndStrategy)
{
    return wire::MakeEnumTable<SequenceEndStrategy>(
        wire::EnumMode::Strict, {{SequenceEndStrategy::ResetToFirstEntry, "ResetToFirstEntry"}});
}
RUVO_WIRE_DECLARE(1304, SequenceEndStrategy);

// The daily login bonus feature's configuration. Starts with an empty content list, so reading
// appends the ids to it.
struct DailyLoginBonusConfiguration {
    bool IsFeatureEnabled = false;
    bool CanUserPayToContinue = false;
    bool CanUserSeeDailyRewards = false;
    std::optional<std::vector<std::shared_ptr<DailyLoginBonusConfigurationContentId>>>
        DailyLoginBonusContentIdCollection = std::vector<std::shared_ptr<DailyLoginBonusConfigurationContentId>> {};
    ruvo::CalenderEndStrategy CalenderEndStrategy = ruvo::CalenderEndStrategy::ExclusivelyFirstEntry;
    ruvo::SequenceEndStrategy SequenceEndStrategy = ruvo::SequenceEndStrategy::ResetToFirstEntry;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = DailyLoginBonusConfiguration;
        return Fields(Field(1, &C::IsFeatureEnabled), Field(2, &C::CanUserPayToContinue),
            Field(3, &C::CanUserSeeDailyRewards), Field(4, &C::DailyLoginBonusContentIdCollection),
            Field(5, &C::CalenderEndStrategy), Field(6, &C::SequenceEndStrategy));
    }
};
RUVO_WIRE_DECLARE(493, DailyLoginBonusConfiguration);

// The configuration as the player's state carries it: no content ids, the strategies in 4 and 5.
struct DailyLoginBonusPlayerStateConfiguration {
    bool IsFeatureEnabled = false;
    bool CanUserPayToContinue = false;
    bool CanUserSeeDailyRewards = false;
    ruvo::CalenderEndStrategy CalenderEndStrategy = ruvo::CalenderEndStrategy::ExclusivelyFirstEntry;
    ruvo::SequenceEndStrategy SequenceEndStrategy = ruvo::SequenceEndStrategy::ResetToFirstEntry;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = DailyLoginBonusPlayerStateConfiguration;
        return Fields(Field(1, &C::IsFeatureEnabled), Field(2, &C::CanUserPayToContinue),
            Field(3, &C::CanUserSeeDailyRewards), Field(4, &C::CalenderEndStrategy), Field(5, &C::SequenceEndStrategy));
    }
};
RUVO_WIRE_DECLARE(496, DailyLoginBonusPlayerStateConfiguration);

} // namespace ruvo
