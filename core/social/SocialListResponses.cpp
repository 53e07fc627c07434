/*
 * Defines the wire registrations of the social list replies, the Facebook friends request and the
 * map entry they need. Each key matches the declaration in the header, and a reply and its
 * Response wrapper have separate keys.
 */
#include "core/social/SocialListResponses.h"

namespace ruvo {

RUVO_WIRE_DEFINE(324, PalloListItemsResponse);
RUVO_WIRE_DEFINE(325, Response<PalloListItemsResponse>);
RUVO_WIRE_DEFINE(610, DazuPalloListItemsResponse);
RUVO_WIRE_DEFINE(611, Response<DazuPalloListItemsResponse>);
// This pair has the key and value types of the Rivalries map in DazuPalloListItemsResponse.
RUVO_WIRE_DEFINE(1318, KeyValuePair<std::int32_t, std::shared_ptr<RivalryDto>>);
RUVO_WIRE_DEFINE(609, PalloRematchSummary);
RUVO_WIRE_DEFINE(607, PalloRematchsSummaryListResponse);
RUVO_WIRE_DEFINE(608, Response<PalloRematchsSummaryListResponse>);
RUVO_WIRE_DEFINE(328, FriendListRequest);
RUVO_WIRE_DEFINE(329, FriendListResponse);
RUVO_WIRE_DEFINE(330, Response<FriendListResponse>);
RUVO_WIRE_DEFINE(884, GetRivalsResponse);
RUVO_WIRE_DEFINE(885, Response<GetRivalsResponse>);
RUVO_WIRE_DEFINE(887, SuggestedTutorialBotsResponse);
RUVO_WIRE_DEFINE(888, Response<SuggestedTutorialBotsResponse>);
RUVO_WIRE_DEFINE(891, SuggestedUsersResponse);
RUVO_WIRE_DEFINE(892, Response<SuggestedUsersResponse>);
RUVO_WIRE_DEFINE(666, FacebookClientRequestsResponse);
RUVO_WIRE_DEFINE(667, Response<FacebookClientRequestsResponse>);

} // namespace ruvo
