/*
 * Runs the layout helpers on objects in a test world and checks the sizes, sibling indices and
 * world heights they end with. A test builds rectangles under the fixture's canvas, adds a
 * component, fills its public fields and then steps frames, so that start-up and per-frame code
 * finds the fields already set. Bindings are fed by calling ReceiveValue directly. The glue tests
 * extend the fixture with a cloud, a marker and a top limit at known heights, and the marker's
 * moves between frames drive everything else.
 */
#include "ui/widgets/layout/LayoutElements.h"

#include "services/core/DomainEvents.h"
#include "services/core/IsolatedScope.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/widgets/layout/IWeeklyChallenge.h"
#include "ui/widgets/scroll/ScrollGeometry.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class LayoutElementsTest : public testing::ScrollWidgetFixture {
protected:
    // Without a parent the rectangle goes straight under the canvas. The returned object belongs
    // to the world, so tests keep only references or pointers to it.
    engine::GameObject& Rect(
        const std::string& name, uikit::Vector2 size = {100, 100}, engine::GameObject* parent = nullptr)
    {
        return uikit::testing::AddRect(
            World(), parent ? *parent : *Canvas, name, uikit::testing::RectSpec {.SizeDelta = size});
    }
};

TEST_F(LayoutElementsTest, TheModelKeepsAndAppliesOnlyTheSizesItsFlagsName)
{
    struct Case {
        const char* Name;
        bool UseMin, UsePreferred;
        float Min, Preferred; // width and height alike, as the element ends
    };
    // The element starts with minimum 3 and preferred 7, so those numbers mark a size that was
    // left alone. In "no preferred" the minimum becomes 10 while the preferred size stays 7.
    const Case cases[] = {
        {"both", true, true, 10, 120},
        {"no preferred", true, false, 10, 7},
        {"neither", false, false, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const LayoutElementModel model(10, 10, 120, 120, 2, 4, c.UseMin, c.UsePreferred);
        // The constructor leaves a size at 0 when its flag is off. ApplyTo therefore has to
        // consult the flag too, or that 0 would overwrite the element's 7.
        EXPECT_FLOAT_EQ(model.PreferredHeight, c.UsePreferred ? 120 : 0);
        auto& object = Rect(c.Name);
        auto& element = object.AddComponent<uikit::LayoutElement>();
        element.MinWidthValue = element.MinHeightValue = 3;
        element.PreferredWidthValue = element.PreferredHeightValue = 7;
        model.ApplyTo(&element);
        EXPECT_FLOAT_EQ(element.MinHeightValue, c.Min);
        EXPECT_FLOAT_EQ(element.PreferredWidthValue, c.Preferred);
        EXPECT_FLOAT_EQ(element.PreferredHeightValue, c.Preferred);
        // The flexible sizes have no flag, so 2 and 4 arrive even in the "neither" case.
        EXPECT_FLOAT_EQ(element.FlexibleWidthValue, 2);
        EXPECT_FLOAT_EQ(element.FlexibleHeightValue, 4);
    }
    LayoutElementModel(1, 1, 1, 1, 1, 1, true, true).ApplyTo(nullptr); // nothing without an element
}

TEST_F(LayoutElementsTest, TheElementBindingsTakeTheirValueTypeAndWarnWithoutAnElement)
{
    auto& object = Rect("Cell");
    auto& element = object.AddComponent<uikit::LayoutElement>();
    auto& model = object.AddComponent<LayoutElementBinding>();
    auto& ignore = object.AddComponent<LayoutElementIgnoreToggleBinding>();
    auto& toggle = object.AddComponent<LayoutElementToggleBinding>();
    toggle._trueValue = LayoutElementModel(0, 0, 50, 60, 0, 0, false, true);
    toggle._falseValue = LayoutElementModel(0, 0, 5, 6, 0, 0, false, true);

    model.ReceiveValue(engine::Value::Boxed(LayoutElementModel(0, 0, 30, 40, 1, 0, false, true)));
    EXPECT_FLOAT_EQ(element.PreferredHeightValue, 40);
    model.ReceiveValue(engine::Value(true)); // not a model: ignored
    EXPECT_FLOAT_EQ(element.PreferredHeightValue, 40);
    ignore.ReceiveValue(engine::Value(true));
    EXPECT_TRUE(element.IgnoreLayout);
    // An integer is not converted to a bool: if it were, 0 would read as false and clear the
    // ignore flag set just above.
    ignore.ReceiveValue(engine::Value(std::int32_t {0}));
    EXPECT_TRUE(element.IgnoreLayout);
    toggle.ReceiveValue(engine::Value(true));
    EXPECT_FLOAT_EQ(element.PreferredHeightValue, 60);
    toggle.ReceiveValue(engine::Value(false));
    EXPECT_FLOAT_EQ(element.PreferredHeightValue, 6);

    // This object has no layout element, so its binding gives the one warning counted here. The
    // three bindings on the cell add none.
    Rect("Bare").AddComponent<LayoutElementBinding>();
    StepFrames(1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "no layout element component"), 1u);
}

