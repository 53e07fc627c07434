#pragma once

// Facebook gifting: the gifts sent in one call and the friends who may not receive one yet.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <map>
#include <optional>
#include <string>

namespace ruvo {

// Facebook id of each receiving friend to the id of the gift configuration sent to that friend.
struct FacebookGiftingSendRequest : Request {
    std::optional<std::map<std::string, std::string>> FriendsAndGifts;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &FacebookGiftingSendRequest::FriendsAndGifts));
    }
};
RUVO_WIRE_DECLARE(490, FacebookGiftingSendRequest);

// Itself an envelope: its own Error, IsSuccess and Trace travel flat ahead of its fields, and again
// in the Response<> that carries it. FriendsOnCooldown maps a friend's Facebook id to the time (UTC)
// until which no gift may be sent to that friend.
struct FacebookGiftingCooldownResponse : Response<> {
    std::optional<std::map<std::string, DateTime>> FriendsOnCooldown;
    DateTime ServerTime;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Response<>::WireFields(), Field(101, &FacebookGiftingCooldownResponse::FriendsOnCooldown),
            Field(102, &FacebookGiftingCooldownResponse::ServerTime));
    }
};
RUVO_WIRE_DECLARE(488, FacebookGiftingCooldownResponse);
RUVO_WIRE_DECLARE(489, Response<FacebookGiftingCooldownResponse>);

// The in-app message set, passed on unread, and its version.
struct SkarnMessagesResponse {
    std::optional<std::string> Data;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &SkarnMessagesResponse::Data), Field(2, &SkarnMessagesResponse::Version));
    }
};
RUVO_WIRE_DECLARE(255, SkarnMessagesResponse);
RUVO_WIRE_DECLARE(256, Response<SkarnMessagesResponse>);

} // namespace ruvo
