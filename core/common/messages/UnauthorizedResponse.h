#pragma once

#include "core/common/messages/Error.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// Why the server refuses a request with HTTP status 403.
enum class UnauthorizedRequestType : std::int32_t {
    Generic = 0, // refused for another reason
    UserIsBanned = 1,
    DeviceIsBanned = 2,
};

constexpr auto RuvoWireEnum(UnauthorizedRequestType)
{
    using enum UnauthorizedRequestType;
    return wire::MakeEnumTable<UnauthorizedRequestType>(wire::EnumMode::Strict,
        {{Generic, "Generic"}, {UserIsBanned, "UserIsBanned"}, {DeviceIsBanned, "DeviceIsBanned"}});
}
RUVO_WIRE_DECLARE(567, UnauthorizedRequestType);

// The data of a 403 reply, read as Response<UnauthorizedResponse>.
struct UnauthorizedResponse {
    UnauthorizedRequestType Type = UnauthorizedRequestType::Generic;
    // End of a temporary ban (UTC); absent for a permanent one.
    std::optional<DateTime> ExpiresOn;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UnauthorizedResponse::Type), Field(2, &UnauthorizedResponse::ExpiresOn));
    }
};
RUVO_WIRE_DECLARE(557, UnauthorizedResponse);
RUVO_WIRE_DECLARE(558, Response<UnauthorizedResponse>);

// The shared Errors::Sessions entry that a ban fails the call with: temporary when ExpiresOn is set,
// permanent otherwise, for the user or the device. Null for Generic, which goes on through the
// ordinary handling of a 403 reply.
ErrorPtr BanError(const UnauthorizedResponse& refusal);

} // namespace ruvo
