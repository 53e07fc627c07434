#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// A player's league progression over a period; carried only (the league screens use the
// competitive-mode records).
struct LeagueProgressionDto {
    std::int32_t Tier = 0;
    std::int64_t Points = 0;
    std::optional<DateTime> EndDate;
    bool PeriodEnded = false;
    std::optional<std::int64_t> Rank;
    std::optional<DateTime> StartDate;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using L = LeagueProgressionDto;
        return Fields(Field(1, &L::Tier), Field(2, &L::Points), Field(3, &L::EndDate), Field(4, &L::PeriodEnded),
            Field(5, &L::Rank), Field(6, &L::StartDate));
    }
};
RUVO_WIRE_DECLARE(424, LeagueProgressionDto);
RUVO_WIRE_DECLARE(425, Response<LeagueProgressionDto>);

} // namespace ruvo
