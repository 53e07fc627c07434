/*
 * Checks the director, the layer counter, the score-sheet cell player and the small event and
 * trigger components against a real engine world with simulated time. A test builds an animator
 * controller in code, lets the components set its parameters, and reads the outcome from those
 * parameters, from the counters or from a journal of entered states. Play orders come from a
 * generator with a fixed start value, so a run can be repeated, yet the assertions hold for
 * whichever order is drawn. Settings must be changed between Build and Start, because the
 * decoration stays inactive until then.
 */
#include "features/presentation/AnimationLayerDirector.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "features/presentation/PresentationTestSupport.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "testing/EngineFixture.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace presentationtest;

// Stands in for the shared random service. A fixture is created for each test, so each one starts
// from the same point of the number sequence, whatever ran before it.
class SeededRandom final : public IRandom {
public:
    RandomGenerator& Random() override { return _generator; }

private:
    RandomGenerator _generator {79};
};

// One entered Play state: the animator layer's index, with the base layer at 0, and the scaled
// world time in seconds.
struct Play {
    int Layer;
    double Time;
};

// Notes which layer started its board animation when.
class PlayJournal final : public engine::StateMachineBehaviour {
public:
    // One journal is shared by the Play states of all layers, so the layer argument is what tells
    // the entries apart. Entries arrive in the order of play.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int layer) override
    {
        Plays.push_back({layer, animator.GetWorld().GetTime().ScaledTime()});
    }
    std::vector<Play> Plays;
};

// A decoration's animator: the base layer with its main sequence, and board layers named by the groups' prefixes,
// each playing (for three seconds) when its group's trigger fires with its 1-based number.
std::shared_ptr<engine::AnimatorController> Decoration(
    const std::vector<std::string>& layerNames, const std::shared_ptr<PlayJournal>& journal)
{
    using Type = engine::AnimatorControllerParameterType;
    auto controller = std::make_shared<engine::AnimatorController>("Decoration");
    // Parameter names are taken from the director's own table, so the controller and the director
    // cannot drift apart.
    for (const auto& group : AnimationLayerDirector::Groups()) {
        controller->Parameters.push_back({group.IntegerParameter, Type::Int});
        controller->Parameters.push_back({group.Trigger, Type::Trigger});
    }
    controller->Parameters.push_back({"playMainSequence", Type::Trigger});
    controller->Parameters.push_back({"cellAnimationNumber", Type::Int});
    controller->Parameters.push_back({"startCellAnimationNow", Type::Trigger});

    // Counts the layers met so far per prefix, to give each its number within the group. With
    // "LeftToR A", "Center A", "LeftToR B" the numbers are 1, 1 and 2.
    std::map<std::string, int> positions;
    for (const auto& name : layerNames) {
        engine::AnimatorControllerLayer layer;
        layer.Name = name;
        engine::AnimatorState idle;
        idle.Name = "Idle";
        engine::AnimatorState play;
        play.Name = "Play";
        play.Motion = std::make_shared<engine::AnimationClip>("Play", 3.0f);
        play.Behaviours.push_back(journal);
        engine::AnimatorStateTransition back;
        back.Destination = "Idle";
        // Returns to Idle by itself when the clip has run. Without it a layer would stay in Play
        // and could not be entered, or noted, a second time.
        back.HasExitTime = true;
        play.Transitions.push_back(back);
        for (const auto& group : AnimationLayerDirector::Groups()) {
            if (!name.starts_with(group.Prefix))
                continue;
            // The increment comes first, so numbers start at 1 and a parameter value of 0 selects
            // no layer.
            const int number = ++positions[group.Prefix];
            engine::AnimatorStateTransition go;
            go.Destination = "Play";
            // Both conditions must hold: the trigger is common to the whole group, and the number
            // picks the one layer in it that reacts.
            go.Conditions.push_back({engine::AnimatorConditionMode::If, group.Trigger, 0});
            go.Conditions.push_back(
                {engine::AnimatorConditionMode::Equals, group.IntegerParameter, static_cast<float>(number)});
            idle.Transitions.push_back(go);
            // A layer belongs to one group at most, and its number is counted for that group
            // alone.
            break;
        }
        // Idle is added first and Play second. A layer that matches no prefix gets no transition
        // out of Idle, so it never shows up in the journal.
        layer.States.push_back(std::move(idle));
        layer.States.push_back(std::move(play));
        controller->Layers.push_back(std::move(layer));
    }
    return controller;
}

