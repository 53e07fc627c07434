/*
 * Registers the messages of both gift events: six replies, each bare and wrapped in Response, then
 * the gift grab move type and the two gift grab request bodies. Every position must equal the one
 * declared in the header.
 */
#include "core/live_events/GiftLadders.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1013, DailyGiftingConfigResponse);
RUVO_WIRE_DEFINE(1014, Response<DailyGiftingConfigResponse>);
RUVO_WIRE_DEFINE(1021, DailyGiftingTurnResponse);
RUVO_WIRE_DEFINE(1022, Response<DailyGiftingTurnResponse>);
RUVO_WIRE_DEFINE(1110, GiftGrabTierListResponse);
RUVO_WIRE_DEFINE(1111, Response<GiftGrabTierListResponse>);
RUVO_WIRE_DEFINE(1098, GiftGrabGameInstanceResponse);
RUVO_WIRE_DEFINE(1099, Response<GiftGrabGameInstanceResponse>);
RUVO_WIRE_DEFINE(1101, GiftGrabGameResponse);
RUVO_WIRE_DEFINE(1102, Response<GiftGrabGameResponse>);
RUVO_WIRE_DEFINE(1115, GiftGrabTurnResponse);
RUVO_WIRE_DEFINE(1116, Response<GiftGrabTurnResponse>);
RUVO_WIRE_DEFINE(1117, GiftGrabTurnType);
RUVO_WIRE_DEFINE(1114, GiftGrabTurnRequest);
RUVO_WIRE_DEFINE(1100, GiftGrabGameRequest);

} // namespace ruvo
