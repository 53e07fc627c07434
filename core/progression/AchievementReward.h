#pragma once

#include "core/economy/CommodityItemType.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// Checked: 1 and 2 only. No record field holds it; it travels only as a message of its own.
enum class AchievementRewardType : std::int32_t {
    Star = 1,
    Commodity = 2,
};
constexpr auto RuvoWireEnum(AchievementRewardType)
{
    using enum AchievementRewardType;
    return wire::MakeEnumTable<AchievementRewardType>(
        wire::EnumMode::Strict, {{Star, "Star"}, {Commodity, "Commodity"}});
}
RUVO_WIRE_DECLARE(44, AchievementRewardType);

// One reward of an achievement: "Stars" for experience, a vanity item's key for a cosmetic. There is
// no field 3.
struct AchievementReward {
    std::optional<std::string> CommodityKey;
    std::optional<std::int32_t> Quantity;
    CommodityItemType ItemType = CommodityItemType::Inventory;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &AchievementReward::CommodityKey), Field(2, &AchievementReward::Quantity),
            Field(4, &AchievementReward::ItemType));
    }
};
RUVO_WIRE_DECLARE(43, AchievementReward);

} // namespace ruvo
