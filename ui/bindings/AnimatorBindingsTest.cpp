/*
 * Runs the animator bindings against a working animator whose state machine is advanced frame by
 * frame. The base fixture gives each test an element with an animator and a small controller; a
 * test adds bindings, steps a frame so that they start, hands them values or fires them directly
 * without a view model, and reads the animator's parameters or current state. The audio fixture
 * extends this with sound sources, an audio manager and a clip whose keyframes call the audio
 * binding. Frame counts matter throughout, since the waiting routines and the keyframes advance
 * only when frames are stepped.
 */
#include "ui/bindings/AnimatorBindings.h"

#include "platform/media/Audio.h"
#include "services/app/AppConfig.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace ruvo::ui {
namespace {

using engine::AnimatorControllerParameterType;

// Builds one parameter of each type and two states, with Go leading from Idle to Burst. Burst has
// no transition back, so a test that reaches it stays there.
std::shared_ptr<engine::AnimatorController> Controller()
{
    auto controller = std::make_shared<engine::AnimatorController>("Element");
    controller->Parameters
        = {{"Open", AnimatorControllerParameterType::Bool}, {"Level", AnimatorControllerParameterType::Float},
            {"Count", AnimatorControllerParameterType::Int}, {"Go", AnimatorControllerParameterType::Trigger}};
    engine::AnimatorControllerLayer layer;
    layer.Name = "Base";
    engine::AnimatorState idle;
    idle.Name = "Idle";
    idle.Transitions.push_back({"Burst", {{engine::AnimatorConditionMode::If, "Go"}}});
    engine::AnimatorState burst;
    burst.Name = "Burst";
    layer.States = {idle, burst};
    controller->Layers = {layer};
    return controller;
}

class AnimatorBindingTest : public testing::EngineFixture {
protected:
    AnimatorBindingTest()
    {
        // Application coroutines run on a host shared by the whole process. Dropping the old one
        // and creating another here ties the host to this test's world.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        Element = &World().CreateGameObject("Element");
        Animator = &Element->AddComponent<engine::Animator>();
        Animator->SetRuntimeAnimatorController(Controller());
    }
    ~AnimatorBindingTest() override { TandriApplication::ResetAfterShutdown(); }

    std::string State() const { return Animator->GetCurrentAnimatorStateInfo(0).Name; }

