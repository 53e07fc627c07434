#pragma once

#include "game/rules/AbstractRulesService.h"
#include "game/rules/IUpperBonusSource.h"

#include <memory>

namespace ruvo {

// The rules of the game-mode boards: the classic values, except that the upper bonus comes from the
// game's board layout when it sets one, and that scoring never fails toward the caller. A roll that
// the scorer refuses scores -1 with an error log line; a missing roll scores 0. One instance per game;
// it holds nothing but the source of its game's layout bonus (none means the classic bonus).
class GameModesRuleService final : public AbstractRulesService {
public:
    explicit GameModesRuleService(std::shared_ptr<const IUpperBonusSource> gameData);

    int UpperScoreNeededForBonus() const override;
    int UpperScoreBonus() const override;

    int ScoreRollForCategory(const RollData* rollData, RollCategory category) const override;
    int ScoreRollForCategory(std::span<const std::int32_t> rollData, RollCategory category) const override;

private:
    std::shared_ptr<const IUpperBonusSource> _gameData;
};

} // namespace ruvo
