/*
 * Drives the drag components with a simulated finger on a canvas and checks where elements end up,
 * what reaches the view model and what the release record says. The fixture puts two cells 400
 * units apart into a list: the first is moved by the Drag on its handle, the second takes drops.
 * Further tests build their own elements for occlusion, swipes and the overlay. The first movement
 * of a finger starts a Drag without moving its cell, so expected distances are shorter than the
 * finger's way by that one step.
 */
#include "ui/bindings/DragBindings.h"

#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::BindingLibraryFixture;
using uikit::Vector2;

// A list with two cells side by side: cell A carries a drag handle, cell B a drop binding.
class DragBindingsTest : public BindingLibraryFixture {
protected:
    DragBindingsTest()
    {
        canvas.AddComponent<uikit::CanvasScaler>().MatchMode = uikit::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        canvas.AddComponent<shell::RootCanvasInfoService>();
        // The group whose BlocksRaycasts the drag switches off, which lets a drop target beneath
        // the handle take the release.
        handle.AddComponent<uikit::CanvasGroup>();
        drag._dragContainer = list.GetComponent<uikit::RectTransform>();
        drop.methodName = "DroppedImage";
        // Drag ignores the pointer until its coroutine has found the canvas service, so frames
        // pass before a test touches anything.
        StepFrames(2);
    }
    Vector2 Anchored(engine::GameObject& object)
    {
        return object.GetComponent<uikit::RectTransform>()->AnchoredPosition();
    }

    // Members are initialised in the order they are declared, before the constructor's body runs,
    // and later ones use earlier ones: cellA and cellB need list, handle needs cellA.
    engine::GameObject& list = Element("List", uikit::testing::Stretch());
    engine::GameObject& cellA
        = Element("CellA", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {150, 100}}, &list);
    engine::GameObject& handle = Element("Handle", uikit::testing::Stretch(), &cellA);
    Drag& drag = handle.AddComponent<Drag>();
    engine::GameObject& cellB
        = Element("CellB", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {150, 100}}, &list);
    DropBinding& drop = cellB.AddComponent<DropBinding>();
};

TEST_F(DragBindingsTest, ACellDraggedOntoAnotherIsDroppedThere)
{
    // Eight steps of 50: the cell goes 350 units, from -200 to 150, while the finger ends on the
    // centre of cell B at 200.
    finger.Drag("Canvas/Screen/List/CellA/Handle", {400, 0}, 8);
    EXPECT_EQ(model.Calls, (std::vector<std::string> {"Dropped Handle"}));
    // The drag starts at its first movement, 50 pixels from the press: the cell follows from there.
    EXPECT_NEAR(Anchored(cellA).X, 150, 0.5f);
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_TRUE(handle.GetComponent<uikit::CanvasGroup>()->BlocksRaycasts) << "blocks hits again after the drag";
    EXPECT_NEAR(drag.LastEndInfo().EndPositionX - drag.LastEndInfo().StartingPositionX, 350, 0.5f);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error), 0u) << "nobody answered DragDroppedRect: no error";

    // Dropped from an element that has no image: the method gets none.
    auto& bare = uikit::testing::AddRect(
        World(), list, "Bare", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {80, 80}});
    auto& bareHandle = Element("Grip", uikit::testing::Stretch(), &bare);
    bareHandle.AddComponent<DragBlocker>(); // draggable, yet not an image drag
    // A RawImage keeps the grip touchable but is no match for the method's parameter, so the drop
    // has to go through all components and end with none.
    World().Destroy(bareHandle.GetComponent<uikit::Image>());
    bare.AddComponent<uikit::Image>().RaycastTarget = false;
    bareHandle.AddComponent<uikit::RawImage>();
    StepFrames(1);
    const Vector2 from = finger.CentreOf("Canvas/Screen/List/Bare/Grip");
    finger.DragAt(from, finger.CentreOf("Canvas/Screen/List/CellB"), 6);
    EXPECT_EQ(model.Calls.back(), "Dropped none");
}