    engine::GameObject* Element = nullptr;
    engine::Animator* Animator = nullptr;
};

TEST_F(AnimatorBindingTest, BoolParameterFiltersTrueAndHoldsOnlyWhenAsked)
{
    struct Case {
        bool onlyFalse;
        bool wait;
        bool initial;
        std::vector<bool> whileInactive;
        bool expected; // once active again
    };
    // In the second row false and then true arrive while inactive: the wait for false is stopped,
    // the one for true writes after activation, and Open goes from false to true. In the last row
    // false passes the filter and turns true into false.
    const Case cases[] = {
        {false, true, false, {true, false}, false}, // only the last held value is written
        {false, true, false, {false, true}, true},
        {false, false, true, {false}, true}, // dropped, the parameter keeps its value
        {true, true, false, {true}, false}, // true ignored
        {true, true, true, {false}, false},
    };
    for (const Case& c : cases) {
        auto& binding = Element->AddComponent<AnimatorBoolParameterBinding>();
        binding._animatorPropertyId = "Open";
        binding._onlyListenForFalseValues = c.onlyFalse;
        binding._waitUntilSceneObjectIsActive = c.wait;
        // Lets Start run, which looks the animator up; without it the binding would have nothing
        // to write to.
        StepFrames(1);
        Animator->SetBool("Open", c.initial);
        Element->SetActive(false);
        for (bool value : c.whileInactive)
            binding.ReceiveValue(value);
        StepFrames(2);
        // Two frames have passed with the wait pending, and the parameter must still hold its
        // initial value.
        EXPECT_EQ(Animator->GetBool("Open"), c.initial);
        Element->SetActive(true);
        // Gives the waiting routine a frame in which to see the element active and write.
        StepFrames(1);
        EXPECT_EQ(Animator->GetBool("Open"), c.expected) << c.onlyFalse << c.wait << c.initial;
        // The cases share one element and one parameter, so each binding has to be gone before the
        // next case adds its own.
        World().Destroy(&binding);
        StepFrames(1);
    }
}

TEST_F(AnimatorBindingTest, NumberParametersTakeNumbersOnlyWhileActive)
{
    auto& level = Element->AddComponent<AnimatorFloatParameterBinding>();
    level._animatorPropertyId = "Level";
    auto& count = Element->AddComponent<AnimatorIntParameterBinding>();
    count._animatorPropertyId = "Count";
    StepFrames(1);
    level.ReceiveValue(0.75f);
    count.ReceiveValue(std::int32_t {4});
    EXPECT_FLOAT_EQ(Animator->GetFloat("Level"), 0.75f);
    EXPECT_EQ(Animator->GetInteger("Count"), 4);
    level.ReceiveValue("high"); // not a number: ignored
    // An empty value has a kind outside the primitive range, so it is ignored and does not count
    // as zero.
    count.ReceiveValue(engine::Value {});
    EXPECT_FLOAT_EQ(Animator->GetFloat("Level"), 0.75f);
    EXPECT_EQ(Animator->GetInteger("Count"), 4);
    Element->SetActive(false);
    // Both values are dropped on arrival, not held, so reactivating the element leaves 0.75 and 4
    // in place.
    level.ReceiveValue(0.1f);
    count.ReceiveValue(std::int32_t {9});
    Element->SetActive(true);
    EXPECT_FLOAT_EQ(Animator->GetFloat("Level"), 0.75f);
    EXPECT_EQ(Animator->GetInteger("Count"), 4);
}

TEST_F(AnimatorBindingTest, TriggerSetsAndAResetClearsAnUnusedTrigger)
{
    auto& trigger = Element->AddComponent<AnimatorTriggerBinding>();
    trigger.triggerName = "Go";
    trigger.bindingTag = "Burst";
    StepFrames(1);
    EXPECT_EQ(State(), "Idle");
    trigger.Fire({});
    // No frame may be stepped between the two calls, or Idle would take the transition before the
    // trigger is cleared.
    trigger.ResetTrigger(); // before the state machine used it
    StepFrames(2);
    EXPECT_EQ(State(), "Idle");

    // Needs no frame before use, because this binding looks its animator up when it fires, not in
    // Start.
    auto& clear = Element->AddComponent<AnimatorResetTriggerBinding>();
    clear.triggerName = "Go";
    trigger.Fire({});
    clear.Fire({});
    StepFrames(2);
    EXPECT_EQ(State(), "Idle");

    // The counter-check: left uncleared, the same trigger does reach Burst, so the Idle results
    // above come from the clearing. It stands last because Burst has no way back.
    trigger.Fire({});
    StepFrames(2);
    EXPECT_EQ(State(), "Burst");
}

TEST_F(AnimatorBindingTest, StateTriggeredBeforeTheAnimatorWasReadyPlaysOnceItIs)
{
    // Disabled before the binding exists, so its wait for the animator cannot finish during the
    // first frames.
    Animator->SetEnabled(false);
    auto& binding = Element->AddComponent<AnimatorStateBinding>();
    binding.stateName = "Burst";
    StepFrames(1);
    binding.Fire({});
    StepFrames(3);
    EXPECT_FALSE(binding.HasAnimatorInitialised());
    EXPECT_EQ(State(), "Idle");
    Animator->SetEnabled(true);
    // Two frames are enough whichever routine runs first: one sets the flag, and the other sees it
    // in the same frame or the next.
    StepFrames(2);
    EXPECT_TRUE(binding.HasAnimatorInitialised());
    EXPECT_EQ(State(), "Burst");
    // A time near zero shows that the state started when the animator became ready, not when the
    // trigger fired.
    EXPECT_LT(Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.1f);
}

// An element whose one clip calls the audio binding from its keyframes, and an audio manager with a sound and a track.
class AnimationAudioTest : public AnimatorBindingTest {
protected:
    AnimationAudioTest()
    {
        // Keyframes name their operation as text, so the binding's class has to be known to the
        // shared registry.
        FrameworkTypes::Register(engine::TypeRegistry::Shared());
        BindingLibraryTypes::Register(engine::TypeRegistry::Shared());
        // With frames of 0.1 s, ten of them span the one-second clip.
        FrameInterval = std::chrono::milliseconds(100);
        auto& holder = World().CreateGameObject("Audio");
        // Kept inactive until the sources and both tag maps are filled in, so the manager does not
        // become active half configured.
        holder.SetActive(false);
        Effects = &holder.AddComponent<media::AudioSource>();
        Music = &holder.AddComponent<media::AudioSource>();
        Music->SetLoop(true);
        auto& manager = holder.AddComponent<AudioManager>();
        manager._soundEffectTagMap = {{"coin", std::make_shared<media::AudioClip>("coin", 1.0), 1}};
        manager._musicTagMap = {{"lobby", std::make_shared<media::AudioClip>("lobby", 30.0), 1}};
        holder.SetActive(true);
        Element->AddComponent<AnimationAudioBinding>();
    }
    // Plays a clip of a second whose keyframes name the binding's operations.
    void PlayClip()
    {
        auto clip = std::make_shared<engine::AnimationClip>("Reward", 1.0f, false);
        const auto at = [](float time, const char* function, const char* tag) {
            engine::AnimationEvent event;
            event.Time = time;
            event.FunctionName = function;
            event.Parameter = engine::Value(std::string(tag));
            return event;
        };
        // The times lie midway between frame boundaries, so rounding cannot move an event into a
        // neighbouring frame: 0.15 falls in the step from 0.1 to 0.2 s. The last event has an
        // empty tag to provoke the warning.
        clip->Events = {at(0.15f, "PlayAnimationAudio", "coin"), at(0.35f, "PlayAnimationMusic", "lobby"),
            at(0.65f, "StopAnimationMusic", "lobby"), at(0.85f, "PlayAnimationAudio", "")};
        auto controller = std::make_shared<engine::AnimatorController>("Reward");
        engine::AnimatorControllerLayer layer;
        layer.Name = "Base";
        engine::AnimatorState state;
        state.Name = "Reward";
        state.Motion = clip;
        layer.States = {state};
        controller->Layers = {layer};
        // Each call assigns a newly built controller, so a second run does not continue the first.
        Animator->SetRuntimeAnimatorController(controller);
    }
    std::string Playing() const { return Music->IsPlaying() ? Music->Clip->Name() : "-"; }

