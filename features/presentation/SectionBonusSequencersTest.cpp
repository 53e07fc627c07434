/*
 * Runs the bonus sequencers in small engine worlds and compares the names of the steps they queue,
 * in order, on a serial sequence. On the dynamic board a test calls BuildColumn first, which adds
 * the cell sequencers and finds the bonus box, and then drives the board through domain events.
 * The classic fixture wires its step arrays in the constructor, and its test calls StartSequence
 * directly. Whether the box is held still is read from its text binding's view model or from
 * PropertiesBound. The last test plays a ParallelSequenceable by itself against advancing time.
 */
#include "features/presentation/SectionBonusSequencers.h"

#include "features/gameboard/GameboardLookScenes.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/PresentationTestSupport.h"
#include "game/model/GameLayout.h"
#include "game/model/SubmittedDazu.h"
#include "ui/bindings/TextBindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace presentationtest;
using namespace testing_look;

// Gives the step a game object of its own, because StepNames reports object names: the name passed
// here is the string that the expected lists contain.
template<class T> T& Step(engine::World& world, engine::GameObject& parent, const std::string& name)
{
    return world.CreateGameObject(name, &parent).AddComponent<T>();
}

// A step whose object no longer exists is listed as "gone", so the comparison fails with a
// readable list instead of following a dead handle.
std::vector<std::string> StepNames(const SequenceableSerialSequence& serial)
{
    std::vector<std::string> names;
    for (const auto& step : serial.Sequenceables)
        names.push_back(step ? step->Name() : "gone");
    return names;
}

// The dynamic board: the left column's seven cells (Ones to Sixes, then the bonus box), each with its sequencer and
// steps, under the board's sequencer.
class SectionBonusSequencerDynamicTest : public LookFixture {
protected:
    // Sets just the steps the whole board shares. The per-cell steps come from BuildColumn, so
    // that a test can choose the order in which the cells get their sequencers.
    SectionBonusSequencerDynamicTest()
    {
        RegisterTypes();
        Steps = &World().CreateGameObject("Steps");
        Serial = &Step<SequenceableSerialSequence>(World(), *Steps, "Serial");
        auto& board = Sheet->AddComponent<SectionBonusSequencerDynamic>();
        board._serialSequence = Serial;
        board._waitSequencable = &Step<SequenceableTimer>(World(), *Steps, "Wait");
        board._bonusFillAndTextSequenceable = &Step<SequenceableSequence>(World(), *Steps, "FillAndText");
        board._bonusAchievedMessageSequenceable = &Step<SequenceableTimer>(World(), *Steps, "AchievedMessage");
        Board = &board;
    }

    // Rows 0 to 5 are Ones to Sixes and row 6 is the bonus box. Without row 6 in the list,
    // BonusBox and BonusText stay null.
    void BuildColumn(std::vector<int> rowsInVisibilityOrder)
    {
        OpenScripted();
        for (int row : rowsInVisibilityOrder) {
            auto& cell = Cell(0, row);
            auto& sequencer = cell.GetGameObject().AddComponent<GameCellSectionBonusSequencer>();
            const std::string name = "Row" + std::to_string(row);
            sequencer.CellAnimStartSequenceable = &Step<SequenceableAnimator>(World(), *Steps, name + "Start");
            sequencer.CellAnimEndSequenceable = &Step<SequenceableAnimator>(World(), *Steps, name + "End");
            sequencer.VerticalLines = &World().CreateGameObject(name + "Line", Steps);
            // The text binding is the one binding wired of the five, so it stands for the whole
            // box when a test looks at detaching and reattaching.
            if (row == 6) {
                sequencer.BonusAchievedSequencable = &Step<SequenceableTimer>(World(), *Steps, "BonusAchieved");
                sequencer.BonusFillSequencable = &Step<SequenceableTimer>(World(), *Steps, "BonusFill");
                sequencer.BonusEmptySequencable = &Step<SequenceableTimer>(World(), *Steps, "BonusEmpty");
                sequencer.FillSequenceable = &Step<SequenceableTimer>(World(), *Steps, "GaugeFill");
                sequencer.BonusTextSequenceable = &Step<SequenceableBonusText>(World(), *Steps, "BonusText");
                auto& text = scenes::AddLabel(
                    World(), cell.GetGameObject(), "BonusTextLabel", scenes::Stretch(), "", 20, scenes::Palette::Ink)
                                 .GetGameObject()
                                 .AddComponent<TextBinding>();
                text.propertyName = "DevicePlayerBonus";
                sequencer.Bindings.BonusTextBinding = &text;
                BonusBox = &sequencer;
                BonusText = &text;
            }
        }
        // The frames on both sides of the transition give the new components time to start and the
        // cells time to show before a test uses the board.
        StepFrames(1);
        TransitionIn();
        StepFrames(1);
    }

