#pragma once

#include "core/progression/RewardModel.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A reward the server granted: the reward's fields, then the ids of the commodity instances the
// grant created (a granted scratch card is opened by its id).
struct GrantedRewardDto : RewardModel {
    std::optional<std::vector<std::string>> CommodityInstanceIds;

    static constexpr auto WireFields()
    {
        return wire::Fields(RewardModel::WireFields(), wire::Field(101, &GrantedRewardDto::CommodityInstanceIds));
    }
};
RUVO_WIRE_DECLARE(110, GrantedRewardDto);

} // namespace ruvo
