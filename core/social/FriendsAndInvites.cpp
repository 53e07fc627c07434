/*
 * Supplies the wire definitions for the header's declarations, each under the same number. A
 * reply's Response envelope takes the number right after the reply itself, as with 698 and 699. A
 * number changed here has to change in the header as well.
 */
#include "core/social/FriendsAndInvites.h"

namespace ruvo {

RUVO_WIRE_DEFINE(698, FavoritesIdListResponse);
RUVO_WIRE_DEFINE(699, Response<FavoritesIdListResponse>);
RUVO_WIRE_DEFINE(700, FavoritesResponse);
RUVO_WIRE_DEFINE(701, Response<FavoritesResponse>);
RUVO_WIRE_DEFINE(1036, SocialInviteProgressResponse);
RUVO_WIRE_DEFINE(1037, Response<SocialInviteProgressResponse>);
RUVO_WIRE_DEFINE(1039, SocialInviteResponse);
RUVO_WIRE_DEFINE(1040, Response<SocialInviteResponse>);
RUVO_WIRE_DEFINE(1041, SocialInvitesLimitedTimeRewardResponse);
RUVO_WIRE_DEFINE(1042, Response<SocialInvitesLimitedTimeRewardResponse>);
RUVO_WIRE_DEFINE(1086, SuggestedPallosResponse);
RUVO_WIRE_DEFINE(1087, Response<SuggestedPallosResponse>);
RUVO_WIRE_DEFINE(1084, SearchUsersResponse);
RUVO_WIRE_DEFINE(1085, Response<SearchUsersResponse>);
RUVO_WIRE_DEFINE(991, SuggestedGiftingGameUsersResponse);
RUVO_WIRE_DEFINE(992, Response<SuggestedGiftingGameUsersResponse>);
// Neither of these two has an envelope: the enumeration is a field of the request, and the request
// is a body.
RUVO_WIRE_DEFINE(1034, SocialInviteApp);
RUVO_WIRE_DEFINE(1035, SocialInviteLinkRequest);

} // namespace ruvo
