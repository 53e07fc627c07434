/*
 * Turns a game's win flag and turn count into a list of commodity amounts, and reads the lists
 * behind it from JSON. from_json fills the optional members through LineItemsFromJson; GetRewards
 * then picks those that apply and passes their items through a Tally, which merges equal keys. An
 * absent member differs from an empty one: in a shorter game an absent partial map leads to
 * scaling, an empty map pays nothing.
 */
#include "core/games/EndGameRewardV2Config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace ruvo {
namespace {

// Commodity key to amount, in the order keys were first added. Amounts are summed in 64 bits and
// clamped to the int32 range of a line item, because the quantities come from configuration.
class Tally {
public:
    // Items without a key share one entry under the fallback text. A new key goes to the end,
    // which keeps the order of first appearance.
    void Add(const std::optional<std::string>& key, std::int64_t amount)
    {
        std::string name = key.value_or("");
        for (auto& [existing, total] : _entries) {
            if (existing == name) {
                total += amount;
                return;
            }
        }
        _entries.emplace_back(std::move(name), amount);
    }
    void AddAll(const std::vector<LineItemAdjustmentDto>& items)
    {
        for (const auto& item : items) {
            Add(item.CommodityKey, item.Quantity);
        }
    }
    std::vector<LineItemAdjustmentDto> Result() const
    {
        std::vector<LineItemAdjustmentDto> result;
        for (const auto& [key, total] : _entries) {
            // Two items of 2,000,000,000 sum to 4,000,000,000 and come out as 2,147,483,647.
            auto clamped = std::clamp<std::int64_t>(
                total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
            LineItemAdjustmentDto item;
            item.CommodityKey = key;
            item.Quantity = static_cast<std::int32_t>(clamped);
            result.push_back(std::move(item));
        }
        return result;
    }

private:
    std::vector<std::pair<std::string, std::int64_t>> _entries;
};

} // namespace

EndGameRewardV2Config EndGameRewardV2Config::Default()
{
    EndGameRewardV2Config config;
    LineItemAdjustmentDto stars;
    stars.CommodityKey = "Stars";
    stars.Quantity = 750;
    config.ParticipationRewards = std::vector<LineItemAdjustmentDto> {stars};
    // The list above holds its own copy of the item, so this changes only the win bonus.
    stars.Quantity = 250;
    config.WinBonuses = std::vector<LineItemAdjustmentDto> {stars};
    return config;
}

std::vector<LineItemAdjustmentDto> EndGameRewardV2Config::GetRewards(bool won, std::int32_t turnsPlayed) const
{
    Tally tally;
    // The test is for equality, so a count above 13 takes the branches below: 14 turns without a
    // partial map scale 750 to 807.
    if (turnsPlayed == FullGameTurns) {
        if (ParticipationRewards) {
            tally.AddAll(*ParticipationRewards);
        }
        if (won && WinBonuses) {
            tally.AddAll(*WinBonuses);
        }
    } else if (PartialGameRewards) {
        const std::vector<LineItemAdjustmentDto>* picked = nullptr;
        // An exact match may use any key, even 0 or a negative one; only the fallback below needs
        // a positive key.
        if (auto exact = PartialGameRewards->find(turnsPlayed); exact != PartialGameRewards->end()) {
            picked = &exact->second;
        } else {
            for (const auto& [turns, items] : *PartialGameRewards) {
                if (turns > 0 && turns < turnsPlayed) {
                    picked = &items; // keys ascend, so the last one that qualifies is the largest
                }
            }
        }
        if (picked != nullptr) {
            tally.AddAll(*picked);
        }
    } else if (ParticipationRewards) {
        for (const auto& item : *ParticipationRewards) {
            // For 6 turns and 750 this is floor(346.15) = 346. Results of 0 or less are dropped,
            // so scaling yields no zero lines. The cap comes before the cast because converting a
            // double beyond the integer's range is undefined.
            double scaled = std::floor(turnsPlayed / 13.0 * item.Quantity);
            if (scaled > 0) {
                tally.Add(item.CommodityKey,
                    static_cast<std::int64_t>(std::min<double>(scaled, std::numeric_limits<std::int32_t>::max())));
            }
        }
    }
    return tally.Result();
}

namespace {

std::vector<LineItemAdjustmentDto> LineItemsFromJson(const nlohmann::json& json)
{
    std::vector<LineItemAdjustmentDto> items;
    // get_ref throws when the value is not an array, which is how "WinBonuses": 5 is refused.
    for (const auto& entry : json.get_ref<const nlohmann::json::array_t&>()) {
        LineItemAdjustmentDto item;
        if (const auto key = entry.find("CommodityKey"); key != entry.end() && !key->is_null()) {
            item.CommodityKey = key->get<std::string>();
        }
        // A missing Quantity reads as 0; an entry that is not an object throws here.
        item.Quantity = entry.value("Quantity", 0);
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

void from_json(const nlohmann::json& json, EndGameRewardV2Config& config)
{
    // Clears members left from an earlier read, since the steps below assign only those present in
    // the JSON.
    config = {};
    if (!json.is_object()) {
        throw std::invalid_argument("an end-game reward configuration is an object");
    }
    if (const auto found = json.find("ParticipationRewards"); found != json.end() && !found->is_null()) {
        config.ParticipationRewards = LineItemsFromJson(*found);
    }
    if (const auto found = json.find("WinBonuses"); found != json.end() && !found->is_null()) {
        config.WinBonuses = LineItemsFromJson(*found);
    }
    if (const auto found = json.find("PartialGameRewards"); found != json.end() && !found->is_null()) {
        std::map<std::int32_t, std::vector<LineItemAdjustmentDto>> partial;
        for (const auto& [turns, items] : found->get_ref<const nlohmann::json::object_t&>()) {
            std::size_t used = 0;
            // stoi throws on "three" but stops quietly after the 3 in "3x", so the length check
            // must refuse what is left over.
            const int count = std::stoi(turns, &used);
            if (used != turns.size()) {
                throw std::invalid_argument("a turn count is a whole number");
            }
            partial[count] = LineItemsFromJson(items);
        }
        config.PartialGameRewards = std::move(partial);
    }
}

} // namespace ruvo
