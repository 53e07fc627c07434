#include "features/presentation/BonusRollSequencer.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuTrayTestSupport.h"
#include "game/model/TurnData.h"
#include "platform/ui/Layout.h"
#include "ui/widgets/SequenceableSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace presentationtest;

class BonusRollSequencerTest : public DazuTrayFixture {
protected:
    BonusRollSequencerTest()
    {
        OpenBoard(std::vector<std::int32_t>(30, 4));
        BuildTray();
        auto& host = World().CreateGameObject("BonusRollSequencer");
        // The host stays inactive until the steps, pulse and tray are assigned, so the sequencer
        // first becomes active with its wiring complete.
        host.SetActive(false);
        Sequencer = &host.AddComponent<BonusRollSequencer>();
        const auto step = [&](const std::string& name) -> SequenceableAction& {
            auto& action = World().CreateGameObject(name, &host).AddComponent<SequenceableAction>();
            // The name is captured by value because the subscription outlives this call. Played
            // therefore records the order in which steps complete, not the order in which they
            // start.
            action.OnComplete.Subscribe([this, name](Sequenceable&) { Played.push_back(name); });
            return action;
        };
        for (int i = 0; i < 5; ++i) {
            Sequencer->_dazuTwinkleSequenceables[i] = &step("Twinkle" + std::to_string(i));
            Sequencer->_dazuExplosionSequenceables[i] = &step("Explode" + std::to_string(i));
        }
        Sequencer->_bonusRollButtonClickSequenceable = &step("Click");
        Sequencer->_rollSequenceableAction = &step("Roll");
        Sequencer->_dazuExplosionParallelSequence
            = &World().CreateGameObject("Explosions", &host).AddComponent<SequenceableSequence>();
        Sequencer->_serialSequence
            = &World().CreateGameObject("Show", &host).AddComponent<SequenceableSerialSequence>();
        Pulse = &World().CreateGameObject("Pulse", &host);
        Sequencer->_bonusRollButtonPulse = Pulse;
        Sequencer->_devicePlayerDazuRollsViewModel = Tray;
        host.SetActive(true);
        StepFrames(1);
    }

    // A bonus roll (or not) whose current roll holds these dice.
    void Roll(std::vector<int> held, bool usedBonusRoll = true, bool willPlayQuintara = false)
    {
        auto roll = FixedRoll({1, 2, 3, 4, 5});
        // Dice are marked as held before the event is raised, since the sequencer reads the roll
        // from the event's turn data.
        for (int index : held)
            roll->Ruvo[static_cast<std::size_t>(index)]->isHeld = true;
        DomainEvents::Raise(PostPreDevicePlayerRollEvent(TurnData({roll}, usedBonusRoll), false, willPlayQuintara));
    }

    BonusRollSequencer* Sequencer = nullptr;
    engine::GameObject* Pulse = nullptr;
    std::vector<std::string> Played;
};

TEST_F(BonusRollSequencerTest, TheShowTwinklesTheRollingDiceInOrderExplodesThemThenRolls)
{
    struct Case {
        const char* Name;
        std::vector<int> Held;
        std::vector<std::string> Show;
        // True expects one DazuRollManyEvent and no DazuRollFewEvent, false the reverse. Holding 1
        // and 3 leaves three dice rolling (many); holding four leaves one (few).
        bool Many;
    };
    const Case cases[] = {
        {"dice 1 and 3 held", {1, 3},
            {"Click", "Twinkle0", "Twinkle2", "Twinkle4", "Explode0", "Explode2", "Explode4", "Roll"}, true},
        {"four held", {0, 1, 2, 3}, {"Click", "Twinkle4", "Explode4", "Roll"}, false},
    };
    for (const auto& c : cases) {
        Played.clear();
        // The journals live inside the loop, so each case counts only its own events.
        Journal<DazuRollManyEvent> many;
        Journal<DazuRollFewEvent> few;
        Roll(c.Held);
        // No time has passed yet: the pulse goes off and the properties are unbound while the
        // event is being raised. Both are back after the show.
        EXPECT_FALSE(Pulse->ActiveSelf()) << c.Name;
        EXPECT_FALSE(Sequencer->PropertiesBound()) << c.Name;
        AdvanceTime(1);
        EXPECT_EQ(Played, c.Show) << c.Name;
        EXPECT_EQ(many.Events.size(), c.Many ? 1u : 0u) << c.Name;
        EXPECT_EQ(few.Events.size(), c.Many ? 0u : 1u) << c.Name;
        EXPECT_FALSE(Sequencer->IsAnimating()) << c.Name;
        EXPECT_TRUE(Pulse->ActiveSelf()) << c.Name;
        EXPECT_TRUE(Sequencer->PropertiesBound()) << c.Name;
        EXPECT_FALSE(Tray->DisableOnRoll) << c.Name;
    }
}

