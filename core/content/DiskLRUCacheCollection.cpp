/*
 * Holds the wire definitions of the disk cache index and its entries.
 */
#include "core/content/DiskLRUCacheCollection.h"

namespace ruvo {

RUVO_WIRE_DEFINE(591, DiskLRUCacheEntry);
RUVO_WIRE_DEFINE(590, DiskLRUCacheCollection);
// The Entries map's key and value pair has its own key.
RUVO_WIRE_DEFINE(1314, KeyValuePair<std::string, std::shared_ptr<DiskLRUCacheEntry>>);

} // namespace ruvo
