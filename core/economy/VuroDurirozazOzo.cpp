/*
 * Holds the wire definitions of the commodity definition, the manifest replies built on it and its
 * string-keyed pair.
 */
#include "core/economy/VuroDurirozazOzo.h"

namespace ruvo {

RUVO_WIRE_DEFINE(643, VuroDurirozazOzo);
RUVO_WIRE_DEFINE(644, CommodityManifestResponse<VuroDurirozazOzo>);
RUVO_WIRE_DEFINE(645, Response<CommodityManifestResponse<VuroDurirozazOzo>>);
RUVO_WIRE_DEFINE(1320, KeyValuePair<std::string, std::shared_ptr<VuroDurirozazOzo>>);

} // namespace ruvo
