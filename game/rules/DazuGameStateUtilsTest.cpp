/*
 * Checks the search for the cell that a turn filled, including its failures, and the rule that
 * separates real points from a lone bonus of 50.
 */
#include "game/rules/DazuGameStateUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ruvo {
namespace {

TEST(DazuGameStateUtils, FindsTheCellThatATurnFilled)
{
    ClientGameState before = ClientGameState::Initial();
    ClientGameState after = before;
    // Cell 4 is the only one scored, so the search finds it both against the initial grid and
    // without an old state.
    after.GameBoard->at(4) = 15;
    EXPECT_EQ(DazuGameStateUtils::TryGetIndexOfLastCategoryPlayed(after, &before), 4);
    EXPECT_EQ(DazuGameStateUtils::TryGetIndexOfLastCategoryPlayed(after, nullptr), 4);
    EXPECT_EQ(DazuGameStateUtils::TryGetIndexOfLastCategoryPlayed(after, &after), std::nullopt);
    try {
        DazuGameStateUtils::GetIndexOfLastCategoryPlayed(after, &after);
        FAIL() << "no transition was found, yet an index was given";
    } catch (const std::invalid_argument& error) {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the state descriptions free to change.
        EXPECT_EQ(std::string(error.what()).rfind("Invalid Game State Transition from ", 0), 0u) << error.what();
    }

    ClientGameState shortOld;
    // Cells 0 to 3 of the new grid are open and skipped; cell 4 is scored but lies past these two
    // cells, which causes the throw.
    shortOld.GameBoard = std::vector<std::int32_t> {0, 0};
    EXPECT_THROW(DazuGameStateUtils::TryGetIndexOfLastCategoryPlayed(after, &shortOld), std::out_of_range);
}

TEST(DazuGameStateUtils, FiftyOutsideTheFiveOfAKindCellIsTheBonusAlone)
{
    EXPECT_FALSE(DazuGameStateUtils::ScoredPointsForACategory(RollCategory::FullHouse, 50));
    EXPECT_TRUE(DazuGameStateUtils::ScoredPointsForACategory(RollCategory::Quintara, 50));
    EXPECT_FALSE(DazuGameStateUtils::ScoredPointsForACategory(RollCategory::Chance, 0));
    EXPECT_TRUE(DazuGameStateUtils::ScoredPointsForACategory(RollCategory::Chance, 27));
    // Index 5 is the last upper cell and 6 the first lower one.
    EXPECT_TRUE(DazuGameStateUtils::IsUpperCategory(5));
    EXPECT_FALSE(DazuGameStateUtils::IsUpperCategory(6));
}

} // namespace
} // namespace ruvo
