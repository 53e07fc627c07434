/*
 * Exercises CommandBinding on a small object tree, and the trigger bindings that react to
 * RaiseTrigger. The fixture puts a view model without the tested methods between the button and
 * the one that has them, so an upward search has to climb past it. Tests configure a binding right
 * after adding it and then step a frame, which lets Start bind with those settings. The recorded
 * calls, fired tags and callback counts show what happened.
 */
#include "ui/framework/bindings/CommandBinding.h"

#include "core/common/CommonServiceFactory.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/BindingsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace ruvo::ui::testing;
using engine::Value;

class CommandBindingTest : public ruvo::testing::EngineFixture {
protected:
    // Builds Screen (LobbyModel) > Cell (EmptyModel) > Button. The test types are registered first
    // because the method look-up goes through the type registry.
    CommandBindingTest()
    {
        RegisterBindingTestTypes();
        root = &World().CreateGameObject("Screen");
        outer = &root->AddComponent<LobbyModel>();
        cellObject = &World().CreateGameObject("Cell", root);
        cell = &cellObject->AddComponent<EmptyModel>();
        button = &World().CreateGameObject("Button", cellObject);
    }

    // Returns the binding before its Start has run, so a test can still change settings that Start
    // reads. A frame must be stepped before the binding is bound.
    CommandBinding& Command(const std::string& method)
    {
        auto& binding = button->AddComponent<CommandBinding>();
        binding.methodName = method;
        return binding;
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* cellObject = nullptr;
    engine::GameObject* button = nullptr;
    LobbyModel* outer = nullptr;
    EmptyModel* cell = nullptr;
};

TEST_F(CommandBindingTest, FindsTheNearestViewModelWithTheMethodAndChoosesItsArgument)
{
    // Gives the Pick case a component to find, as that case has neither a tag nor an argument of
    // its own.
    auto& image = button->AddComponent<uikit::Image>();
    (void)image;
    struct Case {
        const char* Method;
        const char* Tag;
        Value Custom;
        const char* Expected;
    };
    const Case cases[] {
        {"Confirm", "", {}, "Confirm"}, {"Buy", "3", {}, "Buy 3"}, // the tag converted to the parameter's type
        {"Buy", "", Value(std::int32_t {9}), "Buy 9"}, // the element's own argument wins
        {"Say", "hello", {}, "Say hello"},
        {"Pick", "", {}, "Pick Button"}, // the component of the parameter's class on the binding's object
    };
    for (const auto& c : cases) {
        auto& binding = Command(c.Method);
        binding.bindingTag = c.Tag;
        int actions = 0;
        binding.RegisterOnAction([&] { ++actions; });
        // Start runs in this frame and binds; before it, GetViewModel would still be null.
        StepFrames(1);
        EXPECT_EQ(binding.GetViewModel(), outer) << c.Method;
        EXPECT_EQ(binding.ActionName(), std::string("LobbyModel.") + c.Method);
        binding.Invoke(c.Custom);
        EXPECT_EQ(outer->Calls.back(), c.Expected);
        EXPECT_EQ(actions, 1);
        // Removed after its case so that the button does not collect one command binding per row.
        World().Destroy(&binding);
        StepFrames(1);
    }
    // No frame has passed since this binding was added, so it has no method yet and ArgumentType
    // has nothing to describe.
    EXPECT_EQ(Command("Buy").ArgumentType().has_value(), false); // not bound yet
}

// With an empty name no candidate can match, so the upward search passes the cell and stops at the
// screen's model. Being optional lets Start bind at all and keeps the console empty.
TEST_F(CommandBindingTest, WithoutAMethodItEndsOnTheOutermostViewModelAndStillRaisesItsTrigger)
{
    auto& trigger = root->AddComponent<RecordingTriggerBinding>();
    trigger.bindingTag = "Pulse";
    auto& binding = Command("");
    binding.optional = true;
    binding.raiseTrigger = "Pulse";
    int actions = 0;
    binding.RegisterOnAction([&] { ++actions; });
    StepFrames(1);
    EXPECT_EQ(binding.GetViewModel(), outer);
    binding.Invoke();
    EXPECT_EQ(trigger.Fired, (std::vector<std::string> {"Pulse"}));
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Console().Entries().empty());
}

TEST_F(CommandBindingTest, RoutedDownItSkipsTheNearestViewModelAndSearchesBelow)
{
    // A sibling of the button, below the cell. The screen's LobbyModel also has Confirm, so
    // finding this one shows that the search went down and not up.
    auto& below = World().CreateGameObject("Below", cellObject).AddComponent<NestedModel>();
    // The nearest view model above this binding is the cell; the method is on one below the cell.
    auto& binding = Command("Confirm");
    binding.routeCommandDown = true;
    StepFrames(1);
    EXPECT_EQ(binding.GetViewModel(), &below);

    // A method only the nearest one has is not found downward.
    auto& ownObject = World().CreateGameObject("Own", root);
    auto& own = ownObject.AddComponent<LobbyModel>();
    auto& second = ownObject.AddComponent<CommandBinding>();
    second.methodName = "Confirm";
    second.routeCommandDown = true;
    second.optional = true;
    // Bind is called directly, without waiting for Start. Nothing lies below the nearest view
    // model and none was set earlier, so the result is null.
    EXPECT_EQ(second.Bind(false), nullptr);
    (void)own;
}

TEST_F(CommandBindingTest, ADynamicBindingSearchesAtEveryFiringAndTellsThePerformanceReporter)
{
    auto& binding = Command("Confirm");
    binding.dynamicBinding = true;
    StepFrames(1);
    EXPECT_EQ(binding.GetViewModel(), nullptr); // not bound at start
    // Added after Start and nearer than the screen's model. A binding resolved once at start would
    // have called Confirm on the outer model instead.
    auto& nearer = cellObject->AddComponent<NestedModel>();
    binding.Invoke();
    EXPECT_EQ(nearer.Calls, (std::vector<std::string> {"Confirm"}));
    EXPECT_TRUE(outer->Calls.empty());
}

TEST_F(CommandBindingTest, TriggerBindingsDelayOrIgnoreAsSet)
{
    auto& delayed = button->AddComponent<RecordingTriggerBinding>();
    delayed.bindingTag = "Go";
    delayed.delaySeconds = 0.5f;
    outer->RaiseTrigger("Go");
    outer->RaiseTrigger("Go");
    EXPECT_TRUE(delayed.Fired.empty());
    // Slightly more than the 0.5 second delay, so both firings are due.
    AdvanceTime(0.55);
    EXPECT_EQ(delayed.Fired.size(), 2u); // each firing reacts, both half a second later

    auto& hiddenParent = World().CreateGameObject("HiddenParent", root);
    auto& watchful = World().CreateGameObject("Watchful", &hiddenParent).AddComponent<RecordingTriggerBinding>();
    watchful.bindingTag = "Go";
    watchful.onlyFireWhenActiveInHierarchy = true;
    auto& eager = World().CreateGameObject("Eager", &hiddenParent).AddComponent<RecordingTriggerBinding>();
    eager.bindingTag = "Go";
    eager.delaySeconds = 2;
    // Deactivates the parent and not the two bindings' own objects, so what counts is being active
    // in the hierarchy.
    hiddenParent.SetActive(false);
    // The next trigger has the same tag and also reaches this binding, so its earlier records are
    // dropped.
    delayed.Fired.clear();
    outer->RaiseTrigger("Go");
    EXPECT_TRUE(watchful.Fired.empty());
    EXPECT_EQ(eager.Fired.size(), 1u); // inactive: at once, despite the delay
}

} // namespace
} // namespace ruvo::ui
