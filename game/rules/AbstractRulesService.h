#pragma once

#include "game/rules/IRulesService.h"

#include <array>

namespace ruvo {

// What every rules service shares: the category list, the classic point values, rolls, dice and
// reroll price (a service overrides only those its game changes), the combination test, the highest
// score of a category and the scoring of a roll through DazuRoll. Scoring failures (fewer than five dice, a die
// outside 0..6, a category outside 0..15) reach the caller as std::out_of_range; subclasses that must
// never fail override the two ScoreRollForCategory forms.
class AbstractRulesService : public IRulesService {
public:
    std::span<const RollCategory> RollCategories() const final { return _rollCategories; }
    int SmallStraightValue() const override { return 30; }
    int LargeStraightValue() const override { return 40; }
    int FullHouseValue() const override { return 25; }
    int FiveOfAKindValue() const override { return 50; }
    int FiveOfAKindBonusValue() const override { return 50; }
    int TwoPairsValue() const override { return 20; }
    int MaximumNumberOfRolls() const override { return 3; }
    int UpperScoreNeededForBonus() const override { return 63; }
    int UpperScoreBonus() const override { return 35; }
    int DazuQuantity() const override { return 5; }
    int RerollCostAmount() const override { return 1; }
    std::string RerollCostCommodity() const override { return "BonusRoll"; }

    bool MatchesCombination(const RollData* rollData, RollCategory category) const final;
    // std::invalid_argument for a missing roll: the classic rules have no score for it.
    int ScoreRollForCategory(const RollData* rollData, RollCategory category) const override;
    int ScoreRollForCategory(std::span<const std::int32_t> rollData, RollCategory category) const override;
    int MaxScoreForCategory(RollCategory category) const final;

protected:
    AbstractRulesService();

    int MaxDieValue = 6;

private:
    std::array<RollCategory, RollCategoryCount> _rollCategories {};
};

} // namespace ruvo
