#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// A user's online presence as the profile shows it.
enum class PresenceStatus : std::int32_t { Unknown = 0, None = 1, Yellow = 2, Green = 3 };

constexpr auto RuvoWireEnum(PresenceStatus)
{
    using enum PresenceStatus;
    return wire::MakeEnumTable<PresenceStatus>(
        wire::EnumMode::Strict, {{Unknown, "Unknown"}, {None, "None"}, {Yellow, "Yellow"}, {Green, "Green"}});
}
RUVO_WIRE_DECLARE(450, PresenceStatus);

} // namespace ruvo
