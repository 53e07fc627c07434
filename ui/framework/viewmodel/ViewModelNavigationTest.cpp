/*
 * Checks in which order and how often a view model's transition hooks run, by letting test views
 * append tagged lines to one shared journal and comparing that journal afterwards. The views sit
 * on objects made in the fixture's world, and a transition that has to wait is driven forward by
 * stepping frames. The fixture resets the application singleton before and after each test, so
 * navigation state from one test does not reach the next.
 */
#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class HookJournal final : public ViewModel {
public:
    std::vector<std::string>* Journal = nullptr;
    std::string Tag;
    void HandleSegueInBegin() override { Journal->push_back(Tag + " in-begin"); }
    void HandleSegueOutBegin() override { Journal->push_back(Tag + " out-begin"); }
    void HandleSegueOutComplete() override { Journal->push_back(Tag + " out-complete"); }
    void HandleSegueInComplete() override { Journal->push_back(Tag + " in-complete"); }
};

class ViewModelNavigationTest : public testing::EngineFixture {
protected:
    ViewModelNavigationTest()
    {
        // The reset comes first so that Instance() hands this test an application without
        // leftovers, before any view is added.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
    }
    ~ViewModelNavigationTest() override { TandriApplication::ResetAfterShutdown(); }

    HookJournal& Add(engine::GameObject& object, const std::string& tag)
    {
        auto& view = object.AddComponent<HookJournal>();
        // Must be set before a transition runs: the hooks write through this pointer without a
        // null check.
        view.Journal = &Journal;
        view.Tag = tag;
        return view;
    }
    engine::GameObject& Object(const std::string& name, bool active)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        object.SetActive(active);
        return object;
    }
    std::vector<std::string> Journal;
};

TEST_F(ViewModelNavigationTest, SiblingsOnOneObjectRunEachHookOnce)
{
    auto& object = Object("Panel", true);
    auto& first = Add(object, "first");
    Add(object, "second");
    first.HandleSegueBegin();
    first.HandleSegueComplete();
    // Neither is the navigation stack's top, so both hear the Out hooks even though nothing left; a completion
    // reaches the siblings before the view's own hook.
    EXPECT_EQ(Journal,
        (std::vector<std::string> {
            "first out-begin", "second out-begin", "second out-complete", "first out-complete"}));
}

TEST_F(ViewModelNavigationTest, ATransitionInWaitsWhileADependentIsActive)
{
    auto& dependent = Object("Splash", true);
    auto& view = Add(Object("Screen", false), "screen");
    view.activateOnlyAfter.emplace_back(&dependent);
    // The object stays inactive after this call. Three frames change nothing while Splash is
    // active, and the hooks run once it has been switched off.
    view.Transition(nullptr, false);
    StepFrames(3);
    EXPECT_TRUE(Journal.empty());
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    dependent.SetActive(false);
    StepFrames(3);
    EXPECT_EQ(Journal, (std::vector<std::string> {"screen out-begin", "screen out-complete"}));
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
}

TEST_F(ViewModelNavigationTest, HidingAViewThatStaysActiveMakesItInvisible)
{
    auto& view = Add(Object("Panel", true), "panel");
    view.stayActiveWhenOut = true;
    view.HideWithoutTransition();
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.IsVisible());
    EXPECT_FALSE(view.IsTransitioning());
    view.ShowWithoutTransition();
    EXPECT_TRUE(view.IsVisible());

    view.TransitionToNext(); // no neighbour: nothing
    EXPECT_FALSE(view.IsTransitioning());
    // Hiding and showing leave four entries between them; a hook run by TransitionToNext would
    // raise the count.
    EXPECT_EQ(Journal.size(), 4u);
}

} // namespace
} // namespace ruvo::ui
