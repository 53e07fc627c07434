#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/progression/RewardInboxEntryFields.h"
#include "core/progression/RewardInboxItemTypeV2.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One reward-inbox entry: what claiming it grants, its kind and its dates. The client reads the id,
// metadata, kind and rewards and carries the rest.
struct RewardInboxEntryDto : RewardInboxEntryFields<std::shared_ptr<RewardInboxItemTypeV2>, LineItemAdjustmentDto> {
    static constexpr auto WireFields() { return RewardInboxEntryFields::WireFields(); }
};
RUVO_WIRE_DECLARE(258, RewardInboxEntryDto);
RUVO_WIRE_DECLARE(259, Response<RewardInboxEntryDto>);

} // namespace ruvo
