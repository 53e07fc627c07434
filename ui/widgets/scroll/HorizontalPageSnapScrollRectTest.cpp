/*
 * Checks the snapping list by building a small one in a test world, moving it with a simulated
 * finger or direct calls, letting time pass, and comparing content x, current page and reported
 * pages. The fixture's Build makes the list and records each reported page, so a test has to call
 * it before reading any of the fixture's pointers. Expected positions follow from pages 300 wide:
 * a snap to page p lands at 300 p + 150, an instant placement at -(300 p + 150). The last two
 * tests cover the page dots and the content width fitter on the same kind of list.
 */
#include "ui/widgets/scroll/HorizontalPageSnapScrollRect.h"

#include "ui/widgets/scroll/IMarqueeBanner.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// A lobby banner that asks to stay on screen for a while.
class TimedBanner final : public engine::Component, public IMarqueeBanner {
public:
    // Zero stands for no wish of its own: the list then waits its configured interval.
    float Seconds = 0;
    std::optional<std::string> Title() const override { return std::nullopt; }
    std::optional<std::string> DeeplinkUrl() const override { return std::nullopt; }
    float DurationSeconds() const override { return Seconds; }
};

// A 300 x 100 list "Snap" of 300-wide pages in a row. The content is centred on the list with its pivot at the end
// of page 0, so that content x = 300 p + 150 shows page p = 0, -1, -2 ... in the middle.
class HorizontalPageSnapScrollRectTest : public testing::ScrollWidgetFixture {
protected:
    // Creates the list inside one activation batch and fills PageObjects before configure runs, so
    // that configure can change settings and also add components to the pages.
    HorizontalPageSnapScrollRect& Build(int pages, std::function<void(HorizontalPageSnapScrollRect&)> configure = {})
    {
        engine::ActivationBatch batch(World());
        Object = &uikit::testing::AddRect(World(), *Canvas, "Snap", uikit::testing::RectSpec {.SizeDelta = {300, 100}});
        // With 5 pages the content is 1500 wide and the pivot of 0.2 lies 300 from its left edge.
        // At x 150, page 0 then spans -150 to 150, which is exactly the width of the list.
        Content = &uikit::testing::AddRect(World(), *Object, "Content",
            uikit::testing::RectSpec {.Pivot = {1.0f / static_cast<float>(pages), 0.5f},
                .AnchoredPosition = {150, 0},
                .SizeDelta = {300.0f * static_cast<float>(pages), 100}});
        for (int i = 0; i < pages; ++i) {
            // Page i starts 300 i from the content's left edge, so page 2 covers 600 to 900.
            auto& page = uikit::testing::AddRect(World(), *Content, "Page" + std::to_string(i),
                {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {300.0f * static_cast<float>(i), 0}, {300, 100}});
            page.AddComponent<uikit::Image>().SetColor(testing::PageColor(i));
            PageObjects.push_back(&page);
        }
        auto& snap = Object->AddComponent<HorizontalPageSnapScrollRect>();
        snap.Content = uikit::RectTransform::Of(*Content);
        snap.Vertical = false;
        snap.Inertia = false;
        snap.pageWidth = 300;
        snap.minSpeed = 50;
        snap.snapTransitionDuration = 0.2f;
        // Runs after the defaults above so that a test can override them, for example to turn
        // inertia back on.
        if (configure)
            configure(snap);
        // Subscribed before any frame has run, so the report of the first snap at rest is recorded
        // too.
        snap.OnPageChange.Subscribe([this](int page) { Reported.push_back(page); });
        Snap = &snap;
        return snap;
    }

    float ContentX() const { return uikit::RectTransform::Of(*Content)->AnchoredPosition().X; }

    // Null until Build has run; ContentX dereferences Content without a check.
    HorizontalPageSnapScrollRect* Snap = nullptr;
    engine::GameObject* Object = nullptr;
    engine::GameObject* Content = nullptr;
    std::vector<engine::GameObject*> PageObjects;
    std::vector<int> Reported;
};

