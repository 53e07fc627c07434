/*
 * Defines the wire support of the image upload, key 333.
 */
#include "core/common/messages/blobs/ImageUpload.h"

namespace ruvo {

RUVO_WIRE_DEFINE(333, ImageUpload);

} // namespace ruvo
