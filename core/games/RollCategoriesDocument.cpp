/*
 * Defines the rivalry statistics record and its map's key-value entry.
 */
#include "core/games/RollCategoriesDocument.h"

namespace ruvo {

RUVO_WIRE_DEFINE(912, RollCategoriesDocument);
RUVO_WIRE_DEFINE(1332, KeyValuePair<std::string, std::shared_ptr<RollCategoryStat>>);

} // namespace ruvo
