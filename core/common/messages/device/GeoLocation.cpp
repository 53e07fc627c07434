/*
 * Defines GeoLocation, a pair of doubles, as wire record 101.
 */
#include "core/common/messages/device/GeoLocation.h"

namespace ruvo {

RUVO_WIRE_DEFINE(101, GeoLocation);

} // namespace ruvo
