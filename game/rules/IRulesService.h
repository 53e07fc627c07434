#pragma once

#include "core/games/RollCategory.h"

#include <cstdint>
#include <span>
#include <string>

namespace ruvo {

class RollData;

// The rules a game plays by: the point values of the fixed-value categories, rolls per turn, the upper
// bonus, dice per roll, the price of a roll beyond the free ones, and the scoring of a roll. The
// gameboard factory picks one per game; every operation may be called at any time and in any order.
class IRulesService {
public:
    virtual ~IRulesService() = default;

    // Every category in value order.
    virtual std::span<const RollCategory> RollCategories() const = 0;
    virtual int SmallStraightValue() const = 0;
    virtual int LargeStraightValue() const = 0;
    virtual int FullHouseValue() const = 0;
    virtual int FiveOfAKindValue() const = 0;
    virtual int FiveOfAKindBonusValue() const = 0;
    virtual int TwoPairsValue() const = 0;
    // Rolls per turn before a roll becomes a bonus roll.
    virtual int MaximumNumberOfRolls() const = 0;
    virtual int UpperScoreNeededForBonus() const = 0;
    virtual int UpperScoreBonus() const = 0;
    // The roll scores more than 0 in the category.
    virtual bool MatchesCombination(const RollData* rollData, RollCategory category) const = 0;
    virtual int ScoreRollForCategory(const RollData* rollData, RollCategory category) const = 0;
    virtual int ScoreRollForCategory(std::span<const std::int32_t> rollData, RollCategory category) const = 0;
    virtual int MaxScoreForCategory(RollCategory category) const = 0;
    virtual int DazuQuantity() const = 0;
    virtual int RerollCostAmount() const = 0;
    virtual std::string RerollCostCommodity() const = 0;
};

} // namespace ruvo