class AnimationLayerDirectorTest : public ruvo::testing::EngineFixture {
protected:
    AnimationLayerDirectorTest()
    {
        // Types and the random service are registered before a test body creates components, which
        // rely on both.
        RegisterTypes();
        CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>());
    }
    // Takes the service out again so that it does not leak into later tests.
    ~AnimationLayerDirectorTest() override { CommonServiceFactory::Unregister<IRandom>(); }

    // The decoration, inactive until Start so that its settings apply.
    AnimationLayerDirector& Build(const std::vector<std::string>& layers)
    {
        auto& object = World().CreateGameObject("Decoration");
        // Deactivating the object before components are added holds back their Start, so a test
        // can still change the returned director's settings.
        object.SetActive(false);
        Animator = &object.AddComponent<engine::Animator>();
        Animator->SetRuntimeAnimatorController(Decoration(layers, Plays));
        Counter = &object.AddComponent<AnimationLayerCounter>();
        auto& director = object.AddComponent<AnimationLayerDirector>();
        // The main and cell loops are switched off, which leaves the board animations as the only
        // source of plays.
        director._playMainSequenceLoopAnimations = false;
        director._playCellCategoryAnimations = false;
        return director;
    }

    void Start()
    {
        Animator->GetGameObject().SetActive(true);
        // One frame lets the components' Start run before a test looks at the layers or advances
        // time.
        StepFrames(1);
    }

    std::shared_ptr<PlayJournal> Plays = std::make_shared<PlayJournal>();
    engine::Animator* Animator = nullptr;
    AnimationLayerCounter* Counter = nullptr;
};

TEST_F(AnimationLayerDirectorTest, LayersJoinTheGroupOfTheirNamesPrefix)
{
    // Indices count from the base layer at 0, so "LeftToR Sweep" is 1, "Left1" is 2 and "LeftToR
    // Rain" is 7.
    auto& director = Build({"Base Layer", "LeftToR Sweep", "Left1", "Left Wave", "RightToL Sweep", "Right Glint",
        "Center Pulse", "LeftToR Rain"});
    Start();
    using D = AnimationLayerDirector;
    EXPECT_EQ(director.LayersOf(D::LeftToRight), (std::vector<int> {1, 7}));
    EXPECT_EQ(director.LayersOf(D::Left), (std::vector<int> {3})) << "\"Left1\" has no blank: no group";
    EXPECT_EQ(director.LayersOf(D::RightToLeft), (std::vector<int> {4}));
    EXPECT_EQ(director.LayersOf(D::Right), (std::vector<int> {5}));
    EXPECT_EQ(director.LayersOf(D::Center), (std::vector<int> {6}));
    auto codes = director.LayersToBeAnimated();
    // The group codes are kept in a shuffled order, so they are sorted before the comparison.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int> {0, 1, 2, 3, 4}));
}

