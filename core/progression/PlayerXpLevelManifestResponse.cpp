/*
 * Defines the wire records for the level table, its settings and the level-up reply.
 */
#include "core/progression/PlayerXpLevelManifestResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(460, PlayerXpServerConfig);
RUVO_WIRE_DEFINE(456, PlayerXpLevelManifestResponse<PlayerXpLevelDto>);
RUVO_WIRE_DEFINE(457, Response<PlayerXpLevelManifestResponse<PlayerXpLevelDto>>);
// The key and value types match an entry of the Levels map.
RUVO_WIRE_DEFINE(1301, KeyValuePair<std::int32_t, std::shared_ptr<PlayerXpLevelDto>>);
RUVO_WIRE_DEFINE(458, PlayerXpLevelUpResponse);
RUVO_WIRE_DEFINE(459, Response<PlayerXpLevelUpResponse>);

} // namespace ruvo
