/*
 * Defines the wire forms of the versioned manifest and its wrapper.
 */
#include "core/progression/AchievementManifestResponseV2.h"

namespace ruvo {

RUVO_WIRE_DEFINE(38, AchievementManifestResponseV2);
RUVO_WIRE_DEFINE(39, Response<AchievementManifestResponseV2>);

} // namespace ruvo
