/*
 * Drives marquees with simulated fingers, frames and timer ticks, and checks where the focus lands
 * and which events are raised. Build makes a marquee and steps it past its first focus, a test
 * then swipes, steps or spins it, and Settle gives the move time to arrive. Position is checked in
 * two ways: by the focused index and by the distance of the page from the focus target. EdgeEvents
 * is shared by all marquees a test builds, so tests that loop over cases set it to 0 first. Loops
 * also destroy each scene before building the next.
 */
#include "ui/widgets/scroll/Marquee.h"

#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/startup/LoadingScreen.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/widgets/scroll/IMarqueeBanner.h"
#include "ui/widgets/scroll/ScrollGeometry.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using testing::AddMarquee;
using testing::MarqueeOptions;
using testing::MarqueeScene;

class MarqueeTest : public testing::ScrollWidgetFixture {
protected:
    // The options reach AddMarquee before a frame is stepped, so what Configure sets is in place
    // for the first refresh. A test that must see the first focus itself calls AddMarquee
    // directly.
    MarqueeScene Build(MarqueeOptions options, const std::string& name = "Marquee")
    {
        MarqueeScene scene = AddMarquee(World(), *Canvas, name, options);
        scene.Row->OnDragPastEdgeItem.Subscribe([this] { ++EdgeEvents; });
        StepFrames(10); // initialised, refreshed, the first focus placed
        return scene;
    }

    // Lets a move arrive.
    void Settle() { AdvanceTime(1.0); }

    // The focused page's distance from the focus target along the axis.
    static float FocusOffset(const MarqueeScene& scene, int axis)
    {
        // Axis 0 is X and axis 1 is Y. The marquee must have a focused page; a result of 0 means
        // that it lies exactly on the target.
        const uikit::RectTransform* page = scene.Row->FocusedItem()->Rectangle();
        const uikit::RectTransform* target = uikit::RectTransform::Of(*scene.FocusTarget);
        return ScrollGeometry::At(page->Position(), axis) - ScrollGeometry::At(target->Position(), axis);
    }

    void StepUntilTicks(int ticks)
    {
        int seen = 0;
        // The address of the local counter serves as the subscription's key, and the callback
        // writes to that local, so it has to be unsubscribed before the function returns.
        Timer->OnOneSecondTick.Subscribe(&seen, [&seen] { ++seen; });
        // Steps single frames, so it returns right after the frame that brought the last tick
        // wanted.
        while (seen < ticks)
            StepFrames(1);
        Timer->OnOneSecondTick.Unsubscribe(&seen);
    }

    int EdgeEvents = 0;
};