    media::AudioSource* Effects = nullptr;
    media::AudioSource* Music = nullptr;
};

TEST_F(AnimationAudioTest, KeyframesPlayASoundAndStartAndStopMusicOnlyWithAudioOn)
{
    AppConfig::SetAudioEnabled(true);
    PlayClip();
    // The checks come after 3, 5, 8 and 10 frames, about 0.3, 0.5, 0.8 and 1.0 s into the clip, so
    // each one follows exactly one more of the four keyframes.
    StepFrames(3);
    EXPECT_EQ(Effects->OneShotCount(), 1u);
    StepFrames(2);
    EXPECT_EQ(Playing(), "lobby");
    StepFrames(3);
    EXPECT_EQ(Playing(), "-");
    StepFrames(2);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "AnimationAudioBinding has no clip name specified so no sound will play even though it was "
                  "triggered"),
        1u);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error), 0u) << "every keyframe found its receiver";

    AppConfig::SetAudioEnabled(false); // nothing plays and nothing is warned about
    // Clears the one-shot left from the first run, so the zero expected below speaks for the
    // second run alone.
    Effects->Stop();
    PlayClip();
    StepFrames(10);
    EXPECT_EQ(Effects->OneShotCount(), 0u);
    EXPECT_EQ(Playing(), "-");
    // The console still holds the warning from the first run; a count of one means that the second
    // run added none.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "has no clip name specified"), 1u);
}

} // namespace
} // namespace ruvo::ui
