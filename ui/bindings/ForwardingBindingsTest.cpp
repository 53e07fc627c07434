/*
 * Runs the two forwarding bindings on a small scene: a screen carrying the title model, with one
 * element below it. Small widget classes, each with a registered Title, play the fitting and
 * unfitting targets, and a view model that records its calls plays the receiver of component
 * triggers. The tests check which target is chosen, what reaches it and the exact console
 * messages, since the bindings report a failed choice only there.
 */
#include "ui/bindings/ForwardingBindings.h"

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "ui/bindings/BindingLibraryTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::ConsoleSeverity;
using engine::Value;

class TitleModel final : public ViewModel {
public:
    std::string Title() const { return _title; }
    void SetTitle(std::string title)
    {
        _title = std::move(title);
        // Tells bound listeners about the new value; assigning the field alone would leave the
        // binding's target at the old title.
        RaisePropertyChanged("Title", _title);
    }
    std::string _title = "first";
};

// Plain components with a "Title" of their own: of the right type, of another type, and without a setter.
class TextWidget final : public engine::Component, public engine::Reflectable {
public:
    std::string Title() const { return Shown; }
    void SetTitle(std::string title) { Shown = std::move(title); }
    std::string Shown;
};
class CountWidget final : public engine::Component, public engine::Reflectable {
public:
    std::int32_t Title() const { return Shown; }
    void SetTitle(std::int32_t title) { Shown = title; }
    std::int32_t Shown = 0;
};
class FixedWidget final : public engine::Component, public engine::Reflectable {
public:
    std::string Title() const { return "fixed"; }
};

// A view model that asks for the scroll view it sits in.
class TooltipModel final : public ViewModel {
public:
    // Records null too, so a call that hands over no component can be told from no call at all.
    void GetScrollRect(uikit::ScrollRect* scrollRect) { Received.push_back(scrollRect); }
    std::vector<uikit::ScrollRect*> Received;
};

void RegisterTypes()
{
    testing::RegisterBindingLibraryTypes();
    auto& registry = engine::TypeRegistry::Shared();
    // The registry is shared between tests while the fixture registers for each of them, so the
    // classes are defined only the first time. TitleModel stands for the whole group: a new test
    // class belongs below this check.
    if (registry.Find(typeid(TitleModel)))
        return;
    registry.Define<TitleModel, ViewModel>("TitleModel").Property("Title", &TitleModel::Title, &TitleModel::SetTitle);
    // Reflectable is registered as the base because the binding writes through that interface.
    registry.Define<TextWidget, engine::Reflectable>("TextWidget")
        .Property("Title", &TextWidget::Title, &TextWidget::SetTitle);
    registry.Define<CountWidget, engine::Reflectable>("CountWidget")
        .Property("Title", &CountWidget::Title, &CountWidget::SetTitle);
    // Registered with a getter alone, which makes the property one that cannot be written.
    registry.Define<FixedWidget, engine::Reflectable>("FixedWidget").Property("Title", &FixedWidget::Title);
    registry.Define<TooltipModel, ViewModel>("TooltipModel").Method("GetScrollRect", &TooltipModel::GetScrollRect);
}

class ForwardingBindingsTest : public ruvo::testing::EngineFixture {
protected:
    ForwardingBindingsTest() { RegisterTypes(); }

    // The declaration order matters: the model and the element are both built from the screen.
    engine::GameObject& screen = World().CreateGameObject("Screen");
    TitleModel& model = screen.AddComponent<TitleModel>();
    engine::GameObject& element = World().CreateGameObject("Element", &screen);
};

TEST_F(ForwardingBindingsTest, TheFirstFittingSiblingPropertyIsFedAndEveryOtherCandidateReported)
{
    // The order of adding is the order of the search: two unfit components stand before the first
    // fitting one, and a second fitting one follows.
    auto& wrongType = element.AddComponent<CountWidget>();
    element.AddComponent<FixedWidget>();
    auto& first = element.AddComponent<TextWidget>();
    auto& second = element.AddComponent<TextWidget>();
    auto& binding = element.AddComponent<PropertyToPropertyBinding>();
    binding.propertyName = "Title";
    binding.targetProperty = "Title";
    // The binding chooses its target and delivers the first value within this step, so its fields
    // must be set before.
    StepFrames(1);

    EXPECT_EQ(binding.TargetComponent(), &first);
    EXPECT_EQ(binding.BoundTargetType(), std::type_index(typeid(TextWidget)));
    EXPECT_EQ(first.Shown, "first");
    model.SetTitle("second");
    EXPECT_EQ(first.Shown, "second");
    EXPECT_EQ(second.Shown, "");
    EXPECT_EQ(wrongType.Shown, 0);
    // One each for the wrong type, the missing setter and the duplicate. The title model sits on
    // the screen, not on the element, and is no candidate.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 3u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error,
                  "Property with matching name 'Title' on 'CountWidget' found but types do not match."),
        1u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error,
                  "Property with matching name 'Title' on 'FixedWidget' found but it has no public setter."),
        1u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error,
                  "Duplicate property with matching name 'Title' found on 'TextWidget', we already bound to "
                  "property of the same name on 'TextWidget'."),
        1u);
}

