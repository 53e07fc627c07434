#include "ui/framework/bindings/ViewModelPresentation.h"

#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/segues/SegueTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

// The presentation in use, with no test stand-in: the activator's switching runs through the view model's real
// segue and the host's segue manager.
class ViewModelPresentationTest : public ruvo::testing::EngineFixture {
protected:
    ViewModelPresentationTest()
    {
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        ui::testing::RegisterPanelModel(registry);
        TandriApplication::Instance();
    }
    ~ViewModelPresentationTest() override { TandriApplication::ResetAfterShutdown(); }

    ui::testing::PanelModel& Managed(const char* name, bool withSegue)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        if (withSegue)
            object.AddComponent<ui::testing::TimedSegue>().segueTime = 0.5f;
        auto& model = object.AddComponent<ui::testing::PanelModel>();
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
    EXPECT_EQ(Presentation().DefaultSegue(model), object.GetComponent<Segue>());

    model.wanted = false;
    StepFrames(1);
    EXPECT_TRUE(Presentation().IsTransitioning(model)); // out through the segue, not at once
    EXPECT_TRUE(object.ActiveSelf());
    AdvanceTime(0.6);
    EXPECT_FALSE(Presentation().IsTransitioning(model));
    EXPECT_FALSE(object.ActiveSelf());

    model.wanted = true;
    AdvanceTime(0.6);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(Presentation().IsTransitioning(model));

    Presentation().CancelSegue(model);
    EXPECT_TRUE(object.GetComponent<Segue>()->IsCanceled());
}

TEST_F(ViewModelPresentationTest, WithoutASegueTheActivatorSwitchesAtOnceAndVisibilityReachesTheViewModel)
{
    auto& model = Managed("Plain", false);
    StepFrames(1);
    EXPECT_FALSE(Presentation().HasSegue(model));
    EXPECT_EQ(Presentation().DefaultSegue(model), nullptr);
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
}

} // namespace
} // namespace ruvo::ui
