/*
 * Flattens an end-of-game reward setup into one plain list of line items, for either of two
 * configuration types. Both overloads take a borrowed pointer, answer null with an empty list and
 * pass over parts that are not set. Items are copied as they stand: equal commodities are neither
 * merged nor summed, so the order of the parts is the order of the result.
 */
#include "game/manager/EndGameRewardRecordExtension.h"

#include "core/economy/InventoryAdjustmentDto.h"

namespace ruvo::EndGameRewardRecordExtension {

std::vector<LineItemAdjustmentDto> GetAllPossibleRewards(const EndGameRewardV2Config* config)
{
    std::vector<LineItemAdjustmentDto> rewards;
    if (!config) {
        return rewards;
    }
    const auto append = [&rewards](const std::vector<LineItemAdjustmentDto>& items) {
        rewards.insert(rewards.end(), items.begin(), items.end());
    };
    if (config->PartialGameRewards) {
        // The turn count only sets the order and is then dropped, so lists for 3 and 6 turns
        // simply follow each other.
        for (const auto& [turns, items] : *config->PartialGameRewards) {
            append(items);
        }
    }
    if (config->ParticipationRewards) {
        append(*config->ParticipationRewards);
    }
    if (config->WinBonuses) {
        append(*config->WinBonuses);
    }
    return rewards;
}

std::vector<LineItemAdjustmentDto> GetAllPossibleRewards(const EndGameRewardRecord* record)
{
    std::vector<LineItemAdjustmentDto> rewards;
    if (!record) {
        return rewards;
    }
    // Added without a check, so a record with no threshold rewards still yields one entry.
    LineItemAdjustmentDto own;
    own.CommodityKey = record->CommodityKey;
    own.Quantity = record->RewardAmount;
    rewards.push_back(std::move(own));
    if (record->PvPThresholdRewards) {
        for (const auto& [threshold, adjustment] : *record->PvPThresholdRewards) {
            // A threshold may have no adjustment, or one without a list; it is passed over and the
            // later thresholds still count.
            if (!adjustment || !adjustment->Adjustments) {
                continue;
            }
            for (const auto& item : *adjustment->Adjustments) {
                if (item) {
                    rewards.push_back(*item);
                }
            }
        }
    }
    return rewards;
}

} // namespace ruvo::EndGameRewardRecordExtension
