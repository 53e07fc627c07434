#include "ui/bindings/AnimatorBindings.h"

#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <memory>

namespace ruvo::ui {
namespace {

using engine::AnimatorControllerParameterType;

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
        StepFrames(1);
        Animator->SetBool("Open", c.initial);
        Element->SetActive(false);
        for (bool value : c.whileInactive)
            binding.ReceiveValue(value);
        StepFrames(2);
        EXPECT_EQ(Animator->GetBool("Open"), c.initial);
        Element->SetActive(true);
        StepFrames(1);
        EXPECT_EQ(Animator->GetBool("Open"), c.expected) << c.onlyFalse << c.wait << c.initial;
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
    count.ReceiveValue(engine::Value {});
    EXPECT_FLOAT_EQ(Animator->GetFloat("Level"), 0.75f);
    EXPECT_EQ(Animator->GetInteger("Count"), 4);
    Element->SetActive(false);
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
    trigger.ResetTrigger(); // before the state machine used it
    StepFrames(2);
    EXPECT_EQ(State(), "Idle");

    auto& clear = Element->AddComponent<AnimatorResetTriggerBinding>();
    clear.triggerName = "Go";
    trigger.Fire({});
    clear.Fire({});
    StepFrames(2);
    EXPECT_EQ(State(), "Idle");

    trigger.Fire({});
    StepFrames(2);
    EXPECT_EQ(State(), "Burst");
}

TEST_F(AnimatorBindingTest, StateTriggeredBeforeTheAnimatorWasReadyPlaysOnceItIs)
{
    Animator->SetEnabled(false);
    auto& binding = Element->AddComponent<AnimatorStateBinding>();
    binding.stateName = "Burst";
    StepFrames(1);
    binding.Fire({});
    StepFrames(3);
    EXPECT_FALSE(binding.HasAnimatorInitialised());
    EXPECT_EQ(State(), "Idle");
    Animator->SetEnabled(true);
    StepFrames(2);
    EXPECT_TRUE(binding.HasAnimatorInitialised());
    EXPECT_EQ(State(), "Burst");
    EXPECT_LT(Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.1f);
}

} // namespace
} // namespace ruvo::ui
