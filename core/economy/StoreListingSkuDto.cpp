#include "core/economy/StoreListingSkuDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(136, StoreListingSkuDto);

} // namespace ruvo
