#pragma once

// EndOfGameRewardFactory: turns the rewards the server granted at the end of a game into the reward cards
// of the end-of-game overlay. A plain service that start-up registers in the service locator. Stateless;
// main thread.

#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/games/EndGameRewardsDto.h"
#include "game/rewards/RewardCardData.h"
#include "platform/engine/Seams.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class EndOfGameRewardFactory {
public:
    static constexpr const char* ScratcherEarnedKey = "EogScratcherEarned";
    static constexpr const char* ScratcherEarnedDefault = "Scratcher Earned";

    // The localized text of a key (the host binds the screens' localization); without it the English default is
    // shown.
    static inline engine::Hook<std::string(const std::string& key, const std::string& fallback)> Localize {
        "EndOfGameRewardFactory::Localize"};
    static std::string Text(const std::string& key, const std::string& fallback);

    virtual ~EndOfGameRewardFactory() = default;

    // The card of one reward part (PvpEarnings, Rivalries, GiftingGame, MazeCurrency, Summary); none when
    // the part is absent or the source has no part in the rewards (the tower card comes from the towers).
    virtual std::optional<RewardCardData> CreateRewardCardData(RewardSource source, const EndGameRewardsDto& rewards);
    // One entry per granted line item, in order.
    static std::vector<RewardData> CreateRewardsData(
        const std::optional<std::vector<GrantedLineItemAdjustmentDto>>& items);
    // A scratcher won: shown with its icon, key, quantity and the "Scratcher Earned" text.
    static RewardCardData::SpecialRewardData CreateScratcherData(const GrantedLineItemAdjustmentDto& item);
};

} // namespace ruvo
