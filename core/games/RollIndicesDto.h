#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo {

// One roll of a half-played turn as the server keeps it: for each die, the position of its value in
// the dice queue that was issued for the turn.
struct RollIndicesDto {
    std::optional<std::vector<std::int32_t>> Indices;

    friend bool operator==(const RollIndicesDto&, const RollIndicesDto&) = default;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &RollIndicesDto::Indices)); }
};
RUVO_WIRE_DECLARE(767, RollIndicesDto);

} // namespace ruvo
