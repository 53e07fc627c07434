#include "core/games/GameGetResponse.h"

namespace ruvo {

GameGetResponse::IncentiveArray GameGetResponse::IncentivesOnWire() const
{
    if (!Incentives) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<IncentiveModel>> present;
    for (const auto& incentive : *Incentives) {
        if (incentive) {
            present.push_back(incentive);
        }
    }
    return present;
}

} // namespace ruvo
