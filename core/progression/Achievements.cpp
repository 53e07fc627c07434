/*
 * Defines the wire forms of the completion body and of two replies whose field lists are empty.
 */
#include "core/progression/Achievements.h"

namespace ruvo {

RUVO_WIRE_DEFINE(30, AchievementCompleteRequest);
RUVO_WIRE_DEFINE(33, AchievementGetResponse);
RUVO_WIRE_DEFINE(34, Response<AchievementGetResponse>);
RUVO_WIRE_DEFINE(38, AchievementManifestResponseV2);
RUVO_WIRE_DEFINE(39, Response<AchievementManifestResponseV2>);

} // namespace ruvo
