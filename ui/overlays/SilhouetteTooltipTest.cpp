/*
 * Checks the tooltip from the item's trigger to the scroll request, with real rectangles and the
 * real event bus between them. The fixture builds a list, its content, a bubble and one item, then
 * hands over the scroll view by hand where a scene would use a binding. The tests press the item
 * at chosen heights and read the recorded triggers and properties. Nothing here carries out a
 * scroll; its effect is calculated from the request.
 */
#include "ui/overlays/SilhouetteTooltip.h"

#include "platform/ui/Screen.h"
#include "services/core/DomainEvents.h"
#include "ui/overlays/OverlaysTestSupport.h"
#include "ui/widgets/MoveScrollRectData.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace ruvo::ui {
namespace {

// A phone screen whose notch and home bar leave the safe area 100 .. 1800 (pixels from the bottom); the goals list
// fills the safe area (its viewport is the list's own rectangle) and is scrolled half-way through 4000 units of
// content. The tooltip bubble is 400 x 200 and stands on its pivot at the bottom centre.
class SilhouetteTooltipTest : public testing::OverlayFixture {
protected:
    SilhouetteTooltipTest()
        : _screen(uikit::ScreenFacts {1080, 1920, 440, uikit::ScreenOrientation::Portrait, {0, 100, 1080, 1700}})
    {
        // The screen is already in force here, because _screen is set in the initializer list
        // before this body runs.
        const auto safe = uikit::Screen::SafeArea();
        auto& list = World().CreateGameObject("GoalsList");
        Viewport = &list.AddComponent<uikit::RectTransform>();
        Viewport->SetSizeDelta({safe.Width, safe.Height});
        Viewport->SetAnchoredPosition({safe.X + safe.Width / 2, safe.Y + safe.Height / 2});
        auto& content = World().CreateGameObject("Content");
        content.SetParent(&list);
        Content = &content.AddComponent<uikit::RectTransform>();
        Content->SetSizeDelta({safe.Width, 4000});
        Content->SetPivot({0.5f, 1});
        // The content's pivot is its top edge. The viewport's top is at 850, and of the 4000 units
        // 2300 lie outside the 1700 high viewport, so half of them, 1150, above that top means
        // half-way.
        Content->SetAnchoredPosition({0, 850 + 1150});
        Scroll = &list.AddComponent<uikit::ScrollRect>();
        Scroll->Content = Content;

        auto& bubble = World().CreateGameObject("Tooltip");
        bubble.SetParent(&list);
        Bubble = &bubble.AddComponent<uikit::RectTransform>();
        Bubble->SetSizeDelta({400, 200});
        Bubble->SetPivot({0.5f, 0});
        Tooltip = &bubble.AddComponent<SilhouetteTooltipViewModel>();
        // Recording has to begin before the first frame, in which Start raises the request for the
        // scroll view that the first test expects.
        Record(*Tooltip);
        StepFrames(1);
        Tooltip->GetScrollRect(Scroll);

        auto& item = World().CreateGameObject("Goal");
        Item = &item.AddComponent<uikit::RectTransform>();
        Trigger = &item.AddComponent<SilhouetteTooltipTrigger>();
        Trigger->bindingTag = "SilhouetteTooltipTrigger";
    }

    // Presses the goal item placed at that screen height.
    void PressItemAt(float y)
    {
        // The item has no parent, so this is its world position as well; 540 is the middle of the
        // 1080 wide screen.
        Item->SetAnchoredPosition({540, y});
        Trigger->OnTriggerRaised(
            engine::Value::Boxed(SilhouetteTooltipTriggerData("Roll 3 pairs", nullptr, "Any game", 40, true)));
    }
    const MoveScrollRectData* ScrollRequest() const
    {
        // Returns the first request found, so a test that presses more than once has to clear the
        // recorded triggers in between.
        for (const auto& trigger : Recorder.Triggers)
            if (trigger.Tag == "MoveScrollRectByTooltip")
                return trigger.Data.TryGet<MoveScrollRectData>();
        return nullptr;
    }
    // The bubble's bottom and top on the screen once the list scrolled by the request.
    std::pair<float, float> BubbleAfterScroll(const MoveScrollRectData* request) const
    {
        // Turns the step back into units with the content height the view model divided by. A
        // target of 0.525 gives 100, so a bubble at 1700 ends at 1600 to 1800, just touching the
        // top edge. A target of 0.4845 gives -62, so a bubble at 50 ends at 112, 12 above the
        // bottom edge.
        const float scrolled = request ? (request->TargetNormalizedPosition.Y - 0.5f) * Content->GetRect().Height : 0;
        const float bottom = Bubble->Position().Y - scrolled;
        return {bottom, bottom + 200};
    }