TEST_F(HorizontalPageSnapScrollRectTest, ReleasedContentSnapsToTheNearestPageAndReportsItsAbsoluteNumber)
{
    struct Case {
        float Drag; // from page 0 at x 150
        int Page;
        float X;
    };
    auto& snap = Build(5);
    AdvanceTime(0.5);
    // Nothing was snapped yet: content at rest snaps at the first late update and reports page 0.
    EXPECT_EQ(Reported, (std::vector<int> {0, 0}));
    // The drag is added to 150 and the nearest page wins: -770 gives -620, closer to -750 (page
    // -3) than to -450 (page -2). -750 gives -600, exactly halfway, and the expected page is -2.
    // -140 and -160 end at 10 and -10, on either side of the midpoint 0 between pages 0 and -1.
    for (const Case c : {Case {-770, -3, -750}, Case {-610, -2, -450}, Case {-750, -2, -450}, Case {-140, 0, 150},
             Case {-160, -1, -150}}) {
        SCOPED_TRACE(c.Drag);
        // Each case leaves the content on another page, so it is put back first: -(300 x -1 + 150)
        // = 150. Without an event, the placement adds nothing to Reported.
        snap.InstantlySnapToPage(-1, false, false); // page 0 at x 150 by the instant placement's own numbering
        ASSERT_FLOAT_EQ(ContentX(), 150);
        Reported.clear();
        finger.Drag("Canvas/Snap", {c.Drag, 0}, 10);
        AdvanceTime(0.5);
        EXPECT_FLOAT_EQ(ContentX(), c.X);
        EXPECT_EQ(snap.CurrentPage(), c.Page);
        // At the snap, possibly again as the animation starts, and at its end.
        ASSERT_FALSE(Reported.empty());
        // Pages are numbered downwards but reported as absolute numbers by default, so page -3
        // arrives as 3.
        EXPECT_TRUE(std::all_of(Reported.begin(), Reported.end(), [&](int p) { return p == -c.Page; }));
        EXPECT_EQ(Reported.size(), 2U);
    }
}

TEST_F(HorizontalPageSnapScrollRectTest, AFlingStopsAfterAboutAPageAndSnapsThere)
{
    // Build turns inertia off; without the glide the content would stop where the finger leaves
    // it.
    Build(5, [](HorizontalPageSnapScrollRect& s) { s.Inertia = true; });
    AdvanceTime(0.5);
    float lowest = ContentX();
    const uikit::Vector2 from = finger.CentreOf("Canvas/Snap");
    // The drag alone brings the content from 150 to about 30, where page 0 is still the nearest.
    // Reaching page -1 is therefore the work of the glide.
    finger.DragAt(from, {from.X - 120, from.Y}, 4);
    // The position is sampled every frame because an overshoot that is corrected later would not
    // show in the final position.
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        lowest = std::min(lowest, ContentX());
    }
    EXPECT_EQ(Snap->CurrentPage(), -1);
    EXPECT_FLOAT_EQ(ContentX(), -150);
    EXPECT_GT(lowest, -200); // stopped once it had travelled a page, not carried on to the next
}

TEST_F(HorizontalPageSnapScrollRectTest, PageStepsCountAsEachModeSays)
{
    enum class Op { Next, Previous };
    struct Case {
        const char* Name;
        bool Simple, Inverse;
        int From;
        Op Do;
        int Expected;
    };
    // In the default mode next lowers the page number and previous raises it; the simple mode
    // counts the other way, and inverting it swaps the two again. Only next is held back here:
    // from -7, beyond the five pages, it stays, while previous from page 0 goes on to 1.
    const std::vector<Case> cases {
        {"next from the first page", false, false, 0, Op::Next, -1},
        {"next again", false, false, -1, Op::Next, -2},
        {"previous", false, false, -2, Op::Previous, -1},
        {"previous from the first page", false, false, 0, Op::Previous, 1},
        {"next stops beyond the pages", false, false, -7, Op::Next, -7},
        {"simple next", true, false, 0, Op::Next, 1},
        {"simple next inverted", true, true, 0, Op::Next, -1},
        {"simple previous", true, false, 1, Op::Previous, 0},
        {"simple previous inverted", true, true, 1, Op::Previous, 2},
    };
    // Unrestricted: pages beyond the content stay where the steps put them.
    auto& snap
        = Build(5, [](HorizontalPageSnapScrollRect& s) { s.Movement = uikit::ScrollRect::MovementType::Unrestricted; });
    StepFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        snap._simpleNextAndPreviousPage = c.Simple;
        snap._inverseNextAndPreviousPage = c.Inverse;
        // The wait of 0.3 s outlasts the 0.2 s transition, so the step below starts from a
        // finished snap.
        snap.SnapToPage(c.From, false);
        AdvanceTime(0.3);
        c.Do == Op::Next ? snap.NextPage() : snap.PreviousPage();
        // Read before time moves on: the current page changes at the call, while the content
        // arrives with the animation. Page 1 ends at x 450, page -7 at -1950.
        EXPECT_EQ(snap.CurrentPage(), c.Expected);
        AdvanceTime(0.3);
        EXPECT_FLOAT_EQ(ContentX(), 300.0f * static_cast<float>(c.Expected) + 150);
    }

    // The first page is an instant placement: its own numbering records page + 1.
    Reported.clear();
    snap.FirstPage();
    EXPECT_FLOAT_EQ(ContentX(), -150);
    EXPECT_EQ(snap.CurrentPage(), 1);
    EXPECT_EQ(Reported, (std::vector<int> {1}));
    snap._overrideDefaultStartPage = true;
    // The configured start page replaces page 0: -(300 x 2 + 150) = -750, recorded as 3.
    snap._defaultStartPage = 2;
    snap.FirstPage();
    EXPECT_FLOAT_EQ(ContentX(), -750);
    EXPECT_EQ(snap.CurrentPage(), 3);
}