TEST_F(LayoutElementsTest, ThePreferredHeightMovesLinearlyAndThenCallsBack)
{
    auto& object = Rect("Cell");
    auto& element = object.AddComponent<uikit::LayoutElement>();
    element.PreferredHeightValue = 100;
    auto& adjuster = object.AddComponent<LayoutElementPreferredHeightAdjuster>();
    int calls = 0;
    adjuster.SetPreferredHeight(100, 0.5f, [&] { ++calls; });
    EXPECT_EQ(calls, 1); // already there: at once

    // The way from 100 to 200 in 0.5 seconds is 200 units a second, so 0.24 seconds gives about
    // 148. The tolerance accepts 145.9 to 154.1, which leaves room for where the frame boundaries
    // fall.
    adjuster.SetPreferredHeight(200, 0.5f, [&] { ++calls; });
    AdvanceTime(0.24);
    EXPECT_NEAR(element.PreferredHeightValue, 150, 4.1f);
    EXPECT_EQ(calls, 1);
    // In total 0.64 seconds have now passed, more than the duration. The height must stop at
    // exactly 200 instead of running on to 228, and the callback must come once.
    AdvanceTime(0.4);
    EXPECT_FLOAT_EQ(element.PreferredHeightValue, 200);
    EXPECT_EQ(calls, 2);
}

TEST_F(LayoutElementsTest, TheOneShotLayoutSettlesOnceAndReArmsForPooling)
{
    auto& cell = Rect("Cell");
    auto& row = cell.AddComponent<uikit::HorizontalLayoutGroup>();
    // This group sits on a child, so the one-shot pass has to switch off groups below its own
    // object as well as those on it.
    auto& content = Rect("Content", {50, 50}, &cell);
    auto& column = content.AddComponent<uikit::VerticalLayoutGroup>();
    auto& spare = Rect("Spare", {50, 50}, &cell).AddComponent<uikit::GridLayoutGroup>();
    spare.SetEnabled(false); // switched off before: stays off
    auto& once = cell.AddComponent<OneShotLayout>();
    EXPECT_TRUE(once.IsDirty());
    StepFrames(2);
    EXPECT_FALSE(once.IsDirty());
    EXPECT_FALSE(row.Enabled());
    EXPECT_FALSE(column.Enabled());

    once.ResetForPoolingUse();
    EXPECT_TRUE(once.IsDirty());
    EXPECT_TRUE(row.Enabled());
    EXPECT_TRUE(column.Enabled());
    EXPECT_FALSE(spare.Enabled());
    // The cell stayed active through the reset, so OnEnable does not run a second time. The new
    // pass is started explicitly, as code reusing an active cell has to do.
    once.StartOneShotCoroutineIfDirty();
    StepFrames(2);
    EXPECT_FALSE(row.Enabled());
    EXPECT_FALSE(once.IsDirty());
}

