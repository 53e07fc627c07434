#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A settings record of the game's own; no exchange of this client sends or reads it.
struct GetSettingsResponse {
    std::optional<std::string> TextYourTurn;
    std::optional<std::string> EmailProvider;
    std::optional<std::string> TextLogin;
    std::int32_t ABBrollinboxSessionThreshold = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using G = GetSettingsResponse;
        return Fields(Field(1, &G::TextYourTurn), Field(2, &G::EmailProvider), Field(3, &G::TextLogin),
            Field(4, &G::ABBrollinboxSessionThreshold));
    }
};
RUVO_WIRE_DECLARE(779, GetSettingsResponse);
RUVO_WIRE_DECLARE(780, Response<GetSettingsResponse>);

} // namespace ruvo
