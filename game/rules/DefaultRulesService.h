#pragma once

#include "game/rules/AbstractRulesService.h"

namespace ruvo {

// The rules of the classic game. Immutable; one instance serves every classic game.
class DefaultRulesService final : public AbstractRulesService {
public:
    DefaultRulesService() = default;

    int SmallStraightValue() const override { return 30; }
    int LargeStraightValue() const override { return 40; }
    int FullHouseValue() const override { return 25; }
    int FiveOfAKindValue() const override { return 50; }
    int FiveOfAKindBonusValue() const override { return 50; }
    int TwoPairsValue() const override { return 20; }
    int MaximumNumberOfRolls() const override { return 3; }
    int DazuQuantity() const override { return 5; }
    int RerollCostAmount() const override { return 1; }
    std::string RerollCostCommodity() const override { return "BonusRoll"; }
};

} // namespace ruvo
