#pragma once

// Raised when a request is refused because the user or the device is banned (the network layer's ban
// notice, passed on by the user service). BannedUntilUtc is none for a permanent ban.

#include "core/common/messages/UnauthorizedResponse.h"
#include "core/wire/DateTime.h"

#include <optional>

namespace ruvo {

struct BannedEvent {
    UnauthorizedRequestType BanType = UnauthorizedRequestType::Generic;
    std::optional<DateTime> BannedUntilUtc;
};

} // namespace ruvo
