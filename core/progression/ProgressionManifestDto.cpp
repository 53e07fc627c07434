/*
 * Defines the wire registrations of the manifest, its reply envelope and its map entry.
 */
#include "core/progression/ProgressionManifestDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(429, ProgressionManifestDto);
RUVO_WIRE_DEFINE(430, Response<ProgressionManifestDto>);
RUVO_WIRE_DEFINE(1298, KeyValuePair<std::int32_t, std::shared_ptr<ProgressionLevelDto>>);

} // namespace ruvo
