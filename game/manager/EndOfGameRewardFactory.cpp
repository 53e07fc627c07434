/*
 * Turns the parts of a granted reward set into display data. A source is first matched to its
 * part, then the part's line items are copied into reward entries and wrapped in a card together
 * with the inbox id. Missing ids and commodity keys become empty strings, so the card holds no
 * optionals.
 */
#include "game/manager/EndOfGameRewardFactory.h"

#include "core/games/BaseEndGameRewardDto.h"
#include "core/games/EndGameRewardSummaryDto.h"
#include "core/games/PvPEndGameRewardDto.h"
#include "core/live_events/MazeCurrencyEndGameRewardDto.h"
#include "core/social/GiftingGameEndGameRewardDto.h"
#include "core/social/RivalryEndGameRewardDto.h"

namespace ruvo {
namespace {

// The pointer is borrowed from the reward set and must not outlive it. A source without a part
// here gives null, as does a part that was not granted.
const BaseEndGameRewardDto* PartOf(RewardSource source, const EndGameRewardsDto& rewards)
{
    switch (source) {
    case RewardSource::PvpEarnings:
        return rewards.PvPRewards.get();
    case RewardSource::Rivalries:
        return rewards.RivalryRewards.get();
    case RewardSource::GiftingGame:
        return rewards.GiftingGameRewards.get();
    case RewardSource::MazeCurrency:
        return rewards.MazeCurrencyRewards.get();
    case RewardSource::Summary:
        return rewards.Summary.get();
    default:
        return nullptr;
    }
}

} // namespace

std::string EndOfGameRewardFactory::Text(const std::string& key, const std::string& fallback)
{
    return Localize ? Localize(key, fallback) : fallback;
}

// A part that exists but lists no rewards still gives a card, with an empty list. The special
// rewards start out empty.
std::optional<RewardCardData> EndOfGameRewardFactory::CreateRewardCardData(
    RewardSource source, const EndGameRewardsDto& rewards)
{
    const auto* part = PartOf(source, rewards);
    if (!part) {
        return std::nullopt;
    }
    return RewardCardData(source, part->RewardInboxId.value_or(""), CreateRewardsData(part->Rewards), {});
}

std::vector<RewardData> EndOfGameRewardFactory::CreateRewardsData(
    const std::optional<std::vector<GrantedLineItemAdjustmentDto>>& items)
{
    std::vector<RewardData> data;
    // The value_or result is a temporary that the loop keeps alive to its end; a missing list runs
    // zero times.
    for (const auto& item : items.value_or(std::vector<GrantedLineItemAdjustmentDto> {})) {
        data.emplace_back(item.CommodityKey.value_or(""), item.Quantity);
    }
    return data;
}

RewardCardData::SpecialRewardData EndOfGameRewardFactory::CreateScratcherData(const GrantedLineItemAdjustmentDto& item)
{
    return {true, item.CommodityKey.value_or(""), Text(ScratcherEarnedKey, ScratcherEarnedDefault), item.Quantity};
}

} // namespace ruvo
