#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// A player's experience points as last fetched; LastFetched is the zero date-time when not set.
struct XP {
    XP() = default;
    explicit XP(std::int32_t xpCount)
        : XpCount(xpCount)
    { }

    std::int32_t XpCount = 0;
    DateTime LastFetched;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &XP::XpCount), Field(2, &XP::LastFetched));
    }
};
RUVO_WIRE_DECLARE(598, XP);

} // namespace ruvo
