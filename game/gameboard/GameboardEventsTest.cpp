/*
 * Exercises the events that compute something when they are built or read: the sound cue, the seen
 * and burned positions, the roll number, the event text and the first and last die. The events are
 * built directly with no board behind them, and only the sound test starts an engine and listens
 * for raised events. Tests with several inputs run through a table and name the failing row in
 * their message.
 */
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/model/RollData.h"

#include "platform/engine/GameObject.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// Only a score entered for the device player cues the submit sound, once per event.
TEST(GameboardEvents, ADiceSubmitAnimationOfTheDevicePlayerCuesItsSoundOnce)
{
    // Declared first so that it is destroyed last, after the log and the events whose handles
    // point at the cell.
    testing::EngineHarness engine;
    auto& cell = engine.World().CreateGameObject("Cell").AddComponent<uikit::RectTransform>();
    EventLog log;
    log.Listen<DazuSubmitAnimationAudioEvent>();

    // The opponent's event is built while the log is still empty, so the single entry expected
    // further down can only come from the device player's event.
    const DazuSubmitAnimationEvent opponent(
        engine::Handle<uikit::RectTransform>(&cell), false, RollCategory::Chance, 13);
    EXPECT_TRUE(log.Names.empty());
    EXPECT_EQ(opponent.TargetTransform.Get(), &cell);
    EXPECT_EQ(opponent.RollCellId, 13);

    const DazuSubmitAnimationEvent device(engine::Handle<uikit::RectTransform>(&cell), true);
    // Comparing the whole list checks the count as well as the name: a second cue would fail here.
    EXPECT_EQ(log.Names, std::vector<std::string> {"DazuSubmitAnimationAudioEvent"});
    EXPECT_EQ(device.RollCellId, -1) << "no cell id given";
    EXPECT_FALSE(device.RollCategory);
}

using Indices = std::optional<std::vector<std::int32_t>>;

// Builds a turn that differs only in its number of rolls; each roll has the same dice and
// positions, and 0 gives a turn without rolls.
TurnData TurnOfRolls(int rolls)
{
    // With 15 entries, the positions 0 to 4 used below stay inside the queue.
    static const std::vector<std::int32_t> queue(15, 3);
    std::vector<std::shared_ptr<RollData>> list;
    const std::int32_t positions[] = {0, 1, 2, 3, 4};
    for (int i = 0; i < rolls; ++i)
        list.push_back(std::make_shared<RollData>(positions, queue));
    return TurnData(std::move(list), false);
}

// The seen and burned queue positions are derived when the event is made, by position.
TEST(GameboardEvents, ATrackedRollDerivesItsSeenAndBurnedPositionsAtConstruction)
{
    struct Case {
        const char* Name;
        Indices Current;
        Indices Previous;
        Indices Seen;
        Indices Burned;
    };
    using V = std::vector<std::int32_t>;
    // In the first row index 0 keeps position 4, while 9 replaces 7 and 10 replaces 8, hence seen
    // 9, 10 and burned 7, 8. An empty list and none are different results: holding every die
    // compares two rolls and finds no change, whereas a missing or shorter previous roll leaves
    // the burned list at none.
    const std::vector<Case> cases = {
        {"a re-roll of two dice", V {4, 9, 10}, V {4, 7, 8}, V {9, 10}, V {7, 8}},
        {"the first roll of a turn", V {0, 1, 2, 3, 4}, std::nullopt, V {0, 1, 2, 3, 4}, std::nullopt},
        {"a previous roll of another length", V {5, 6, 7}, V {0, 1}, V {5, 6, 7}, std::nullopt},
        {"every die held", V {0, 1, 2}, V {0, 1, 2}, V {}, V {}},
        {"no current positions", std::nullopt, V {0, 1, 2}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The turn's two rolls and the count of 3 play no part in the derivation, which reads just
        // the two position lists.
        const TrackDevicePlayerRollEvent roll(
            "event-1", TurnOfRolls(2), 3, c.Current, c.Previous, GameType::PvP, GameEventType::TournamentsX);
        EXPECT_EQ(roll.SeenIndices, c.Seen) << c.Name;
        EXPECT_EQ(roll.BurnedIndices, c.Burned) << c.Name;
        EXPECT_EQ(roll.CurrentRollIndices, c.Current) << c.Name;
        EXPECT_EQ(roll.GameId, "event-1");
        EXPECT_EQ(roll.TurnCount, 3);
    }
}

TEST(GameboardEvents, ATrackedRollCountsItsRollFromZero)
{
    // No roll and one roll both give 0, so the count alone cannot tell an unrolled turn from its
    // first roll.
    for (const auto& [rolls, expected] : std::vector<std::pair<int, int>> {{0, 0}, {1, 0}, {2, 1}, {3, 2}}) {
        const TrackDevicePlayerRollEvent roll(
            "e", TurnOfRolls(rolls), 0, std::nullopt, std::nullopt, GameType::PvP, GameEventType::None);
        EXPECT_EQ(roll.RollCount(), expected) << rolls << " rolls";
    }
}

TEST(GameboardEvents, ARefusedTurnNamesItsEventOrElseItsGameType)
{
    UnableToSubmitTurnEvent refused;
    refused.GameType = GameType::PvP;
    EXPECT_EQ(refused.EventTypeAsString(), "PvP") << "no event: the game type's name";
    // The game type stays PvP, which shows that a set event type takes precedence and that the
    // text is worked out at each call.
    refused.EventType = GameEventType::VictoryRush;
    EXPECT_EQ(refused.EventTypeAsString(), "VictoryRush");
}

TEST(GameboardEvents, ADieOfUnknownIndexIsNeitherTheFirstNorTheLastToArrive)
{
    struct Case {
        int Die;
        bool Unknown;
        bool First;
        bool Last;
    };
    // The last two rows repeat die 0 and die 4 with the unknown flag set. The flag has to win over
    // the index, because an event whose index was never set also holds 0 and would otherwise pass
    // as the first die.
    for (const Case c : {Case {0, false, true, false}, Case {4, false, false, true}, Case {2, false, false, false},
             Case {0, true, false, false}, Case {4, true, false, false}}) {
        PlayerDieMovedtoScoreboardEvent arrived;
        arrived.DieIndex = c.Die;
        arrived.IsUnknownDie = c.Unknown;
        EXPECT_EQ(arrived.IsFirstDie(), c.First) << c.Die << (c.Unknown ? " unknown" : "");
        EXPECT_EQ(arrived.IsLastDazu(), c.Last) << c.Die << (c.Unknown ? " unknown" : "");
    }
}

} // namespace
} // namespace ruvo
