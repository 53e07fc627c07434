#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// A geographic position; carried as received.
struct GeoLocation {
    double Lat = 0;
    double Lng = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GeoLocation::Lat), Field(2, &GeoLocation::Lng));
    }
};
RUVO_WIRE_DECLARE(101, GeoLocation);

} // namespace ruvo
