/*
 * Tests of the pull-to-refresh component and of the two scroll rects that pass drags upwards. The
 * pull tests move a simulated finger over a small list and watch three things: the start tokens
 * raised, the component's own state and whether its updating object is active. Answers are played
 * by raising the finished event by hand, and time-outs by advancing the clock. The routing tests
 * either call the drag handlers directly with built pointer data, to control the deltas exactly,
 * or drag a nested list and compare content positions before and after.
 */
#include "ui/widgets/scroll/PullToRefresh.h"

#include "services/core/DomainEvents.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::Vector2;

// Holds one list with one pull component, and collects in Tokens every start event raised while
// the test lives, in order, so a test can check both how many refreshes were asked for and by
// which token.
class PullToRefreshTest : public testing::ScrollWidgetFixture {
protected:
    PullToRefreshTest()
    {
        // A vertical list 200 x 100 showing the top of its 400 tall content: at its end for a pull downwards.
        auto& view
            = uikit::testing::AddRect(World(), *Canvas, "List", uikit::testing::RectSpec {.SizeDelta = {200, 100}});
        view.AddComponent<uikit::Image>();
        // Anchors and pivot all lie on the top edge, so the 400 tall content begins level with the
        // top of the 100 tall view and a downward pull starts at the end at once.
        auto& content = uikit::testing::AddRect(
            World(), view, "Content", uikit::testing::RectSpec {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 400}});
        Scroll = &view.AddComponent<uikit::ScrollRect>();
        Scroll->Content = uikit::RectTransform::Of(content);
        // With the horizontal axis off, the end that counts for a pull is the top of the list.
        Scroll->Horizontal = false;
        Updating = &uikit::testing::AddRect(World(), *Canvas, "Updating", {});
        // Starts inactive, so an active object later in a test can only come from the pull
        // component.
        Updating->SetActive(false);
        // The token and the updating object are filled in while this batch is open; it closes at
        // the end of the constructor.
        engine::ActivationBatch batch(World());
        Pull = &view.AddComponent<PullToRefreshScroll>();
        Pull->_token = "Favorites";
        Pull->_updateObject = Updating;
        Starts = DomainEvents::RegisterDomainEventHandler<PullToRefreshScrollStartEvent>(
            [this](const PullToRefreshScrollStartEvent& start) { Tokens.push_back(start.Token); });
    }
    ~PullToRefreshTest() override
    {
        // The handler writes to this fixture's Tokens, so it has to be gone before the fixture is.
        DomainEvents::UnregisterDomainEventHandler<PullToRefreshScrollStartEvent>(*Starts);
    }

    // Downwards by each step in turn (screen pixels), then, when asked, the release.
    void PullDown(const std::vector<float>& steps, bool release = true)
    {
        Vector2 at = finger.CentreOf("Canvas/List");
        finger.Down(at);
        for (float step : steps) {
            // Screen Y grows upwards, so moving down takes the step away from it.
            at.Y -= step;
            finger.MoveTo(at);
        }
        // Without the release the pull stays open, which lets a test look at the state in mid-drag
        // and go on moving the same finger.
        if (release)
            finger.Up();
    }

    uikit::ScrollRect* Scroll = nullptr;
    PullToRefreshScroll* Pull = nullptr;
    engine::GameObject* Updating = nullptr;
    std::vector<std::string> Tokens;
    std::shared_ptr<GenericHandler<PullToRefreshScrollStartEvent>> Starts;
};

TEST_F(PullToRefreshTest, ALongEnoughPullRefreshesUntilItsOwnTokenComesBack)
{
    StepFrames(1);
    PullDown({12, 12, 12}); // 24 counted after the drag threshold, of the 20 needed (a tenth of the screen's 200)
    EXPECT_EQ(Tokens, (std::vector<std::string> {"Favorites"}));
    EXPECT_TRUE(Pull->IsRefreshing());
    EXPECT_TRUE(Updating->ActiveSelf());

    PullDown({12, 12, 12}); // ignored while refreshing
    EXPECT_EQ(Tokens.size(), 1u);
    // A finished event for another token is heard by this list too and must leave its refresh
    // running.
    DomainEvents::Raise(PullToRefreshScrollFinishedEvent {"PallosMsg"});
    EXPECT_TRUE(Pull->IsRefreshing());
    DomainEvents::Raise(PullToRefreshScrollFinishedEvent {"Favorites"});
    EXPECT_FALSE(Pull->IsRefreshing());
    EXPECT_FALSE(Updating->ActiveSelf());
}

