#include "app/automation/AutoplayStrategy.h"

#include <gtest/gtest.h>

#include <map>

using ruvo::app::ChooseAutoplayMove;

TEST(AutoplayStrategy, KeepsTheMostFrequentValueOrScoresTheBestCell)
{
    // Cells scored as the sum of one face (cell N counts the Ns), enough to see the choices.
    auto facesOf = [](std::array<std::int32_t, 5> dice) {
        return [dice](int cell) {
            int sum = 0;
            for (auto d : dice)
                sum += d == cell ? d : 0;
            return sum;
        };
    };
    struct Case {
        std::array<std::int32_t, 5> dice;
        int rollsLeft;
        std::vector<int> open;
        std::optional<std::array<bool, 5>> hold;
        int cell;
    };
    const Case cases[] = {
        // Two fours and two twos: the higher pair is kept.
        {{4, 2, 4, 2, 1}, 2, {1, 2, 3, 4, 5, 6}, std::array<bool, 5> {true, false, true, false, false}, 4},
        // Five different values keep nothing.
        {{1, 2, 3, 4, 6}, 1, {1, 2, 3, 4, 5, 6}, std::array<bool, 5> {}, 6},
        // No roll left: the best open cell, the first on a tie.
        {{3, 3, 1, 1, 1}, 0, {1, 3}, std::nullopt, 3},
        {{2, 2, 4, 1, 1}, 0, {2, 4}, std::nullopt, 2},
        // Five of a kind scores at once.
        {{2, 2, 2, 2, 2}, 2, {1, 2}, std::nullopt, 2},
        // A cell worth the threshold scores before the last roll.
        {{6, 6, 6, 6, 6}, 2, {6}, std::nullopt, 6},
    };
    for (const auto& c : cases) {
        auto choice = ChooseAutoplayMove(c.dice, c.rollsLeft, c.open, facesOf(c.dice));
        EXPECT_EQ(choice.HoldAndRoll, c.hold) << c.dice[0] << c.dice[1] << c.dice[2] << c.dice[3] << c.dice[4];
        EXPECT_EQ(choice.CellId, c.cell);
    }
    EXPECT_THROW(ChooseAutoplayMove({1, 2, 3, 4, 5}, 0, {}, facesOf({1, 2, 3, 4, 5})), std::invalid_argument);
}
