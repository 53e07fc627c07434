#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// One die of a roll as it travels to the server: its face and whether it was held for the next roll.
// In the last roll of a submitted turn every die is marked kept.
struct Roll {
    std::int32_t Die = 0;
    bool Kept = false;

    friend bool operator==(const Roll&, const Roll&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &Roll::Die), Field(2, &Roll::Kept));
    }
};
RUVO_WIRE_DECLARE(739, Roll);

} // namespace ruvo
