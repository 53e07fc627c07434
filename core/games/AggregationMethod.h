#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// How a custom statistic is aggregated. Checked on the wire.
enum class AggregationMethod : std::int32_t {
    Add = 0,
    Min = 1,
    Max = 2,
    Set = 3,
};

constexpr auto RuvoWireEnum(AggregationMethod)
{
    using enum AggregationMethod;
    return wire::MakeEnumTable<AggregationMethod>(
        wire::EnumMode::Strict, {{Add, "Add"}, {Min, "Min"}, {Max, "Max"}, {Set, "Set"}});
}
RUVO_WIRE_DECLARE(218, AggregationMethod);

} // namespace ruvo
