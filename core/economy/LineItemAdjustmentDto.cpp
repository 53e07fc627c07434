/*
 * Defines the wire support that the header declares for the line item and its two integer-keyed
 * map entries.
 */
#include "core/economy/LineItemAdjustmentDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(120, LineItemAdjustmentDto);
RUVO_WIRE_DEFINE(1325, KeyValuePair<std::int32_t, std::shared_ptr<LineItemAdjustmentDto>>);
RUVO_WIRE_DEFINE(1337, KeyValuePair<std::int32_t, std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>>>);

} // namespace ruvo
