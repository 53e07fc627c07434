/*
 * Tests roll counting per dice set, the face shown by a rotation, and the shiny effects of a set.
 * MakeSet builds five animated dice under one parent and Rolled raises the event that starts one
 * of them. Landings are reported either by calling RollAnimationFinished directly or by letting
 * the roll clip play out. The Finished journal gathers the finish events of all sets in a test, so
 * its size tells how many sets reported.
 */
#include "features/presentation/Dazu3D.h"

#include "features/presentation/DazuTrayScene.h"
#include "features/presentation/PresentationTestSupport.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace presentationtest;

// Five die models under one parent (a set), each with the roller's animator and its adapter.
class Dazu3DTest : public ruvo::testing::EngineFixture {
protected:
    Dazu3DTest()
    {
        RegisterTypes();
        // The switch is process-wide, so it is cleared before and after each test; otherwise one
        // test's manager would change the rolls of the next.
        Dazu3DManager::ResetForTests();
    }
    ~Dazu3DTest() override { Dazu3DManager::ResetForTests(); }

    std::vector<DazuAnimationAdapater*> MakeSet(const std::string& name, bool isTutorial)
    {
        auto& set = World().CreateGameObject(name);
        std::vector<DazuAnimationAdapater*> dice;
        for (int index = 0; index < 5; ++index) {
            auto& die = World().CreateGameObject(name + "Die" + std::to_string(index));
            // There is no tray here, so the common parent identifies the set. It has to be in
            // place before the die is activated below, because the adapter looks up its set in
            // Awake.
            die.SetParent(&set);
            die.SetActive(false);
            die.AddComponent<engine::Animator>().SetRuntimeAnimatorController(DazuRollerController());
            die.AddComponent<uikit::RectTransform>();
            auto& pose = die.AddComponent<DazuFacePose>();
            die.AddComponent<Dazu3DRotationBinding>()._transformToRotate = &pose;
            auto& adapter = die.AddComponent<DazuAnimationAdapater>();
            // Both settings are assigned while the die is inactive, since OnEnable already reads
            // them to decide which die announces AllDazuEnabledEvent.
            adapter._index = index;
            adapter._isTutorial = isTutorial;
            die.SetActive(true);
            dice.push_back(&adapter);
        }
        return dice;
    }

    static void Rolled(int index, int sequence, bool isTutorial = false)
    {
        DazuRolledEvent rolled;
        rolled.Index = index;
        rolled.CurrentRollSequence = sequence;
        rolled.IsTutorial = isTutorial;
        DomainEvents::Raise(rolled);
    }

    // The event does not say which set raised it, so tests with two sets distinguish them by count
    // and timing.
    Journal<DazuFinishedRollingEvent> Finished;
};

TEST_F(Dazu3DTest, ThreeRollingDiceEndInOneFinishedEventAndFiveOfAKindLandingsComeFirst)
{
    auto dice = MakeSet("Set", false);
    std::vector<std::string> order;
    OnEvent<QuintaraDieRollEndedEvent> quintara(
        [&](const QuintaraDieRollEndedEvent& e) { order.push_back("quintara " + std::to_string(e.index)); });
    OnEvent<DazuFinishedRollingEvent> finished([&](const DazuFinishedRollingEvent&) { order.push_back("finished"); });
    DomainEvents::Raise(FirstQuintaraRolledEvent {false});
    DomainEvents::Raise(FirstQuintaraRolledEvent {true}); // the tutorial's: the real dice are already marked

    for (int index : {0, 2, 4})
        Rolled(index, 2);
    // Any die reports the total of its set: starting dice 0, 2 and 4 makes die 0 return 3.
    EXPECT_EQ(dice[0]->DazuRolledCount(), 3);
    StepFrames(1);
    for (int index : {0, 2, 4})
        EXPECT_TRUE(dice[static_cast<std::size_t>(index)]
                        ->GetComponent<engine::Animator>()
                        ->GetCurrentAnimatorStateInfo(0)
                        .IsName("Roll"))
            << "RollIn started die " << index;
    // Die 1 received no roll event, so its animator stays in the resting state.
    EXPECT_TRUE(dice[1]->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("DeSelect"));

    // Only one frame has passed, so the landings are reported by hand here to fix their order. Two
    // of three must not finish the set.
    dice[0]->RollAnimationFinished();
    dice[2]->RollAnimationFinished();
    EXPECT_TRUE(Finished.Events.empty());
    dice[4]->RollAnimationFinished();
    EXPECT_EQ(order, (std::vector<std::string> {"quintara 0", "quintara 2", "quintara 4", "finished"}));
    // The finish resets both counts, which leaves the set ready for the next roll.
    EXPECT_EQ(dice[0]->DazuRolledCount(), 0);
    EXPECT_EQ(dice[0]->DazuFinishedRollingCount(), 0);
}

