/*
 * Defines the claim outcome, the player state that carries it and its response wrapper.
 */
#include "core/progression/DailyLoginBonusPlayerStateResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1305, ClaimResponse);
RUVO_WIRE_DEFINE(497, DailyLoginBonusPlayerStateResponse);
RUVO_WIRE_DEFINE(498, Response<DailyLoginBonusPlayerStateResponse>);

} // namespace ruvo
