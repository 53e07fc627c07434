/*
 * Defines the wire registrations of the combined manifest reply, its envelope and its map entry.
 */
#include "core/progression/ProgressionManifestResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(431, ProgressionManifestResponse);
RUVO_WIRE_DEFINE(432, Response<ProgressionManifestResponse>);
RUVO_WIRE_DEFINE(1299, KeyValuePair<std::string, std::shared_ptr<ProgressionManifestDto>>);

} // namespace ruvo
