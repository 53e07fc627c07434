#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The kind of client build the device facts report.
enum class BuildType : std::int32_t { Unknown = 0, Debug = 1, Production = 2, Internal = 3 };

constexpr auto RuvoWireEnum(BuildType)
{
    using enum BuildType;
    return wire::MakeEnumTable<BuildType>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {Debug, "Debug"}, {Production, "Production"}, {Internal, "Internal"}});
}
RUVO_WIRE_DECLARE(99, BuildType);

} // namespace ruvo