TEST_F(LayoutElementsTest, PaddingAndSpacingFollowDataAndChildCount)
{
    auto& column = Rect("Column");
    auto& group = column.AddComponent<uikit::VerticalLayoutGroup>();
    group.Padding = {1, 2, 3, 4};
    auto& padding = column.AddComponent<LayoutGroupPaddingBinding>();
    StepFrames(1);
    padding.ReceiveValue(engine::Value::Boxed(
        LayoutGroupPaddingData {.Top = 10, .Bottom = std::nullopt, .Left = 20, .Right = std::nullopt}));
    // The offsets are in the order left, right, top, bottom. From {1, 2, 3, 4}, left becomes 20
    // and top 10, while the absent right and bottom keep 2 and 4.
    EXPECT_EQ(group.Padding, (uikit::RectOffset {20, 2, 10, 4}));

    auto& lonely = Rect("Lonely");
    lonely.AddComponent<LayoutGroupPaddingBinding>();
    StepFrames(2);
    // The component is looked up afresh because a reference kept from AddComponent would no longer
    // be valid once it has destroyed itself.
    EXPECT_EQ(lonely.GetComponent<LayoutGroupPaddingBinding>(), nullptr); // gone, with a warning
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "destroys itself"), 1u);

    auto& row = Rect("Row");
    auto& rowGroup = row.AddComponent<uikit::HorizontalLayoutGroup>();
    rowGroup.Spacing = 1;
    auto& spacing = row.AddComponent<LayoutGroupSpacingAdjuster>();
    // Each entry pairs a child count with a spacing: two children give 12, three give 8.
    spacing._layoutGroupsSpacings = {{2, 12}, {3, 8}};
    StepFrames(2);
    EXPECT_FLOAT_EQ(rowGroup.Spacing, 1); // it waits for a child
    Rect("A", {10, 10}, &row);
    Rect("B", {10, 10}, &row).SetActive(false); // inactive children count too
    // Both children arrive before this frame, so the wait ends with a count of two. A frame
    // between them would have ended it at one, which has no entry.
    StepFrames(1);
    EXPECT_FLOAT_EQ(rowGroup.Spacing, 12);
    Rect("C", {10, 10}, &row);
    // The adjuster has no per-frame update, so a child added after the wait has ended needs this
    // explicit call.
    spacing.UpdateSpacings();
    EXPECT_FLOAT_EQ(rowGroup.Spacing, 8);
    Rect("D", {10, 10}, &row);
    spacing.UpdateSpacings();
    EXPECT_FLOAT_EQ(rowGroup.Spacing, 8); // no entry for four
}

TEST_F(LayoutElementsTest, SiblingOrderIsKeptRelativeToTheReferences)
{
    auto& parent = Rect("List");
    std::vector<engine::GameObject*> items;
    for (int i = 0; i < 6; ++i)
        items.push_back(&Rect("Item" + std::to_string(i), {10, 10}, &parent));
    auto& follower = *items[3];
    auto& ordering = follower.AddComponent<MaintainRelativeOrdering>();
    // The follower is at 3 and its reference at 4, which gives the offset 3 - 4 = -1. The lowest
    // reference is at 2, so the target is 2 - 1 = 1.
    ordering._relativeTo = uikit::Transform::Of(*items[4]); // offset -1
    ordering._relativeToAdditional = {uikit::Transform::Of(*items[2]), uikit::Transform::Of(*items[5])};
    StepFrames(1);
    // Placed before its reference, it stays before every one of them: at 1, just before the one at 2.
    EXPECT_EQ(follower.GetSiblingIndex(), 1u);
    // Further frames check that the order has settled and that the follower does not move again on
    // each LateUpdate.
    StepFrames(2);
    EXPECT_EQ(follower.GetSiblingIndex(), 1u);
    EXPECT_EQ(items[0]->GetSiblingIndex(), 0u);
}

TEST_F(LayoutElementsTest, HeightsAndLengthsFollowOtherRectangles)
{
    auto& box = Rect("Box", {0, 0});
    auto& expanding = box.AddComponent<DependentExpandingRectTransform>();
    expanding._expansionType = DependentExpandingRectTransform::ExpansionTypes::Both;
    auto& first = Rect("First", {100, 20});
    auto& second = Rect("Second", {50, 30});
    expanding._transformsToFit = {uikit::RectTransform::Of(first), uikit::RectTransform::Of(second)};
    StepFrames(1);
    // The box starts at zero size, so all of its size comes from the sums: 100 + 50 wide and 20 +
    // 30 high.
    EXPECT_EQ(uikit::RectTransform::Of(box)->GetRect().Size(), (uikit::Vector2 {150, 50}));
    uikit::RectTransform::Of(second)->SetSizeDelta({50, 40});
    StepFrames(1);
    EXPECT_EQ(uikit::RectTransform::Of(box)->GetRect().Size(), (uikit::Vector2 {150, 60}));

    auto& column = Rect("Column", {100, 10});
    auto& group = column.AddComponent<uikit::VerticalLayoutGroup>();
    // The children keep their own heights of 30 and 25, which add up to the preferred height of 55
    // expected below.
    group.ChildControlHeight = false;
    Rect("A", {10, 30}, &column);
    Rect("B", {10, 25}, &column);
    auto& forced = column.AddComponent<ForceLayoutHeight>();
    forced.layout = &group;
    forced.rectTransform = uikit::RectTransform::Of(column);
    // The preferred height comes from a layout pass and is copied in LateUpdate, so a second frame
    // makes the result independent of which of them runs first.
    StepFrames(2);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(column)->SizeDelta().Y, 55);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(column)->SizeDelta().X, 100);
}

