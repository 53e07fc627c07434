#pragma once

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/Record.h"

namespace ruvo {

// A line item that the server granted. Its own members are completed by the economy messages.
struct GrantedLineItemAdjustmentDto : LineItemAdjustmentDto {
    static constexpr auto WireFields() { return wire::Fields(LineItemAdjustmentDto::WireFields()); }
};
RUVO_WIRE_DECLARE(111, GrantedLineItemAdjustmentDto);

} // namespace ruvo