TEST_F(AnimationLayerDirectorTest, BoardAnimationsStartAfterTwoSecondsThenOneEveryTenAlternatingGroups)
{
    // Layers 1 and 2 are the left-to-right group and layer 3 is the center group. The default of 6
    // board animations per minute gives the interval of 60 / 6 = 10 seconds.
    auto& director = Build({"Base Layer", "LeftToR A", "LeftToR B", "Center A"});
    director._playRightToLeftAnimations = director._playLeftAnimations = director._playRightAnimations = false;
    Start();

    AdvanceTime(1.9);
    EXPECT_TRUE(Plays->Plays.empty());
    AdvanceTime(0.2);
    ASSERT_EQ(Plays->Plays.size(), 1u);
    EXPECT_NEAR(Plays->Plays[0].Time, 2.0, 0.05);
    // The shuffle decides which group opens, so both outcomes are accepted and each checks its own
    // parameter.
    const bool leftToRightFirst = Plays->Plays[0].Layer != 3;
    if (leftToRightFirst) {
        // Layer index and number agree here only because the base layer takes index 0 and the
        // group's layers follow it directly: layer 2 is the group's number 2.
        EXPECT_EQ(Animator->GetInteger("leftToRightAnimationNumber"), Plays->Plays[0].Layer) << "1-based";
        AdvanceTime(1.1);
        EXPECT_EQ(Animator->GetInteger("leftToRightAnimationNumber"), 0) << "back to 0 after 1.1 s";
    } else {
        EXPECT_EQ(Animator->GetInteger("centerAnimationNumber"), 1);
        AdvanceTime(1.1);
        EXPECT_EQ(Animator->GetInteger("centerAnimationNumber"), 0);
    }

    // About 2.1 + 1.1 + 40 = 43.2 seconds have passed by now, which is after the play at 42 and
    // well before the one due at 52.
    AdvanceTime(40);
    ASSERT_EQ(Plays->Plays.size(), 5u) << "at 2, 12, 22, 32 and 42 s";
    std::vector<int> layers;
    for (std::size_t i = 0; i < Plays->Plays.size(); ++i) {
        EXPECT_NEAR(Plays->Plays[i].Time, 2.0 + 10.0 * static_cast<double>(i), 0.05);
        layers.push_back(Plays->Plays[i].Layer);
    }
    for (std::size_t i = 1; i < layers.size(); ++i)
        EXPECT_NE(layers[i] == 3, layers[i - 1] == 3) << "the two groups alternate";
    // Five alternating plays give this group two or three of them, so the loop below compares at
    // least one pair.
    std::vector<int> leftToRight;
    std::copy_if(layers.begin(), layers.end(), std::back_inserter(leftToRight), [](int layer) { return layer != 3; });
    for (std::size_t i = 1; i < leftToRight.size(); ++i)
        EXPECT_NE(leftToRight[i], leftToRight[i - 1]) << "and so do the group's two layers";
}

TEST_F(AnimationLayerDirectorTest, NoBoardAnimationStartsWhileTwoRunAndCountersStayAtZeroOrAbove)
{
    // The clips built here do not touch the counter, so the test plays their part and sets the
    // running count by hand.
    auto& director = Build({"Base Layer", "Center A"});
    director._playLeftToRightAnimations = director._playRightToLeftAnimations = director._playLeftAnimations
        = director._playRightAnimations = false;
    Start();
    // One left and one crossboard animation make a total of 2, which reaches the default
    // _maxAnimationsOnScreen across different kinds.
    Counter->IncreaseLeftAnims();
    Counter->IncreaseCrossboardAnims();
    AdvanceTime(30);
    EXPECT_TRUE(Plays->Plays.empty());

    Counter->DecreaseLeftAnims();
    Counter->DecreaseCrossboardAnims();
    Counter->DecreaseCrossboardAnims(); // a clip that reports its end twice
    EXPECT_EQ(Counter->crossBoardAnimsCount.currentNumOfAnimations, 0);
    Counter->IncreaseMainAnims();
    // Had the crossboard counter dropped to -1, the main animation would bring the total to 0
    // instead of 1.
    EXPECT_EQ(Counter->GetTotalRunningAnimations(), 1) << "the surplus decrease left no room for a third";
    // A blocked play is tried again within this short time and does not wait for another
    // ten-second interval.
    AdvanceTime(1.2);
    EXPECT_EQ(Plays->Plays.size(), 1u) << "one running: the next check plays";
}