TEST_F(Dazu3DTest, TheRollClipLandsTheDieOnItsOwnAndLetsTheFaceChange)
{
    auto dice = MakeSet("Set", false);
    Journal<DazuFaceChangeReadyEvent> faceReady;
    Rolled(3, 1);
    // Nothing is called by hand in this test; a second is enough for the clip to play out and
    // report the landing itself.
    AdvanceTime(1.0);
    ASSERT_EQ(Finished.Events.size(), 1u) << "the clip's end reports the landing";
    ASSERT_EQ(faceReady.Events.size(), 1u) << "leaving the roll state lets the face change";
    EXPECT_EQ(faceReady.Events[0].Index, 3);
}

TEST_F(Dazu3DTest, AResetTellsOncePerSetAndEachSetCountsOnlyItsOwnBoardsRolls)
{
    auto real = MakeSet("Real", false);
    auto tutorial = MakeSet("Tutorial", true);

    // The event carries no tutorial flag and reaches both sets. A handler per die would give ten
    // events instead of two.
    DomainEvents::Raise(PreDevicePlayerRollEvent(TurnData {}, false, false));
    EXPECT_EQ(Finished.Events.size(), 2u) << "one per set, not one per die";

    Finished.Events.clear();
    Rolled(0, 1);
    Rolled(1, 1);
    // Same index as the first roll above, but flagged as tutorial, so only the tutorial set counts
    // it.
    Rolled(0, 1, true);
    EXPECT_EQ(real[0]->DazuRolledCount(), 2);
    EXPECT_EQ(tutorial[0]->DazuRolledCount(), 1) << "the tutorial's dice never count the real board's";

    // The real set now has one of two dice down and the tutorial set one of one, so only the
    // latter reports.
    real[0]->RollAnimationFinished();
    tutorial[0]->RollAnimationFinished();
    EXPECT_EQ(Finished.Events.size(), 1u) << "the tutorial set has landed";
    real[1]->RollAnimationFinished();
    EXPECT_EQ(Finished.Events.size(), 2u) << "each set ends once";

    Finished.Events.clear();
    // Both sets have enabled dice, so each of them resets and reports, although nothing is
    // rolling.
    DomainEvents::Raise(TurnSubmitEndEvent::GetInstance("game"));
    EXPECT_EQ(Finished.Events.size(), 2u);
}

TEST_F(Dazu3DTest, DisablingADieThatCountedResetsItsSet)
{
    auto dice = MakeSet("Set", false);
    Rolled(2, 1);
    // Die 4 did not roll itself; the start of die 2 in the shared count is enough to raise the
    // event.
    dice[4]->GetGameObject().SetActive(false);
    EXPECT_EQ(Finished.Events.size(), 1u);
    EXPECT_EQ(dice[2]->DazuRolledCount(), 0);
    dice[3]->GetGameObject().SetActive(false);
    EXPECT_EQ(Finished.Events.size(), 1u) << "nothing counted: a quiet reset";
}

TEST_F(Dazu3DTest, TheFirstRollOfATurnWithThreeDimensionalDiceUsesFirstRollIn)
{
    auto& manager = World().CreateGameObject("Manager").AddComponent<Dazu3DManager>();
    EXPECT_TRUE(Dazu3DManager::Is3dDazuEnabled());
    // The switch is a static value that no manager clears, so it has to survive the destruction of
    // the one that set it.
    engine::Destroy(&manager.GetGameObject());
    StepFrames(1);
    EXPECT_TRUE(Dazu3DManager::Is3dDazuEnabled()) << "for the rest of the process";

    // The held look follows the state changes: at its end when the transition is skipped.
    auto dice = MakeSet("Set", false);
    DomainEvents::Raise(DazuStateChangedEvent(1, true, true));
    const auto held = dice[1]->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(held.IsName("Select"));
    EXPECT_FLOAT_EQ(held.NormalizedTime, 1);
}