    // The index is the zero-based row of the scored category (Ones 0, Sixes 5), one less than its
    // cell id. The points are the upper sum before and after the turn, measured against a bonus
    // threshold of 63.
    void Increase(int index, int initial, int final)
    {
        BonusSectionIncreaseEvent increase;
        increase.Index = index;
        increase.InitialPoints = initial;
        increase.FinalPoints = final;
        increase.PointsForBonus = 63;
        DomainEvents::Raise(increase);
    }

    engine::GameObject* Steps = nullptr;
    SequenceableSerialSequence* Serial = nullptr;
    SectionBonusSequencerDynamic* Board = nullptr;
    GameCellSectionBonusSequencer* BonusBox = nullptr;
    TextBinding* BonusText = nullptr;
};

TEST_F(SectionBonusSequencerDynamicTest, TheCellsStayInRowOrderWithTheBonusBoxLastWhateverOrderTheyShowIn)
{
    // The bonus box comes first here, so a list kept in order of arrival would fail. Its id is -1,
    // so sorting by id alone would also fail by putting it at the front.
    BuildColumn({6, 3, 0, 5, 1, 4, 2});
    std::vector<int> ids;
    for (const auto& cell : Board->GameCellSequencers())
        ids.push_back(cell->CellId());
    EXPECT_EQ(ids, (std::vector<int> {1, 2, 3, 4, 5, 6, -1}));
}

TEST_F(SectionBonusSequencerDynamicTest, AnIncreaseLightsTheCellsBelowTheScoredOneThenFillsOrCelebrates)
{
    BuildColumn({0, 1, 2, 3, 4, 5, 6});
    Journal<BonusSectionAchievedEvent> achieved;
    struct Case {
        const char* Name;
        int Index, Initial, Final;
        std::vector<std::string> Steps;
    };
    // The scored cell itself is not lit on this board: index 3 queues rows 4 and 5, and index 5
    // goes straight to the bonus steps. A sum of exactly 63 counts as reaching the bonus, while a
    // start at 63 queues nothing because 63 < 63 is false.
    const Case cases[] = {
        {"Ones, 2 to 5", 0, 2, 5,
            {"Row1Start", "Row2Start", "Row3Start", "Row4Start", "Row5Start", "BonusFill", "FillAndText", "Row1End",
                "Row2End", "Row3End", "Row4End", "Row5End", "BonusEmpty"}},
        {"Sixes, 20 to 38", 5, 20, 38, {"BonusFill", "FillAndText", "BonusEmpty"}},
        {"Fours, 57 to 63", 3, 57, 63,
            {"Row4Start", "Row5Start", "BonusAchieved", "Wait", "AchievedMessage", "Row4End", "Row5End", "BonusEmpty"}},
        {"from 63 on", 3, 63, 75, {}},
    };
    for (const auto& c : cases) {
        // Starting from an empty list makes the empty expectation of the last case mean that the
        // event queued nothing.
        Serial->Clear();
        achieved.Events.clear();
        Increase(c.Index, c.Initial, c.Final);
        EXPECT_EQ(StepNames(*Serial), c.Steps) << c.Name;
        // The achieved event belongs to the turn that crosses the threshold: 57 to 63 raises it
        // once, 63 to 75 does not.
        EXPECT_EQ(achieved.Events.size(), c.Final >= 63 && c.Initial < 63 ? 1u : 0u) << c.Name;
        // The two cases with "63" in their names play no counting text, so the text step is
        // checked just for the others. A new case with "63" in its name would skip these checks
        // too.
        if (!c.Steps.empty() && std::string(c.Name).find("63") == std::string::npos) {
            auto* text = BonusBox->BonusTextSequenceable.Get();
            EXPECT_EQ(text->StartPoints, c.Initial) << c.Name;
            EXPECT_EQ(text->FinalPoints, c.Final) << c.Name;
            EXPECT_EQ(text->MaxPoints, 63) << c.Name;
        }
        Board->SkipAndClear();
        // A skip during the animation reattaches the box two frames later; three frames let that
        // finish before the next case begins.
        StepFrames(3);
    }
}

