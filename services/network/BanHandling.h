#pragma once

// What the network layer needs to know and say about a ban notice in a 403 reply. The user service
// registers itself in the service locator under this interface: it answers whether a user is logged
// in and raises BannedEvent on the domain-event bus. With nothing registered, no user counts as
// logged in, so a 403 reply takes the ordinary path. Main thread.

#include "core/common/messages/UnauthorizedResponse.h"
#include "core/wire/DateTime.h"

#include <optional>

namespace ruvo {

class IBanHandling {
public:
    virtual ~IBanHandling() = default;
    virtual bool IsLoggedIn() const = 0;
    // bannedUntilUtc is none for a permanent ban.
    virtual void RaiseBanned(UnauthorizedRequestType banType, std::optional<DateTime> bannedUntilUtc) = 0;
};

} // namespace ruvo
