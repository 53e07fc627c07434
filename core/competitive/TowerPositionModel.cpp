/*
 * Defines the wire records of a tower position, the two records derived from it and the challenge
 * status enum.
 */
#include "core/competitive/TowerPositionModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(831, TowerPositionModel);
RUVO_WIRE_DEFINE(811, MasterChallengeStatus);
RUVO_WIRE_DEFINE(824, ResurrectionOptionModel);
RUVO_WIRE_DEFINE(835, TowerStatusModel);

} // namespace ruvo
