/*
 * Defines the wire forms of the versionless manifest and its wrapper.
 */
#include "core/progression/AchievementManifestResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(36, AchievementManifestResponse);
RUVO_WIRE_DEFINE(37, Response<AchievementManifestResponse>);

} // namespace ruvo