TEST_F(ForwardingBindingsTest, WithoutAnEligibleTargetNothingIsForwarded)
{
    auto& wrongType = element.AddComponent<CountWidget>();
    auto& binding = element.AddComponent<PropertyToPropertyBinding>();
    binding.propertyName = "Title";
    binding.targetProperty = "Title";
    StepFrames(1);
    // The text looks like a number, yet it is not converted for the integer property, which stays
    // 0.
    model.SetTitle("12");
    EXPECT_EQ(wrongType.Shown, 0);
    EXPECT_FALSE(binding.BoundTargetType());
    // Two errors in all: the mismatch itself, then the summary that nothing was eligible.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "found but types do not match"), 1u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error,
                  "No eligible target property with name 'Title' found on any script on this object."),
        1u);
}

TEST_F(ForwardingBindingsTest, AComponentTypeTriggerHandsTheElementsComponentToTheFirstViewModelWithTheMethod)
{
    // A list with a scroll view; the tooltip below it asks for it.
    element.AddComponent<uikit::RectTransform>();
    auto& scroll = element.AddComponent<uikit::ScrollRect>();
    auto& send = element.AddComponent<SendComponentTriggerBinding>();
    // The tag by which the trigger raised further down reaches this binding.
    send.bindingTag = "TooltipScrollRect";
    send._methodName = "GetScrollRect";
    // Searches the element and what lies below it; the item has no view model yet.
    send.sendToParent = false;
    auto& item = World().CreateGameObject("Item", &element);
    StepFrames(1);

    send.Fire(Value(std::string("ScrollRect"))); // not a type: ignored, silently
    send.Fire(ComponentTypeValue<uikit::ScrollRect>()); // no view model with the method yet
    // One warning for two calls, which shows that the first was dropped without a message.
    EXPECT_EQ(
        Console().Count(ConsoleSeverity::Warning, "Binding is not under a ViewModel, so won't have any effect"), 1u);

    item.SetActive(false);
    auto& tooltip = item.AddComponent<TooltipModel>(); // inactive ones count
    // Raised from the item, it climbs to the binding on the element, which then searches downward
    // and finds the model that raised it. The failed search before did not settle anything.
    tooltip.RaiseTriggerUpwards("TooltipScrollRect", ComponentTypeValue<uikit::ScrollRect>());
    EXPECT_EQ(send.Target(), &tooltip);
    EXPECT_EQ(tooltip.Received, (std::vector<uikit::ScrollRect*> {&scroll}));

    // Kept: a later trigger for a class the element lacks hands over none, to the same method.
    send.Fire(ComponentTypeValue<uikit::Image>());
    EXPECT_EQ(tooltip.Received, (std::vector<uikit::ScrollRect*> {&scroll, nullptr}));

    // Upwards (the default) finds view models on the element and above, its own first.
    auto& up = item.AddComponent<SendComponentTriggerBinding>();
    up._methodName = "GetScrollRect";
    auto& parentTooltip = element.AddComponent<TooltipModel>();
    up.Fire(ComponentTypeValue<uikit::ScrollRect>());
    // Both the item and the element now have a model with the method; the nearer one is taken.
    EXPECT_EQ(up.Target(), &tooltip);
    // The scroll view, the null for Image, and now another null: this binding looks for the
    // component on its own object, the item, which has no scroll view.
    EXPECT_EQ(tooltip.Received.size(), 3u);
    EXPECT_TRUE(parentTooltip.Received.empty());
    // Still only the warning from before the tooltip existed; handing over none is not reported.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Warning), 1u);
}

} // namespace
} // namespace ruvo::ui
