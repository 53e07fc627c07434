#pragma once

// The look of the screens that present one rewarded card or cosmetic (ItemRewardedViewModel and the card and cosmetic
// screens of the reward flow).

#include <cstdint>

namespace ruvo::ui {

enum class ItemRewardedTheme : std::int32_t {
    Default = 0,
    Gacha = 1,
    CompletedDMSTower = 2,
    CompletedDMSTier = 3,
    TreeClimb = 4,
    Survivor = 5,
};

} // namespace ruvo::ui
