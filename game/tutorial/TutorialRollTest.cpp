/*
 * Checks the tutorial scorers through a table of dice and expected points, then the roll generator
 * on small games built by hand. The generator tests share a fixture that registers a seeded random
 * source before each test and removes it afterwards, so their draws are repeatable and other tests
 * do not see that source. Each game fixes the open cells and the two scores, which together decide
 * the category and the kind of dice.
 */
#include "game/tutorial/TutorialRoll.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/RandomGenerator.h"
#include "core/games/GameDto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
namespace {

// One row of the scoring table; Score is the calculator's full result, with the extra for five
// equal dice included.
struct CaseOf {
    RollCategory Category;
    std::vector<std::int32_t> Dice;
    std::int32_t Score;
};

TEST(TutorialRoll, ScoresEachCategoryWithTheFiveOfAKindExtra)
{
    // The zero rows are near misses: {1, 2, 2, 4, 4} has two pairs but no triple, and {1, 2, 2, 4,
    // 5} lacks the 3 that would join its run. Evens has no scorer in the calculator, so it shows
    // the result for an unhandled category.
    const std::vector<CaseOf> cases {
        {RollCategory::Threes, {3, 1, 3, 6, 3}, 9},
        {RollCategory::Sixes, {1, 2, 3, 4, 5}, 0},
        {RollCategory::ThreeOfAKind, {2, 5, 5, 1, 5}, 18},
        {RollCategory::ThreeOfAKind, {1, 2, 2, 4, 4}, 0},
        {RollCategory::FourOfAKind, {6, 6, 2, 6, 6}, 26},
        {RollCategory::FourOfAKind, {6, 6, 2, 6, 1}, 0},
        {RollCategory::FullHouse, {2, 3, 2, 3, 3}, 25},
        {RollCategory::FullHouse, {4, 4, 4, 4, 4}, 50}, // no full house, only the five-of-a-kind extra
        {RollCategory::SmallStraight, {1, 1, 2, 3, 4}, 30},
        {RollCategory::SmallStraight, {3, 4, 4, 5, 6}, 30},
        {RollCategory::SmallStraight, {1, 2, 2, 4, 5}, 0},
        {RollCategory::LargeStraight, {5, 2, 4, 3, 6}, 40},
        {RollCategory::LargeStraight, {1, 2, 3, 4, 6}, 0},
        {RollCategory::Quintara, {2, 2, 2, 2, 2}, 100},
        {RollCategory::Chance, {1, 2, 3, 4, 6}, 16},
        {RollCategory::Evens, {1, 2, 3, 4, 6}, 0},
    };
    for (const auto& c : cases) {
        // A copy is scored because sorting happens in place; the failure message then prints the
        // dice in the order of the table.
        auto dice = c.Dice;
        EXPECT_EQ(TutorialRoll::ScoreCalculator(c.Category, dice, false), c.Score)
            << static_cast<int>(c.Category) << " " << ::testing::PrintToString(c.Dice);
    }
}

class TutorialRollGeneration : public ::testing::Test {
protected:
    struct Seeded final : IRandom {
        // Held as a member so that the reference handed out stays valid as long as the service,
        // and successive draws continue one sequence.
        RandomGenerator Generator {1234};
        RandomGenerator& Random() override { return Generator; }
    };

    // A new source for each test restarts the sequence, so no test depends on how many draws
    // another one made.
    void SetUp() override { CommonServiceFactory::Register<IRandom>(std::make_shared<Seeded>()); }
    void TearDown() override { CommonServiceFactory::Unregister<IRandom>(); }

