#include "core/games/ClientGameStateDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(746, ClientGameStateDto);
RUVO_WIRE_DEFINE(1325, KeyValuePair<std::int32_t, std::shared_ptr<LineItemAdjustmentDto>>);

} // namespace ruvo