TEST_F(AnimationLayerDirectorTest, TheCellLoopDrawsEveryCellNumberAndTheOverridePlaysFourteen)
{
    // The cell component is tested on its own, with no director on the object.
    auto& object = World().CreateGameObject("Cell");
    Animator = &object.AddComponent<engine::Animator>();
    Animator->SetRuntimeAnimatorController(Decoration({"Base Layer"}, Plays));
    auto& cell = object.AddComponent<AnimationScoreSheetCell>();
    StepFrames(1);

    std::set<int> drawn;
    // With 13 numbers, 400 draws make it practically impossible to miss one by chance.
    for (int i = 0; i < 400; ++i)
        drawn.insert(cell.GetRandomAnimIndex());
    EXPECT_EQ(drawn.size(), 13u);
    EXPECT_TRUE(drawn.contains(13)) << "the last number plays too";
    cell._lastCellAnimated = 5;
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(cell.GetRandomAnimIndex(), 5);

    cell.StartCoroutine(cell.PlayCellAnimation(7));
    StepFrames(1);
    EXPECT_EQ(Animator->GetInteger("cellAnimationNumber"), 7);
    AdvanceTime(1.2);
    EXPECT_EQ(Animator->GetInteger("cellAnimationNumber"), 0);
    // The parameter is already back at 0 from the previous play, so a 0 here shows that 99 was
    // never written.
    cell.StartCoroutine(cell.PlayCellAnimation(99));
    StepFrames(1);
    EXPECT_EQ(Animator->GetInteger("cellAnimationNumber"), 0) << "a number not in the list plays nothing";

    cell._cellAnimSequenceOverrideOn = true;
    // The requested 3 is a valid cell number, which shows that the override wins over it. Two
    // seconds is longer than the reset took for cell 7.
    cell.StartCoroutine(cell.PlayCellAnimation(3));
    AdvanceTime(2);
    EXPECT_EQ(Animator->GetInteger("cellAnimationNumber"), 14) << "the override stays at 14";
}

TEST_F(AnimationLayerDirectorTest, AnimationEventsCarryTheirContextOrNone)
{
    // The journals are created before the events are raised so that they can record them.
    Journal<AnimationEndedEvent> ended;
    Journal<AnimationStartedEvent> started;
    auto& object = World().CreateGameObject("Clip");
    auto& relay = object.AddComponent<AnimationEvent>();
    // Goes through the lookup by name, as a clip keyframe does, so it also proves that the
    // operation is registered under that name.
    engine::SendMessage(object, "RaiseAnimationEndEvent", engine::Value(std::string("ScoreboardSpin")));
    relay.Context = "cell-3";
    relay.RaiseAnimationStartEvent("ScoreboardSpin");

    ASSERT_EQ(ended.Events.size(), 1u);
    EXPECT_EQ(ended.Events[0].AnimationName, "ScoreboardSpin");
    EXPECT_EQ(ended.Events[0].Context, std::nullopt) << "no bound context";
    EXPECT_EQ(ended.Events[0].SourceObject.Get(), &object);
    ASSERT_EQ(started.Events.size(), 1u);
    EXPECT_EQ(started.Events[0].Context, std::optional<std::string>("cell-3"));
}

TEST_F(AnimationLayerDirectorTest, AClipTriggerQueuesOnTrueAndPlaysAtOnceOtherwise)
{
    auto& object = World().CreateGameObject("Clips");
    auto& clips = object.AddComponent<engine::Animation>();
    clips.AddClip(std::make_shared<engine::AnimationClip>("Intro", 1.0f));
    clips.AddClip(std::make_shared<engine::AnimationClip>("Pop", 1.0f));
    auto& binding = object.AddComponent<AnimationTriggerBinding>();
    binding.animationName = "Pop";

    // No time is advanced in this test, so a clip change comes from the trigger and not from a
    // clip running out.
    clips.Play("Intro");
    binding.Fire(engine::Value(true));
    EXPECT_TRUE(clips.IsPlaying("Intro")) << "true queues after the current clip";
    EXPECT_FALSE(clips.IsPlaying("Pop"));
    binding.Fire(engine::Value(false));
    EXPECT_TRUE(clips.IsPlaying("Pop")) << "false plays at once";
    EXPECT_FALSE(clips.IsPlaying("Intro"));

    auto& speed = object.AddComponent<AnimationSpeedTriggerBinding>();
    speed.animationName = "Pop";
    speed.Fire(engine::Value(2.0f));
    EXPECT_FLOAT_EQ(clips["Pop"]->Speed, 2.0f);
    // An integer value is not converted, so the speed of 2 set before remains.
    speed.Fire(engine::Value(3));
    EXPECT_FLOAT_EQ(clips["Pop"]->Speed, 2.0f) << "only a float sets the speed";
}

} // namespace
} // namespace ruvo::ui