TEST_F(DragBindingsTest, VerticalTravelIsLimitedOrFixedAndTiltFollowsTheContainer)
{
    const Vector2 start = Anchored(cellA);
    // Steps of 37.5: of the 262.5 left after the first one, 100 are let through.
    finger.Drag("Canvas/Screen/List/CellA/Handle", {0, 300}, 8);
    EXPECT_NEAR(Anchored(cellA).Y - start.Y, 100, 0.5f);

    drag._fixedYPosition = true;
    const Vector2 before = Anchored(cellA);
    finger.Drag("Canvas/Screen/List/CellA/Handle", {60, -150}, 8);
    EXPECT_NEAR(Anchored(cellA).Y, before.Y, 0.5f);
    EXPECT_GT(Anchored(cellA).X, before.X + 40);

    // Left of the container's centre: tilted clockwise by a degree per 60 units, and so released.
    drag._rotationWhenSwiping = true;
    cellA.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({0, 0});
    StepFrames(1);
    const Vector2 centre = finger.CentreOf("Canvas/Screen/List/CellA/Handle");
    finger.Down(centre);
    // The step to -30 starts the drag and the other 90 units move the cell, so it is released at
    // -90 with an offset of 1.5.
    for (float x : {-30.0f, -60.0f, -90.0f, -120.0f})
        finger.MoveTo({centre.X + x, centre.Y});
    EXPECT_TRUE(drag.IsDragging());
    finger.Up();
    EXPECT_LT(Anchored(cellA).X, -60);
    EXPECT_NEAR(drag.LastEndInfo().ReleaseRotation, -Anchored(cellA).X / 60, 0.01f);
    const auto rotation = handle.GetComponent<uikit::RectTransform>()->LocalRotation();
    EXPECT_NE(rotation, uikit::Quaternion {}) << "the tilt stays for the receiver";

    drag.ForceEndDrag();
    EXPECT_EQ(handle.GetComponent<uikit::RectTransform>()->LocalRotation(), uikit::Quaternion {});
}

TEST_F(DragBindingsTest, ADragKeepsTheCardBelowUncoveredWhileItIsHeldAndForHalfASecondAfter)
{
    auto& pile = Element("Pile", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {400, 200}});
    pile.GetComponent<uikit::Image>()->RaycastTarget = false;
    auto& occluder = pile.AddComponent<OccludeChildren>();
    std::vector<ViewModel*> cards;
    for (const char* name : {"Bottom", "Middle", "Top"})
        cards.push_back(&Element(name, uikit::testing::Stretch(), &pile).AddComponent<ViewModel>());
    auto& grip = Element("Grip", uikit::testing::Stretch(), &cards.back()->GetGameObject());
    grip.AddComponent<uikit::CanvasGroup>();
    auto& top = grip.AddComponent<Drag>();
    top._dragContainer = pile.GetComponent<uikit::RectTransform>();
    top._driveOcclusionDepth = true;
    StepFrames(2);
    EXPECT_EQ(top.Occluder(), &occluder);
    EXPECT_EQ(occluder.NumTopmostActive(), 2) << "the card below the top one shows from the start";
    EXPECT_FALSE(cards[1]->IsOccluded());
    EXPECT_TRUE(cards[0]->IsOccluded());

    // Lowered by hand, so the 2 seen during the drag must come from the drag itself.
    occluder.SetNumTopMostActive(1);
    const Vector2 centre = finger.CentreOf("Canvas/Screen/Pile/Top/Grip");
    finger.Down(centre);
    finger.MoveTo({centre.X + 40, centre.Y});
    finger.MoveTo({centre.X + 80, centre.Y});
    EXPECT_TRUE(top.IsDragging());
    EXPECT_EQ(occluder.NumTopmostActive(), 2);
    finger.Up();
    // The delay is 0.5 s: after 0.4 s nothing has changed, after 0.6 s it has.
    AdvanceTime(0.4);
    EXPECT_EQ(occluder.NumTopmostActive(), 2);
    AdvanceTime(0.2);
    EXPECT_EQ(occluder.NumTopmostActive(), 1);
    EXPECT_TRUE(cards[1]->IsOccluded());

    // Ended from code without an animation running: back to one at once.
    finger.Down(finger.CentreOf("Canvas/Screen/Pile/Top/Grip"));
    finger.MoveTo({centre.X + 120, centre.Y});
    finger.MoveTo({centre.X + 160, centre.Y});
    EXPECT_EQ(occluder.NumTopmostActive(), 2);
    // The grip has no animator, so ForceEndDrag lowers the count without a delay. The release that
    // follows finds no drag in progress and reports nothing.
    top.ForceEndDrag();
    EXPECT_EQ(occluder.NumTopmostActive(), 1);
    finger.Up();
}

TEST_F(DragBindingsTest, PressingZoomsAndReleasingZoomsBack)
{
    auto* own = handle.GetComponent<uikit::RectTransform>();
    finger.Down(finger.CentreOf("Canvas/Screen/List/CellA/Handle"));
    // Twice the 0.1 s a zoom takes, so the scale has reached its end value. No movement comes in
    // between, so no drag starts.
    AdvanceTime(0.2);
    EXPECT_FLOAT_EQ(own->LocalScale().X, 1.1f);
    finger.Up();
    AdvanceTime(0.2);
    EXPECT_FLOAT_EQ(own->LocalScale().X, 1.0f);
    EXPECT_FALSE(drag.IsDragging());
}

