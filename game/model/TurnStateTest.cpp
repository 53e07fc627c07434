/*
 * Checks how a turn accepts rolls against the queue of dice values issued for it, and also its
 * serialized form and its validity rule. The fixture supplies a queue and a state with an id and a
 * player but no rolls; tests add rolls through TryUpdate or by assigning Rolls. The order of
 * TryUpdate calls matters, since an accepted roll decides which values come next.
 */
#include "game/model/TurnState.h"

#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace ruvo {
namespace {

using Values = std::vector<std::int32_t>;

// Positions in kept are zero-based and must lie within values, as the indexing is unchecked.
std::vector<Roll> RollOf(const Values& values, std::initializer_list<int> kept = {})
{
    std::vector<Roll> roll;
    for (auto v : values) {
        roll.push_back(Roll {v, false});
    }
    for (int position : kept) {
        roll[static_cast<std::size_t>(position)].Kept = true;
    }
    return roll;
}

TEST(TurnStateWire, CarriesGameAndPlayerButNotTheRolls)
{
    EXPECT_EQ(wire::KeyOf<TurnState>, 886);
    EXPECT_TRUE(Serializers::IsBuilt(886));
    EXPECT_EQ(::ruvo::testing::BytesOf(TurnState {}), ::ruvo::testing::Hex("10 00"));

    TurnState state;
    state.GameId = "g";
    state.PlayerId = 7;
    state.Rolls.push_back(RollOf({1, 2, 3, 4, 5}));
    const auto bytes = ::ruvo::testing::BytesOf(state);
    EXPECT_EQ(bytes, ::ruvo::testing::Hex("0A 01 67 10 07"));
    // Unknown fields are skipped; a read starts with no rolls.
    const TurnState read = ::ruvo::testing::ValueOf<TurnState>(::ruvo::testing::Concat({bytes, {0x18, 0x01}}));
    EXPECT_EQ(read.GameId, "g");
    EXPECT_EQ(read.PlayerId, 7);
    EXPECT_TRUE(read.Rolls.empty());
}

class TurnStateTest : public ::testing::Test {
protected:
    TurnStateTest()
    {
        // Fifteen values cover three rolls of five with nothing kept. A value is its position plus
        // one, so an expected list shows which part of the queue was used.
        _dazu.resize(15);
        std::iota(_dazu.begin(), _dazu.end(), 1);
        _state.GameId = "game-1";
        _state.PlayerId = 7;
    }

    Values _dazu;
    TurnState _state;
};

TEST_F(TurnStateTest, AcceptsOnlyTheRollThatTheIssuedValuesDictate)
{
    EXPECT_EQ(_state.GetCurrentDazu(_dazu), (Values {1, 2, 3, 4, 5}));
    EXPECT_FALSE(_state.TryUpdate(_dazu, RollOf({1, 2, 3, 4, 6})));
    EXPECT_FALSE(_state.TryUpdate(_dazu, RollOf({1, 2, 3, 4})));
    EXPECT_TRUE(_state.Rolls.empty());
    EXPECT_TRUE(_state.TryUpdate(_dazu, RollOf({1, 2, 3, 4, 5}, {0, 1})));

    EXPECT_EQ(_state.GetUnusedDazu(_dazu).size(), 10u);
    // Positions 0 and 1 were kept, so 1 and 2 stay and only 6, 7 and 8 are drawn. Eight values are
    // then used, which leaves seven after the next update.
    EXPECT_EQ(_state.GetCurrentDazu(_dazu), (Values {1, 2, 6, 7, 8}));
    EXPECT_TRUE(_state.TryUpdate(_dazu, RollOf({1, 2, 6, 7, 8})));
    EXPECT_EQ(_state.GetUnusedDazu(_dazu), (Values {9, 10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(_state.TryUpdate(_dazu, RollOf({9, 10, 11, 12, 13})));
    EXPECT_TRUE(_state.IsValid() == false); // dice above 6 on this synthetic queue
    try {
        // Only 14 and 15 remain, and running short also throws logic_error, so the message is
        // compared to prove that the three-roll limit stopped this update.
        _state.TryUpdate(_dazu, RollOf({14, 15, 1, 1, 1}));
        FAIL() << "a fourth roll was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Rolls.Length must be less than 3 to perform another update.");
    }
}

TEST_F(TurnStateTest, RunningOutOfIssuedValuesIsAnError)
{
    const Values three = {1, 2, 3};
    EXPECT_THROW(_state.GetCurrentDazu(three), std::logic_error);
    // A mismatch found before the values run out is just a refusal.
    EXPECT_FALSE(_state.TryUpdate(three, RollOf({6, 2, 3, 4, 5})));
    // The first three dice match, so the check reaches a fourth die for which no value was issued.
    EXPECT_THROW(_state.TryUpdate(three, RollOf({1, 2, 3, 4, 5})), std::logic_error);
}

TEST_F(TurnStateTest, ValidityNeedsFiveRealDiceAnIdAndAPlayer)
{
    EXPECT_TRUE(_state.IsValid());
    _state.Rolls = {RollOf({1, 2, 3, 4, 6})};
    EXPECT_TRUE(_state.IsValid());

    // Changes a copy of the valid state, so a false result comes from that one change.
    auto broken = [this](auto change) {
        TurnState copy = _state;
        change(copy);
        return copy.IsValid();
    };
    EXPECT_FALSE(broken([](TurnState& s) { s.PlayerId = -1; }));
    EXPECT_FALSE(broken([](TurnState& s) { s.GameId.reset(); }));
    EXPECT_FALSE(broken([](TurnState& s) { s.GameId = ""; }));
    EXPECT_FALSE(broken([](TurnState& s) { s.Rolls = {RollOf({1, 2, 3, 4})}; }));
    EXPECT_FALSE(broken([](TurnState& s) { s.Rolls = {RollOf({0, 2, 3, 4, 5})}; }));
    EXPECT_FALSE(broken([](TurnState& s) { s.Rolls = {RollOf({7, 2, 3, 4, 5})}; }));
    // Each of these rolls would pass alone; four of them exceed the limit of three.
    EXPECT_FALSE(broken([](TurnState& s) { s.Rolls.assign(4, RollOf({1, 2, 3, 4, 5})); }));
}

} // namespace
} // namespace ruvo
