/*
 * Checks the gameboard scoring rules against the classic rules service, so the expected numbers
 * are the classic ones. The tests cover the bonus that replaces a zero score, the conditions of a
 * pending bonus, and the boundaries of the re-roll price and the upper bonus.
 */
#include "game/rules/GameboardScoring.h"

#include "game/model/RollData.h"
#include "game/rules/DefaultRulesService.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo {
namespace {

using Values = std::vector<std::int32_t>;
using Rules = GameboardScoringRules;

TEST(GameboardScoringRules, FiveOfAKindScoresItsBonusWhereItWouldScoreNothing)
{
    DefaultRulesService rules;
    const Values fives = {5, 5, 5, 5, 5};
    EXPECT_EQ(Rules::ScoreRollForCategoryWithQuintara(&rules, fives, RollCategory::FullHouse), 50);
    EXPECT_EQ(Rules::ScoreRollForCategoryWithQuintara(&rules, fives, RollCategory::Ones), 50);
    // Fives already scores 5 x 5 = 25, so the bonus does not replace it although 50 would be more.
    EXPECT_EQ(Rules::ScoreRollForCategoryWithQuintara(&rules, fives, RollCategory::Fives), 25);
    EXPECT_EQ(Rules::ScoreRollForCategoryWithQuintara(&rules, fives, RollCategory::Quintara), 50);
    EXPECT_EQ(Rules::ScoreRollForCategoryWithQuintara(&rules, Values {1, 2, 3, 4, 4}, RollCategory::FullHouse), 0);
    EXPECT_EQ(Rules::ScoreRollForCategoryWithQuintara(nullptr, fives, RollCategory::FullHouse), 0);
    EXPECT_EQ(Rules::ScoreRollForCategory(nullptr, fives, RollCategory::Fives), 0);
}

TEST(GameboardScoringRules, PendingBonusNeedsEveryCondition)
{
    DefaultRulesService rules;
    const Values fives = {5, 5, 5, 5, 5};
    RollData currentRoll;
    for (auto v : fives) {
        currentRoll.Ruvo.push_back(std::make_shared<Die>(v));
    }
    // The values fill the struct in field order; swapping its three leading bools would still
    // compile here.
    Rules::PendingQuintaraBonus pending {true, true, true, RollCategory::FullHouse, &currentRoll};
    EXPECT_EQ(Rules::ScoreRollForCategoryWithPendingQuintaraBonus(&rules, pending, fives, RollCategory::FullHouse), 50);

    // Copies the fully met conditions, lets the caller break one, and scores again. Five fives
    // score 0 as a plain FullHouse, so a result of 0 instead of 50 shows that the one broken
    // condition is enough to withhold the bonus.
    auto without = [&](auto change) {
        auto p = pending;
        change(p);
        return Rules::ScoreRollForCategoryWithPendingQuintaraBonus(&rules, p, fives, RollCategory::FullHouse);
    };
    EXPECT_EQ(without([](auto& p) { p.TurnHasRoll = false; }), 0);
    EXPECT_EQ(without([](auto& p) { p.DevicePlayerQualifiesForQuintaraBonus = false; }), 0);
    EXPECT_EQ(without([](auto& p) { p.IsSelectedCell = false; }), 0);
    EXPECT_EQ(without([](auto& p) { p.SelectedCellCategory = RollCategory::Quintara; }), 0);
    EXPECT_EQ(without([](auto& p) { p.CurrentRoll = nullptr; }), 0);
}

TEST(GameboardScoringRules, BonusRollsAndTheirPrice)
{
    DefaultRulesService rules;
    EXPECT_FALSE(Rules::IsBonusRoll(rules, 3));
    EXPECT_TRUE(Rules::IsBonusRoll(rules, 4));
    EXPECT_EQ(Rules::ReRollCostAmount(rules, 2, 0), 0);
    // One bonus roll left keeps the next roll free even though the 3 free rolls are used.
    EXPECT_EQ(Rules::ReRollCostAmount(rules, 3, 1), 0);
    EXPECT_EQ(Rules::ReRollCostAmount(rules, 3, 0), 1);
    // 62 and 63 lie on either side of the classic threshold, and reaching it exactly earns the
    // bonus.
    EXPECT_EQ(Rules::UpperSectionBonusScore(rules, 62), 0);
    EXPECT_EQ(Rules::UpperSectionBonusScore(rules, 63), 35);
}

} // namespace
} // namespace ruvo
