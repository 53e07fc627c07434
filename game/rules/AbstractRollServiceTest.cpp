/*
 * Checks how a roll service deals dice from a queue of values drawn beforehand, remembers the
 * queue position of each die and rebuilds a turn from recorded positions. Most fixture tests prime
 * the service with the values still left and the full queue, then draw rolls and compare values,
 * positions and the remainder. Because the full queue runs from 1 to 15, a die drawn from it shows
 * its position plus one, so a mix-up between the two is visible. The last two tests cover the
 * making of the fifteen values, first with a given generator and then with the shared random
 * source.
 */
#include "game/rules/AbstractRollService.h"
#include "game/rules/LocalRollService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/RandomGenerator.h"
#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ruvo {
namespace {

using testing::CapturedLog;

using Values = std::vector<std::int32_t>;

Values OneToFifteen()
{
    Values values(15);
    std::iota(values.begin(), values.end(), 1);
    return values;
}

using IndicesList = std::vector<std::shared_ptr<RollIndicesDto>>;

std::shared_ptr<RollIndicesDto> Indices(Values values)
{
    return std::make_shared<RollIndicesDto>(RollIndicesDto {std::move(values)});
}

Values ValuesOf(const RollData& roll)
{
    // A roll without values reads as an empty list, so the comparison fails with a readable
    // message instead of an empty optional being read.
    return roll.RollIntArray().value_or(Values {});
}

class RollServiceTest : public ::testing::Test {
protected:
    RollServiceTest() { _service.NumberOfDazuToRoll(5); }

