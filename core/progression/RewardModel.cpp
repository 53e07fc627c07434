/*
 * Defines record 169, the number under which the header declares RewardModel.
 */
#include "core/progression/RewardModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(169, RewardModel);

} // namespace ruvo
