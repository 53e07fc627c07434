/*
 * Tests the classic and the game-mode rules services against the same numbers. ExpectClassicValues
 * holds the values both must share, RollOf builds rolls from plain numbers, and FakeLayoutBonus
 * plays a board layout whose bonus can change between calls. The failure tests give both services
 * similar bad rolls: the classic one throws, while the game-mode one answers -1 or 0.
 */
#include "game/model/RollData.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/GameModesRuleService.h"
#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ruvo {
namespace {

using testing::CapturedLog;

using Values = std::vector<std::int32_t>;

// Gives each value its own Die. An empty list leaves the roll as it was constructed, without dice.
std::shared_ptr<RollData> RollOf(const Values& values)
{
    auto roll = std::make_shared<RollData>();
    for (std::int32_t v : values) {
        roll->Ruvo.push_back(std::make_shared<Die>(v));
    }
    return roll;
}

// Both optionals start empty, so a new instance sets no bonus. Tests write the fields directly to
// change the layout while a rules service is using it.
class FakeLayoutBonus : public IUpperBonusSource {
public:
    std::optional<int> LeftColumnBonusThreshhold() const override { return Threshold; }
    std::optional<int> LeftColumnBonusPoints() const override { return Points; }
    std::optional<int> Threshold;
    std::optional<int> Points;
};

// Leaves out the upper threshold and bonus, because a layout can replace those in the game-mode
// rules; the tests check them separately.
void ExpectClassicValues(const IRulesService& rules)
{
    EXPECT_EQ(rules.SmallStraightValue(), 30);
    EXPECT_EQ(rules.LargeStraightValue(), 40);
    EXPECT_EQ(rules.FullHouseValue(), 25);
    EXPECT_EQ(rules.FiveOfAKindValue(), 50);
    EXPECT_EQ(rules.FiveOfAKindBonusValue(), 50);
    EXPECT_EQ(rules.TwoPairsValue(), 20);
    EXPECT_EQ(rules.MaximumNumberOfRolls(), 3);
    EXPECT_EQ(rules.DazuQuantity(), 5);
    EXPECT_EQ(rules.RerollCostAmount(), 1);
    EXPECT_EQ(rules.RerollCostCommodity(), "BonusRoll");
    // ASSERT rather than EXPECT, since front() and back() on an empty span are undefined. It ends
    // only this helper; the calling test carries on.
    ASSERT_EQ(rules.RollCategories().size(), 16u);
    EXPECT_EQ(rules.RollCategories().front(), RollCategory::Ones);
    EXPECT_EQ(rules.RollCategories().back(), RollCategory::TwoPair);
}

TEST(DefaultRulesService, AnswersTheClassicRules)
{
    DefaultRulesService rules;
    ExpectClassicValues(rules);
    EXPECT_EQ(rules.UpperScoreNeededForBonus(), 63);
    EXPECT_EQ(rules.UpperScoreBonus(), 35);

    // Upper maxima are five dice times the face: 5 x 1 = 5 for Ones, 5 x 6 = 30 for Sixes. The
    // categories that add up dice also stop at five sixes, 30. An unknown category value gives 0
    // here instead of throwing.
    const std::vector<std::pair<RollCategory, int>> maxima = {
        {RollCategory::Ones, 5},
        {RollCategory::Sixes, 30},
        {RollCategory::ThreeOfAKind, 30},
        {RollCategory::FourOfAKind, 30},
        {RollCategory::Chance, 30},
        {RollCategory::FullHouse, 25},
        {RollCategory::SmallStraight, 30},
        {RollCategory::LargeStraight, 40},
        {RollCategory::Quintara, 50},
        {RollCategory::Evens, 0},
        {RollCategory::TwoPair, 0},
        {static_cast<RollCategory>(99), 0},
    };
    for (auto [category, max] : maxima) {
        EXPECT_EQ(rules.MaxScoreForCategory(category), max) << ToInt(category);
    }
}

TEST(DefaultRulesService, ScoresByRollCategoryValue)
{
    DefaultRulesService rules;
    auto quintara = RollOf({2, 2, 2, 2, 2});
    EXPECT_EQ(rules.ScoreRollForCategory(quintara.get(), RollCategory::Quintara), 50);
    // Chance adds the dice, 5 x 2 = 10. FullHouse does not match below, because five equal dice do
    // not count as three plus two.
    EXPECT_EQ(rules.ScoreRollForCategory(quintara.get(), RollCategory::Chance), 10);
    EXPECT_TRUE(rules.MatchesCombination(quintara.get(), RollCategory::Quintara));
    EXPECT_FALSE(rules.MatchesCombination(quintara.get(), RollCategory::FullHouse));
}

TEST(DefaultRulesService, PassesScorerFailuresToItsCaller)
{
    DefaultRulesService rules;
    // Too few dice, a face above 6, an unknown category and a roll without dice all throw
    // std::out_of_range, the type that the game-mode rules catch. A null roll throws
    // std::invalid_argument instead.
    EXPECT_THROW(rules.ScoreRollForCategory(Values {1, 2, 3}, RollCategory::Chance), std::out_of_range);
    EXPECT_THROW(rules.ScoreRollForCategory(Values {1, 2, 3, 4, 9}, RollCategory::Chance), std::out_of_range);
    EXPECT_THROW(rules.ScoreRollForCategory(Values {1, 2, 3, 4, 5}, static_cast<RollCategory>(16)), std::out_of_range);
    EXPECT_THROW(rules.ScoreRollForCategory(RollOf({}).get(), RollCategory::Chance), std::out_of_range);
    EXPECT_THROW(
        rules.ScoreRollForCategory(static_cast<const RollData*>(nullptr), RollCategory::Chance), std::invalid_argument);
    EXPECT_THROW(rules.MatchesCombination(nullptr, RollCategory::Quintara), std::invalid_argument);
}

TEST(GameModesRuleService, TakesTheUpperBonusFromTheLayoutOnEveryCall)
{
    auto layout = std::make_shared<FakeLayoutBonus>();
    GameModesRuleService rules(layout);
    ExpectClassicValues(rules);
    EXPECT_EQ(rules.UpperScoreNeededForBonus(), 63);
    EXPECT_EQ(rules.UpperScoreBonus(), 35);

    // The layout changes after the rules were built, so the new numbers appear only if the rules
    // ask their source again on each call.
    layout->Threshold = 50;
    layout->Points = 20;
    EXPECT_EQ(rules.UpperScoreNeededForBonus(), 50);
    EXPECT_EQ(rules.UpperScoreBonus(), 20);

    // Only the threshold falls back to 63; the points stay at the layout's 20, because each value
    // has its own fallback.
    layout->Threshold.reset();
    EXPECT_EQ(rules.UpperScoreNeededForBonus(), 63);
    EXPECT_EQ(rules.UpperScoreBonus(), 20);

    GameModesRuleService withoutGame(nullptr);
    EXPECT_EQ(withoutGame.UpperScoreNeededForBonus(), 63);
    EXPECT_EQ(withoutGame.UpperScoreBonus(), 35);
}

TEST(GameModesRuleService, TurnsScorerFailuresIntoScores)
{
    GameModesRuleService rules(nullptr);
    {
        // The capture covers a single failing call, so exactly one entry is expected.
        CapturedLog log;
        EXPECT_EQ(rules.ScoreRollForCategory(Values {1, 2, 3}, RollCategory::Chance), -1);
        auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].first, LogLevel::Error);
        const std::string& line = entries[0].second;
        // The exception's own text in the middle of the line is not checked, only the parts around
        // it. The last six characters show that nothing follows the dice list, whose final comma
        // belongs to the format.
        EXPECT_EQ(line.rfind("Caught IndexOutOfRangeException ", 0), 0u) << line;
        EXPECT_NE(line.find(", when creating DazuRoll, dazuRoll: 1,2,3,"), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - 6), "1,2,3,") << line;
    }
    // 0 and 7 are the nearest numbers outside the faces 1 to 6.
    EXPECT_EQ(rules.ScoreRollForCategory(Values {0, 2, 3, 4, 7}, RollCategory::Chance), -1);
    EXPECT_EQ(rules.ScoreRollForCategory(Values {1, 2, 3, 4, 5}, static_cast<RollCategory>(16)), -1);
    // An empty span goes to the scorer and is refused with -1, while a null roll returns 0 before
    // the scorer is reached.
    EXPECT_EQ(rules.ScoreRollForCategory(Values {}, RollCategory::Chance), -1);
    EXPECT_EQ(rules.ScoreRollForCategory(static_cast<const RollData*>(nullptr), RollCategory::Chance), 0);
    {
        // A roll without dice has nothing to score: 0, and nothing to report.
        CapturedLog log;
        const RollData noDice;
        EXPECT_EQ(rules.ScoreRollForCategory(&noDice, RollCategory::Chance), 0);
        EXPECT_TRUE(log.Entries().empty());
    }
    // A match needs a score above 0. The null roll scores 0 and the two dice score -1, so both
    // answer false without throwing.
    EXPECT_FALSE(rules.MatchesCombination(nullptr, RollCategory::Chance));
    EXPECT_FALSE(rules.MatchesCombination(RollOf({1, 2}).get(), RollCategory::Chance));
    // Scoring that works is the classic scoring.
    EXPECT_EQ(rules.ScoreRollForCategory(RollOf({1, 1, 2, 2, 2}).get(), RollCategory::TwoPair), 20);
    EXPECT_EQ(rules.ScoreRollForCategory(Values {6, 6, 6, 6, 6}, RollCategory::Quintara), 50);
}

} // namespace
} // namespace ruvo
