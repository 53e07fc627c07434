/*
 * Runs real transitions between two views under a test canvas and checks what the animator segue
 * does frame by frame. The fixture builds both views with an animator, a visible image and a
 * disabled child image, and puts the segue on the outgoing one. Each test starts a change with
 * TransitionTo, steps frames or time, and then reads animator states, image flags and console
 * warnings. Since completion is only a flag that the routines poll, frames must be stepped after
 * each call before its effect shows.
 */
#include "ui/transitions/AnimatorSegue.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using engine::AnimatorControllerParameterType;

class View final : public ViewModel { };

// Idle leaves for Arrive or Leave on its trigger, and those two have no transitions out, so the
// state name keeps showing which trigger fired.
std::shared_ptr<engine::AnimatorController> InOutController()
{
    auto controller = std::make_shared<engine::AnimatorController>("View");
    controller->Parameters
        = {{"In", AnimatorControllerParameterType::Trigger}, {"Out", AnimatorControllerParameterType::Trigger}};
    engine::AnimatorControllerLayer layer;
    layer.Name = "Base";
    engine::AnimatorState idle;
    idle.Name = "Idle";
    idle.Transitions = {{"Arrive", {{engine::AnimatorConditionMode::If, "In"}}},
        {"Leave", {{engine::AnimatorConditionMode::If, "Out"}}}};
    engine::AnimatorState arrive;
    arrive.Name = "Arrive";
    engine::AnimatorState leave;
    leave.Name = "Leave";
    layer.States = {idle, arrive, leave};
    controller->Layers = {layer};
    return controller;
}

class AnimatorSegueTest : public testing::EngineFixture {
protected:
    AnimatorSegueTest()
    {
        // Called here and in the destructor, so each test starts and ends with a reset
        // application.
        TandriApplication::ResetAfterShutdown();
        // At 100 ms a frame, the 0.5 s segue time set below lasts five frames.
        FrameInterval = std::chrono::milliseconds(100);
        auto& canvas = uikit::testing::AddCanvas(World());
        From = &MakeView(canvas, "From", true);
        To = &MakeView(canvas, "To", true);
        Segue = &From->GetGameObject().AddComponent<AnimationSegue>();
        Segue->segueTime = 0.5f;
        // Together with the 0.5 s segue time, a missing completion call ends the run after 2.5 s
        // of waiting.
        Segue->completionTimeoutSeconds = 2;
    }
    ~AnimatorSegueTest() override { TandriApplication::ResetAfterShutdown(); }

    View& MakeView(engine::GameObject& canvas, const std::string& name, bool withAnimator)
    {
        auto& object = uikit::testing::AddRect(World(), canvas, name, uikit::testing::Stretch());
        object.AddComponent<uikit::Image>();
        auto& hidden = uikit::testing::AddRect(World(), object, name + "Hidden", {});
        // This image is off from the start, so a restore that switched everything on would be
        // noticed.
        hidden.AddComponent<uikit::Image>().SetEnabled(false);
        if (withAnimator)
            object.AddComponent<engine::Animator>().SetRuntimeAnimatorController(InOutController());
        return object.AddComponent<View>();
    }

    engine::Animator& AnimatorOf(View* view) { return *view->GetGameObject().GetComponent<engine::Animator>(); }
    std::string State(View* view) { return AnimatorOf(view).GetCurrentAnimatorStateInfo(0).Name; }
    uikit::Image& ImageOf(View* view) { return *view->GetGameObject().GetComponent<uikit::Image>(); }

    View* From = nullptr;
    View* To = nullptr;
    AnimationSegue* Segue = nullptr;
};

TEST_F(AnimatorSegueTest, TriggersBothViewsStretchesTheClipAndEndsOnTheCompletionCall)
{
    StepFrames(1);
    From->TransitionTo(Segue, To, false);
    // The incoming view, already active, shows nothing until the frame after its trigger.
    EXPECT_FALSE(ImageOf(To).Enabled());
    EXPECT_TRUE(ImageOf(From).Enabled()); // the outgoing view hides nothing
    StepFrames(1);
    EXPECT_TRUE(ImageOf(To).Enabled());
    EXPECT_FALSE(World().Find("ToHidden")->GetComponent<uikit::Image>()->Enabled()); // stays as it was
    StepFrames(1);
    EXPECT_EQ(State(To), "Arrive");
    EXPECT_EQ(State(From), "Leave");
    // The segue time of 0.5 s gives 1 / 0.5 = 2.
    EXPECT_FLOAT_EQ(AnimatorOf(To).Speed(), 2);
    // Ten frames are 1 s: twice the segue time, yet below the 2.5 s limit, so the time-out cannot
    // be what ends it.
    StepFrames(10); // well past the segue time: only the call ends it
    EXPECT_TRUE(To->IsTransitioning());
    Segue->OnSegueComplete();
    StepFrames(2);
    EXPECT_FALSE(To->IsTransitioning() || From->IsTransitioning());
    EXPECT_FALSE(From->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(AnimatorOf(To).Speed(), 2); // stays after the segue
}

TEST_F(AnimatorSegueTest, AMissingCompletionCallTimesOutWithAWarning)
{
    From->TransitionTo(Segue, To, false);
    // 2.0 s is past the segue time but short of 2.5 s; the further second below crosses the limit.
    AdvanceTime(2.0);
    EXPECT_TRUE(To->IsTransitioning());
    AdvanceTime(1.0); // segue time plus the time-out has passed
    EXPECT_FALSE(To->IsTransitioning() || From->IsTransitioning());
    // Both views wait on their own, so each gives one warning.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "got no completion call"), 2u);
}

TEST_F(AnimatorSegueTest, AViewWithoutAnAnimatorFinishesAtOnce)
{
    // The animator is destroyed a frame ahead, so it is gone when the transition looks for it.
    World().Destroy(&AnimatorOf(To));
    StepFrames(1);
    From->TransitionTo(Segue, To, false);
    StepFrames(3);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Animator is null for Target: To"), 1u);
    EXPECT_TRUE(ImageOf(To).Enabled()); // what it hid is shown again
    Segue->OnSegueComplete(); // the outgoing side still waits for the call
    StepFrames(2);
    EXPECT_FALSE(To->IsTransitioning());
}

TEST_F(AnimatorSegueTest, AReleasedSegueEndsItsWaitingRoutinesAndDisablingItCompletesThem)
{
    From->TransitionTo(Segue, To, false);
    // Two frames take both routines past their trigger and into the wait for completion.
    StepFrames(2);
    const auto animations = Segue->AllAnimations();
    ASSERT_EQ(animations.size(), 2u);
    // Held as a separate copy, so its state can still be asked after ForceEnd.
    const engine::Coroutine routine = animations[0]->RunAnimationRoutine;
    EXPECT_TRUE(routine.IsRunning());
    Segue->ForceEnd();
    // A released routine notices this only when it next resumes, hence the frame.
    StepFrames(1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(To->IsTransitioning());

    // Switching the segue's object off completes its animator animations.
    To->TransitionTo(Segue, From, false);
    StepFrames(2);
    EXPECT_TRUE(From->IsTransitioning());
    Segue->SetEnabled(false);
    // About 0.4 s has passed since this transition began, so the completion flag ends it and not
    // the time-out.
    StepFrames(2);
    EXPECT_FALSE(From->IsTransitioning() || To->IsTransitioning());
}

} // namespace
} // namespace ruvo::ui
