#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/RewardInboxEntryDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of the reward inbox: the entries not yet claimed and the inbox version, which the client
// sends back as "version". A reply without the list leaves the entries the client holds.
struct RewardInboxResponse {
    std::optional<std::vector<std::shared_ptr<RewardInboxEntryDto>>> UnclaimedRewards;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &RewardInboxResponse::UnclaimedRewards), Field(2, &RewardInboxResponse::Version));
    }
};
RUVO_WIRE_DECLARE(261, RewardInboxResponse);
RUVO_WIRE_DECLARE(262, Response<RewardInboxResponse>);

} // namespace ruvo
