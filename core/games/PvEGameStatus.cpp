/*
 * Defines the strict status enumeration's wire entry, numbered as in its header.
 */
#include "core/games/PvEGameStatus.h"

namespace ruvo {

RUVO_WIRE_DEFINE(847, PvEGameStatus);

} // namespace ruvo
