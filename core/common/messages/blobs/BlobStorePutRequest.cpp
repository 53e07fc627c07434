/*
 * Defines the wire support of the put request, key 16.
 */
#include "core/common/messages/blobs/BlobStorePutRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(16, BlobStorePutRequest);

} // namespace ruvo
