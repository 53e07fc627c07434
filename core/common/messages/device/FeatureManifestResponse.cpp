/*
 * Defines wire record 27 for the manifest and 28 for its Response wrapper.
 */
#include "core/common/messages/device/FeatureManifestResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(27, FeatureManifestResponse);
RUVO_WIRE_DEFINE(28, Response<FeatureManifestResponse>);

} // namespace ruvo
