/*
 * Defines the wire support of an attachment to be created.
 */
#include "core/common/messages/blobs/AttachmentCreateRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(241, AttachmentCreateRequest);

} // namespace ruvo
