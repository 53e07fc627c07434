/*
 * Puts the binding helpers into a small engine world and checks how they behave from frame to
 * frame. The engine tests build an object tree, attach bindings, step frames by hand and then
 * compare state, recorded model calls or console warnings. Clearing the console matters where a
 * test expects no warnings at all. The pool test at the end needs no engine.
 */
#include "ui/framework/bindings/BindingUtilities.h"

#include "platform/ui/EventSystem.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/BindingsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace ruvo::ui::testing;

// A binding that never binds by itself (no property name); the test completes it.
class PendingBinding final : public PropertyBinding { };

// Takes the pointer click itself instead of listening to a Button, so its object needs no further
// component to be clicked by BindingAutomation.
class ClickCommand final : public CommandBinding, public uikit::IPointerClickHandler {
public:
    void OnPointerClick(uikit::PointerEventData&) override { Invoke(); }
};

class BindingUtilitiesTest : public ruvo::testing::EngineFixture {
protected:
    // gtest builds a new fixture for each test, so this runs repeatedly; the registration returns
    // early once the types are known.
    BindingUtilitiesTest() { RegisterBindingTestTypes(); }
};

TEST_F(BindingUtilitiesTest, TheCheckerIsReadyOnceEveryActiveBindingBelowHasBound)
{
    auto& root = World().CreateGameObject("Screen");
    auto& a = World().CreateGameObject("A", &root).AddComponent<PendingBinding>();
    auto& b = World().CreateGameObject("B", &root).AddComponent<PendingBinding>();
    auto& c = World().CreateGameObject("C", &root).AddComponent<PendingBinding>();
    auto& d = World().CreateGameObject("D", &root).AddComponent<PendingBinding>();
    auto& checker = root.AddComponent<BindingsCompleteChecker>();
    StepFrames(1);
    Console().Clear();
    checker.StartChecking();
    EXPECT_EQ(checker.Awaited(), 4u);
    StepFrames(1);
    a.OnBound();
    d.SetEnabled(false); // a binding switched off no longer holds the checker back
    StepFrames(1);
    b.OnBound();
    StepFrames(3);
    c.OnBound();
    StepFrames(1); // pruned in this frame
    EXPECT_FALSE(checker.IsReady());
    StepFrames(1); // found empty
    EXPECT_TRUE(checker.IsReady());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 0u);

    // The second round leaves one binding unbound. Thirty frames go past the 20 named in the
    // message, and a count of exactly 1 shows that the warning isn't repeated on later frames.
    auto& never = World().CreateGameObject("Never", &root).AddComponent<PendingBinding>();
    StepFrames(1);
    checker.StartChecking();
    StepFrames(30);
    EXPECT_FALSE(checker.IsReady());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "There must be a problem with one of the binding since after 20 frames it's still not complete"),
        1u);
    (void)never;
}

TEST_F(BindingUtilitiesTest, TheCollectorKeepsTheBindingsItFoundFirst)
{
    auto& root = World().CreateGameObject("Cell");
    auto& hidden = World().CreateGameObject("Hidden", &root);
    hidden.AddComponent<RecordingBinding>().propertyName = "Title";
    hidden.AddComponent<CommandBinding>();
    hidden.SetActive(false);
    auto& collector = root.AddComponent<BindingsCollector>();
    EXPECT_EQ(collector.PropertyBindings().size(), 1u); // inactive ones included
    EXPECT_EQ(collector.CommandBindings().size(), 1u);
    // Added after the lists were read, so a size of 1 means the collector didn't search again.
    root.AddComponent<RecordingBinding>();
    EXPECT_EQ(collector.PropertyBindings().size(), 1u); // kept for good
}

TEST_F(BindingUtilitiesTest, AutomationClicksTheClickBindingOfAnObjectByPath)
{
    auto& root = World().CreateGameObject("Screen");
    auto& model = root.AddComponent<LobbyModel>();
    auto& panel = World().CreateGameObject("Panel", &root);
    auto& ok = World().CreateGameObject("Ok", &panel);
    // The command sits two levels below the model, so Confirm has to be found on an ancestor.
    ok.AddComponent<ClickCommand>().methodName = "Confirm";
    StepFrames(1);
    // A full path and a bare name lead to the same object, hence two recorded calls.
    BindingAutomation::Click("Screen/Panel/Ok");
    BindingAutomation::Click("Ok");
    EXPECT_EQ(model.Calls, (std::vector<std::string> {"Confirm", "Confirm"}));

    BindingAutomation::Click("Screen/Missing");
    // The cast selects the overload taking an object pointer, the one &panel uses below.
    BindingAutomation::Click(static_cast<engine::GameObject*>(nullptr));
    BindingAutomation::Click(&panel);
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "Failed to find UI binding to automate: Screen/Missing"), 1u);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "no object to click"), 1u);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Panel has no click binding"), 1u);
}

TEST(PoolTest, HandsOutTheLastReturnedFirstThenNewInstances)
{
    Pool<std::string> pool;
    auto a = std::make_unique<std::string>("A");
    auto b = std::make_unique<std::string>("B");
    pool.Return(std::move(a));
    pool.Return(std::move(b));
    // B went in last and comes out first; the third Get finds nothing left and makes a new
    // instance.
    EXPECT_EQ(*pool.Get(), "B");
    EXPECT_EQ(*pool.Get(), "A");
    EXPECT_EQ(*pool.Get(), "");
}

} // namespace
} // namespace ruvo::ui
