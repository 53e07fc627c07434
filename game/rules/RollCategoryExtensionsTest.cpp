/*
 * Pins down the classic score grid: which categories have a cell, what is thrown for the others,
 * and where the upper section ends. The grid test also runs the opposite lookup, from cell index
 * to category, so that both directions agree on the last cell.
 */
#include "game/rules/RollCategoryExtensions.h"

#include "game/rules/DazuGameStateUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruvo {
namespace {

TEST(RollCategoryExtensions, MapsClassicCategoriesToTheirCellsOnly)
{
    EXPECT_EQ(RollCategoryExtensions::CategoryToIndexMapping().size(), 13u);
    EXPECT_EQ(RollCategoryExtensions::GetGameBoardIndex(RollCategory::Ones), 0);
    EXPECT_EQ(RollCategoryExtensions::GetGameBoardIndex(RollCategory::Quintara), 11);
    EXPECT_EQ(RollCategoryExtensions::GetGameBoardIndex(RollCategory::Chance), 12);
    EXPECT_THROW(RollCategoryExtensions::GetGameBoardIndex(RollCategory::Evens), std::out_of_range);
    EXPECT_THROW(RollCategoryExtensions::GetGameBoardIndex(RollCategory::TwoPair), std::out_of_range);
    EXPECT_THROW(RollCategoryExtensions::GetGameBoardIndex(static_cast<RollCategory>(-1)), std::out_of_range);

    // Index 12 is the last of the thirteen cells, so 13 and -1 are the nearest indices outside the
    // grid on either side.
    EXPECT_EQ(DazuGameStateUtils::GetRollCategoryForIndex(12), RollCategory::Chance);
    EXPECT_THROW(DazuGameStateUtils::GetRollCategoryForIndex(13), std::out_of_range);
    EXPECT_THROW(DazuGameStateUtils::GetRollCategoryForIndex(-1), std::out_of_range);
}

TEST(RollCategoryExtensions, UpperTestIsSigned)
{
    // Sixes falls below the limit of 6 and ThreeOfAKind does not.
    EXPECT_TRUE(RollCategoryExtensions::IsUpperCategory(RollCategory::Sixes));
    EXPECT_FALSE(RollCategoryExtensions::IsUpperCategory(RollCategory::ThreeOfAKind));
    // Unlike the code table's test, a negative wire value counts as upper here.
    EXPECT_TRUE(RollCategoryExtensions::IsUpperCategory(static_cast<RollCategory>(-3)));
}

} // namespace
} // namespace ruvo
