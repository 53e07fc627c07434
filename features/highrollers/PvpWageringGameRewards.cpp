/*
 * Chooses one of a wagering tier's reward lists by the game's outcome and returns a copy without
 * the diamond items.
 */
#include "features/highrollers/PvpWageringGameRewards.h"

#include "core/common/CommonServiceFactory.h"
#include "features/highrollers/IPVPWageringManager.h"

namespace ruvo::ui {

std::vector<LineItemAdjustmentDto> PvpWageringGameRewards::GetPvPWageringCurrentPlayerGameOverRewards(
    const GameDto& game)
{
    if (!game.PvPWageringTier || !game.PvPWageringTier->TierKey)
        return {};
    const auto* wagering = CommonServiceFactory::GetServiceIfExists<IPVPWageringManager>();
    const auto tier = wagering ? wagering->GetTierRewards(*game.PvPWageringTier->TierKey) : std::nullopt;
    if (!tier)
        return {};
    // Ties are the starting value, so an outcome not named below also gets the tie rewards; ask
    // only for finished games.
    const std::vector<LineItemAdjustmentDto>* rewards = &tier->TieRewards;
    switch (game.Outcome) {
    case GameOutcome::Won:
    case GameOutcome::OpponentResigned:
        rewards = &tier->WinnerRewards;
        break;
    case GameOutcome::Lost:
    case GameOutcome::Resigned:
        rewards = &tier->LoserRewards;
        break;
    default:
        break;
    }
    // A new list is built because rewards points into the local tier, which ends with this call.
    std::vector<LineItemAdjustmentDto> kept;
    for (const auto& item : *rewards)
        if (item.CommodityKey != "DiamondDazu")
            kept.push_back(item);
    return kept;
}

} // namespace ruvo::ui
