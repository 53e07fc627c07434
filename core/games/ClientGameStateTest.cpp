/*
 * Checks the score sheet's totals, comparison, roll conversion and wire reading. Most cases start
 * from Initial(), which has 13 open cells, and the scoring cases replace its board through
 * SheetWith. Default-constructed sheets stand for data that is missing altogether. The scoring
 * tests share the Lower column, so their expected totals differ only by the upper cells and the
 * 35-point bonus.
 */
#include "core/games/ClientGameState.h"

#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace ruvo {
namespace {

// Joins the two sections into one board, upper cells first, which is the order the sheet splits
// them in again. The vectors are taken by value, so the shared Lower constant is not changed.
ClientGameState SheetWith(std::vector<std::int32_t> upper, std::vector<std::int32_t> lower)
{
    ClientGameState sheet = ClientGameState::Initial();
    upper.insert(upper.end(), lower.begin(), lower.end());
    sheet.GameBoard = std::move(upper);
    return sheet;
}

// The open cell (-1) adds nothing and neither does the 0: 20 + 25 + 30 + 50 + 22 = 147.
const std::vector<std::int32_t> Lower = {20, 0, 25, 30, -1, 50, 22}; // 147

TEST(ClientGameState, InitialSheetIsOpenAndScoresNothing)
{
    ClientGameState sheet = ClientGameState::Initial();
    EXPECT_EQ(sheet.GameBoard, std::vector<std::int32_t>(13, -1));
    EXPECT_EQ(sheet.RollDazu, std::vector<bool>(5, false));
    EXPECT_EQ(sheet.Timestamp, std::vector<std::uint8_t>(8, 0));
    EXPECT_EQ(sheet.CurrentTurn, std::vector<std::int32_t>(5, 0));
    EXPECT_FALSE(sheet.LastPlayed);
    EXPECT_FALSE(sheet.Rolls);
    EXPECT_EQ(sheet.GetScore(), 0);
    EXPECT_EQ(sheet.GetScoreCount(), 0);
}

// For the bonus, 50 points are taken off each upper cell that holds them. The fives cell of 65
// therefore counts 15 towards the threshold of 63 but its full 65 towards the score.
TEST(ClientGameState, TotalsWithAndWithoutTheUpperBonus)
{
    struct Case {
        std::vector<std::int32_t> upper;
        std::int64_t forBonus;
        std::int64_t upperScore;
        std::int64_t total;
    };
    const std::vector<Case> cases = {
        {{3, 6, 9, 12, 15, 18}, 63, 63, 63 + 35 + 147}, // 63 itself earns the bonus
        {{3, 6, 9, 12, 15, 17}, 62, 62, 62 + 147}, // one short
        {{3, 6, 9, 12, 65, 18}, 63, 113, 113 + 35 + 147}, // fives cell holds 15 plus a 50 bonus
        {{-1, -1, -1, 0, -1, -1}, 0, 0, 147}, // open cells count nothing
        {{53, 56, 59, 62, 65, 18}, 63, 313, 313 + 35 + 147}, // bonuses in every upper cell but one
    };
    for (const auto& c : cases) {
        ClientGameState sheet = SheetWith(c.upper, Lower);
        EXPECT_EQ(sheet.GetUpperScoreForBonus(), c.forBonus);
        EXPECT_EQ(sheet.GetUpperScore(), c.upperScore);
        EXPECT_EQ(sheet.GetLowerScore(), 147);
        EXPECT_EQ(sheet.GetScore(), c.total);
    }
}

// The sum needs 64 bits: two such cells already exceed the 32-bit range. The extra 35 shows that
// the bonus is still earned with these values.
TEST(ClientGameState, TotalsOfHostileCellsDoNotOverflow)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    ClientGameState sheet = SheetWith({max, max, max, max, max, max}, {max, max, max, max, max, max, max});
    EXPECT_EQ(sheet.GetUpperScore(), 6 * std::int64_t {max});
    EXPECT_EQ(sheet.GetScore(), 13 * std::int64_t {max} + 35);
}

// A sheet without a board scores 0. With two cells, both belong to the upper section and the lower
// one is empty, so the score is 5 + 10 = 15.
TEST(ClientGameState, ShortOrMissingGridsTotalWhatIsThere)
{
    ClientGameState sheet;
    EXPECT_EQ(sheet.GetScore(), 0);
    EXPECT_TRUE(sheet.GetLowerBoard().empty());
    sheet.GameBoard = std::vector<std::int32_t> {5, 10};
    EXPECT_EQ(sheet.GetUpperBoard().size(), 2u);
    EXPECT_TRUE(sheet.GetLowerBoard().empty());
    EXPECT_EQ(sheet.GetScore(), 15);
}

TEST(ClientGameState, IdenticalIgnoresRollsButNotArrays)
{
    ClientGameState a = ClientGameState::Initial();
    ClientGameState b = ClientGameState::Initial();
    b.Rolls = std::vector<ClientGameState::RollList> {{Roll {6, true}}};
    EXPECT_TRUE(a.AreIdentical(b));
    b.Timestamp->at(0) = 1;
    EXPECT_FALSE(a.AreIdentical(b));
    // Puts the timestamp back, so the next check fails only because of the missing turn array.
    // Missing is not the same as five zeros.
    b = a;
    b.CurrentTurn.reset();
    EXPECT_FALSE(a.AreIdentical(b));
    EXPECT_TRUE(ClientGameState {}.AreIdentical(ClientGameState {}));
}

TEST(ClientGameState, RollsContainerKeysRollsByPosition)
{
    ClientGameState sheet;
    EXPECT_TRUE(sheet.RollsContainer().empty());
    sheet.Rolls = std::vector<ClientGameState::RollList> {{Roll {1, false}}, {Roll {2, true}}};
    auto container = sheet.RollsContainer();
    ASSERT_EQ(container.size(), 2u);
    EXPECT_EQ(container.at(1), (ClientGameState::RollList {Roll {2, true}}));

    // The entries are given in reverse order, yet each lands at the position its key names.
    ClientGameState copy;
    copy.SetRollsContainer({{1, {Roll {2, true}}}, {0, {Roll {1, false}}}});
    EXPECT_EQ(copy.Rolls, sheet.Rolls);
    // Keys must run from 0 without gaps. Two entries allow keys 0 and 1, so key 2 is out of range.
    EXPECT_THROW(copy.SetRollsContainer({{0, {}}, {2, {}}}), std::out_of_range);
    EXPECT_THROW(copy.SetRollsContainer({{-1, {}}}), std::out_of_range);
}

// Reading field 3 appends to what the sheet already holds instead of replacing it. The bytes 1A 02
// 01 02 add 1 and 2, then 1A 01 03 adds 3; a sheet that starts with 9 ends as 9, 3.
TEST(ClientGameState, EachCounterFieldReadAppendsItsBytes)
{
    const Bytes twice = testing::Hex("1A 02 01 02 1A 01 03");
    EXPECT_EQ(testing::ValueOf<ClientGameState>(twice).Timestamp, (std::vector<std::uint8_t> {1, 2, 3}));
    ClientGameState held;
    held.Timestamp = std::vector<std::uint8_t> {9};
    EXPECT_EQ(testing::ValueOf<ClientGameState>(testing::Hex("1A 01 03"), held).Timestamp,
        (std::vector<std::uint8_t> {9, 3}));
    EXPECT_EQ(testing::FieldNumbers(testing::BytesOf(ClientGameState::Initial()))[6], 3u)
        << "the counter still goes out as field 3, after field 1 and five of field 2";
}

} // namespace
} // namespace ruvo
