#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The kind of animation rig of a collection card. Checked on the wire.
enum class RigType : std::int32_t {
    None = 0,
    Quadruped = 1,
    Biped = 2,
};

constexpr auto RuvoWireEnum(RigType)
{
    using enum RigType;
    return wire::MakeEnumTable<RigType>(
        wire::EnumMode::Strict, {{None, "None"}, {Quadruped, "Quadruped"}, {Biped, "Biped"}});
}
RUVO_WIRE_DECLARE(632, RigType);

} // namespace ruvo
