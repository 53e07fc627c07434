/*
 * Holds the wire definitions of the manifest, its items and its Response.
 */
#include "core/content/GetContentResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(91, ContentItem);
RUVO_WIRE_DEFINE(94, GetContentResponse);
RUVO_WIRE_DEFINE(95, Response<GetContentResponse>);

} // namespace ruvo
