/*
 * Defines the wire support of BlobStoreResponse and its Response form.
 */
#include "core/common/messages/blobs/BlobStoreResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(18, BlobStoreResponse);
RUVO_WIRE_DEFINE(19, Response<BlobStoreResponse>);

} // namespace ruvo