TEST_F(SectionBonusSequencerDynamicTest, ASkipReattachesTheBonusBoxTwoFramesLater)
{
    BuildColumn({0, 1, 2, 3, 4, 5, 6});
    // The turn about to be sent: Fives scored 0 before, now 10 (the board's upper sum 41 -> 51).
    BonusBox->UnBindAll();
    // A detached binding has no view model, which is how the test sees that the box is held.
    ASSERT_EQ(BonusText->GetViewModel(), nullptr);
    Increase(4, 41, 51);
    ASSERT_TRUE(Board->IsAnimating());
    Board->SkipAndClear();
    EXPECT_FALSE(Board->IsAnimating());
    EXPECT_TRUE(Serial->Sequenceables.empty());
    StepFrames(1);
    EXPECT_EQ(BonusText->GetViewModel(), nullptr) << "the skipped steps settle first";
    StepFrames(1);
    EXPECT_NE(BonusText->GetViewModel(), nullptr);
    EXPECT_TRUE(BonusBox->PropertiesBound());

    // Nothing running: a skip reattaches at once.
    BonusBox->UnBindAll();
    Board->SkipAndClear();
    EXPECT_TRUE(BonusBox->PropertiesBound());
}

TEST_F(SectionBonusSequencerDynamicTest, OnlyAnUpperSectionRollHoldsTheBonusBoxBeforeTheTurnIsSent)
{
    BuildColumn({0, 1, 2, 3, 4, 5, 6});
    auto layout = TwoColumnGameLayout::GetDefaultLayout();
    struct Case {
        const char* Name;
        int CellId;
        int Points;
        bool Detached;
    };
    const Case cases[] = {
        {"Threes for 9", 3, 9, true},
        {"Chance for 22", 13, 22, false}, // a lower-section roll must not freeze the box
        {"Ones for 0", 1, 0, false},
    };
    for (const auto& c : cases) {
        // Undoes the detaching left by the previous case; otherwise Threes would make Chance look
        // detached.
        BonusBox->RebindAll();
        // The roll must be in place before the event, whose handling depends on it. The dice are
        // the same throughout, so the cases differ in cell id and points: 9 in Threes detaches the
        // box, while 22 in Chance and 0 in Ones leave it bound.
        Service->Board->DevicePlayer()->LastRoll
            = std::make_shared<SubmittedDazu>(c.CellId, layout, c.Points, std::vector<std::int32_t> {3, 3, 3, 1, 2});
        DomainEvents::Raise(GameDataUpdateEvent(Game, GameDataUpdateContext::PreTurnSubmitted));
        EXPECT_EQ(!BonusBox->PropertiesBound(), c.Detached) << c.Name;
    }
}

