#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A recurring schedule of a showdown tower: carried by the tower definition, read by nobody. The days
// (Sunday 0 to Saturday 6) never travel, so a received schedule has none.
struct RecurringSettingModel {
    std::optional<std::vector<std::int32_t>> WeekdayIndices;
    std::optional<std::string> StartTime;
    std::int32_t ScheduledMinutes = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(2, &RecurringSettingModel::StartTime), Field(3, &RecurringSettingModel::ScheduledMinutes));
    }
};
RUVO_WIRE_DECLARE(822, RecurringSettingModel);

// How a tournament ranks its players. Checked on the wire.
enum class ScoringParadigm : std::int32_t {
    // Every game played adds to the leaderboard score.
    CumulativeScore = 0,
    // The top scoring game counts.
    TopScore = 1,
};

constexpr auto RuvoWireEnum(ScoringParadigm)
{
    using enum ScoringParadigm;
    return wire::MakeEnumTable<ScoringParadigm>(
        wire::EnumMode::Strict, {{CumulativeScore, "CumulativeScore"}, {TopScore, "TopScore"}});
}
RUVO_WIRE_DECLARE(895, ScoringParadigm);

} // namespace ruvo
