/*
 * Turns the server's refusal data into a shared session error, or null where no ban applies, and
 * defines the wire support of the refusal records.
 */
#include "core/common/messages/UnauthorizedResponse.h"

#include "core/common/errors/Errors.h"

namespace ruvo {

ErrorPtr BanError(const UnauthorizedResponse& refusal)
{
    // Only the presence of the date counts: it is not compared with the clock, so a past date
    // still reads as temporary.
    const bool temporary = refusal.ExpiresOn.has_value();
    switch (refusal.Type) {
    case UnauthorizedRequestType::UserIsBanned:
        return temporary ? Errors::Sessions::UserIsTemporarilyBannedFromGame()
                         : Errors::Sessions::UserIsPermanentlyBannedFromGame();
    case UnauthorizedRequestType::DeviceIsBanned:
        return temporary ? Errors::Sessions::DeviceIsTemporarilyBannedFromGame()
                         : Errors::Sessions::DeviceIsPermanentlyBannedFromGame();
    case UnauthorizedRequestType::Generic:
        break;
    }
    return nullptr;
}

RUVO_WIRE_DEFINE(567, UnauthorizedRequestType);
RUVO_WIRE_DEFINE(557, UnauthorizedResponse);
RUVO_WIRE_DEFINE(558, Response<UnauthorizedResponse>);

} // namespace ruvo
