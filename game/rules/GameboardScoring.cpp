/*
 * Computes scores, the upper bonus and the re-roll price from the rules service and the values
 * passed in, keeping no state of its own. The pending-bonus variant checks its conditions and then
 * chooses between the bonus-aware score and the plain one.
 */
#include "game/rules/GameboardScoring.h"

namespace ruvo {

int GameboardScoringRules::ScoreRollForCategory(
    const IRulesService* rules, std::span<const std::int32_t> dice, RollCategory category)
{
    return rules ? rules->ScoreRollForCategory(dice, category) : 0;
}

int GameboardScoringRules::ScoreRollForCategoryWithQuintara(
    const IRulesService* rules, std::span<const std::int32_t> dice, RollCategory category)
{
    if (!rules) {
        return 0;
    }
    int score = rules->ScoreRollForCategory(dice, category);
    // The second scoring call asks whether the dice themselves are a five of a kind. Only a score
    // of exactly 0 is replaced: five fives in Fives keep their 25, and a -1 from the game-mode
    // rules passes through unchanged.
    if (category != RollCategory::Quintara && score == 0
        && rules->ScoreRollForCategory(dice, RollCategory::Quintara) > 0) {
        return rules->FiveOfAKindBonusValue();
    }
    return score;
}

int GameboardScoringRules::ScoreRollForCategoryWithPendingQuintaraBonus(const IRulesService* rules,
    const PendingQuintaraBonus& pending, std::span<const std::int32_t> dice, RollCategory category)
{
    // Both pointers are tested before the call that uses them. The five of a kind is looked for in
    // CurrentRoll, while the score is taken from dice.
    bool pendingBonus = rules && pending.TurnHasRoll && pending.DevicePlayerQualifiesForQuintaraBonus
        && pending.IsSelectedCell && pending.SelectedCellCategory != RollCategory::Quintara && pending.CurrentRoll
        && rules->MatchesCombination(pending.CurrentRoll, RollCategory::Quintara);
    return pendingBonus ? ScoreRollForCategoryWithQuintara(rules, dice, category)
                        : ScoreRollForCategory(rules, dice, category);
}

int GameboardScoringRules::UpperSectionBonusScore(const IRulesService& rules, std::int64_t upperScoreForBonus)
{
    return upperScoreForBonus >= rules.UpperScoreNeededForBonus() ? rules.UpperScoreBonus() : 0;
}

bool GameboardScoringRules::IsBonusRoll(const IRulesService& rules, int rollCount)
{
    return rollCount > rules.MaximumNumberOfRolls();
}

int GameboardScoringRules::ReRollCostAmount(const IRulesService& rules, int currentRollSequence, int gameBonusRollsLeft)
{
    // With 3 free rolls, sequence 3 already has a price here, whereas IsBonusRoll first answers
    // true for 4.
    return currentRollSequence >= rules.MaximumNumberOfRolls() && gameBonusRollsLeft <= 0 ? rules.RerollCostAmount()
                                                                                          : 0;
}

} // namespace ruvo