// One object plays both the manager and the lobby view model, so the goal flag and the change
// notifications come from the same place. Setting Met is silent; a test must also invoke Changes
// for listeners to hear of it.
class WeeklyChallenge final : public IWeeklyChallengeManager, public IWeeklyChallengeLobbyViewModel {
public:
    bool Met = false;
    engine::CallbackList<const std::string&> Changes;
    engine::CallbackList<const std::string&>& PropertyChanged() override { return Changes; }
    bool GoalMet() const override { return Met; }
};

class VerticalGlueTest : public LayoutElementsTest {
protected:
    VerticalGlueTest()
    {
        // The finders live on an object of their own so that they outlast the marker, which one
        // test destroys and replaces while still using them.
        auto& finders = World().CreateGameObject("Finders");
        auto finder = [&](const char* name) {
            auto& grab = finders.AddComponent<GrabTransformByName>();
            grab._transformName = name;
            return engine::Handle<GrabTransform>(&grab);
        };
        Cloud = &Rect("Cloud", {20, 20});
        Top = &Rect("Top", {20, 20});
        Marker = &Rect("Marker", {20, 20});
        Glue = &Marker->AddComponent<VerticalGlueElement>();
        CloudFinder = finder("Cloud");
        TopFinder = finder("Top");
        Glue->_grabGluedElement = CloudFinder;
        // No bottom limit is set, so these tests cover only the top one.
        Glue->_grabTopLimit = TopFinder;
        // The heights are set before the first frame, so the glue starts with the marker 100 above
        // the cloud and 200 below the limit.
        At(*Cloud, 0);
        At(*Top, 300);
        At(*Marker, 100);
    }
    static void At(engine::GameObject& object, float y)
    {
        ScrollGeometry::SetWorldPosition(*uikit::Transform::Of(object), {0, y, 0});
    }
    float CloudHeight() const { return uikit::Transform::Of(*Cloud)->Position().Y; }
    // Moves the marker and lets the glue see it for a few frames.
    void MarkerTo(float y, int frames = 1)
    {
        At(*Marker, y);
        StepFrames(frames);
    }

    engine::GameObject* Cloud = nullptr;
    engine::GameObject* Top = nullptr;
    engine::GameObject* Marker = nullptr;
    // This points at the component on the first marker. A test that destroys that marker must use
    // its own reference instead.
    VerticalGlueElement* Glue = nullptr;
    engine::Handle<GrabTransform> CloudFinder, TopFinder;
};

TEST_F(VerticalGlueTest, TheCloudFollowsOnceReachedAndRestsAtTheTopLimitUntilTheMarkerComesBack)
{
    StepFrames(1);
    EXPECT_FLOAT_EQ(CloudHeight(), 0); // not glued before the marker reaches it
    // The marker jumps from 100 above the cloud to 5 below it without ever being level in a frame.
    // The change of side is what counts as reaching it.
    MarkerTo(-5); // crossed it
    EXPECT_TRUE(Glue->Glued());
    MarkerTo(-5);
    EXPECT_NEAR(CloudHeight(), -5, 1e-3f);
    MarkerTo(200);
    EXPECT_NEAR(CloudHeight(), 200, 1e-3f);
    MarkerTo(350); // past the top limit: the cloud stays there
    EXPECT_NEAR(CloudHeight(), 300, 1e-3f);
    EXPECT_FALSE(Glue->Glued());
    // The marker is still 20 above the resting cloud, and 5 above it in the next step. Coming
    // closer is not enough to glue again.
    MarkerTo(320, 3);
    EXPECT_NEAR(CloudHeight(), 300, 1e-3f);
    MarkerTo(305, 2);
    EXPECT_NEAR(CloudHeight(), 300, 1e-3f);
    MarkerTo(300); // back at the cloud
    MarkerTo(250);
    EXPECT_NEAR(CloudHeight(), 250, 1e-3f);
    // The cloud is already level with the marker, so centring it leaves the height unchanged.
    Glue->CenterGrabbedGameobject();
    EXPECT_NEAR(CloudHeight(), 250, 1e-3f);
}

