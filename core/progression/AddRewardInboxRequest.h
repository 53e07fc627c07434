#pragma once

#include "core/common/messages/Request.h"
#include "core/progression/RewardInboxEntryDto.h"
#include "core/wire/Record.h"

#include <memory>

namespace ruvo {

// An entry to add to an inbox. No route of the client sends it; it is part of the model.
struct AddRewardInboxRequest : Request {
    std::shared_ptr<RewardInboxEntryDto> Entry;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AddRewardInboxRequest::Entry)); }
};
RUVO_WIRE_DECLARE(257, AddRewardInboxRequest);

} // namespace ruvo
