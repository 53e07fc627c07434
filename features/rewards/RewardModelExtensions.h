#pragma once

// The order in which reward lists show their rewards: each commodity key ranks by a fixed table of keys and
// categories (a single dice-master card first, unknown commodities last). Main thread (the commodity manifest is
// read there).

#include "core/economy/ICommodityReward.h"
#include "core/economy/LineItemAdjustmentDto.h"

#include <optional>
#include <string>

namespace ruvo::ui {

struct RewardModelExtensions {
    RewardModelExtensions() = delete;

    static constexpr int RewardHighPriority = 0;
    static constexpr int RewardLowPriority = 100;

    // The key's own rank in the table, else its category's (cards 0, gacha tokens as the event gacha token), else
    // 100 (no key, an unknown key or category, or no manifest yet).
    static int SortOrder(const std::optional<std::string>& commodityKey);
    // Rank of a minus rank of b; a missing reward ranks 100. Sorting with it puts low ranks first.
    static int CompareByCategory(const ICommodityReward* a, const ICommodityReward* b);
    static int CompareByCategory(const LineItemAdjustmentDto* a, const LineItemAdjustmentDto* b);
};

} // namespace ruvo::ui
