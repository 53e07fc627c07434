/*
 * Defines the wire records of the tower list, the seasons and the defeated-master history. The
 * player's status that TowerInfoModel nests is defined in TowerPositionModel.cpp, under 835.
 */
#include "core/competitive/Towers.h"

namespace ruvo {

RUVO_WIRE_DEFINE(832, TowerRewardModel);
RUVO_WIRE_DEFINE(812, MasterModel);
RUVO_WIRE_DEFINE(810, MasterChallengeModel);
RUVO_WIRE_DEFINE(827, TierModel);
RUVO_WIRE_DEFINE(830, TowerModel);
RUVO_WIRE_DEFINE(829, TowerInfoModel);
RUVO_WIRE_DEFINE(833, TowersResponse);
RUVO_WIRE_DEFINE(834, Response<TowersResponse>);
RUVO_WIRE_DEFINE(794, DmsSeasonInfoDto);
RUVO_WIRE_DEFINE(795, DmsSeasonPlayerDto);
RUVO_WIRE_DEFINE(793, DmsSeasonDto);
RUVO_WIRE_DEFINE(796, DmsSeasonsResponse);
RUVO_WIRE_DEFINE(797, Response<DmsSeasonsResponse>);
// The carried fields are numbered from 2, so field 1 is not free for something new.
RUVO_WIRE_DEFINE(790, DefeatedMasterModel);
RUVO_WIRE_DEFINE(791, DefeatedMastersResponse);
RUVO_WIRE_DEFINE(792, Response<DefeatedMastersResponse>);

} // namespace ruvo
