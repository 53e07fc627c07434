#pragma once

// The image-asset lists.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The image assets of one image type. Completed by the content messages; carried empty until then.
struct ImageAssetResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(477, ImageAssetResponse);
RUVO_WIRE_DECLARE(478, Response<ImageAssetResponse>);

} // namespace ruvo
