/*
 * Exercises the handler on a real key: taps, a button switched off directly, and a binding that
 * switches it through the model's "Shown" property. The fixture journals the animation's domain
 * events as strings, so a test can check both which events came and in what order, next to the
 * pressed flag and the key's height. The last test leaves the handler out and checks the binding's
 * own effect on a button label.
 */
#include "ui/bindings/ToggleAnimationAutoHandler.h"

#include "services/core/DomainEvents.h"
#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/widgets/PressEffects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::BindingLibraryFixture;

// A key (200 x 100 at (500, 400)) that sinks when pressed, with its started and ended events journalled.
class ToggleAnimationAutoHandlerTest : public BindingLibraryFixture {
protected:
    ToggleAnimationAutoHandlerTest()
    {
        // One 64th of a second is an exact binary fraction, so adding up frame times brings no
        // rounding drift.
        FrameInterval = std::chrono::microseconds(15625); // 1/64 s
        _started = DomainEvents::RegisterDomainEventHandler<ToggleAnimationStartedEvent>(
            [this](const ToggleAnimationStartedEvent& e) { Events.push_back("started " + e.Id); });
        // The ended event is journalled by its Pressed flag and not by its id, so "KeyEnd" never
        // shows up in Events.
        _ended = DomainEvents::RegisterDomainEventHandler<ToggleAnimationEndedEvent>(
            [this](const ToggleAnimationEndedEvent& e) { Events.push_back(e.Pressed ? "down" : "up"); });
    }
    ~ToggleAnimationAutoHandlerTest() override
    {
        // Both handlers capture this, so they have to be unregistered before the fixture goes
        // away; otherwise a later event would write into a dead Events vector.
        DomainEvents::UnregisterDomainEventHandler<ToggleAnimationStartedEvent>(*_started);
        DomainEvents::UnregisterDomainEventHandler<ToggleAnimationEndedEvent>(*_ended);
    }

    // The key with a button, its toggle animation and, when asked, an interactive binding on "Shown"; then the
    // handler.
    engine::GameObject& Key(bool withBinding)
    {
        auto& key = Element("Key", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 400}, {200, 100}});
        Button = &key.AddComponent<uikit::Button>();
        Toggle = &key.AddComponent<ToggleAnimation>();
        Toggle->_animationStartEventId = "KeyDown";
        Toggle->_animationEndEventId = "KeyEnd";
        if (withBinding) {
            auto& binding = key.AddComponent<InteractiveBinding>();
            binding.propertyName = "Shown";
        }
        // The handler goes on last because its Awake looks up the button, the animation and the
        // binding a single time. Added earlier, it could keep empty handles and ignore them.
        key.AddComponent<ToggleAnimationAutoHandler>();
        Rect = uikit::RectTransform::Of(key);
        StepFrames(1);
        return key;
    }
    float Y() const { return Rect->AnchoredPosition().Y; }

    uikit::Button* Button = nullptr;
    ToggleAnimation* Toggle = nullptr;
    uikit::RectTransform* Rect = nullptr;
    std::vector<std::string> Events;

private:
    std::shared_ptr<GenericHandler<ToggleAnimationStartedEvent>> _started;
    std::shared_ptr<GenericHandler<ToggleAnimationEndedEvent>> _ended;
};

TEST_F(ToggleAnimationAutoHandlerTest, AQuickTapShowsTheWholePressBeforeTheKeyRises)
{
    Key(false);
    finger.Down(finger.CentreOf("Canvas/Screen/Key"));
    EXPECT_EQ(Events, (std::vector<std::string> {"started KeyDown"}));
    EXPECT_TRUE(Toggle->IsPressed());
    finger.Up(); // lifted early: the release waits for the press run
    EXPECT_TRUE(Toggle->IsPressed());
    // 0.1 s is enough for the press run to end and for the deferred release to begin: "down" is
    // journalled and the key no longer counts as pressed, but "up" is still to come.
    AdvanceTime(0.1);
    EXPECT_EQ(Events, (std::vector<std::string> {"started KeyDown", "down"}));
    EXPECT_FALSE(Toggle->IsPressed());
    AdvanceTime(0.15);
    EXPECT_EQ(Events.back(), "up");
    EXPECT_EQ(Y(), 400);
}

TEST_F(ToggleAnimationAutoHandlerTest, ANonInteractableKeyIgnoresThePointer)
{
    Key(false);
    // With no interactive binding nobody tells the handler about this change. It reads the
    // button's state at the press and again at the release, so neither one toggles.
    Button->SetInteractable(false);
    finger.Tap("Canvas/Screen/Key");
    AdvanceTime(0.3);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Y(), 400);
}

TEST_F(ToggleAnimationAutoHandlerTest, AKeyTheBindingMakesNonInteractableSinksWithoutAStartedEventAndRisesAgain)
{
    model.SetShown(Value(true));
    Key(true);
    model.SetShown(Value(false));
    AdvanceTime(0.2);
    EXPECT_TRUE(Toggle->IsPressed());
    // The key rests at 400 and sinks by 5 units, hence 395.
    EXPECT_EQ(Y(), 395);
    // The run down still reports its end, so "down" stands alone without a "started KeyDown"
    // before it.
    EXPECT_EQ(Events, (std::vector<std::string> {"down"}));
    model.SetShown(Value(true));
    AdvanceTime(0.2);
    EXPECT_FALSE(Toggle->IsPressed());
    EXPECT_EQ(Y(), 400);
}

TEST_F(ToggleAnimationAutoHandlerTest, AKeyAlreadyNonInteractableWhenEnabledIsShownDown)
{
    // The model is set before the key exists, so no change arrives after enabling that could sink
    // it. The pressed state comes from the start-up of the binding and the handler.
    model.SetShown(Value(false));
    auto& key = Key(true);
    EXPECT_FALSE(Button->Interactable());
    EXPECT_TRUE(Toggle->IsPressed());
    key.SetActive(false); // disabling takes the handler off the binding and the key up
    model.SetShown(Value(true));
    EXPECT_FALSE(Toggle->IsPressed());
}

TEST_F(ToggleAnimationAutoHandlerTest, TheInteractiveBindingSinksTheLabelOfAControlThatCannotBeUsed)
{
    auto& button = Element("Ok", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 100}});
    auto& control = button.AddComponent<uikit::Button>();
    auto& label = Element("Label", {}, &button);
    auto& mover = button.AddComponent<ButtonTextMoveOnPress>();
    mover._targetTransform = uikit::RectTransform::Of(label);
    auto& binding = button.AddComponent<InteractiveBinding>();
    binding.propertyName = "Shown";
    binding._buttonTextMoveOnPress = &mover;
    model.SetShown(Value(true));
    StepFrames(1);
    // The rest height is read after the first frame, with "Shown" true, and the later checks are
    // relative to it: down is rest - 4.
    const float rest = uikit::RectTransform::Of(label)->AnchoredPosition().Y;
    model.SetShown(Value(false));
    EXPECT_FALSE(control.Interactable());
    // No frame is stepped since the model changed, so the label has to move within the SetShown
    // call itself.
    EXPECT_EQ(uikit::RectTransform::Of(label)->AnchoredPosition().Y, rest - 4);
    model.SetShown(Value(true));
    EXPECT_EQ(uikit::RectTransform::Of(label)->AnchoredPosition().Y, rest);
}

} // namespace
} // namespace ruvo::ui
