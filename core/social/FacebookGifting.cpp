/*
 * Defines the gifting and in-app message records; the two replies also get an enveloped form, the
 * send request doesn't.
 */
#include "core/social/FacebookGifting.h"

namespace ruvo {

RUVO_WIRE_DEFINE(490, FacebookGiftingSendRequest);
RUVO_WIRE_DEFINE(488, FacebookGiftingCooldownResponse);
RUVO_WIRE_DEFINE(489, Response<FacebookGiftingCooldownResponse>);
RUVO_WIRE_DEFINE(255, SkarnMessagesResponse);
RUVO_WIRE_DEFINE(256, Response<SkarnMessagesResponse>);

} // namespace ruvo
