#pragma once

// A reward reveal closed (after a purchase, or the rivalry rewards at the end of a head-to-head game); the analytics
// sends it as "reward_flow_dismissed".

#include <string>

namespace ruvo::ui {

struct RewardFlowDismissedEvent {
    std::string TriggerContext;
    std::string StoreSkuId;
};

} // namespace ruvo::ui
