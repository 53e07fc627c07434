/*
 * Checks the scoring of five dice against a table of expected points, then the two ways of naming
 * a category, the limits on accepted input and the test for upper categories. The table goes
 * through ScoreOf, which passes a RollCategory value with the exchange flag set, while the later
 * tests call the scorer directly to compare ids with text codes. Placeholder dice have rows of
 * their own because the categories treat them differently.
 */
#include "game/rules/DazuRoll.h"

#include "core/games/RollCategory.h"
#include "game/rules/DazuCategory.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo {
namespace {

using Dice = std::array<std::int32_t, 5>;
using C = RollCategory;

// One table row: the dice, the category to score them in and the points expected.
struct ScoreCase {
    Dice dice;
    RollCategory category;
    int points;
};

// Scored the way the rules services score: by RollCategory value with Quintara and Chance exchanged.
int ScoreOf(const Dice& dice, RollCategory category)
{
    return DazuRoll(dice).EvalPoints(ToInt(category), true);
}

TEST(DazuRoll, ScoresEveryCategoryAsTheTableGivesIt)
{
    // Near misses stand beside hits to pin the limits of a rule. For example, 1, 2, 3, 4, 6 is a
    // small straight worth 30 but no large one, and 1, 2, 4, 5, 6 lacks the 3 and scores 0.
    const std::vector<ScoreCase> cases = {
        // Upper section: face times count.
        {{1, 1, 2, 3, 1}, C::Ones, 3},
        {{1, 1, 2, 2, 2}, C::Twos, 6},
        {{3, 3, 3, 1, 2}, C::Threes, 9},
        {{4, 1, 2, 3, 5}, C::Fours, 4},
        {{5, 5, 5, 5, 5}, C::Fives, 25},
        {{6, 6, 1, 2, 3}, C::Sixes, 12},
        {{1, 2, 3, 4, 5}, C::Sixes, 0},
        // Of a kind: the sum with three (or four, five) alike.
        {{1, 1, 2, 2, 2}, C::ThreeOfAKind, 8},
        {{5, 5, 5, 5, 5}, C::ThreeOfAKind, 25},
        {{1, 1, 2, 2, 3}, C::ThreeOfAKind, 0},
        {{1, 1, 1, 1, 2}, C::FourOfAKind, 6},
        {{5, 5, 5, 5, 5}, C::FourOfAKind, 25},
        {{1, 1, 2, 2, 2}, C::FourOfAKind, 0},
        // Full house: exactly three and two; five alike is none.
        {{1, 1, 2, 2, 2}, C::FullHouse, 25},
        {{5, 5, 5, 5, 5}, C::FullHouse, 0},
        {{3, 3, 4, 4, 6}, C::FullHouse, 0},
        // Straights.
        {{1, 2, 3, 4, 6}, C::SmallStraight, 30},
        {{1, 2, 3, 4, 6}, C::LargeStraight, 0},
        {{2, 3, 4, 5, 6}, C::LargeStraight, 40},
        {{2, 3, 4, 5, 6}, C::SmallStraight, 30},
        {{5, 4, 3, 2, 1}, C::LargeStraight, 40},
        {{1, 2, 3, 4, 4}, C::SmallStraight, 30},
        {{6, 5, 4, 3, 3}, C::SmallStraight, 30},
        {{1, 2, 4, 5, 6}, C::SmallStraight, 0},
        // Five alike and chance.
        {{5, 5, 5, 5, 5}, C::Quintara, 50},
        {{5, 5, 5, 5, 4}, C::Quintara, 0},
        {{1, 1, 2, 2, 2}, C::Chance, 8},
        {{6, 6, 6, 6, 6}, C::Chance, 30},
        // Board-variant categories.
        {{2, 4, 6, 1, 3}, C::Evens, 12},
        {{2, 4, 6, 1, 3}, C::Odds, 4},
        {{5, 5, 5, 5, 5}, C::Odds, 25},
        {{5, 5, 5, 5, 5}, C::Evens, 0},
        {{1, 1, 2, 2, 2}, C::TwoPair, 20},
        {{3, 3, 4, 4, 4}, C::TwoPair, 20},
        {{3, 3, 4, 4, 6}, C::TwoPair, 20},
        {{1, 1, 1, 1, 2}, C::TwoPair, 0},
        {{5, 5, 5, 5, 5}, C::TwoPair, 0},
        {{1, 1, 2, 3, 4}, C::TwoPair, 0},
        // Placeholder dice (0): nothing to sums and to the kind and straight tests, but their counter
        // takes part in the two-pair test.
        {{0, 0, 4, 4, 1}, C::TwoPair, 20},
        {{0, 0, 0, 4, 4}, C::FullHouse, 0},
        {{0, 0, 0, 4, 4}, C::ThreeOfAKind, 0},
        {{0, 0, 0, 0, 0}, C::Quintara, 0},
        {{0, 0, 0, 0, 0}, C::Chance, 0},
        {{0, 3, 4, 5, 6}, C::SmallStraight, 30},
        {{0, 2, 3, 4, 5}, C::LargeStraight, 0},
        {{0, 6, 6, 6, 1}, C::ThreeOfAKind, 19},
        {{0, 6, 6, 6, 1}, C::Chance, 19},
        {{0, 2, 2, 3, 0}, C::Evens, 4},
        {{0, 1, 1, 3, 0}, C::Odds, 5},
        {{0, 1, 1, 3, 0}, C::Ones, 2},
    };
    for (const auto& c : cases) {
        // All rows share one assertion, so the trace adds the dice and the category number to a
        // failure message.
        SCOPED_TRACE(testing::Message() << "dice " << c.dice[0] << c.dice[1] << c.dice[2] << c.dice[3] << c.dice[4]
                                        << " category " << ToInt(c.category));
        EXPECT_EQ(ScoreOf(c.dice, c.category), c.points);
    }
}

TEST(DazuRoll, CodeTableHoldsChanceBeforeTheFiveOfAKind)
{
    // Five fours make the two categories easy to tell apart: 50 points for five alike, and 5 * 4 =
    // 20 for the plain sum.
    DazuRoll quintara(Dice {4, 4, 4, 4, 4});
    // With the flag, 11 means five alike and 12 the sum, as in RollCategory; without it, the ids
    // follow the code table and the meanings change places.
    EXPECT_EQ(quintara.EvalPoints(11, true), 50);
    EXPECT_EQ(quintara.EvalPoints(12, true), 20);
    EXPECT_EQ(quintara.EvalPoints(11, false), 20);
    EXPECT_EQ(quintara.EvalPoints(12, false), 50);
    EXPECT_EQ(quintara.EvalPoints("Q"), 50);
    EXPECT_EQ(quintara.EvalPoints("C"), 20);
    // Ids other than the two exchanged ones mean the same with and without the flag.
    for (int id = 0; id < 16; ++id) {
        if (id != 11 && id != 12) {
            EXPECT_EQ(quintara.EvalPoints(id, true), quintara.EvalPoints(id, false)) << id;
        }
    }
}

TEST(DazuRoll, ScoresByCodeAsById)
{
    // These dice contain a small straight (2 to 5), a pair of fives and a sum of 19, so several
    // categories score and others give 0.
    DazuRoll roll(Dice {2, 3, 4, 5, 5});
    for (int id = 0; id < 16; ++id) {
        // The flag is off because a plain id is the row number of its code; with the flag on, rows
        // 11 and 12 would disagree.
        EXPECT_EQ(
            roll.EvalPoints(DazuCategory::CategoryIdToName[static_cast<std::size_t>(id)]), roll.EvalPoints(id, false))
            << id;
    }
    // A code that is not in the table scores 0 without an exception.
    EXPECT_EQ(roll.EvalPoints("7"), 0);
    EXPECT_EQ(roll.EvalPoints(""), 0);
    // The lookup compares exact text, so case matters.
    EXPECT_EQ(roll.EvalPoints("q"), 0);
}

TEST(DazuRoll, ReadsOnlyTheFirstFiveValues)
{
    // The sixth value is outside 0..6 and would cause a throw if it were read; a score of 50 shows
    // that it is not.
    const std::vector<std::int32_t> six = {3, 3, 3, 3, 3, 9};
    EXPECT_EQ(DazuRoll(six).EvalPoints(ToInt(C::Quintara), true), 50);
}

TEST(DazuRoll, RefusesRollsItCannotScore)
{
    // The first three rolls are too short. The others hold a value just above the range, one just
    // below it and the largest 32-bit integer, which must be refused before it can serve as an
    // index.
    const std::vector<std::vector<std::int32_t>> refused = {
        {},
        {1, 2, 3},
        {1, 2, 3, 4},
        {1, 2, 3, 4, 7},
        {-1, 2, 3, 4, 5},
        {1, 2, 3, 4, 2147483647},
    };
    for (const auto& dice : refused) {
        // The size in the message helps to tell the short rolls apart from those with a bad value.
        EXPECT_THROW(DazuRoll {dice}, std::out_of_range) << dice.size();
    }
    DazuRoll roll(Dice {1, 2, 3, 4, 5});
    // Id 16 is the first one past the sixteen table rows. The roll itself is valid, so the
    // exception can come only from the id check.
    EXPECT_THROW(roll.EvalPoints(16, true), std::out_of_range);
    EXPECT_THROW(roll.EvalPoints(-1, false), std::out_of_range);
    // Unlike category ids, faces outside 0..6 do not throw: they earn no points and are reported
    // as not present.
    EXPECT_EQ(roll.GetPointsXs(7), 0);
    EXPECT_FALSE(roll.HasX(-1));
}

TEST(DazuCategory, TellsUpperCategories)
{
    EXPECT_TRUE(DazuCategory::IsUpperCategory("1"));
    EXPECT_TRUE(DazuCategory::IsUpperCategory("6"));
    EXPECT_FALSE(DazuCategory::IsUpperCategory("7"));
    // The code begins with an upper digit but has two characters, so the length check rejects it.
    EXPECT_FALSE(DazuCategory::IsUpperCategory("3K"));
    EXPECT_FALSE(DazuCategory::IsUpperCategory(""));
    EXPECT_TRUE(DazuCategory::IsUpperCategory(5));
    EXPECT_FALSE(DazuCategory::IsUpperCategory(6));
    // Converted to unsigned, -1 becomes the largest value and fails the single comparison with 6.
    EXPECT_FALSE(DazuCategory::IsUpperCategory(-1));
}

} // namespace
} // namespace ruvo