// The rotation table and the binding that turns a die's trigger into a face.
TEST_F(Dazu3DTest, TheRotationBindingShowsTheRequestedFace)
{
    // The table is written out again, so an accidental edit of the original fails here.
    const std::vector<engine::Vector3> expected {
        {-90, 0, 0}, {0, -90, -90}, {0, 180, -180}, {0, 0, 0}, {0, 90, 90}, {90, 90, 90}};
    ASSERT_EQ(Dazu3DRotationBinding::RollRotations().size(), expected.size());
    for (std::size_t face = 0; face < expected.size(); ++face)
        EXPECT_EQ(Dazu3DRotationBinding::RollRotations()[face], expected[face]) << "face " << face + 1;

    auto& die = World().CreateGameObject("Die");
    die.AddComponent<uikit::RectTransform>();
    auto& image = die.AddComponent<uikit::RawImage>();
    auto& pose = die.AddComponent<DazuFacePose>();
    auto& binding = die.AddComponent<Dazu3DRotationBinding>();
    binding._transformToRotate = &pose;
    // Starts on face 6, so the instant change to face 4 below is a visible one.
    pose.SetLocalEulerAngles({90, 90, 90});

    // Side 4 reads table entry 3, {0, 0, 0}, and the atlas offset becomes (4 - 1) / 6.
    binding.Fire(engine::Value::Boxed(Dazu3DRotationData {4, true}));
    EXPECT_EQ(pose.LocalEulerAngles(), (engine::Vector3 {0, 0, 0}));
    EXPECT_EQ(pose.ShownFace(), 4);
    EXPECT_FLOAT_EQ(image.GetUvRect().X, 3.0f / 6.0f) << "the atlas's fourth face";

    // Without the instant flag only the target moves; the pose still shows face 4.
    binding.Fire(engine::Value::Boxed(Dazu3DRotationData {2, false}));
    EXPECT_EQ(pose.LocalEulerAngles(), (engine::Vector3 {0, 0, 0})) << "the face waits for the roll's turn";
    EXPECT_EQ(binding.TargetRotation(), (engine::Vector3 {0, -90, -90}));

    // Sides 7 and 0 lie just outside the range. The bare number 4 would be a valid side but is not
    // a Dazu3DRotationData, so it is ignored as well.
    for (const auto& ignored : {engine::Value::Boxed(Dazu3DRotationData {7, true}),
             engine::Value::Boxed(Dazu3DRotationData {0, true}), engine::Value(4)})
        binding.Fire(ignored);
    EXPECT_EQ(pose.LocalEulerAngles(), (engine::Vector3 {0, 0, 0}));
    EXPECT_EQ(binding.TargetRotation(), (engine::Vector3 {0, -90, -90}));

    binding.StartTweenRotation(0);
    // At 0.45 of 0.5 s the turn is about nine tenths done; the next 0.1 s takes it past the end,
    // where progress is clamped to 1.
    AdvanceTime(0.45);
    EXPECT_NE(pose.LocalEulerAngles(), binding.TargetRotation()) << "a duration of 0 lasts 0.5 s";
    AdvanceTime(0.1);
    EXPECT_EQ(pose.LocalEulerAngles(), binding.TargetRotation());
    EXPECT_EQ(pose.ShownFace(), 2);
}

TEST_F(Dazu3DTest, ShinyEffectsSitOnEachDieLeaveAtADeviceSubmitAndReturnAtTheNextFirstRoll)
{
    auto& set = World().CreateGameObject("Set");
    set.AddComponent<uikit::RectTransform>();
    auto& effects = set.AddComponent<Dazu3dViewModel>();
    effects._isPlayer = true;
    for (int index = 0; index < 5; ++index) {
        auto& anchor = World().CreateGameObject("Anchor" + std::to_string(index));
        anchor.SetParent(&set);
        // The position in this list is the die index stored with each effect copy.
        effects._defaultDestinations.push_back(&anchor);
    }
    auto& sparkle = World().CreateGameObject("Sparkle");
    // The template itself stays inactive; AddInstances switches on the copies it makes.
    sparkle.SetActive(false);
    effects._behaviourManifest["Sparkle"] = &sparkle;

    ShinyDazuData data;
    data.InnerGlowColor = {0, 1, 0, 1};
    // The second flag is false in all three entries, so the templates come from the manifest and
    // no bundle manager is needed.
    data.BehaviourStack.push_back({true, false, "", "", "Sparkle"});
    data.BehaviourStack.push_back({false, false, "", "", "Sparkle"}); // switched off
    data.BehaviourStack.push_back({true, false, "", "", "Missing"}); // not in the manifest
    effects.Init(data);
    ASSERT_EQ(effects.BehaviourInstances().size(), 5u) << "one copy per die of the one usable effect";
    for (const auto& instance : effects.BehaviourInstances())
        EXPECT_EQ(instance.Object->Parent(),
            effects._defaultDestinations[static_cast<std::size_t>(instance.DazuIndex)].Get());
    EXPECT_EQ(effects.InnerGlow(), (engine::Color {0, 1, 0, 1}));

    DomainEvents::Raise(DazuSubmitAnimationEvent(nullptr, true));
    EXPECT_TRUE(effects.IsUnparented());
    // The view model sits on the set object, so that is where the loosened effects go.
    EXPECT_EQ(effects.BehaviourInstances()[2].Object->Parent(), &set);
    // A first roll of another die must leave the effects where they are, which is why die 1 goes
    // before die 0.
    Rolled(1, 1);
    EXPECT_TRUE(effects.IsUnparented()) << "only die 0 of a first roll brings them back";
    Rolled(0, 1);
    EXPECT_FALSE(effects.IsUnparented());
    EXPECT_EQ(effects.BehaviourInstances()[2].Object->Parent(), effects._defaultDestinations[2].Get());

    effects.Cleanup();
    EXPECT_TRUE(effects.BehaviourInstances().empty());
}

} // namespace
} // namespace ruvo::ui
