#pragma once

// One reward of the daily gift game as its screens hold it: the commodity and quantity, with the reward's own sprite
// and identifier. A reward like any other, so the reward reveal takes it as it is.

#include "core/economy/ICommodityReward.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

struct DailyGiftingRewardData final : ICommodityReward {
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    std::optional<std::map<std::string, std::string>> Metadata;
    std::shared_ptr<uikit::Sprite> RewardSprite;
    std::string Identifier;

    const std::optional<std::string>& GetCommodityKey() const override { return CommodityKey; }
    std::int32_t GetQuantity() const override { return Quantity; }
    void SetQuantity(std::int32_t quantity) override { Quantity = quantity; }
    const std::optional<std::map<std::string, std::string>>& GetMetadata() const override { return Metadata; }
};

} // namespace ruvo::ui