    // The grid belongs to the opponent. The first player gets no State, because the generator
    // reads only that player's Score.
    static std::shared_ptr<GameDto> Game(std::vector<std::int32_t> opponentGrid, int playerScore, int opponentScore)
    {
        auto game = std::make_shared<GameDto>();
        game->Player1 = std::make_shared<PlayerDto>();
        game->Player1->Score = playerScore;
        game->Player2 = std::make_shared<PlayerDto>();
        game->Player2->Score = opponentScore;
        game->Player2->State = std::make_shared<ClientGameState>();
        game->Player2->State->GameBoard = std::move(opponentGrid);
        return game;
    }
};

std::vector<std::int32_t> EmptyGridExcept(std::vector<RollCategory> filled)
{
    // All 13 cells start open at -1. The 5 written below matters only in not being negative, which
    // marks the cell as filled.
    std::vector<std::int32_t> grid(13, -1);
    for (auto category : filled)
        grid[static_cast<std::size_t>(category)] = 5;
    return grid;
}

TEST_F(TutorialRollGeneration, ATrailingOpponentRollsThreeOfTheCategoryFaceInAnEmptyCell)
{
    // The opponent's lead is 20 - 50 = -30, well under 35, so the three-of-a-face branch runs.
    // Repeating it varies the two free dice and the shuffle.
    for (int round = 0; round < 40; ++round) {
        auto game = Game(
            EmptyGridExcept({RollCategory::Twos, RollCategory::Fours, RollCategory::Fives, RollCategory::Chance}), 50,
            20);
        TutorialRoll::GenerateRandomLastRoll(game);
        const auto& roll = game->Player2->LastRoll;
        ASSERT_TRUE(roll && roll->Ruvo);
        ASSERT_EQ(roll->Category, RollCategory::Threes) << "the only empty candidate";
        auto dice = *roll->Ruvo;
        // Exactly three, not at least three: this fails if a free die ever repeats the category's
        // face.
        EXPECT_EQ(std::count(dice.begin(), dice.end(), 3), 3);
        EXPECT_EQ(roll->Points, 9);
        EXPECT_TRUE(std::all_of(dice.begin(), dice.end(), [](int d) { return d >= 1 && d <= 6; }));
    }
}

TEST_F(TutorialRollGeneration, AnOpponentLeadingBy35RollsThePoorFixedDice)
{
    // The lead is 45 - 10 = 35, the smallest that selects the fixed dice. Chance is filled because
    // it would roll five random dice whatever the lead.
    auto game = Game(EmptyGridExcept({RollCategory::Chance}), 10, 45);
    TutorialRoll::GenerateRandomLastRoll(game);
    auto dice = *game->Player2->LastRoll->Ruvo;
    // The generator shuffles the dice, so they are compared in sorted order.
    std::sort(dice.begin(), dice.end());
    EXPECT_EQ(dice, (std::vector<std::int32_t> {1, 2, 3, 5, 6}));
}

TEST_F(TutorialRollGeneration, DrawsOnlyAmongEmptyCellsAndKeepsTheLastRollWhenNoneIsLeft)
{
    std::vector<RollCategory> seen;
    // With two open candidates, 60 rounds make it practically certain that both turn up, as the
    // checks below require.
    for (int round = 0; round < 60; ++round) {
        auto game = Game(EmptyGridExcept({RollCategory::Twos, RollCategory::Threes, RollCategory::Chance}), 0, 0);
        TutorialRoll::GenerateRandomLastRoll(game);
        seen.push_back(game->Player2->LastRoll->Category);
    }
    EXPECT_TRUE(std::all_of(
        seen.begin(), seen.end(), [](RollCategory c) { return c == RollCategory::Fours || c == RollCategory::Fives; }));
    EXPECT_NE(std::find(seen.begin(), seen.end(), RollCategory::Fours), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), RollCategory::Fives), seen.end());

    auto full = Game(EmptyGridExcept({RollCategory::Twos, RollCategory::Threes, RollCategory::Fours,
                         RollCategory::Fives, RollCategory::Chance}),
        0, 0);
    auto kept = std::make_shared<LastRollDto>();
    kept->Points = 7;
    full->Player2->LastRoll = kept;
    EXPECT_EQ(TutorialRoll::GenerateRandomLastRoll(full), full) << "returns at once instead of drawing for ever";
    // Compares pointers, so replacing the roll by another with equal contents would fail too.
    EXPECT_EQ(full->Player2->LastRoll, kept);
}

} // namespace
} // namespace ruvo
