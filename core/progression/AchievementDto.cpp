/*
 * Defines the wire forms of the transfer record and its list.
 */
#include "core/progression/AchievementDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(31, AchievementDto);
RUVO_WIRE_DEFINE(32, std::vector<std::shared_ptr<AchievementDto>>);

} // namespace ruvo
