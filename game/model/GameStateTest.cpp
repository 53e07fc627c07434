/*
 * Checks that a GameState without a sheet acts as an empty 13-cell board, and that one with a
 * sheet reads its cells live.
 */
#include "game/model/GameState.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruvo {
namespace {

TEST(GameState, MissingSheetBecomesAnOpenBoard)
{
    GameState state(nullptr);
    EXPECT_EQ(state.GameboardSize(), 13);
    EXPECT_EQ(state.TurnCount(), 0);
    EXPECT_EQ(state.Score(), 0);
    EXPECT_FALSE(state.HasPlayedQuintara());
    EXPECT_FALSE(state.RollIndicesList());
    EXPECT_FALSE(state.HasUsedBonusRollIfAvailable());
}

TEST(GameState, ReadsCellsOfTheSharedSheet)
{
    auto sheet = std::make_shared<ClientGameState>(ClientGameState::Initial());
    GameState state(sheet);
    // -1 marks an open cell; a category outside the board's range throws instead.
    EXPECT_EQ(state.GetPlayerScoreRaw(RollCategory::TwoPair), -1);
    EXPECT_FALSE(state.HasPlayerScore(RollCategory::TwoPair));
    EXPECT_THROW(state.GetPlayerScoreRaw(static_cast<RollCategory>(-1)), std::out_of_range);

    // Written after the state was built, so the state must share the sheet. Zero fills the cell
    // without counting as a scored five of a kind.
    sheet->GameBoard->at(11) = 0;
    EXPECT_FALSE(state.HasPlayedQuintara());
    EXPECT_TRUE(state.HasPlayerScore(RollCategory::Quintara));
    sheet->GameBoard->at(11) = 50;
    EXPECT_TRUE(state.HasPlayedQuintara());
    EXPECT_EQ(state.Score(), 50);
}

} // namespace
} // namespace ruvo
