/*
 * Checks the highlighter's registration, panel anchors, colour and following on a 200 x 150 scene,
 * and the hole arithmetic on bare numbers. The scene tests are compiled only with
 * RUVO_WIDGETS_TESTDATA; the HoleFor test needs no scene and is built either way. Expected anchors
 * are written as pixels over canvas size, so each can be read back as a position on the screen.
 */
#include "ui/widgets/HighlighterViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/Image.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

#ifdef RUVO_WIDGETS_TESTDATA
// The shade over a 200 x 150 screen with a card, a button on it and the highlighter above both.
class HighlighterViewModelTest : public testing::WidgetSceneTest {
protected:
    HighlighterViewModelTest()
    {
        TandriApplication::Instance();
        auto& card = AddRect(World(), *Canvas, "Card", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
        card.AddComponent<uikit::Image>().SetColor({0.97f, 0.96f, 0.92f, 1});
        // The card is inset by 10 on each side and centred at (100, 75), which puts the button's
        // centre at (130, 55).
        auto& button
            = AddRect(World(), card, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {60, 30}});
        button.AddComponent<uikit::Image>().SetColor({0.36f, 0.85f, 0.10f, 1});
        Button = button.GetComponent<uikit::RectTransform>();
        auto& shade = AddRect(World(), *Canvas, "Highlighter", uikit::testing::Stretch());
        auto& highlighter = shade.AddComponent<HighlighterViewModel>();
        for (std::size_t i = 0; i < HighlighterViewModel::PanelCount; ++i) {
            auto& panel = AddRect(World(), shade, "Panel" + std::to_string(i), uikit::testing::Stretch());
            panel.AddComponent<uikit::Image>();
            // The panels are assigned after the component was added, the order that Highlight
            // allows for by looking up their images only when it runs.
            highlighter._panels[i] = engine::Handle<uikit::RectTransform>(panel.GetComponent<uikit::RectTransform>());
        }
        // Fetched from the locator instead of kept from AddComponent, so a failed registration
        // shows up as null in the first test.
        Highlighter = CommonServiceFactory::GetServiceIfExists<HighlighterViewModel>();
    }
    ~HighlighterViewModelTest() override
    {
        // This body runs before the base fixture's destructor. A highlighter destroyed after it no
        // longer finds itself in the locator, and its OnDestroy skips the unregistering.
        CommonServiceFactory::Unregister<HighlighterViewModel>();
        TandriApplication::ResetAfterShutdown();
    }

    uikit::RectTransform& Panel(std::size_t i) { return *Highlighter->_panels[i].Get(); }

    uikit::RectTransform* Button = nullptr;
    HighlighterViewModel* Highlighter = nullptr;
};

TEST_F(HighlighterViewModelTest, RegistersItselfAndStartsHidden)
{
    ASSERT_NE(Highlighter, nullptr);
    EXPECT_FALSE(Highlighter->GetGameObject().ActiveSelf());
}

TEST_F(HighlighterViewModelTest, AMarginGrowsTheHoleOnEverySideAndTheShadeIsDrawnAroundIt)
{
    StepFrames(1);
    Highlighter->Highlight(Button, HighlighterViewModel::DefaultShadeColor, 10);
    EXPECT_TRUE(Highlighter->GetGameObject().ActiveSelf());
    StepFrames(1);
    // The button spans x 100..160 and y 40..70 of the 200 x 150 canvas; the hole 20 more each way.
    const auto& hole = Panel(1); // above the hole, as wide as it
    // With the margin of 10 the hole runs from 100 - 10 = 90 to 160 + 10 = 170 in X, and from 40 -
    // 10 = 30 to 70 + 10 = 80 in Y.
    EXPECT_NEAR(hole.AnchorMin().X, 90.0f / 200, 1e-5);
    EXPECT_NEAR(hole.AnchorMax().X, 170.0f / 200, 1e-5);
    EXPECT_NEAR(hole.AnchorMin().Y, 80.0f / 150, 1e-5);
    EXPECT_NEAR(Panel(6).AnchorMax().Y, 30.0f / 150, 1e-5) << "below the hole";
    EXPECT_EQ(Panel(0).AnchorMin().X, 0);
    EXPECT_EQ(Panel(2).AnchorMax().X, 1);
    EXPECT_EQ(Panel(7).AnchorMin().Y, 0);
    EXPECT_EQ(Panel(3).OffsetMin(), (uikit::Vector2 {0, 0}));
    ExpectScreen("HighlighterShade");
}

TEST_F(HighlighterViewModelTest, TheSameTargetAgainChangesNothingAndTheShadeFollowsAMovingTarget)
{
    Highlighter->Highlight(Button);
    StepFrames(1);
    const auto colour = Panel(0).GetComponent<uikit::Image>()->GetColor();
    // Same target, so Highlight returns before it stores the margin or touches a colour; both new
    // values are dropped.
    Highlighter->Highlight(Button, {1, 0, 0, 0.5f}, 30);
    EXPECT_EQ(Panel(0).GetComponent<uikit::Image>()->GetColor(), colour);
    EXPECT_NEAR(Panel(1).AnchorMin().X, 100.0f / 200, 1e-5) << "the margin stays 0";

    Button->SetAnchoredPosition({-50, -20});
    StepFrames(1);
    // The button's centre is now at 100 - 50 = 50, and half its width of 60 less gives a left edge
    // of 20. No call to Highlight was needed: LateUpdate saw the new position.
    EXPECT_NEAR(Panel(1).AnchorMin().X, 20.0f / 200, 1e-5);

    Highlighter->Clear();
    // Clear drops the target at once but hides the object through TransitionOut, which is given
    // ten frames here.
    StepFrames(10);
    EXPECT_EQ(Highlighter->CurrentTarget(), nullptr);
    EXPECT_FALSE(Highlighter->GetGameObject().ActiveInHierarchy());
}
#endif

TEST(HighlighterHole, IsTheTargetGrownByTheMarginInCanvasFractions)
{
    // The canvas is 200 x 100 with its corner at (10, 20). Relative to that corner the target
    // spans 50..100 and 20..40, and the margin of 5 widens this to 45..105 and 15..45. An origin
    // other than zero makes sure it is subtracted.
    const auto hole = HighlighterViewModel::HoleFor({10, 20, 0}, {210, 120, 0}, {60, 40, 0}, {110, 60, 0}, 5);
    EXPECT_NEAR(hole.Lo.X, 45.0f / 200, 1e-6);
    EXPECT_NEAR(hole.Lo.Y, 15.0f / 100, 1e-6);
    EXPECT_NEAR(hole.Hi.X, 105.0f / 200, 1e-6);
    EXPECT_NEAR(hole.Hi.Y, 45.0f / 100, 1e-6);
}

} // namespace
} // namespace ruvo::ui
