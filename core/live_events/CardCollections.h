#pragma once

// The card collections (albums of card sets): the replies of the collection routes and the bodies
// of the debug routes that unlock an album and grant a card.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The player's (or another player's) albums with their progress. Completed by the collection
// messages; carried empty until then.
struct DazuMasterUserAlbumsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(630, DazuMasterUserAlbumsResponse);
RUVO_WIRE_DECLARE(631, Response<DazuMasterUserAlbumsResponse>);

// The configured albums. Completed by the collection messages; carried empty until then.
struct DazuMasterAlbumsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(628, DazuMasterAlbumsResponse);
RUVO_WIRE_DECLARE(629, Response<DazuMasterAlbumsResponse>);

// The replies to claiming an album's and a set's rewards; they have no fields.
struct ClaimedAlbumResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(624, ClaimedAlbumResponse);
RUVO_WIRE_DECLARE(625, Response<ClaimedAlbumResponse>);

struct ClaimedSetResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(626, ClaimedSetResponse);
RUVO_WIRE_DECLARE(627, Response<ClaimedSetResponse>);

// Debug body: the card to grant.
struct GrantCardRequest : Request {
    std::optional<std::string> AlbumId;
    std::optional<std::string> SetId;
    std::optional<std::string> CardId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GrantCardRequest::AlbumId), Field(2, &GrantCardRequest::SetId),
            Field(3, &GrantCardRequest::CardId));
    }
};
RUVO_WIRE_DECLARE(1010, GrantCardRequest);

// Debug body: the album to unlock.
struct UnlockAlbumRequest : Request {
    std::optional<std::string> AlbumId;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &UnlockAlbumRequest::AlbumId)); }
};
RUVO_WIRE_DECLARE(1011, UnlockAlbumRequest);

} // namespace ruvo
