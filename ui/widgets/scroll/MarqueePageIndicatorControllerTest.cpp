/*
 * Checks the dots against marquees built in a test scene: how many there are, which are lit, and
 * that the listeners go away with the controller. The fixture makes one dot template, Dots
 * attaches a controller to a marquee, and Lit turns the dots into a list of numbers to compare.
 * Frames must be stepped after Dots, since the controller fills its row a frame after it starts.
 */
#include "ui/widgets/scroll/MarqueePageIndicatorController.h"

#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using testing::AddMarquee;
using testing::MarqueeScene;

class MarqueePageIndicatorControllerTest : public testing::ScrollWidgetFixture {
protected:
    MarqueePageIndicatorControllerTest()
    {
        // Outside every canvas: the template itself is never drawn.
        auto& dot = World().CreateGameObject("Dot");
        dot.AddComponent<uikit::RectTransform>();
        auto& lit = World().CreateGameObject("Lit", &dot);
        lit.AddComponent<uikit::RectTransform>();
        Template = &dot.AddComponent<HorizontalPageIndicator>();
        Template->_selectedObject = &lit;
    }

    MarqueePageIndicatorController& Dots(MarqueeScene& scene, bool displayWithOne = false)
    {
        // The batch stays open until the return, when the three fields are set. Setup reads
        // _marquee once to subscribe, so a marquee assigned after that would not be followed.
        engine::ActivationBatch batch(World());
        auto& object = uikit::testing::AddRect(World(), *Canvas, "Dots" + scene.Object->Name(), {});
        auto& controller = object.AddComponent<MarqueePageIndicatorController>();
        controller._marquee = scene.Row;
        controller._indicatorTemplate = Template;
        controller._displayWithOneMarquee = displayWithOne;
        return controller;
    }

    // Which dots are lit, as 0 and 1.
    static std::vector<int> Lit(const MarqueePageIndicatorController& controller)
    {
        std::vector<int> lit;
        for (std::size_t i = 0; i < controller.Indicators().Count(); ++i) {
            const HorizontalPageIndicator* dot = controller.Indicators().At(i);
            lit.push_back(dot->IsPageActive() ? 1 : 0);
            // Dots in different states can pass this only if each has a lit object of its own, not
            // one shared through the template.
            EXPECT_EQ(dot->_selectedObject->ActiveSelf(), dot->IsPageActive());
        }
        return lit;
    }

    HorizontalPageIndicator* Template = nullptr;
};

TEST_F(MarqueePageIndicatorControllerTest, DuplicateSetsShareTheirDotsAndAnEndlessMarqueeLightsByOriginalIndex)
{
    for (const bool endless : {false, true}) {
        SCOPED_TRACE(endless);
        MarqueeScene scene = AddMarquee(World(), *Canvas, endless ? "Endless" : "Bounded",
            {.Pages = 12, .Endless = endless, .Configure = [](Marquee& m) { m.SetAmountOfDuplicateMarqueeSets(2); }});
        auto& controller = Dots(scene);
        StepFrames(12);
        // Two of the three sets are copies, so 12 / 3 = 4 dots.
        ASSERT_EQ(controller.Indicators().Count(), 4U);
        if (!endless) {
            scene.Row->FocusItem(2);
            EXPECT_EQ(Lit(controller), (std::vector<int> {0, 0, 1, 0}));
            scene.Row->FocusItem(5); // a page of a copy: no dot of its own on a bounded marquee
            EXPECT_EQ(Lit(controller), (std::vector<int> {0, 0, 0, 0}));
        } else {
            scene.Row->FocusItemOriginalIndex(5);
            // 5 % 4 = 1, so the copy lights the second dot.
            EXPECT_EQ(Lit(controller), (std::vector<int> {0, 1, 0, 0}));
            EXPECT_TRUE(controller.AreIndicesEqual(*scene.Row->FocusedItemIndex(), 1));
            // With 12 items, 12 is one past the last position and -1 lies before the first; both
            // are refused before the item list is read.
            EXPECT_FALSE(controller.AreIndicesEqual(12, 0));
            EXPECT_FALSE(controller.AreIndicesEqual(-1, 0));
        }
        AdvanceTime(1.0);
        World().Destroy(scene.Object);
        World().Destroy(&controller.GetGameObject());
        StepFrames(1);
    }
}

TEST_F(MarqueePageIndicatorControllerTest, ALonePageHasADotOnlyWhenAskedAndTheControllerLeavesTheMarqueeWhenItGoes)
{
    MarqueeScene scene = AddMarquee(World(), *Canvas, "Lone", {.Pages = 1});
    // Counted before the controllers exist, so listeners that were there already do not upset the
    // later comparisons.
    const std::size_t listeners = scene.Row->OnItemsChanged.Count();
    auto& hidden = Dots(scene);
    auto& shown = Dots(scene, true);
    StepFrames(8);
    EXPECT_EQ(hidden.Indicators().Count(), 0U);
    ASSERT_EQ(shown.Indicators().Count(), 1U);
    EXPECT_EQ(Lit(shown), (std::vector<int> {1}));
    // The controller without dots subscribes too, since a second page arriving later would give it
    // dots.
    EXPECT_EQ(scene.Row->OnItemsChanged.Count(), listeners + 2);
    EXPECT_EQ(scene.Row->OnItemFocused.Count(), 2U);

    World().Destroy(&hidden.GetGameObject());
    World().Destroy(&shown.GetGameObject());
    StepFrames(1);
    EXPECT_EQ(scene.Row->OnItemsChanged.Count(), listeners);
    EXPECT_EQ(scene.Row->OnItemFocused.Count(), 0U);
    scene.Row->RefreshItems(true, true); // no listener left to call into the destroyed controllers
    StepFrames(3);
}

} // namespace
} // namespace ruvo::ui
