#include "core/progression/AchievementWithProgress.h"

namespace ruvo {

RUVO_WIRE_DEFINE(52, AchievementWithProgress);

} // namespace ruvo