// Focus, steps, flings, edges and the wrap, on both axes. Releases are exact: the last movement takes one frame
// (20 ms), so 4 pixels is 200 units per second; a drag begins 16 pixels from the press (a tenth of an inch).
TEST_F(MarqueeTest, FocusStepsFlingsEdgesAndWrapAsATable)
{
    enum class Action { Swipe, Next, Previous };
    struct Case {
        const char* Name;
        ScrollMode Mode;
        bool Endless;
        int Glide;
        int Start; // list position focused first (-1: as the refresh left it)
        Action Do;
        uikit::Vector2 Total, Last; // the swipe
        int Steps; // Next / Previous: the step
        int ExpectedOriginal;
        int ExpectedEdges;
    };
    const ScrollMode H = ScrollMode::Horizontal, V = ScrollMode::Vertical;
    // Total minus Last is where the finger was one frame before release: {-20, 0} and {-4, 0} mean
    // 16 pixels left, just enough to begin a drag, then 4 more at 200 units per second. The pull
    // of 13 goes to 16 and comes back 3 for the same reason. A glide of 4 pages from page 2 would
    // reach 6, so it ends on page 4 with one edge event. Endless rows start at page 2: seven steps
    // on give (2 + 7) % 5 = 4, and four steps back give 3.
    const std::vector<Case> cases {
        {"a fling at exactly 200 advances", H, false, 0, 0, Action::Swipe, {-20, 0}, {-4, 0}, 0, 1, 0},
        {"199.9 settles on the nearest page", H, false, 0, 0, Action::Swipe, {-20, 0}, {-3.998f, 0}, 0, 0, 0},
        {"a rightward fling goes back", H, false, 0, 2, Action::Swipe, {20, 0}, {4, 0}, 0, 1, 0},
        {"350 with a glide of 100 moves 4 pages", H, false, 100, 0, Action::Swipe, {-23, 0}, {-7, 0}, 0, 4, 0},
        {"past the last page it stops there", H, false, 100, 2, Action::Swipe, {-23, 0}, {-7, 0}, 0, 4, 1},
        {"an endless fling moves one page", H, true, 100, -1, Action::Swipe, {-23, 0}, {-7, 0}, 0, 3, 0},
        {"the first page pulled right past 15%", H, false, 0, 0, Action::Swipe, {30, 0}, {3, 0}, 0, 0, 1},
        {"the last page pulled left past 15%", H, false, 0, 4, Action::Swipe, {-30, 0}, {-3, 0}, 0, 4, 1},
        {"a middle page tests no edge", H, false, 0, 2, Action::Swipe, {-30, 0}, {-3, 0}, 0, 2, 0},
        {"a pull below 15% is no edge", H, false, 0, 0, Action::Swipe, {13, 0}, {-3, 0}, 0, 0, 0},
        {"next on the last page", H, false, 0, 4, Action::Next, {}, {}, 1, 4, 1},
        {"previous on the first page", H, false, 0, 0, Action::Previous, {}, {}, 1, 0, 1},
        {"two steps on", H, false, 0, 1, Action::Next, {}, {}, 2, 3, 0},
        {"endless steps wrap round", H, true, 0, -1, Action::Next, {}, {}, 7, 4, 0},
        {"endless steps back wrap round", H, true, 0, -1, Action::Previous, {}, {}, 4, 3, 0},
        {"upwards is a positive speed: previous", V, false, 0, 2, Action::Swipe, {0, 20}, {0, 4}, 0, 1, 0},
        {"downwards: next", V, false, 0, 2, Action::Swipe, {0, -20}, {0, -4}, 0, 3, 0},
        {"the first page pulled up past 15%", V, false, 0, 0, Action::Swipe, {0, 30}, {0, 3}, 0, 0, 1},
        {"vertical glide past the last page", V, false, 100, 3, Action::Swipe, {0, -23}, {0, -7}, 0, 4, 1},
        {"vertical endless steps wrap round", V, true, 0, -1, Action::Next, {}, {}, 6, 3, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Counts from the previous row must not leak into this one.
        EdgeEvents = 0;
        MarqueeScene scene = Build(
            {.Mode = c.Mode, .Endless = c.Endless, .Configure = [&](Marquee& m) { m._minDragSpeedGlide = c.Glide; }},
            "M" + std::to_string(index++));
        // Subscribed after Build, so shuffles made while the marquee was set up are not counted.
        int shuffles = 0;
        scene.Row->OnItemShuffledToEnd.Subscribe([&shuffles](MarqueeItem*) { ++shuffles; });
        scene.Row->OnItemShuffledToStart.Subscribe([&shuffles](MarqueeItem*) { ++shuffles; });
        if (c.Endless) {
            EXPECT_EQ(scene.FocusedOriginal(), 2); // five pages or more: the third one after a refresh
        }
        if (c.Start >= 0) {
            scene.Row->FocusItem(c.Start);
            Settle();
        }
        const int axis = c.Mode == H ? 0 : 1;
        switch (c.Do) {
        case Action::Swipe:
            Swipe(scene.PagePath(scene.FocusedOriginal()), c.Total, c.Last);
            break;
        case Action::Next:
            // Each step is left to arrive before the next one, so the wrap is tested on a marquee
            // at rest and not on moves that overlap.
            for (int i = 0; i < c.Steps; ++i) {
                scene.Row->FocusNextItem(1);
                Settle();
            }
            break;
        case Action::Previous:
            for (int i = 0; i < c.Steps; ++i) {
                scene.Row->FocusPreviousItem(1);
                Settle();
            }
            break;
        }
        Settle();
        EXPECT_EQ(scene.FocusedOriginal(), c.ExpectedOriginal);
        EXPECT_EQ(EdgeEvents, c.ExpectedEdges);
        EXPECT_TRUE(scene.Row->FocusComplete());
        EXPECT_NEAR(FocusOffset(scene, axis), 0, 0.02f); // brought onto the focus target
        // The wrap moves existing pages about; it neither adds nor drops one.
        EXPECT_EQ(scene.Row->NumberOfItems(), 5);
        // The step rows run past an end of the five pages, so at least one page must have changed
        // ends. The endless swipe moves from page 2 to page 3 and is not held to that.
        if (c.Endless && c.Do != Action::Swipe) {
            EXPECT_GT(shuffles, 0);
        }
        if (!c.Endless) {
            EXPECT_EQ(shuffles, 0);
        }
        World().Destroy(scene.Object);
        StepFrames(1);
    }
}

// No frame is stepped between the calls, so the positions read here are the targets the calls set,
// before a page has moved.
TEST_F(MarqueeTest, AnEndlessStepPastTheEndTargetsListPositionZero)
{
    MarqueeScene scene = Build({.Endless = true});
    scene.Row->FocusItem(4);
    EXPECT_TRUE(scene.Row->IsFocusedOnLast());
    scene.Row->FocusNextItem(1);
    EXPECT_EQ(scene.Row->FocusedItemIndex(), 0);
    scene.Row->FocusPreviousItem(1);
    EXPECT_EQ(scene.Row->FocusedItemIndex(), 4);
    // Going over the end on an endless marquee does not count as dragging past the edge.
    EXPECT_EQ(EdgeEvents, 0);
}

TEST_F(MarqueeTest, TheFirstFocusJumpsAndLaterOnesAnimateSmoothlyOrTimed)
{
    struct Case {
        bool IgnoreFirstTimeSkip;
        bool FirstAnimates;
    };
    // The flag decides whether the very first focus jumps to its page or animates like later ones.
    // AddMarquee is used without Build, whose ten frames would let that focus pass unseen.
    for (const Case c : {Case {false, false}, Case {true, true}}) {
        SCOPED_TRACE(c.IgnoreFirstTimeSkip);
        MarqueeScene scene = AddMarquee(World(), *Canvas, "First",
            {.Configure = [&](Marquee& m) { m._ignoreFirstTimeSkip = c.IgnoreFirstTimeSkip; }});
        // Page 0 off the target by 50 before the first frame: the refresh's focus is the marquee's first.
        scene.ContentRect().SetAnchoredPosition({-100, 0});
        StepFrames(3);
        const float early = scene.ContentRect().AnchoredPosition().X;
        if (c.FirstAnimates) {
            // Still more than a unit short of -50 after three frames, so the content is moving and
            // has not jumped.
            EXPECT_LT(early, -51);
            EXPECT_FALSE(scene.Row->FocusComplete());
        } else {
            EXPECT_FLOAT_EQ(early, -50);
            EXPECT_TRUE(scene.Row->FocusComplete());
        }
        Settle();
        World().Destroy(scene.Object);
        StepFrames(1);
    }

    // Build has already used up the first focus, so the moves below animate. Pages are 120 units
    // apart: page 0 rests at -50, page 1 at -170 and page 2 at -290.
    MarqueeScene scene = Build({});
    int finished = 0, moved = 0;
    scene.Row->OnItemFocusFinished.Subscribe([&finished] { ++finished; });
    scene.Row->OnScrollMoved.Subscribe([&moved] { ++moved; });
    // The smooth move: critically damped, so it approaches without passing.
    scene.Row->FocusItem(2);
    EXPECT_FALSE(scene.Row->FocusComplete());
    StepFrames(6);
    const float midway = scene.ContentRect().AnchoredPosition().X;
    // Strictly between the start and the goal: the move has begun, has not arrived, and has not
    // overshot.
    EXPECT_LT(midway, -50);
    EXPECT_GT(midway, -290);
    Settle();
    EXPECT_FLOAT_EQ(scene.ContentRect().AnchoredPosition().X, -290);
    EXPECT_TRUE(scene.Row->FocusComplete());
    // One finish for the whole move, while the scroll event repeats as the content travels.
    EXPECT_EQ(finished, 1);
    EXPECT_GT(moved, 3);

    // A timed move eases in and out: half way in time is half way in distance.
    scene.Row->FocusItem(0, 0.5f, false);
    StepFrames(13); // 0.26 s of the 0.5
    // 0.26 / 0.5 = 0.52 of the time. The easing u * u * (3 - 2 * u) gives about 0.53, so the
    // content has covered some 127 of the 240 units and stands near -162.8.
    const float u = 0.52f;
    EXPECT_NEAR(scene.ContentRect().AnchoredPosition().X, -290 + 240 * u * u * (3 - 2 * u), 0.01f);
    Settle();
    EXPECT_FLOAT_EQ(scene.ContentRect().AnchoredPosition().X, -50);

    // A duration of 0 is the smooth move, with the custom curve or without.
    scene.Row->_customMoveToFocusCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    scene.Row->FocusItem(1, 0, true);
    StepFrames(3);
    const float smooth = scene.ContentRect().AnchoredPosition().X;
    // Both bounds are strict, so a duration of 0 is shown not to mean a jump to -170.
    EXPECT_LT(smooth, -50);
    EXPECT_GT(smooth, -170);
    Settle();
    EXPECT_FLOAT_EQ(scene.ContentRect().AnchoredPosition().X, -170);
}

TEST_F(MarqueeTest, AMoveThatLosesItsPageStillFinishesAndOneWhoseMarqueeGoesEndsQuietly)
{
    MarqueeScene scene = Build({});
    int finished = 0;
    scene.Row->OnItemFocusFinished.Subscribe([&finished] { ++finished; });
    scene.Row->FocusItem(3);
    // Three frames put the move under way before its page is taken from it.
    StepFrames(3);
    // Disabled, the marquee refreshes nothing: the move itself finds its page gone.
    scene.Row->SetEnabled(false);
    World().Destroy(scene.Pages[3]);
    StepFrames(2);
    // Code that waits for the finish event would hang if losing the page ended the move silently,
    // so completion and one finish event are both required.
    EXPECT_TRUE(scene.Row->FocusComplete());
    EXPECT_EQ(finished, 1);

    scene.Row->SetEnabled(true);
    scene.Row->FocusItem(1);
    StepFrames(3);
    World().Destroy(scene.Object);
    Settle(); // the host's routine finds the marquee gone and ends
    // The count stays at 1: the second move was cut off by the loss of the marquee itself and
    // reports no finish.
    EXPECT_EQ(finished, 1);
}

TEST_F(MarqueeTest, TheAutomaticAdvanceFollowsTheTickWrapsToTheFirstPageAndADragRestartsIt)
{
    struct Case {
        float Seconds;
        int TicksPerAdvance;
    };
    // The advance happens on whole ticks, so 2.5 seconds takes as many as 3: after two ticks the
    // time has not yet run out.
    for (const Case c : {Case {3, 3}, Case {2.5f, 3}}) {
        SCOPED_TRACE(c.Seconds);
        EdgeEvents = 0;
        MarqueeScene scene = Build({.Pages = 3, .Configure = [&](Marquee& m) { m._autoAdvanceSeconds = c.Seconds; }},
            c.Seconds == 3 ? "AutoThree" : "AutoTwoAndAHalf");
        EXPECT_TRUE(scene.Row->IsAutoAdvanceActive());
        std::vector<int> focused;
        for (int tick = 1; tick <= 3 * c.TicksPerAdvance; ++tick) {
            StepUntilTicks(1);
            // One more frame after the tick, so that the advance has taken effect when the index
            // is read.
            StepFrames(1);
            focused.push_back(scene.Row->FocusedItemIndex().value_or(-1));
        }
        const int n = c.TicksPerAdvance;
        // With n = 3, entry 1 is the second tick, still on page 0. Entries 2, 5 and 8 are the
        // third, sixth and ninth ticks, which bring pages 1, 2 and 0.
        EXPECT_EQ(focused[static_cast<std::size_t>(n - 2)], 0);
        EXPECT_EQ(focused[static_cast<std::size_t>(n - 1)], 1);
        EXPECT_EQ(focused[static_cast<std::size_t>(2 * n - 1)], 2);
        EXPECT_EQ(focused[static_cast<std::size_t>(3 * n - 1)], 0); // the last page wraps to the first
        EXPECT_EQ(EdgeEvents, 0);

        // A drag sets the count back: two ticks, a drag, two more ticks and no advance yet.
        StepUntilTicks(2);
        // The last movement of 1 pixel is 50 units per second, well below the 200 of a fling, so
        // the page stays and the drag itself is what restarts the count.
        Swipe(scene.PagePath(0), {-20, 0}, {-1, 0});
        StepUntilTicks(2);
        StepFrames(1);
        // Four ticks have passed since the last advance. Without the restart the third would have
        // moved the focus to page 1.
        EXPECT_EQ(scene.Row->FocusedItemIndex(), 0);
        // The third tick since the drag, so now the advance is due.
        StepUntilTicks(1);
        StepFrames(1);
        EXPECT_EQ(scene.Row->FocusedItemIndex(), 1);
        World().Destroy(scene.Object);
        StepFrames(1);
        EXPECT_FALSE(Timer->OnOneSecondTick.Count() > 0); // the marquee left the timer with its object
    }
}

// Overrides nothing, because the test only needs a loading screen to be registered and then taken
// away.
class HeldLoadingScreen final : public shell::ILoadingScreen { };

TEST_F(MarqueeTest, TheAdvanceWaitsForTheLoadingScreenAndSetFixedStopsIt)
{
    CommonServiceFactory::Register<shell::ILoadingScreen>(std::make_shared<HeldLoadingScreen>());
    MarqueeScene scene = Build({.Configure = [](Marquee& m) { m._autoAdvanceSeconds = 2; }});
    EXPECT_FALSE(scene.Row->IsAutoAdvanceActive());
    // Unregistered before the event is raised, so a handler that looks for a loading screen at
    // that point no longer finds one.
    CommonServiceFactory::Unregister<shell::ILoadingScreen>();
    DomainEvents::Raise(shell::PreloaderFinishedEvent {});
    EXPECT_TRUE(scene.Row->IsAutoAdvanceActive());

    scene.Row->SetFixed(true);
    EXPECT_TRUE(scene.Row->DisableManualScrolling());
    // While fixed, the marquee reports 0 seconds, and three ticks, more than the 2 seconds
    // configured, leave the focus alone. Releasing it has to bring the configured value back.
    EXPECT_EQ(scene.Row->AutoAdvanceSeconds(), 0);
    StepUntilTicks(3);
    EXPECT_EQ(scene.Row->FocusedItemIndex(), 0);
    scene.Row->SetFixed(false);
    EXPECT_FALSE(scene.Row->DisableManualScrolling());
    EXPECT_EQ(scene.Row->AutoAdvanceSeconds(), 2);
}

TEST_F(MarqueeTest, ARefreshFollowsPagesThatComeAndGoAndKeepsTheirOriginalIndices)
{
    MarqueeOptions options {.Pages = 3};
    MarqueeScene scene = Build(options);
    // Each event is stored with its frame number, so both the order and the distance between the
    // two can be checked.
    std::vector<std::pair<std::string, std::int64_t>> announced;
    scene.Row->OnItemsChanged.Subscribe([&] { announced.emplace_back("changed", World().GetTime().FrameCount()); });
    scene.Row->OnItemsAdded.Subscribe([&] { announced.emplace_back("added", World().GetTime().FrameCount()); });

    scene.AddPage(World(), 3, options);
    StepFrames(4);
    ASSERT_EQ(scene.Row->NumberOfItems(), 4);
    ASSERT_EQ(announced.size(), 2U);
    EXPECT_EQ(announced[0].first, "changed");
    EXPECT_EQ(announced[1].first, "added");
    // Added comes exactly one frame after changed, so a listener to the first cannot count on the
    // second having run.
    EXPECT_EQ(announced[1].second, announced[0].second + 1);
    EXPECT_EQ(scene.Row->GetItemByIndex(3)->OriginalIndex(), 3);

    World().Destroy(scene.Pages[1]);
    StepFrames(4);
    ASSERT_EQ(scene.Row->NumberOfItems(), 3);
    std::vector<int> originals, current;
    for (const auto& item : scene.Row->MarqueeItems()) {
        originals.push_back(item->OriginalIndex());
        current.push_back(item->MarqueeIndex());
    }
    // The original index stays with its page and leaves a gap where page 1 was, while the marquee
    // index is renumbered without gaps.
    EXPECT_EQ(originals, (std::vector<int> {0, 2, 3}));
    EXPECT_EQ(current, (std::vector<int> {0, 1, 2}));
    // Three items are left, so position 3 is past the end and gives null instead of an item.
    EXPECT_EQ(scene.Row->GetItemByIndex(3), nullptr);

    // A focused page that leaves the list is still focused, at no position.
    scene.Row->FocusItem(2);
    Settle();
    // Position 2 holds the page with original index 3, since page 1 is gone. Deactivating it takes
    // the focused page out of the list without destroying it.
    scene.Pages[3]->SetActive(false);
    scene.Row->RefreshItems(true, false);
    StepFrames(2);
    // The result is -1 and not an empty optional, so callers must check the range before they use
    // it as a list position.
    EXPECT_EQ(scene.Row->FocusedItemIndex(), -1);
    EXPECT_FALSE(scene.Row->IsFocusedOnLast());
}

TEST_F(MarqueeTest, ALonePageLocksDraggingAndTheAdvanceUntilASecondPageComes)
{
    MarqueeOptions options {.Pages = 1, .Configure = [](Marquee& m) {
                                m._preventScrollingForSingleItem = true;
                                m._autoAdvanceSeconds = 4;
                            }};
    MarqueeScene scene = Build(options);
    // The lock shows up as manual scrolling being off and an advance time of 0, although 4 seconds
    // were configured.
    EXPECT_TRUE(scene.Row->DisableManualScrolling());
    EXPECT_EQ(scene.Row->AutoAdvanceSeconds(), 0);
    const float before = scene.ContentRect().AnchoredPosition().X;
    // 10 pixels in the last frame are 500 units per second, far more than a fling needs, so it is
    // the lock that holds the content still.
    Swipe(scene.PagePath(0), {-40, 0}, {-10, 0});
    EXPECT_FLOAT_EQ(scene.ContentRect().AnchoredPosition().X, before);

    scene.AddPage(World(), 1, options);
    StepFrames(4);
    // The second page lifts the lock and restores the configured 4 seconds, without a call from
    // outside.
    EXPECT_FALSE(scene.Row->DisableManualScrolling());
    EXPECT_EQ(scene.Row->AutoAdvanceSeconds(), 4);
}

TEST_F(MarqueeTest, AContinuousSpinWrapsAndItsStopEndsOnTheMiddlePageWhateverTheCurve)
{
    struct Case {
        const char* Name;
        std::optional<engine::AnimationCurve> Curve;
    };
    // The curves include awkward ones: one gives 0 throughout, and one falls from 300 to -300 and
    // passes 0 half way. The stop must reach the middle page with either, as it does with the
    // default.
    const std::vector<Case> cases {
        {"the default slow-down", std::nullopt},
        {"a curve that stays at 0", engine::AnimationCurve::Constant(0, 1, 0)},
        {"a curve that crosses 0", engine::AnimationCurve::Linear(0, 300, 1, -300)},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MarqueeScene scene = Build({.Mode = ScrollMode::Vertical,
                                       .Pages = 5,
                                       .Endless = true,
                                       .Configure = [](Marquee& m) { m._disableManualScrolling = true; }},
            "Reel" + std::to_string(index++));
        int shuffled = 0, finished = 0;
        scene.Row->OnItemShuffledToEnd.Subscribe([&shuffled](MarqueeItem*) { ++shuffled; });
        scene.Row->OnSpinFinished.Subscribe([&finished] { ++finished; });
        scene.Row->StartContinuousSpin(600);
        AdvanceTime(1.0);
        // One second of spinning has to send pages round repeatedly, and the count below shows
        // that none is lost on the way.
        EXPECT_GT(shuffled, 3);
        EXPECT_EQ(scene.Row->NumberOfItems(), 5);

        scene.Row->StopContinuousSpinAt(2, c.Curve);
        double waited = 0;
        // The limit of 60 simulated seconds, at 0.02 per frame, turns a stop that never finishes
        // into a failed check instead of an endless loop.
        while (finished == 0 && waited < 60) {
            StepFrames(1);
            waited += 0.02;
        }
        EXPECT_EQ(finished, 1);
        // Position 2 is the middle of five pages.
        EXPECT_EQ(scene.Row->FocusedItemIndex(), 2);
        StepFrames(1); // the grid places the pages the wrap moved
        EXPECT_NEAR(FocusOffset(scene, 1), 0, 0.05f);
        World().Destroy(scene.Object);
        StepFrames(1);
    }
}

TEST_F(MarqueeTest, StoppingAHorizontalSpinFocusesTheMiddlePageAtOnce)
{
    // An odd and an even count: 5 / 2 = 2 and 6 / 2 = 3, so with an even number the later of the
    // two middle pages is taken.
    for (const int pages : {5, 6}) {
        SCOPED_TRACE(pages);
        MarqueeScene scene = Build({.Pages = pages}, "Row" + std::to_string(pages));
        int finished = 0;
        scene.Row->OnSpinFinished.Subscribe([&finished] { ++finished; });
        scene.Row->StopContinuousSpinAt(4);
        // Checked before a frame is stepped, so the finish must be raised inside the call. The
        // argument 4 does not choose the page here; the focus goes to the middle.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(scene.Row->FocusedItemIndex(), pages / 2);
        StepFrames(1);
        EXPECT_NEAR(FocusOffset(scene, 0), 0, 0.01f);
        World().Destroy(scene.Object);
        StepFrames(1);
    }
}

// A page's banner, for the swipe analytics.
class Banner final : public engine::Component, public IMarqueeBanner {
public:
    // The title appears in the reported card sub type, expected below as "Weekend_"; as there is
    // no deep link, nothing follows the underscore.
    std::optional<std::string> Title() const override { return "Weekend"; }
    std::optional<std::string> DeeplinkUrl() const override { return std::nullopt; }
    float DurationSeconds() const override { return 0; }
};

// Answers clicks like the click bindings of the binding library.
class ClickCounter final : public CommandBinding, public uikit::IPointerClickHandler {
public:
    void OnPointerClick(uikit::PointerEventData&) override { ++Clicks; }
    int Clicks = 0;
};

TEST_F(MarqueeTest, ADragSilencesThePagesClicksAndTheFirstSwipeIsReportedOnce)
{
    std::vector<UXV5AnalyticsEvent> reported;
    int swipeSounds = 0;
    auto onAnalytics = DomainEvents::RegisterDomainEventHandler<UXV5AnalyticsEvent>(
        [&reported](const UXV5AnalyticsEvent& e) { reported.push_back(e); });
    auto onSwipe = DomainEvents::RegisterDomainEventHandler<MarqueeSwipeEvent>(
        [&swipeSounds](const MarqueeSwipeEvent&) { ++swipeSounds; });
    // A static hook that outlives this test's marquee, so it is set back to null at the end.
    Marquee::CurrentActiveScreenType = [] { return std::string("main_lobby"); };
    MarqueeScene scene = Build({.Pages = 3,
        .Configure = [](Marquee& m) { m._swipeSoundEnabled = true; },
        .DecoratePage =
            [](engine::GameObject& page, int) {
                page.AddComponent<Banner>();
                page.AddComponent<ClickCounter>();
            }});
    auto* clicks = scene.Pages[0]->GetComponent<ClickCounter>();

    finger.Tap(scene.PagePath(0));
    EXPECT_EQ(clicks->Clicks, 1);
    const uikit::Vector2 from = finger.CentreOf(scene.PagePath(0));
    finger.Down(from);
    // 20 pixels are past the 16 at which a drag begins, so the click handler must be off before
    // the finger is lifted.
    finger.MoveTo({from.X - 20, from.Y});
    EXPECT_FALSE(clicks->Enabled());
    finger.Up();
    EXPECT_TRUE(clicks->Enabled());
    // Still the one click from the tap: releasing the drag over the page did not count as another.
    EXPECT_EQ(clicks->Clicks, 1);
    Settle();
    Swipe(scene.PagePath(0), {-40, 0}, {-2, 0});
    Settle();

    // Two swipes were made; the analytics report comes once, while the sound event below comes for
    // both.
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0].ScreenType, "main_lobby");
    EXPECT_EQ(reported[0].ModuleName, "marquee");
    EXPECT_EQ(reported[0].CardType, "marquee_banner");
    EXPECT_EQ(reported[0].CardSubType, "Weekend_");
    EXPECT_EQ(reported[0].ActionType, "swipe");
    EXPECT_EQ(swipeSounds, 2);

    // With manual scrolling off a drag still silences the clicks, but nothing moves and no sound plays.
    scene.Row->SetDisableManualScrolling(true);
    const float content = scene.ContentRect().AnchoredPosition().X;
    const uikit::Vector2 at = finger.CentreOf(scene.PagePath(0));
    finger.Down(at);
    finger.MoveTo({at.X - 20, at.Y});
    EXPECT_FALSE(clicks->Enabled());
    EXPECT_EQ(scene.ContentRect().AnchoredPosition().X, content);
    finger.Up();
    EXPECT_TRUE(clicks->Enabled());
    EXPECT_EQ(swipeSounds, 2);

    Marquee::CurrentActiveScreenType = nullptr;
    // The handlers write to locals of this test, so they must be gone before it returns.
    DomainEvents::UnregisterDomainEventHandler<UXV5AnalyticsEvent>(*onAnalytics);
    DomainEvents::UnregisterDomainEventHandler<MarqueeSwipeEvent>(*onSwipe);
}

TEST_F(MarqueeTest, ATriggerFocusesThePageItNamesAndOutOfRangeIndicesAreIgnored)
{
    MarqueeScene scene = Build({.Pages = 4});
    auto& trigger = scene.Object->AddComponent<ScrollToMarqueeItemTriggerBinding>();
    // Both integer widths are tried. 9 is out of range for four pages and the text is no index,
    // and each leaves the focus on page 2.
    trigger.Fire(engine::Value(std::int32_t {2}));
    Settle();
    EXPECT_EQ(scene.Row->FocusedItemIndex(), 2);
    trigger.Fire(engine::Value(std::int64_t {9}));
    trigger.Fire(engine::Value(std::string("three")));
    Settle();
    EXPECT_EQ(scene.Row->FocusedItemIndex(), 2);
    scene.Row->FocusItemImmediately(1);
    // The index changes within the call; the position is checked a frame later.
    EXPECT_EQ(scene.Row->FocusedItemIndex(), 1);
    StepFrames(1);
    EXPECT_NEAR(FocusOffset(scene, 0), 0, 0.01f);
    EXPECT_EQ(scene.Row->FindFocusedItemIndex(), 1);
}

} // namespace
} // namespace ruvo::ui