    OnlineGameRollService _service;
    Values _queue = OneToFifteen();
};

TEST_F(RollServiceTest, HeldDiceKeepValueAndPositionWhileOthersDrawInOrder)
{
    // Passing the full queue as the values left means that nothing has been drawn; there is no
    // turn whose current roll needs positions.
    _service.SetRolledDazu(_queue, _queue, nullptr);
    auto first = _service.GetNextRoll(nullptr);
    EXPECT_EQ(ValuesOf(*first), (Values {1, 2, 3, 4, 5}));
    EXPECT_EQ(_service.RollIndices(first.get()), (Values {0, 1, 2, 3, 4}));
    EXPECT_EQ(_service.GetRolledDazuLeft().size(), 10u);

    // Holding dice 0 and 2 leaves three to draw: 6, 7 and 8 from positions 5, 6 and 7 fill slots
    // 1, 3 and 4 in that order, and 15 - 8 = 7 values remain.
    first->Ruvo[0]->isHeld = true;
    first->Ruvo[2]->isHeld = true;
    auto second = _service.GetNextRoll(first.get());
    EXPECT_EQ(ValuesOf(*second), (Values {1, 6, 3, 7, 8}));
    EXPECT_EQ(_service.RollIndices(second.get()), (Values {0, 5, 2, 6, 7}));
    // The held dice are new objects carrying the old state.
    EXPECT_NE(second->Ruvo[0], first->Ruvo[0]);
    EXPECT_TRUE(second->Ruvo[0]->isHeld);
    EXPECT_FALSE(second->Ruvo[1]->isHeld);
    EXPECT_EQ(_service.GetRolledDazuLeft(), (Values {9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(RollServiceTest, ExhaustedQueueFailsAtTheFirstMissingValue)
{
    // With 3 of 15 values left, drawing starts at position 12. Three dice succeed, the fourth
    // finds nothing, and the position stands at 15 afterwards.
    _service.SetRolledDazu(Values {1, 2, 3}, _queue, nullptr);
    EXPECT_THROW(_service.GetNextRoll(nullptr), DazuQueueEmptyError);
    // The values drawn before the failure stay drawn.
    EXPECT_TRUE(_service.GetRolledDazuLeft().empty());
    EXPECT_EQ(_service.QueueIndex(), 15);
}

TEST_F(RollServiceTest, RestoredCurrentRollTakesThePositionsBeforeTheRemainingValues)
{
    TurnData turn;
    turn.AddRollData(std::make_shared<RollData>(Values {0, 1, 2, 3, 4}, _queue));
    // Ten values left out of fifteen mean that five were drawn, so the current roll must have come
    // from positions 0 to 4.
    Values left(_queue.begin() + 5, _queue.end());
    _service.SetRolledDazu(left, _queue, &turn);
    EXPECT_EQ(_service.RollIndices(turn.CurrentRoll().get()), (Values {0, 1, 2, 3, 4}));

    // Only die 4 is held, so it keeps value 5 and position 4 while the other four take positions 5
    // to 8.
    turn.ToggleDieHeld(4);
    auto next = _service.GetNextRoll(turn.CurrentRoll().get());
    EXPECT_EQ(ValuesOf(*next), (Values {6, 7, 8, 9, 5}));
    EXPECT_EQ(_service.RollIndices(next.get()), (Values {5, 6, 7, 8, 4}));
}

TEST_F(RollServiceTest, TrackedRestoreUsesGivenPositionsOnlyWhenTheyFitTheRoll)
{
    // Of the three entries one is null, and the sequence still ends at 2. The current roll comes
    // from the last entry: positions 0, 5, 2, 6, 7 hold 1, 6, 3, 7, 8.
    auto turn = _service.RestoredTurnData(
        _queue, IndicesList {Indices({0, 1, 2, 3, 4}), nullptr, Indices({0, 5, 2, 6, 7})}, true);
    ASSERT_EQ(turn.CurrentRollSequence(), 2);
    EXPECT_TRUE(turn.UsedBonusRoll);
    EXPECT_EQ(ValuesOf(*turn.CurrentRoll()), (Values {1, 6, 3, 7, 8}));
    // No position is known until the service is primed.
    EXPECT_EQ(_service.RollIndices(turn.CurrentRoll().get()), (Values {0, 0, 0, 0, 0}));

    Values left(_queue.begin() + 8, _queue.end());
    // Eight values are drawn, so the five positions just before the remainder would be 3 to 7.
    // That is wrong for the held dice from positions 0 and 2, hence the explicit list.
    _service.SetRolledDazuWithTracking(left, _queue, Values {0, 5, 2, 6, 7}, &turn);
    EXPECT_EQ(_service.RollIndices(turn.CurrentRoll().get()), (Values {0, 5, 2, 6, 7}));
    // Two positions cannot describe five dice, so the die ends up with no position, and the one
    // recorded by the call before is gone too.
    _service.SetRolledDazuWithTracking(left, _queue, Values {0, 5}, &turn);
    EXPECT_EQ(_service.DieIndex(turn.CurrentRoll()->Ruvo[0]), std::nullopt);
}

TEST_F(RollServiceTest, RestoreRefusesNegativePositions)
{
    EXPECT_THROW(_service.RestoredTurnData(_queue, IndicesList {Indices({0, -1, 2, 3, 4})}, false), std::out_of_range);
    // An empty history is valid input and gives a turn that has not rolled yet.
    auto empty = _service.RestoredTurnData(_queue, {}, false);
    EXPECT_EQ(empty.CurrentRollSequence(), 0);
}

TEST_F(RollServiceTest, InjectedValuesReplaceTheNextOnesWhenEnoughAreLeft)
{
    Values left(_queue.begin() + 5, _queue.end());
    _service.SetRolledDazu(left, _queue, nullptr);
    // The five sixes overwrite 6 to 10 in place. The number of values left stays ten, so the next
    // roll still gets positions 5 to 9.
    _service.InjectNextRoll(Values {6, 6, 6, 6, 6});
    EXPECT_EQ(_service.GetRolledDazuLeft(), (Values {6, 6, 6, 6, 6, 11, 12, 13, 14, 15}));
    auto roll = _service.GetNextRoll(nullptr);
    EXPECT_EQ(ValuesOf(*roll), (Values {6, 6, 6, 6, 6}));
    EXPECT_EQ(_service.RollIndices(roll.get()), (Values {5, 6, 7, 8, 9}));

    // Capturing starts here so that the single expected entry belongs to the refused injection:
    // four values are left, five are offered, and the queue stays as it was.
    CapturedLog log;
    _service.SetRolledDazu(Values {1, 2, 3, 4}, _queue, nullptr);
    _service.InjectNextRoll(Values {6, 6, 6, 6, 6});
    EXPECT_EQ(_service.GetRolledDazuLeft(), (Values {1, 2, 3, 4}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0],
        (CapturedLog::Entry {LogLevel::Warn, "Insufficient roll values remaining to insert custom roll."}));
}

TEST_F(RollServiceTest, DiceOfAnotherServiceHaveNoPosition)
{
    OnlineGameRollService other;
    other.NumberOfDazuToRoll(5);
    other.SetRolledDazu(_queue, _queue, nullptr);
    // Both services deal the same values from the same positions, so only the identity of the dice
    // can tell the rolls apart.
    auto foreign = other.GetNextRoll(nullptr);
    _service.SetRolledDazu(_queue, _queue, nullptr);
    CapturedLog log;
    EXPECT_EQ(_service.RollIndices(foreign.get()), (Values {0, 0, 0, 0, 0}));
    EXPECT_EQ(log.Entries(),
        std::vector<CapturedLog::Entry>(5, CapturedLog::Entry {LogLevel::Warn, "Die index could not be retrieved."}));
    // A missing roll gives no list at all, unlike unknown dice, which give a zero and a warning
    // each.
    EXPECT_EQ(_service.RollIndices(nullptr), std::nullopt);
}

TEST(LocalRollService, GeneratesFifteenUniformFaces)
{
    // The fixed seed makes the counts the same on every run.
    RandomGenerator generator(12345);
    // Seven counters let a face serve as its own index; slot 0 stays unused.
    std::array<int, 7> seen {};
    for (int turn = 0; turn < 400; ++turn) {
        auto values = LocalRollService::GenerateNewRolledDazu(generator);
        ASSERT_EQ(values.size(), 15u);
        for (auto v : values) {
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 6);
            ++seen[static_cast<std::size_t>(v)];
        }
    }
    // 6000 draws: each face well within its expected 1000.
    for (int face = 1; face <= 6; ++face) {
        // The count of one face has a standard deviation of about 29, so a margin of 150 is
        // roughly five deviations.
        EXPECT_GT(seen[static_cast<std::size_t>(face)], 850) << face;
        EXPECT_LT(seen[static_cast<std::size_t>(face)], 1150) << face;
    }
}

TEST(LocalRollService, DrawsFromTheSharedRandomSource)
{
    class SeededRandom final : public IRandom {
    public:
        RandomGenerator& Random() override { return _random; }

    private:
        RandomGenerator _random {7};
    };
    // The registry outlives this test, so an earlier registration would be replaced or removed by
    // the steps below; the test stops here instead.
    ASSERT_FALSE(CommonServiceFactory::ServiceExists<IRandom>());
    CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>());
    auto drawn = LocalRollService::GenerateNewRolledDazu();
    // A second generator with the same seed repeats the sequence, so equal values show that the
    // form without arguments drew from the registered source.
    RandomGenerator sameSeed(7);
    EXPECT_EQ(drawn, LocalRollService::GenerateNewRolledDazu(sameSeed));
    // A failed EXPECT_EQ does not end the test, so the registration is removed in that case as
    // well and later tests do not draw from it.
    CommonServiceFactory::Unregister<IRandom>();
}

} // namespace
} // namespace ruvo
