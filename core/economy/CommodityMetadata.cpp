/*
 * Defines wire record 156, a pair whose key and value may each be absent.
 */
#include "core/economy/CommodityMetadata.h"

namespace ruvo {

RUVO_WIRE_DEFINE(156, CommodityMetadata);

} // namespace ruvo
