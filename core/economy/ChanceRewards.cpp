/*
 * Holds the wire definitions of the scratcher and gacha messages. Each reply is defined twice,
 * bare and wrapped in Response, and the wrapped form has the next key, as with 265 and 266.
 */
#include "core/economy/ChanceRewards.h"

namespace ruvo {

// A request body, so it has no Response form.
RUVO_WIRE_DEFINE(935, RedeemScratchersRequest);
RUVO_WIRE_DEFINE(265, ScratcherManifestResponse);
RUVO_WIRE_DEFINE(266, Response<ScratcherManifestResponse>);
RUVO_WIRE_DEFINE(263, RedeemScratcherResponse);
RUVO_WIRE_DEFINE(264, Response<RedeemScratcherResponse>);
RUVO_WIRE_DEFINE(943, ScratcherTypesResponse);
RUVO_WIRE_DEFINE(944, Response<ScratcherTypesResponse>);
RUVO_WIRE_DEFINE(938, ScratcherTypeDto);
RUVO_WIRE_DEFINE(939, Response<ScratcherTypeDto>);
RUVO_WIRE_DEFINE(941, ScratchersResponse);
RUVO_WIRE_DEFINE(942, Response<ScratchersResponse>);
RUVO_WIRE_DEFINE(933, LegacyScratcherCountResponse);
RUVO_WIRE_DEFINE(934, Response<LegacyScratcherCountResponse>);
RUVO_WIRE_DEFINE(997, GachaListResponse);
RUVO_WIRE_DEFINE(998, Response<GachaListResponse>);
// The one reply here with fields of its own: 1, 6, 7 and 8.
RUVO_WIRE_DEFINE(995, GachaDto);
RUVO_WIRE_DEFINE(996, Response<GachaDto>);
RUVO_WIRE_DEFINE(993, GachaClaimedResponse);
RUVO_WIRE_DEFINE(994, Response<GachaClaimedResponse>);

} // namespace ruvo