TEST_F(BonusRollSequencerTest, AnOrdinaryRollPassesAndAPendingFiveOfAKindIsHeldBack)
{
    Journal<DelayNextQuintaraAnimationEvent> delays;
    // A pending quintara without a bonus roll must cause neither a show nor a delay.
    Roll({}, false, true);
    AdvanceTime(1);
    EXPECT_TRUE(Played.empty());
    EXPECT_TRUE(delays.Events.empty());
    Roll({}, true, true);
    ASSERT_EQ(delays.Events.size(), 1u);
    EXPECT_FLOAT_EQ(delays.Events[0].Delay, 2.5f);
}

TEST_F(BonusRollSequencerTest, AShowThatNeverCompletesStillRollsAndRebinds)
{
    // A twinkle that never reports its end.
    auto& stuck = World().CreateGameObject("Stuck").AddComponent<SequenceableAnimation>();
    // No die is held in this test, so die 0 twinkles and its stuck step blocks the show.
    Sequencer->_dazuTwinkleSequenceables[0] = &stuck;
    Journal<DazuRollManyEvent> many;
    Roll({});
    // Half a second short of the limit the show is still waiting; the further second below goes
    // half a second past it.
    AdvanceTime(Sequencer->_showTimeLimitSeconds - 0.5);
    EXPECT_TRUE(Sequencer->IsAnimating());
    EXPECT_TRUE(many.Events.empty());
    AdvanceTime(1);
    EXPECT_FALSE(Sequencer->IsAnimating());
    EXPECT_EQ(many.Events.size(), 1u);
    EXPECT_TRUE(Sequencer->PropertiesBound());
    EXPECT_TRUE(Pulse->ActiveSelf());
}

TEST_F(BonusRollSequencerTest, ATransitionInEndsTheShowWithoutRolling)
{
    auto& stuck = World().CreateGameObject("Stuck").AddComponent<SequenceableAnimation>();
    Sequencer->_dazuTwinkleSequenceables[0] = &stuck;
    Journal<DazuRollManyEvent> many;
    Roll({});
    // No time is advanced before the checks, so the event itself has to end the show and restore
    // the state.
    DomainEvents::Raise(OnGameboardWillTransitionInEvent(nullptr, false, false));
    EXPECT_FALSE(Sequencer->IsAnimating());
    EXPECT_TRUE(Sequencer->PropertiesBound());
    EXPECT_TRUE(Pulse->ActiveSelf());
    EXPECT_FALSE(Tray->DisableOnRoll);
    // Waiting beyond the time limit shows that the limit does not trigger the roll later for a
    // show that has already ended.
    AdvanceTime(Sequencer->_showTimeLimitSeconds + 1);
    EXPECT_TRUE(many.Events.empty());
}

TEST_F(BonusRollSequencerTest, TheBonusBoxNarrowsOnlyWhenWhetherThereIsAnOpponentChanges)
{
    auto& box = World().CreateGameObject("Box");
    auto& element = box.AddComponent<uikit::LayoutElement>();
    auto& adapter = box.AddComponent<BonusSectionLayoutAdapter>();
    StepFrames(1);
    EXPECT_FLOAT_EQ(element.FlexibleWidthValue, 0.66f);
    adapter.SetHasAnOpponent(true);
    EXPECT_FLOAT_EQ(element.FlexibleWidthValue, 0.33f);
    // A width that matches neither layout acts as a marker: if the repeated call wrote anything,
    // 0.5 would be replaced by 0.33.
    element.FlexibleWidthValue = 0.5f;
    adapter.SetHasAnOpponent(true);
    EXPECT_FLOAT_EQ(element.FlexibleWidthValue, 0.5f) << "the same value leaves the layout alone";
}

} // namespace
} // namespace ruvo::ui
