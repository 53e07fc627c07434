/*
 * Checks the bindings that connect a view-model value to a button's interactivity, a toggle, a
 * slider's value and a slider's maximum. A test puts the control on an element first, then the
 * binding on the same element, and drives both through model.SetShown. Frames are stepped after
 * the binding has been added and before the first expectation on the control; later changes are
 * expected at once, without a further frame, except where a slider fills over time.
 */
#include "ui/bindings/ControlBindings.h"

#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::BindingLibraryFixture;

class ControlBindingsTest : public BindingLibraryFixture {
protected:
    template<class B> B& Bind(engine::GameObject& object)
    {
        auto& binding = object.AddComponent<B>();
        // Set before the test steps its first frame, so that the binding has the name when it
        // starts working.
        binding.propertyName = "Shown";
        return binding;
    }
};

TEST_F(ControlBindingsTest, InteractiveBindingChangesTheControlOnlyOnARealChange)
{
    auto& object = Element("Ok");
    auto& button = object.AddComponent<uikit::Button>();
    auto& binding = Bind<InteractiveBinding>(object);
    std::vector<std::string> journal;
    // Notes the new state together with what the button still says, so "off from on" proves that
    // the event comes before the control changes.
    binding.OnInteractivityWillChange.Subscribe([&](bool state) {
        journal.push_back(std::string(state ? "on" : "off") + (button.Interactable() ? " from on" : " from off"));
    });
    model.SetShown(Value(true));
    StepFrames(1);
    EXPECT_TRUE(journal.empty()) << "already interactable";
    model.SetShown(Value(false));
    model.SetShown(Value(false));
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(journal, (std::vector<std::string> {"off from on"}));

    // Switched on by something else, then the same value again: the binding keeps its last state.
    button.SetInteractable(true);
    model.SetShown(Value(false));
    EXPECT_TRUE(button.Interactable());
    binding.inverse = true;
    // Inverted, false asks for an interactable button, which it is already; true then asks for the
    // opposite.
    model.SetShown(Value(false));
    EXPECT_TRUE(button.Interactable());
    model.SetShown(Value(true));
    EXPECT_FALSE(button.Interactable()) << "inverted";
}

TEST_F(ControlBindingsTest, ToggleMirrorsTheValueAndATapCanOnlySelect)
{
    auto& object = Element("Option");
    auto& toggle = object.AddComponent<uikit::Toggle>();
    auto& binding = Bind<ToggleBinding>(object);
    binding.deselectOnTap = false;
    model.SetShown(Value(true));
    StepFrames(1);
    EXPECT_TRUE(toggle.IsOn());
    model.SetShown(Value());
    EXPECT_FALSE(toggle.IsOn()) << "none is off";
    model.SetShown(Value(true));
    finger.Tap("Canvas/Screen/Option");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(model.Shown(), Value(true));
}

TEST_F(ControlBindingsTest, SliderFillsGraduallyAndJumpsWhenInterrupted)
{
    (void)TandriApplication::Instance();
    auto& object = Element("Progress");
    auto& slider = object.AddComponent<uikit::Slider>();
    auto& binding = Bind<SliderBinding>(object);
    binding.enableLerp = true;
    // Two units a second: 0.25 s brings the slider from 0 to 0.5, and the whole way takes 0.5 s,
    // so the further 0.3 s is enough to finish.
    binding.fillSpeed = 2;
    binding.sendLerpCompleteMessage = true;
    binding.sendValueToProperty = false;
    StepFrames(1);
    model.Calls.clear(); // the first value, none, was a fill to 0 that was complete at once
    model.SetShown(Value(1.0f));
    AdvanceTime(0.25);
    EXPECT_NEAR(slider.Value(), 0.5f, 0.05f);
    AdvanceTime(0.3);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    StepFrames(2);
    EXPECT_EQ(model.Calls, (std::vector<std::string> {"LerpComplete"}));

    model.SetShown(Value(0.8f));
    // At this speed the way from 1 to 0.8 takes 0.1 s, and the test counts on three frames being
    // shorter.
    StepFrames(3);
    model.SetShown(Value(0.3f)); // during the fill: jumps there
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);
    StepFrames(2);
    EXPECT_FALSE(binding.IsFilling());

    model.SetShown(Value(0.9f));
    StepFrames(3);
    object.SetActive(false);
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f) << "disabled half way: the target at once";

    // Written back when the control changes and sending is on.
    object.SetActive(true);
    binding.sendValueToProperty = true;
    binding.enableLerp = false;
    slider.SetValue(0.25f);
    EXPECT_EQ(model.Shown(), Value(0.25f));
}

TEST_F(ControlBindingsTest, SliderRangeBindings)
{
    auto& object = Element("Range");
    auto& slider = object.AddComponent<uikit::Slider>();
    slider.MaxValue = 30;
    slider.SetValue(20);
    auto& max = Bind<SliderMaxBinding>(object);
    (void)max;
    model.SetShown(Value(std::int32_t {10}));
    StepFrames(1);
    EXPECT_EQ(slider.MaxValue, 10);
    EXPECT_EQ(slider.Value(), 10) << "clamped by the control";
}

} // namespace
} // namespace ruvo::ui
