#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// Demographic facts of a user. Obsolete: no message carries it and no code should start using it;
// it stays in the model so that its position reads and writes like any other.
struct DemographicInfo {
    std::optional<double> Lat;
    std::optional<double> Lng;
    std::optional<std::string> Gender;
    std::optional<std::int32_t> Age;
    std::optional<std::string> Ethnicity;
    std::optional<std::string> Segment;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DemographicInfo;
        return Fields(Field(1, &D::Lat), Field(2, &D::Lng), Field(3, &D::Gender), Field(4, &D::Age),
            Field(5, &D::Ethnicity), Field(6, &D::Segment));
    }
};
RUVO_WIRE_DECLARE(342, DemographicInfo);

} // namespace ruvo