TEST_F(HorizontalPageSnapScrollRectTest, InstantPlacementIsLimitedByTheActivePagesAndWaitsForTheFirstFrame)
{
    auto& snap = Build(3);
    snap.InstantlySnapToPage(1, true, false); // before the first frame: applied a second later
    EXPECT_FLOAT_EQ(ContentX(), 150);
    AdvanceTime(1.1);
    EXPECT_FLOAT_EQ(ContentX(), -450);
    AdvanceTime(0.5);

    // The limit applies to the position alone. The recorded and reported page still comes from the
    // requested 5, which gives 6.
    snap.InstantlySnapToPage(5, true, false);
    EXPECT_FLOAT_EQ(ContentX(), -1050); // page 3: limited to the three pages counted
    EXPECT_EQ(snap.CurrentPage(), 6);
    EXPECT_EQ(Reported.back(), 6);
    // Ignoring the number of children lifts the limit: -(300 x 5 + 150) = -1650.
    snap.InstantlySnapToPage(5, false, true);
    EXPECT_FLOAT_EQ(ContentX(), -1650);
}

TEST_F(HorizontalPageSnapScrollRectTest, ALonePageLocksScrollingAndAnInactiveListJumpsToItsPage)
{
    auto& snap = Build(1);
    StepFrames(3);
    EXPECT_TRUE(snap.IsScrollDisabled());
    Reported.clear();
    finger.Drag("Canvas/Snap", {-200, 0}, 5);
    AdvanceTime(0.5);
    EXPECT_FLOAT_EQ(ContentX(), 150);
    EXPECT_TRUE(Reported.empty());

    // An inactive list is placed at once, without an animation, and still reports. The lone page
    // does not limit this call: page -2 lands at 300 x -2 + 150 = -450.
    Object->SetActive(false);
    snap.SnapToPage(-2, true);
    EXPECT_FLOAT_EQ(ContentX(), -450);
    EXPECT_EQ(snap.CurrentPage(), -2);
    EXPECT_EQ(Reported, (std::vector<int> {2}));
    EXPECT_FALSE(snap.IsSnapping());
}

TEST_F(HorizontalPageSnapScrollRectTest, BannersAdvanceOnTheirOwnTimeAndAZeroDurationWaitsTheInterval)
{
    Build(3, [this](HorizontalPageSnapScrollRect& s) {
        s._enableMarqueeAutoScroll = true;
        s._marqueeAllowChildControl = true;
        const float seconds[] = {3, 0, 5};
        for (std::size_t i = 0; i < 3; ++i)
            PageObjects[i]->AddComponent<TimedBanner>().Seconds = seconds[i];
    });
    std::vector<std::pair<int, double>> changes;
    Snap->OnPageChange.Subscribe([&](int page) {
        // One snap can report its page more than once, so repeats are dropped and the time of the
        // first report is kept.
        if (changes.empty() || changes.back().first != page)
            changes.emplace_back(page, World().GetTime().ScaledTime());
    });
    // Covers the changes at 3 s and at 3 + 10 = 13 s, and ends before the 5 s of page 2 run out at
    // 18 s.
    AdvanceTime(14);
    ASSERT_GE(changes.size(), 3U);
    EXPECT_EQ(changes[0].first, 0); // the first snap at rest
    EXPECT_EQ(changes[1].first, 1);
    EXPECT_NEAR(changes[1].second, 3, 0.1);
    EXPECT_EQ(changes[2].first, 2);
    EXPECT_NEAR(changes[2].second, 13, 0.1); // banner 1 asks for nothing: the interval of 10 s
}