TEST_F(VerticalGlueTest, AMetGoalPinsTheCloudToTheMarkerUnlessItStaysMobile)
{
    struct Case {
        bool Mobile;
        // Pinned is the cloud's height with the goal met and the marker at 400, Freed its height
        // once the goal is withdrawn and the marker is at 150. In the mobile case the marker stays
        // above the cloud throughout, so both are 0.
        float Pinned, Freed;
    };
    // Freed: the pinned cloud ended above the marker, so the marker crossed it and it follows again.
    const Case cases[] = {{false, 400, 150}, {true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mobile ? "mobile after the goal" : "pinned");
        auto& marker = Rect(c.Mobile ? "Mobile" : "Pinned", {20, 20});
        auto& glue = marker.AddComponent<VerticalGlueElement>();
        glue._grabGluedElement = CloudFinder;
        glue._grabTopLimit = TopFinder;
        glue._mobileAfterGoalIsCompleted = c.Mobile;
        // The earlier marker has to go, or two glue elements would act on the same cloud.
        World().Destroy(Marker);
        Marker = &marker;
        At(*Cloud, 0);
        MarkerTo(100, 2); // the cloud not reached yet: unglued
        auto scope = IsolatedScope::Open();
        auto challenge = std::make_shared<WeeklyChallenge>();
        // The goal is met before the glue can find the challenge, so it must read the state on
        // finding it and cannot rely on a later notification.
        challenge->Met = true;
        scope.RegisterSingleton<IWeeklyChallengeManager>(challenge);
        scope.RegisterSingleton<IWeeklyChallengeLobbyViewModel>(challenge);
        StepFrames(2); // the glue finds the challenge and hears that the goal is met
        MarkerTo(400); // above the top limit, and never reached
        EXPECT_NEAR(CloudHeight(), c.Pinned, 1e-3f);
        challenge->Met = false;
        // The glue reads the goal again on this notification; changing the flag alone would leave
        // the cloud pinned.
        challenge->Changes.Invoke(IWeeklyChallengeManager::WeeklyChallengeUpdate);
        MarkerTo(150, 2);
        EXPECT_NEAR(CloudHeight(), c.Freed, 1e-3f);
        // Ends this case's registrations, so the next marker does not find the old challenge
        // before its own is registered.
        scope.Dispose();
    }
}

TEST_F(VerticalGlueTest, ANewScreenLayoutRecentresTheCloudWhenTheMarkerIsSeenAgain)
{
    auto& camera = World().CreateGameObject("Main Camera");
    camera.AddComponent<uikit::Transform>();
    camera.AddComponent<uikit::Camera>().OrthographicSize = 1000;
    // Switching the marker off and on runs OnEnable again, this time with the flag set, so that
    // the glue listens for layout changes.
    Marker->SetActive(false);
    Glue->_recenterAfterOrientationChange = true; // heard while it is active
    Marker->SetActive(true);
    StepFrames(2);
    EXPECT_FLOAT_EQ(CloudHeight(), 0);
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {});
    // The event makes the marker count as unseen, so the next frame's check turns it from unseen
    // to seen. That change triggers the re-centring, although the marker never crossed the cloud.
    EXPECT_FALSE(Glue->IsVisible());
    StepFrames(1);
    EXPECT_TRUE(Glue->BecameVisible());
    EXPECT_NEAR(CloudHeight(), 100, 1e-3f);
}

TEST_F(LayoutElementsTest, AGlueMarkerWithoutAGluedElementSwitchesItselfOff)
{
    auto& marker = Rect("Marker");
    marker.AddComponent<VerticalGlueElement>();
    StepFrames(1);
    // The whole object is switched off, not just the component, so anything else on the marker
    // stops with it.
    EXPECT_FALSE(marker.ActiveSelf());
}

} // namespace
} // namespace ruvo::ui
