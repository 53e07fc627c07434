#include "core/content/ImageAssetResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(476, ImageAssetDto);
RUVO_WIRE_DEFINE(477, ImageAssetResponse);
RUVO_WIRE_DEFINE(478, Response<ImageAssetResponse>);

} // namespace ruvo