    uikit::RectTransform* Viewport = nullptr;
    uikit::RectTransform* Content = nullptr;
    uikit::ScrollRect* Scroll = nullptr;
    uikit::RectTransform* Bubble = nullptr;
    SilhouetteTooltipViewModel* Tooltip = nullptr;
    uikit::RectTransform* Item = nullptr;
    SilhouetteTooltipTrigger* Trigger = nullptr;

private:
    uikit::ScopedScreen _screen;
};

TEST_F(SilhouetteTooltipTest, TheBubbleStandsAtTheItemAndScrollsTheListJustEnoughToStayInsideTheSafeArea)
{
    ASSERT_EQ(Recorder.TriggerTags(), (std::vector<std::string> {"TooltipScrollRect"}));
    const auto* asked = Recorder.Triggers[0].Data.TryGet<std::type_index>();
    ASSERT_NE(asked, nullptr) << "the list's component-sending binding answers a component type";
    EXPECT_EQ(*asked, std::type_index(typeid(uikit::ScrollRect)));
    const auto safe = uikit::Screen::SafeArea();
    const struct {
        float ItemY;
        bool Scrolls;
        float TargetY;
    } cases[] = {
        {1000, false, 0.5f}, // fits: no request
        {1700, true, 0.5f + 100.0f / 4000}, // 100 above the top edge: scroll up by it
        {50, true, 0.5f - (50.0f + 0.06f * 200) / 4000}, // 50 below the bottom edge, plus 6% of the bubble
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ItemY);
        // Without this, ScrollRequest would return the request of an earlier case.
        Recorder.Triggers.clear();
        PressItemAt(c.ItemY);
        EXPECT_FLOAT_EQ(Bubble->Position().Y, c.ItemY);
        EXPECT_FLOAT_EQ(Bubble->Position().X, 540);
        // Null when the bubble fits, and BubbleAfterScroll then checks the bubble where it stands.
        const auto* request = ScrollRequest();
        ASSERT_EQ(request != nullptr, c.Scrolls);
        if (request) {
            EXPECT_NEAR(request->TargetNormalizedPosition.Y, c.TargetY, 1e-5);
            // The horizontal position has to pass through unchanged.
            EXPECT_FLOAT_EQ(request->TargetNormalizedPosition.X, Scroll->NormalizedPosition().X);
            EXPECT_FLOAT_EQ(request->ScrollDuration, 0.2f);
        }
        const auto [bottom, top] = BubbleAfterScroll(request);
        EXPECT_GE(bottom, safe.YMin() - 1e-3);
        EXPECT_LE(top, safe.YMax() + 1e-3);
    }
    EXPECT_EQ(Tooltip->Title(), "Roll 3 pairs");
    EXPECT_EQ(Tooltip->RewardPoints(), 40);
}

TEST_F(SilhouetteTooltipTest, AnOverflowBeyondTheContentIsCappedAtTheWholeList)
{
    // With content only 50 high, a bubble at 1750 passes the top edge at 1800 by 150. That is
    // three times the content, and the step is cut to 1.
    Content->SetSizeDelta({1080, 50});
    PressItemAt(1750);
    const auto* request = ScrollRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_FLOAT_EQ(request->TargetNormalizedPosition.Y, Scroll->NormalizedPosition().Y + 1);
}

TEST_F(SilhouetteTooltipTest, HidingKeepsTheTextsAndOnlyAnEnabledTooltipListens)
{
    PressItemAt(1000);
    Recorder.Properties.clear();
    Trigger->OnTriggerRaised(engine::Value::Boxed(SilhouetteTooltipTriggerData(false)));
    // The second hide finds the flag already false, so just one property change is expected. No
    // text changes appear in the list either.
    Trigger->OnTriggerRaised(engine::Value::Boxed(SilhouetteTooltipTriggerData(false)));
    EXPECT_EQ(Recorder.Properties, (std::vector<std::string> {"ShouldShowSilhouetteTooltip"}));
    EXPECT_FALSE(Tooltip->ShouldShowSilhouetteTooltip());
    EXPECT_EQ(Tooltip->Title(), "Roll 3 pairs");

    // Data of another type must be passed over without an event or an error.
    Trigger->OnTriggerRaised(engine::Value(std::string("not tooltip data")));
    Tooltip->SetEnabled(false);
    // The same press that shows the bubble elsewhere has no effect here, as OnDisable took the
    // handler off the bus; enabling registers a new one.
    PressItemAt(1000);
    EXPECT_FALSE(Tooltip->ShouldShowSilhouetteTooltip());
    Tooltip->SetEnabled(true);
    PressItemAt(1000);
    EXPECT_TRUE(Tooltip->ShouldShowSilhouetteTooltip());
}

} // namespace
} // namespace ruvo::ui