// The classic board's arrays of per-cell steps.
class SectionBonusSequencerClassicTest : public ruvo::testing::EngineFixture {
protected:
    // Position i in the three arrays stands for the same row, so they must be filled in step. The
    // bonus-achieved steps are left unset, and both sums the test plays, 5 and 38, end below 63.
    SectionBonusSequencerClassicTest()
    {
        RegisterTypes();
        auto& host = World().CreateGameObject("Sequencer");
        Sequencer = &host.AddComponent<SectionBonusSequencer>();
        Serial = &Step<SequenceableSerialSequence>(World(), host, "Serial");
        Sequencer->_serialSequence = Serial;
        for (int i = 0; i < 6; ++i) {
            Sequencer->_cellAnimStartSequenceables.emplace_back(
                &Step<SequenceableAnimator>(World(), host, "Start" + std::to_string(i)));
            Sequencer->_cellAnimEndSequenceables.emplace_back(
                &Step<SequenceableAnimator>(World(), host, "End" + std::to_string(i)));
            Sequencer->_verticalLines.emplace_back(&World().CreateGameObject("Line" + std::to_string(i), &host));
        }
        Sequencer->_bonusFillSequencable = &Step<SequenceableTimer>(World(), host, "BonusFill");
        Sequencer->_bonusFillAndTextSequenceable = &Step<SequenceableSequence>(World(), host, "FillAndText");
        Sequencer->_bonusEmptySequencable = &Step<SequenceableTimer>(World(), host, "BonusEmpty");
        StepFrames(1);
    }
    SectionBonusSequencer* Sequencer = nullptr;
    SequenceableSerialSequence* Serial = nullptr;
};

TEST_F(SectionBonusSequencerClassicTest, OnesLightsEveryCellAndSixesOnlyTheLastHidingTheLinesAbove)
{
    // The start index is inclusive here, unlike on the dynamic board: index 0 lights Start0 as
    // well, and index 5 still lights Start5.
    Sequencer->StartSequence(0, 2, 5, 63);
    EXPECT_EQ(StepNames(*Serial),
        (std::vector<std::string> {"Start0", "Start1", "Start2", "Start3", "Start4", "Start5", "BonusFill",
            "FillAndText", "End0", "End1", "End2", "End3", "End4", "End5", "BonusEmpty"}));
    // Empties the serial sequence, so the second list holds the steps of the Sixes run alone.
    Sequencer->SkipAndClear();
    Sequencer->StartSequence(5, 20, 38, 63);
    EXPECT_EQ(
        StepNames(*Serial), (std::vector<std::string> {"Start5", "BonusFill", "FillAndText", "End5", "BonusEmpty"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(World().Find("Line" + std::to_string(i))) << i;
    EXPECT_TRUE(World().Find("Line5"));
}

TEST(ParallelSequenceableTest, CompletesOnceEveryChildHasCompleted)
{
    ruvo::testing::EngineHarness harness;
    auto& host = harness.World().CreateGameObject("Parallel");
    auto& parallel = host.AddComponent<ParallelSequenceable>();
    int completions = 0;
    parallel.OnComplete.Subscribe([&](Sequenceable&) { ++completions; });
    parallel.StartCoroutine(parallel.Animate());
    EXPECT_EQ(completions, 0);
    harness.StepFrames(1);
    EXPECT_EQ(completions, 1) << "no children: at its first check, a frame later";

    std::vector<SequenceableTimer*> timers;
    // The longest timer sits in the middle, so completing with the first or the last child would
    // be caught.
    for (float seconds : {0.5f, 1.5f, 1.0f}) {
        auto& timer = harness.World().CreateGameObject("Timer", &host).AddComponent<SequenceableTimer>();
        timer.duration = seconds;
        parallel.Sequenceables.emplace_back(&timer);
        timers.push_back(&timer);
    }
    completions = 0;
    parallel.StartCoroutine(parallel.Animate());
    // At 1.2 seconds the 0.5 and 1.0 timers are done but the 1.5 one still runs; the next step
    // reaches 1.7 and completes the group once.
    harness.AdvanceTime(1.2);
    EXPECT_EQ(completions, 0);
    harness.AdvanceTime(0.5);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace ruvo::ui
