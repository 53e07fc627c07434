/*
 * Defines the wire support of the base blob request, key 17.
 */
#include "core/common/messages/blobs/BlobStoreRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(17, BlobStoreRequest);

} // namespace ruvo
