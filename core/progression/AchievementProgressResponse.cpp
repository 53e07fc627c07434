/*
 * Defines the wire forms of the progress reply, its wrapper and its map entry.
 */
#include "core/progression/AchievementProgressResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(41, AchievementProgressResponse);
RUVO_WIRE_DEFINE(42, Response<AchievementProgressResponse>);
RUVO_WIRE_DEFINE(1268, KeyValuePair<std::int32_t, std::shared_ptr<AchievementProgressDto>>);

} // namespace ruvo
