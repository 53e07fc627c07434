#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// Whether a Survivor participant is in, out or may buy back.
enum class SurvivorPlayerStatus : std::int32_t {
    Out = 0,
    In = 1,
    BuyBack = 2,
};

constexpr auto RuvoWireEnum(SurvivorPlayerStatus)
{
    using enum SurvivorPlayerStatus;
    return wire::MakeEnumTable<SurvivorPlayerStatus>(
        wire::EnumMode::Strict, {{Out, "Out"}, {In, "In"}, {BuyBack, "BuyBack"}});
}
RUVO_WIRE_DECLARE(1080, SurvivorPlayerStatus);

} // namespace ruvo
