/*
 * Checks the locally kept game records by comparing their wire bytes with hand-written hex and by
 * reading such hex back. The middle tests cover the rules on top of the bytes: which grids a
 * setter takes, and how score and turn count follow from a grid. The last test cuts one good
 * record at every inner position and uses a small field scanner of its own to tell which cuts must
 * still read.
 */
#include "core/games/LocalGameData.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace ruvo {
namespace {

using namespace testing;
using Grid = std::vector<std::int32_t>;

// Pads the given leading cells to a full grid of thirteen; -1 marks a cell not yet scored, so it
// adds neither points nor a turn.
Grid UpperThenOpen(Grid upper)
{
    upper.resize(13, -1);
    return upper;
}

// In the expected bytes 0A 02 2D 31 is field 1 with the text "-1", and 22 and 2A open two nested
// records of four bytes each. No tag 12 stands between them, since an unset grid is left out, yet
// after reading both grids are present and empty rather than unset.
TEST(LocalGameData, NewRecordWritesItsDefaultsButNoGrid)
{
    const Bytes bytes = BytesOf(LocalGameData {});
    EXPECT_EQ(bytes, Hex("0A 02 2D 31 22 04 08 00 10 00 2A 04 08 00 10 00 30 00 3A 00 40 00 48 00 50 00 58 00"));
    auto read = ValueOf<LocalGameData>(bytes);
    EXPECT_EQ(read.player1Gameboard, Grid {});
    EXPECT_EQ(read.player2Gameboard, Grid {});
    EXPECT_EQ(read.gameIdString, "-1");
}

// The source has sixteen cells so that the cut to thirteen shows, and it is changed after the call
// to prove that the record holds its own copy. A refused grid must leave the earlier one in place.
TEST(LocalGameData, SettingAGridCopiesThirteenCellsAndRefusesAShorterOne)
{
    LocalGameData game;
    Grid source(16);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<std::int32_t>(i);
    game.SetPlayer1Gameboard(source);
    source[0] = 99;
    EXPECT_EQ(game.player1Gameboard, (Grid {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    game.SetPlayer2Gameboard(Grid(13, -1));
    EXPECT_THROW(game.SetPlayer2Gameboard(Grid(12, 5)), std::invalid_argument);
    EXPECT_THROW(game.SetPlayer1Gameboard({}), std::invalid_argument);
    EXPECT_EQ(game.player2Gameboard, Grid(13, -1));
    EXPECT_EQ(game.player1Gameboard->size(), 13U);

    // The grids round-trip, read packed or unpacked.
    auto read = ValueOf<LocalGameData>(BytesOf(game));
    EXPECT_EQ(read.player1Gameboard, game.player1Gameboard);
    // Tag 12 is field 2 in packed form. Reading keeps the three cells as they come: the minimum of
    // thirteen is a rule of the setter, not of the reader.
    EXPECT_EQ(ValueOf<LocalGameData>(Hex("12 03 01 02 03")).player1Gameboard, (Grid {1, 2, 3}));
}

TEST(CatBotGameState, ScoresAndTurnsFromTheGrids)
{
    struct Case {
        Grid grid;
        std::int32_t score;
        std::int32_t turns;
    };
    // The upper bonus is 35 points: 3+6+9+12+15+18 is 63, and 63+35 gives 98. A cell above 50
    // enters the upper sum less 50 but the score in full, so 65 and 48 make 15+48 = 63 for the
    // bonus and 65+48+35 = 148 in total. A cell scored 0 still counts as a turn.
    const Case cases[] = {
        {UpperThenOpen({3, 6, 9, 12, 15, 18}), 98, 6}, // upper 63: the bonus
        {UpperThenOpen({3, 6, 9, 12, 15, 17}), 62, 6}, // upper 62: none
        {UpperThenOpen({65}), 65, 1}, // 15 points with a stored 50 bonus
        {UpperThenOpen({65, 47}), 112, 2}, // ... counts 15 toward the upper sum: 62, no bonus
        {UpperThenOpen({65, 48}), 148, 2}, // 63: the bonus
        {UpperThenOpen({50, 13}), 98, 2}, // exactly 50 counts 50 toward the upper sum
        {Grid(13, -1), 0, 0}, {UpperThenOpen({0}), 0, 1}, {Grid {}, 0, 0},
        {Grid {2147483647, 2147483647, 2147483647}, 2147483647, 3}, // a tampered grid cannot overflow
    };
    for (const auto& c : cases) {
        CatBotGameState state;
        state.OpponentGameboard = c.grid;
        EXPECT_EQ(state.OpponentPlayerScore(), c.score) << ::testing::PrintToString(c.grid);
        EXPECT_EQ(state.OpponentPlayerLastTurnIndex(), c.turns);
    }
    // Grids that were never set count as no points and no turns, and writing them yields only
    // field 3 with value 0.
    CatBotGameState none;
    EXPECT_EQ(none.DevicePlayerScore(), 0);
    EXPECT_EQ(none.OpponentPlayerScore(), 0);
    EXPECT_EQ(none.DevicePlayerLastTurnIndex(), 0);
    EXPECT_EQ(none.OpponentPlayerLastTurnIndex(), 0);
    EXPECT_EQ(BytesOf(none), Hex("18 00"));
}

TEST(LocalGameRecords, RollDataFlagsAndBotCacheLists)
{
    GameRollData roll("g", 2, false, nullptr, Grid {1, 0, 1, 0, 0}, Grid {6, 5, 4, 3, 2},
        std::vector<bool> {true, false, true, false, false}, 7);
    Bytes bytes = BytesOf(roll);
    std::size_t flags = 0;
    // An unpacked list repeats its tag for each element, so five flags must show field number 7
    // five times. The hex read below holds the same flags packed under the single tag 3A, and both
    // forms must give equal lists.
    for (auto number : FieldNumbers(bytes))
        flags += number == 7 ? 1 : 0;
    EXPECT_EQ(flags, 5U);
    EXPECT_EQ(ValueOf<GameRollData>(bytes).heldCountedDazu, roll.heldCountedDazu);
    EXPECT_EQ(ValueOf<GameRollData>(Hex("3A 05 01 00 01 00 00")).heldCountedDazu, roll.heldCountedDazu);
    EXPECT_EQ(ValueOf<GameRollData>(bytes).numDieUsed, 7);

    // Both lists must exist after reading no bytes at all, so callers can use them without a null
    // check.
    auto bots = ValueOf<OnboardingBotsCache>(Bytes {});
    ASSERT_TRUE(bots.PalloListOnboardingBots && bots.TurnsModuleOnboardingBots);
    EXPECT_TRUE(bots.PalloListOnboardingBots->empty() && bots.TurnsModuleOnboardingBots->empty());
    // An entry of the second list (12 00) sits between two of the first. The reader must append 08
    // 06 to the list begun earlier instead of starting it afresh, which makes user 6 the element
    // at index 1.
    bots = ValueOf<OnboardingBotsCache>(Hex("0A 02 08 05 12 00 0A 02 08 06"));
    ASSERT_EQ(bots.PalloListOnboardingBots->size(), 2U);
    EXPECT_EQ(bots.PalloListOnboardingBots->at(1)->UserId, 6);
    EXPECT_EQ(bots.TurnsModuleOnboardingBots->size(), 1U);
}

// Where each top-level field of well-formed bytes ends, found without the reader under test: tags and
// varints by their continuation bits, length-delimited values by their length.
std::set<std::size_t> TopLevelFieldEnds(const Bytes& bytes)
{
    std::size_t at = 0;
    // Reads seven bits per byte, lowest group first, and moves the shared position on; a clear top
    // bit ends the number. FF 01, for example, is 127 + (1 << 7) = 255.
    const auto varint = [&] {
        std::uint64_t value = 0;
        for (int shift = 0; at < bytes.size(); shift += 7) {
            const auto byte = bytes[at++];
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                break;
        }
        return value;
    };
    std::set<std::size_t> ends;
    while (at < bytes.size()) {
        // The low three bits of a tag are its wire type: 0 is a varint, 2 a length and its data, 1
        // eight fixed bytes, and the rest are taken as four. In the length case the right side of
        // += runs first, so the position is already past the length when the data size is added.
        const auto wireType = varint() & 7;
        if (wireType == 0)
            varint();
        else if (wireType == 2)
            at += static_cast<std::size_t>(varint());
        else
            at += wireType == 1 ? 8 : 4;
        ends.insert(at);
    }
    return ends;
}

TEST(LocalGameRecords, DamagedBytesAreAReadError)
{
    LocalGameData game;
    game.SetPlayer1Gameboard(Grid(13, 4));
    game.player1LastRoll->Ruvo = Grid {1, 2, 3, 4, 5};
    const Bytes good = BytesOf(game);
    const auto boundaries = TopLevelFieldEnds(good);
    // Guards the loop below: with too few boundaries it would hardly test the cuts that must be
    // accepted.
    ASSERT_GT(boundaries.size(), 5U);
    // Starts at 1 and stops before the full size, so neither the empty nor the whole record is
    // among the cuts.
    for (std::size_t cut = 1; cut < good.size(); ++cut) {
        const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        auto read = ReadWire<LocalGameData>(truncated);
        // A cut at a field boundary is a shorter, well-formed record; anywhere else it is refused.
        if (boundaries.contains(cut)) {
            EXPECT_TRUE(read.Ok()) << cut << ": " << read.Error.Message;
        } else {
            ASSERT_FALSE(read.Ok()) << "a record cut inside a field at " << cut << " was accepted";
            EXPECT_EQ(read.Error.Kind, wire::WireErrorKind::Malformed) << cut;
        }
    }
    // A length far beyond the data is refused before anything is allocated for it.
    EXPECT_EQ(ReadWire<LocalGameData>(Hex("12 FF FF FF FF 07 01")).Error.Kind, wire::WireErrorKind::Malformed);
}

} // namespace
} // namespace ruvo
