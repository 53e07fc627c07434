#pragma once

// The order of reward lists by reward category: each commodity key has a sort rank, lower first, and a key
// without a rank goes last. The rank table belongs to the rewards subsystem; until it exists the ranks come
// through the SortRank hook, and without it every key ranks alike (lists keep their order under a stable sort).

#include "core/economy/ICommodityReward.h"
#include "platform/engine/Seams.h"

#include <optional>
#include <string>

namespace ruvo::ui {

struct RewardModelExtensions {
    static constexpr int UnrankedSortRank = 100;

    static inline engine::Hook<std::optional<int>(const std::string&)> SortRank {"RewardModelExtensions::SortRank"};

    // The sort rank of the first reward's key minus that of the second (a missing reward ranks 100).
    static int CompareByCategory(const ICommodityReward* first, const ICommodityReward* second);
};

} // namespace ruvo::ui
