#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// A display effect of event records: Shine marks a time-limited event, whose banner or tower cell
// shows its time-limited overlay.
enum class ClientEffect : std::int32_t { None = 0, Shine = 1 };

constexpr auto RuvoWireEnum(ClientEffect)
{
    using enum ClientEffect;
    return wire::MakeEnumTable<ClientEffect>(wire::EnumMode::Strict, {{None, "None"}, {Shine, "Shine"}});
}
RUVO_WIRE_DECLARE(21, ClientEffect);

} // namespace ruvo
