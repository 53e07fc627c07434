#pragma once

#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// The base of the head-to-head custom statistics (closest game, biggest blowout, close games). It is
// abstract on the wire: each derived statistic is read by its own reader, and reading this record
// without an object to fill fails.
struct PvPCustomStatDto {
    static constexpr bool WireAbstract = true;

    std::optional<DateTime> CreationDate;
    std::int64_t TotalPlayed = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PvPCustomStatDto::CreationDate), Field(2, &PvPCustomStatDto::TotalPlayed));
    }
};
RUVO_WIRE_DECLARE(308, PvPCustomStatDto);

} // namespace ruvo
