// Compiled into the library so that the reply's wire registration is part of every program that
// links it, whether or not the program includes the header itself.
#include "core/games/GameGetResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(726, GameGetResponse);
RUVO_WIRE_DEFINE(727, Response<GameGetResponse>);
RUVO_WIRE_DEFINE(1324, KeyValuePair<std::string, GameGetResponse::RewardList>);

} // namespace ruvo
