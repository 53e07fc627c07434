#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/RewardInboxEntryFields.h"
#include "core/progression/RewardInboxItemType.h"
#include "core/progression/RewardModel.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A reward-inbox entry in the older form: the numbers of the current entry, with the older kind as
// a number in field 4 (always written) and rewards as reward records.
struct RewardInboxEntryModel : RewardInboxEntryFields<RewardInboxItemType, RewardModel> {
    static constexpr auto WireFields() { return RewardInboxEntryFields::WireFields(); }
};
RUVO_WIRE_DECLARE(194, RewardInboxEntryModel);
RUVO_WIRE_DECLARE(195, Response<RewardInboxEntryModel>);

} // namespace ruvo
