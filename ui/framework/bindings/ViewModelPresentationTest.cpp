/*
 * Runs the default presentation against real view models, segues and frames instead of a recording
 * substitute. The tests set what a panel wants, or turn a page, then advance time and check the
 * transition state and which objects are active. They cover a panel with its own segue, a panel
 * without one, and a pager that gets a wipe segue added.
 */
#include "ui/framework/bindings/ViewModelPresentation.h"

#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/segues/SegueTestSupport.h"
#include "ui/framework/segues/WipeSegue.h"
#include "ui/framework/viewmodel/PagedViewModel.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

// The presentation in use, with no test stand-in: the activator's switching runs through the view model's real
// segue and the host's segue manager.
class ViewModelPresentationTest : public ruvo::testing::EngineFixture {
protected:
    // The application left by an earlier test is dropped first, and the types are registered
    // before the new instance is created.
    ViewModelPresentationTest()
    {
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        ui::testing::RegisterPanelModel(registry);
        TandriApplication::Instance();
    }
    ~ViewModelPresentationTest() override { TandriApplication::ResetAfterShutdown(); }

    // Makes a panel whose active state follows its wanted flag. With a segue, each switch takes
    // 0.5 seconds; without one, it is done within a frame.
    ui::testing::PanelModel& Managed(const char* name, bool withSegue)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        if (withSegue)
            object.AddComponent<ui::testing::TimedSegue>().segueTime = 0.5f;
        auto& model = object.AddComponent<ui::testing::PanelModel>();
        // Hands the object's active state to the activator. The tests then change only wanted and
        // never call SetActive on the panel.
        model.managedActivation = true;
        return model;
    }
};

TEST_F(ViewModelPresentationTest, TheActivatorSwitchesThroughTheViewModelsOwnSegue)
{
    auto& model = Managed("Panel", true);
    auto& object = model.GetGameObject();
    StepFrames(1);
    ASSERT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(Presentation().HasSegue(model));
    // An existing segue is returned as it is, and no wipe segue is added beside it.
    EXPECT_EQ(Presentation().DefaultSegue(model), object.GetComponent<Segue>());

    model.wanted = false;
    StepFrames(1);
    EXPECT_TRUE(Presentation().IsTransitioning(model)); // out through the segue, not at once
    EXPECT_TRUE(object.ActiveSelf());
    // 0.6 seconds outlasts the 0.5-second segue. The object has to stay active until the segue
    // ends, so it is switched off only now.
    AdvanceTime(0.6);
    EXPECT_FALSE(Presentation().IsTransitioning(model));
    EXPECT_FALSE(object.ActiveSelf());

    model.wanted = true;
    AdvanceTime(0.6);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(Presentation().IsTransitioning(model));

    // The segue has already finished here. The check shows that the call reaches the segue on the
    // object, not that a running one stops.
    Presentation().CancelSegue(model);
    EXPECT_TRUE(object.GetComponent<Segue>()->IsCanceled());
}

// One frame is enough here, because there is no segue to wait for. The second half calls the
// presentation directly and checks that each call changes the view model itself.
TEST_F(
    ViewModelPresentationTest, WithoutASegueTheActivatorSwitchesAtOnceAndVisibilityAndTheDefaultSegueReachTheViewModel)
{
    auto& model = Managed("Plain", false);
    StepFrames(1);
    EXPECT_FALSE(Presentation().HasSegue(model));
    model.wanted = false;
    StepFrames(1);
    EXPECT_FALSE(model.GetGameObject().ActiveSelf());
    EXPECT_FALSE(Presentation().IsTransitioning(model));

    auto& bounds = World().CreateGameObject("Bounds").AddComponent<uikit::RectTransform>();
    model.cullAgainst = &bounds;
    Presentation().ClearCullAgainst(model);
    EXPECT_FALSE(model.cullAgainst);
    Presentation().SetIsVisible(model, false);
    EXPECT_FALSE(model.IsVisible());
    Presentation().SetIsVisible(model, true);
    EXPECT_TRUE(model.IsVisible());

    // The default segue of a view model without one is a wipe segue added once to its object.
    Segue* wipe = Presentation().DefaultSegue(model);
    EXPECT_NE(dynamic_cast<WipeSegue*>(wipe), nullptr);
    // The same pointer comes back, so the second call found the first segue and added no other.
    EXPECT_EQ(Presentation().DefaultSegue(model), wipe);
    EXPECT_TRUE(Presentation().HasSegue(model));
}

TEST_F(ViewModelPresentationTest, PagesChangeThroughTheAddedWipeSegue)
{
    auto& root = World().CreateGameObject("Pager");
    root.AddComponent<uikit::RectTransform>();
    // The pager stays inactive until both pages exist, so they are already in place when it starts
    // and collects them.
    root.SetActive(false);
    auto& paged = root.AddComponent<PagedViewModel>();
    for (const char* name : {"First", "Second"}) {
        auto& page = World().CreateGameObject(name, &root);
        page.AddComponent<uikit::RectTransform>();
        page.AddComponent<ViewModel>();
    }
    root.SetActive(true);
    StepFrames(1);
    ASSERT_EQ(paged.pages.size(), 2u);
    // The wipe segue sits on the pager's object and not on the pages, so the running check below
    // looks at the root.
    EXPECT_NE(root.GetComponent<WipeSegue>(), nullptr);

    paged.TransitionToNextPage();
    StepFrames(1);
    // Either page may be the one that reports the transition, so the test accepts both.
    EXPECT_TRUE(paged.pages[0]->IsTransitioning() || paged.pages[1]->IsTransitioning());
    EXPECT_TRUE(root.GetComponent<WipeSegue>()->IsRunning());
    // Long enough for the wipe to finish. Only then is the old page inactive and the new one at
    // rest.
    AdvanceTime(2);
    EXPECT_FALSE(paged.pages[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(paged.pages[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(paged.pages[1]->IsTransitioning());
}

} // namespace
} // namespace ruvo::ui
