/*
 * Defines the wire support of a received attachment, key 240.
 */
#include "core/common/messages/blobs/Attachment.h"

namespace ruvo {

RUVO_WIRE_DEFINE(240, Attachment);

} // namespace ruvo
