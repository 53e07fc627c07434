/*
 * Scores rolls by passing their dice to DazuRoll and derives the combination test and the highest
 * category scores. The roll form of ScoreRollForCategory unpacks the values and calls the virtual
 * span form, so a subclass that overrides only the span form changes both, and MatchesCombination
 * with them.
 */
#include "game/rules/AbstractRulesService.h"

#include "game/model/RollData.h"
#include "game/rules/DazuRoll.h"

#include <stdexcept>

namespace ruvo {

AbstractRulesService::AbstractRulesService()
{
    for (std::int32_t value = 0; value < RollCategoryCount; ++value) {
        // The cast relies on the category values running from 0 to RollCategoryCount - 1 without
        // gaps.
        _rollCategories[static_cast<std::size_t>(value)] = static_cast<RollCategory>(value);
    }
}

bool AbstractRulesService::MatchesCombination(const RollData* rollData, RollCategory category) const
{
    return ScoreRollForCategory(rollData, category) > 0;
}

int AbstractRulesService::ScoreRollForCategory(const RollData* rollData, RollCategory category) const
{
    if (!rollData) {
        throw std::invalid_argument("There is no roll to score");
    }
    // A roll without values becomes an empty span, which DazuRoll refuses with std::out_of_range
    // rather than scoring it 0.
    auto values = rollData->RollIntArray();
    return ScoreRollForCategory(
        values ? std::span<const std::int32_t>(*values) : std::span<const std::int32_t> {}, category);
}

int AbstractRulesService::ScoreRollForCategory(std::span<const std::int32_t> rollData, RollCategory category) const
{
    return DazuRoll(rollData).EvalPoints(ToInt(category), true);
}

int AbstractRulesService::MaxScoreForCategory(RollCategory category) const
{
    switch (category) {
    case RollCategory::Ones:
    case RollCategory::Twos:
    case RollCategory::Threes:
    case RollCategory::Fours:
    case RollCategory::Fives:
    case RollCategory::Sixes:
        // Ones has value 0, so adding 1 gives the face: with five dice, Sixes gives (5 + 1) * 5 =
        // 30.
        return (ToInt(category) + 1) * DazuQuantity();
    case RollCategory::ThreeOfAKind:
    case RollCategory::FourOfAKind:
    case RollCategory::Chance:
        return DazuQuantity() * MaxDieValue;
    case RollCategory::FullHouse:
        return FullHouseValue();
    case RollCategory::SmallStraight:
        return SmallStraightValue();
    case RollCategory::LargeStraight:
        return LargeStraightValue();
    case RollCategory::Quintara:
        return FiveOfAKindValue();
    case RollCategory::Evens:
    case RollCategory::Odds:
    case RollCategory::TwoPair:
        break;
    }
    return 0;
}

} // namespace ruvo
