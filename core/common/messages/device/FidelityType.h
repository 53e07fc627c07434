#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The asset quality of the device. The numbers do not follow the quality (High is 0, Low is 1);
// the downloadable-content routes put the name into their path.
enum class FidelityType : std::int32_t { High = 0, Low = 1, ExtraHigh = 2 };

constexpr auto RuvoWireEnum(FidelityType)
{
    using enum FidelityType;
    return wire::MakeEnumTable<FidelityType>(
        wire::EnumMode::Strict, {{High, "High"}, {Low, "Low"}, {ExtraHigh, "ExtraHigh"}});
}
RUVO_WIRE_DECLARE(92, FidelityType);

} // namespace ruvo