TEST_F(HorizontalPageSnapScrollRectTest, WithoutChildControlTheAdvanceRunsFromTheStartPageToTheEndPageAndBack)
{
    Build(3, [](HorizontalPageSnapScrollRect& s) {
        s._enableMarqueeAutoScroll = true;
        s._marqueeAutoScrollInterval = 2;
        // The end page is given in the list's own numbering, so the advance visits 0, -1 and -2
        // and returns to 0. At 2 s a page, the changes fall at about 2, 4 and 6 s, within the 6.5
        // s below.
        s._marqueeAutoScrollEndPage = -2;
        s._marqueeAutoScrollInverse = true;
    });
    std::vector<int> pages;
    Snap->OnPageChange.Subscribe([&](int page) {
        if (pages.empty() || pages.back() != page)
            pages.push_back(page);
    });
    AdvanceTime(6.5);
    EXPECT_EQ(pages, (std::vector<int> {0, 1, 2, 0}));
}

TEST_F(HorizontalPageSnapScrollRectTest, TheDotsFollowTheActivePagesAndLightTheCurrentOne)
{
    auto& dot = World().CreateGameObject("Dot");
    dot.AddComponent<uikit::RectTransform>();
    auto& lit = World().CreateGameObject("Lit", &dot);
    lit.AddComponent<uikit::RectTransform>();
    auto& dotTemplate = dot.AddComponent<HorizontalPageIndicator>();
    dotTemplate._selectedObject = &lit;

    Build(4);
    auto& dots = uikit::testing::AddRect(World(), *Canvas, "Dots", {});
    auto& controller = Object->AddComponent<HorizontalPageIndicatorController>();
    controller._pageIndicatorParent = uikit::RectTransform::Of(dots);
    controller._pageIndicatorTemplate = &dotTemplate;
    StepFrames(3);
    ASSERT_EQ(controller.ActiveIndicators().Count(), 4U);
    const auto lit0 = [&](std::size_t i) { return controller.ActiveIndicators().At(i)->IsPageActive(); };
    EXPECT_FALSE(lit0(0)); // page 0, reported as 0, is below the offset of 1: no dot
    // With the offset of 1, page p lights dot p - 1, so page 3 lights dot 2.
    controller.SetPage(1);
    EXPECT_TRUE(lit0(0));
    EXPECT_FALSE(lit0(1));
    controller.SetPage(3);
    EXPECT_TRUE(lit0(2));
    // Inverse counts from the other end: page 1, normally dot 0, lights dot 4 - 1 - 0 = 3.
    controller.inverse = true;
    controller.SetPage(1);
    EXPECT_TRUE(lit0(3));
    EXPECT_FALSE(lit0(0));

    // Nothing tells the controller about the change; it notices the smaller number of active pages
    // in its own update.
    PageObjects[3]->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(controller.ActiveIndicators().Count(), 3U);
}

TEST_F(HorizontalPageSnapScrollRectTest, TheCustomFitterMakesTheContentAsWideAsItsPages)
{
    Build(3);
    auto& fitter = Content->AddComponent<PageSnapCustomContentSizeFitter>();
    for (auto* page : PageObjects)
        fitter.pages.emplace_back(uikit::RectTransform::Of(*page));
    // One page gets another width to show that the real widths are summed: 300 + 120 + 300 = 720.
    uikit::RectTransform::Of(*PageObjects[1])->SetSizeDelta({120, 100});
    StepFrames(1);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(*Content)->GetRect().Width, 720);
}

} // namespace
} // namespace ruvo::ui