TEST_F(PullToRefreshTest, APullBackBelowTheThresholdOrAwayFromTheEndRaisesNothing)
{
    StepFrames(1);
    PullDown({12, 12, 12}, false); // the first step only reaches the drag threshold: 24 counted
    EXPECT_TRUE(Updating->ActiveSelf()); // long enough so far
    Vector2 at = finger.CentreOf("Canvas/List");
    // The finger is now 26 below its starting point; less the 12 that went into the drag threshold
    // this leaves 14, under the 20 needed, so the updating object goes off before the release.
    finger.MoveTo({at.X, at.Y - 26}); // back to 14
    EXPECT_FALSE(Updating->ActiveSelf());
    finger.Up();
    EXPECT_TRUE(Tokens.empty());
    EXPECT_FALSE(Pull->IsPullingToRefresh());
    AdvanceTime(1); // the list springs back to its top

    // Scrolled away from the end, the pull is dropped; back at the end a new sum starts.
    at = finger.CentreOf("Canvas/List");
    finger.Down(at);
    // Upwards this time, which scrolls the content away from its top instead of pulling it past
    // the end.
    finger.MoveTo({at.X, at.Y + 15});
    finger.MoveTo({at.X, at.Y + 45});
    EXPECT_FALSE(Pull->IsPullingToRefresh());
    finger.Up();
    EXPECT_TRUE(Tokens.empty());
}

TEST_F(PullToRefreshTest, ARefreshWhoseAnswerIsLostEndsAfterTheTimeOutOrWhenSwitchedOnAgain)
{
    StepFrames(1);
    PullDown({12, 12, 12});
    ASSERT_TRUE(Pull->IsRefreshing());
    // One second short of the default time-out of 30; the two seconds that follow take the wait to
    // 31.
    AdvanceTime(29);
    EXPECT_TRUE(Pull->IsRefreshing());
    AdvanceTime(2);
    EXPECT_FALSE(Pull->IsRefreshing());
    EXPECT_FALSE(Updating->ActiveSelf());

    PullDown({12, 12, 12});
    ASSERT_TRUE(Pull->IsRefreshing());
    // Switched off, the component does not hear the finished event, so only being switched on
    // again can end this refresh, well before its time-out.
    Pull->SetEnabled(false);
    DomainEvents::Raise(PullToRefreshScrollFinishedEvent {"Favorites"}); // missed while off
    Pull->SetEnabled(true);
    EXPECT_FALSE(Pull->IsRefreshing());
    PullDown({12, 12, 12});
    // One token for each of the three pulls: the one timed out, the one whose answer was missed,
    // and this last one.
    EXPECT_EQ(Tokens.size(), 3u); // it takes pulls again
}

// Records the drag events that reach an object.
class DragRecorder final : public engine::Component,
                           public uikit::IBeginDragHandler,
                           public uikit::IDragHandler,
                           public uikit::IEndDragHandler {
public:
    std::vector<std::string> Seen;
    void OnBeginDrag(uikit::PointerEventData&) override { Seen.push_back("begin"); }
    void OnDrag(uikit::PointerEventData&) override { Seen.push_back("drag"); }
    void OnEndDrag(uikit::PointerEventData&) override { Seen.push_back("end"); }
};

// Builds lists of whichever scroll rect type a test names, so plain and routing rects are compared
// on the same geometry.
class ScrollRectRoutingTest : public testing::ScrollWidgetFixture {
protected:
    // A list of 200 x 100 over content of 400 x 400 under parent.
    template<class Scroll> Scroll& List(engine::GameObject& parent, const std::string& name)
    {
        auto& view = uikit::testing::AddRect(World(), parent, name, uikit::testing::RectSpec {.SizeDelta = {200, 100}});
        view.AddComponent<uikit::Image>();
        auto& content
            = uikit::testing::AddRect(World(), view, "Content", uikit::testing::RectSpec {.SizeDelta = {400, 400}});
        auto& scroll = view.AddComponent<Scroll>();
        scroll.Content = uikit::RectTransform::Of(content);
        // Without inertia the content stops with the finger, so the positions compared come from
        // the drag alone.
        scroll.Inertia = false;
        return scroll;
    }
    static Vector2 ContentAt(const uikit::ScrollRect& scroll) { return scroll.Content.Get()->AnchoredPosition(); }
};