TEST_F(DragBindingsTest, SwipeFiresOncePastItsThresholdAndDragReportsTheVector)
{
    auto& pad = Element("Pad", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {200, 200}});
    auto& swipe = pad.AddComponent<SwipeBinding>();
    swipe.methodName = "Swiped";
    auto& moved = pad.AddComponent<DragBinding>();
    moved.methodName = "Moved";
    StepFrames(1);
    // Exactly the threshold of 10, which has to be exceeded.
    finger.Drag("Canvas/Screen/Pad", {0, 10}, 2);
    EXPECT_EQ(std::count(model.Calls.begin(), model.Calls.end(), "Swiped 1"), 0);
    model.Calls.clear();
    // Steps of 10: the swipe fires at -20 and stays silent for the remaining four, while the last
    // report carries the whole way from the press.
    finger.Drag("Canvas/Screen/Pad", {0, -60}, 6);
    EXPECT_EQ(std::count(model.Calls.begin(), model.Calls.end(), "Swiped -1"), 1);
    EXPECT_EQ(model.Calls.back(), "Moved 0,-60");

    swipe.IsTriggerOnDragEnd = true;
    model.Calls.clear();
    // Now decided at the release, where 40 up passes the threshold; the 5 sideways play no part.
    finger.Drag("Canvas/Screen/Pad", {5, 40}, 4);
    EXPECT_EQ(std::count(model.Calls.begin(), model.Calls.end(), "Swiped 1"), 1);
}

TEST_F(DragBindingsTest, OverlayTellsWhichSideOfItsStartItIsOn)
{
    auto& overlay = Element("Overlay", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {50, 50}});
    auto& viewModel = overlay.AddComponent<DragOverlayViewModel>();
    std::vector<bool> announced;
    const auto listener
        = MakePropertyChangedListener([&](bool, const Value& value) { announced.push_back(value.Get<bool>()); });
    viewModel.AddOnPropertyChangedListener(listener, "IsPlay");
    StepFrames(1);
    auto* rect = overlay.GetComponent<uikit::RectTransform>();
    // 40 is right of the start and 0 is the start itself: neither changes the initial true. -10,
    // 20 and -5 each cross over and announce false, true and false.
    for (float x : {40.0f, 0.0f, -10.0f, 20.0f, -5.0f}) {
        rect->SetAnchoredPosition({x, 300});
        StepFrames(1);
    }
    EXPECT_EQ(announced, (std::vector<bool> {false, true, false}));
}

} // namespace
} // namespace ruvo::ui

namespace ruvo::ui {
namespace {

TEST_F(DragBindingsTest, AlphaFollowsTheDragFromWhereItBeganToTheClosestTarget)
{
    auto& fade = handle.AddComponent<ChangeAlphaWithDragDistance>();
    fade.Drag = &drag;
    fade.MaxDistanceIsInitialPosition = true;
    fade.Targets.emplace_back(uikit::Transform::Of(cellB));
    std::vector<uikit::Transform*> closest;
    fade.OnClosestTargetDidChange.AddListener([&](uikit::Transform* target) { closest.push_back(target); });
    auto* group = handle.GetComponent<uikit::CanvasGroup>();
    // currentAlpha starts at 0, so the idle branch of Update leaves the group's opacity untouched.
    StepFrames(2);
    EXPECT_FLOAT_EQ(group->Alpha, 1); // nothing until the first drag

    // Halfway from where the drag began (cell A, 400 left of cell B) to the target: half opaque.
    const Vector2 from = finger.CentreOf("Canvas/Screen/List/CellA/Handle");
    finger.Down(from);
    // Starts the drag at cell A's place, 400 from the target. The next movement brings the cell
    // 100 nearer, so the opacity is then about 0.25.
    finger.MoveTo({from.X + 100, from.Y});
    finger.MoveTo({from.X + 200, from.Y});
    EXPECT_EQ(closest, (std::vector<uikit::Transform*> {uikit::Transform::Of(cellB)}));
    const float halfway = fade.CurrentAlpha();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    EXPECT_FLOAT_EQ(group->Alpha, halfway);
    // Another 200 makes 300 of 400, about 0.75.
    finger.MoveTo({from.X + 400, from.Y});
    EXPECT_GT(fade.CurrentAlpha(), halfway);
    finger.Up();
    StepFrames(1);
    EXPECT_FLOAT_EQ(fade.CurrentAlpha(), 0); // not dragging: hidden again
}

} // namespace
} // namespace ruvo::ui
