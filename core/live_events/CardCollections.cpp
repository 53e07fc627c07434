/*
 * Registers the card collection replies, each both bare and wrapped in Response, and the two debug
 * request bodies, at the positions their header declares.
 */
#include "core/live_events/CardCollections.h"

namespace ruvo {

RUVO_WIRE_DEFINE(630, DazuMasterUserAlbumsResponse);
RUVO_WIRE_DEFINE(631, Response<DazuMasterUserAlbumsResponse>);
RUVO_WIRE_DEFINE(628, DazuMasterAlbumsResponse);
RUVO_WIRE_DEFINE(629, Response<DazuMasterAlbumsResponse>);
RUVO_WIRE_DEFINE(624, ClaimedAlbumResponse);
RUVO_WIRE_DEFINE(625, Response<ClaimedAlbumResponse>);
RUVO_WIRE_DEFINE(626, ClaimedSetResponse);
RUVO_WIRE_DEFINE(627, Response<ClaimedSetResponse>);
RUVO_WIRE_DEFINE(1010, GrantCardRequest);
RUVO_WIRE_DEFINE(1011, UnlockAlbumRequest);

} // namespace ruvo