// Two recorders on nested ancestors show that a routed drag reaches both, not just the nearer one.
// The row scrolls horizontally only, so a drag counts as crossing its axis when the vertical part
// of the delta is the larger: 9 against 3 is routed, while an even 6 against 6 stays with the row.
TEST_F(ScrollRectRoutingTest, ScrollRectExGivesCrossAxisDragsToEveryAncestorAndKeepsOnePointer)
{
    auto& outer = uikit::testing::AddRect(World(), *Canvas, "Outer", {});
    auto& outerRecorder = outer.AddComponent<DragRecorder>();
    auto& middle = uikit::testing::AddRect(World(), outer, "Middle", {});
    auto& middleRecorder = middle.AddComponent<DragRecorder>();
    auto& row = List<ScrollRectEx>(middle, "Row");
    row.Vertical = false;
    int begins = 0;
    row.OnBeginDragEvent.Subscribe([&] { ++begins; });
    StepFrames(1);

    struct Case {
        const char* Name;
        Vector2 Delta;
        bool Routed;
    };
    const Case cases[]
        = {{"mostly vertical", {3, 9}, true}, {"at 45 degrees", {6, 6}, false}, {"along", {9, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        outerRecorder.Seen.clear();
        middleRecorder.Seen.clear();
        uikit::PointerEventData data;
        data.PointerId = 1;
        data.Delta = c.Delta;
        data.Position = finger.CentreOf("Canvas/Outer/Middle/Row");
        data.PressPosition = data.Position;
        row.OnBeginDrag(data);
        EXPECT_EQ(row.routeToParent, c.Routed);
        uikit::PointerEventData other = data;
        other.PointerId = 2;
        row.OnBeginDrag(other); // a second pointer starts nothing
        // This drag comes from the pointer that was refused, so the recorders must show a single
        // "drag" although the row is sent two.
        row.OnDrag(other);
        row.OnDrag(data);
        row.OnEndDrag(data);
        const std::vector<std::string> routed
            = c.Routed ? std::vector<std::string> {"begin", "drag", "end"} : std::vector<std::string> {};
        EXPECT_EQ(outerRecorder.Seen, routed);
        EXPECT_EQ(middleRecorder.Seen, routed);
        // The end of the drag clears the routing, so the next case is decided by its own delta.
        EXPECT_FALSE(row.routeToParent);
    }
    // Three cases with two begins each.
    EXPECT_EQ(begins, 6); // announced for every begin, the ignored ones too
}

TEST_F(ScrollRectRoutingTest, ANestedRoutingListMovesItsEnclosingListToo)
{
    auto& outer = List<uikit::ScrollRect>(*Canvas, "Outer");
    outer.Horizontal = false;
    // The inner list hangs on the outer view, beside the outer content and not inside it. Moving
    // the outer content therefore does not carry the inner list along, and each content position
    // shows its own list's scrolling.
    auto& inner = List<ParentRoutingScrollRect>(*outer.Content.Get()->GetGameObject().Parent(), "Inner");
    inner.Horizontal = false;
    auto& alone = List<ParentRoutingScrollRect>(*Canvas, "Alone");
    // Both lists are made with the same rect under the canvas; lowering this one by its height of
    // 100 keeps it from covering the other.
    uikit::RectTransform::Of(alone.GetGameObject())->SetAnchoredPosition({0, -100});
    alone.Horizontal = false;
    StepFrames(1);
    const Vector2 outerStart = ContentAt(outer), innerStart = ContentAt(inner);
    finger.Drag("Canvas/Outer/Inner", {0, 40}, 4);
    StepFrames(1);
    // An upward drag raises the content, so in both lists a larger Y means that the drag arrived.
    EXPECT_GT(ContentAt(inner).Y, innerStart.Y);
    EXPECT_GT(ContentAt(outer).Y, outerStart.Y);

    const Vector2 aloneStart = ContentAt(alone);
    finger.Drag("Canvas/Alone", {0, 40}, 4); // with no scroll rect above it, a plain scroll rect
    StepFrames(1);
    EXPECT_GT(ContentAt(alone).Y, aloneStart.Y);
}

} // namespace
} // namespace ruvo::ui
