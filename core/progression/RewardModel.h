#pragma once

#include "core/economy/CommodityItemType.h"
#include "core/economy/ICommodityReward.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

// One reward: a commodity key and a quantity, with the commodity's category, how the item is held
// and free metadata. The reward vocabulary of events, goals, towers and the older inbox; client
// code builds them too to hand rewards to the reward flows. Polymorphic, so that its writer
// refuses a derived record (a granted reward in a list of rewards).
struct RewardModel : ICommodityReward {
    RewardModel() = default;
    RewardModel(const RewardModel&) = default;
    RewardModel& operator=(const RewardModel&) = default;
    ~RewardModel() override = default;

    std::optional<std::string> CommodityKey;
    std::optional<std::string> CategoryKey;
    std::int32_t Quantity = 0;
    CommodityItemType ItemType = CommodityItemType::Inventory;
    // Read by the reward flows: "SubstitutionCommodityKey" names the card this reward replaces; on
    // end-of-game rewards the reward's own key holds the quantity before a boost and
    // "TimedConsumables.XPBoost.1" the boosted one, both decimal texts.
    std::optional<std::map<std::string, std::string>> Metadata;

    const std::optional<std::string>& GetCommodityKey() const override { return CommodityKey; }
    std::int32_t GetQuantity() const override { return Quantity; }
    void SetQuantity(std::int32_t quantity) override { Quantity = quantity; }
    const std::optional<std::map<std::string, std::string>>& GetMetadata() const override { return Metadata; }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &RewardModel::CommodityKey), Field(2, &RewardModel::CategoryKey),
            Field(3, &RewardModel::Quantity), Field(5, &RewardModel::ItemType), Field(6, &RewardModel::Metadata));
    }
};
RUVO_WIRE_DECLARE(169, RewardModel);

} // namespace ruvo
