#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/RewardInboxEntryModel.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of the older reward inbox: its entries in the older form and the inbox version.
struct UnclaimedRewardsResponse {
    std::optional<std::vector<std::shared_ptr<RewardInboxEntryModel>>> UnclaimedRewards;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &UnclaimedRewardsResponse::UnclaimedRewards), Field(2, &UnclaimedRewardsResponse::Version));
    }
};
RUVO_WIRE_DECLARE(201, UnclaimedRewardsResponse);
RUVO_WIRE_DECLARE(202, Response<UnclaimedRewardsResponse>);

} // namespace ruvo
