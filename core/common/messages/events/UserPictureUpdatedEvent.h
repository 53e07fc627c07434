#pragma once

#include "core/social/UserPicture.h"
#include "core/wire/Record.h"
#include "core/wire/ServerEventData.h"

#include <memory>

namespace ruvo {

// Server event: the device user's picture changed on the server (new addresses in every size).
struct UserPictureUpdatedEvent {
    std::shared_ptr<UserPicture> Pictures;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &UserPictureUpdatedEvent::Pictures)); }
};
RUVO_WIRE_DECLARE(348, UserPictureUpdatedEvent);
RUVO_SERVER_EVENT(UserPictureUpdatedEvent);

} // namespace ruvo
