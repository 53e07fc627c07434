/*
 * Defines the wire records of the store reply, from a single storefront entry up to the response
 * envelope, and those of the product id reply.
 */
#include "core/economy/StoreResponseDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(135, StoreFrontStoreListingDto);
RUVO_WIRE_DEFINE(133, StoreFrontDto);
RUVO_WIRE_DEFINE(134, StoreFrontMappingDto);
// A string-keyed map travels as repeated entries, so its entry type needs a definition too.
RUVO_WIRE_DEFINE(1281, KeyValuePair<std::string, std::shared_ptr<StoreFrontMappingDto>>);
RUVO_WIRE_DEFINE(132, StoreDto);
RUVO_WIRE_DEFINE(125, PurchaseCountDto);
RUVO_WIRE_DEFINE(1280, KeyValuePair<std::string, std::shared_ptr<PurchaseCountDto>>);
RUVO_WIRE_DEFINE(126, PurchaseCountsDto);
RUVO_WIRE_DEFINE(137, StoreResponseDto);
RUVO_WIRE_DEFINE(138, Response<StoreResponseDto>);
RUVO_WIRE_DEFINE(123, ProductIdsResponseDto);
RUVO_WIRE_DEFINE(124, Response<ProductIdsResponseDto>);

} // namespace ruvo
