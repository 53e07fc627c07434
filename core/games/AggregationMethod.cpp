/*
 * Holds the wire definition that matches the enum's declaration, number 218.
 */
#include "core/games/AggregationMethod.h"

namespace ruvo {

RUVO_WIRE_DEFINE(218, AggregationMethod);

} // namespace ruvo
