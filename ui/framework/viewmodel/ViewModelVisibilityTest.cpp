/*
 * Steps a scene by hand and checks how view models hide, cull, swap pooled content and place
 * themselves, and how the three helper components follow them. The fixture builds a canvas with a
 * mask in the middle, and Cell adds 100 x 100 views that log their content hooks. Components start
 * and update in StepFrames, so settings are made before the step that starts them, and several
 * moves before one step count as the same frame. The application singleton is reset on both sides
 * of each test.
 */
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::testing::AddCanvas;
using uikit::testing::AddRect;
using uikit::testing::RectSpec;

// Each hook calls the base first, so the view behaves as a plain ViewModel and Heard only logs the
// order of the calls.
class ContentView final : public ViewModel {
public:
    std::vector<std::string> Heard;
    void OnContentVisible() override
    {
        ViewModel::OnContentVisible();
        Heard.push_back("visible");
    }
    void OnContentHidden() override
    {
        ViewModel::OnContentHidden();
        Heard.push_back("hidden");
    }
    void WidenMask(engine::Vector2 min, engine::Vector2 max)
    {
        maskMinOffset = min;
        maskMaxOffset = max;
    }
};

class VisibilityTest : public testing::EngineFixture {
protected:
    VisibilityTest()
    {
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        Canvas = &AddCanvas(World());
        // A 200 x 200 mask at the canvas centre.
        MaskObject = &AddRect(
            World(), *Canvas, "Mask", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        MaskObject->AddComponent<uikit::RectMask2D>();
    }
    ~VisibilityTest() override { TandriApplication::ResetAfterShutdown(); }

    // The position is the cell's centre relative to the parent's, so the cell reaches 50 units
    // from it each way. The CanvasGroup goes on before the view, because a view that has to add
    // one itself logs a warning.
    ContentView& Cell(engine::GameObject& parent, engine::Vector2 position)
    {
        auto& object = AddRect(
            World(), parent, "Cell", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {100, 100}});
        object.AddComponent<uikit::CanvasGroup>();
        return object.AddComponent<ContentView>();
    }

    engine::GameObject* Canvas = nullptr;
    engine::GameObject* MaskObject = nullptr;
};

TEST_F(VisibilityTest, HidingTurnsTheGroupOffWithoutDeactivatingTheObject)
{
    // Made without a CanvasGroup, so that the first hide has to add one and warn; the count of one
    // shows that the repeated hide did not warn again.
    auto& object = AddRect(World(), *Canvas, "Screen", RectSpec {});
    auto& view = object.AddComponent<ViewModel>();
    auto& button = AddRect(World(), object, "Button", RectSpec {}).AddComponent<uikit::Image>();
    std::vector<bool> heard;
    view.OnVisibilityChanged.Subscribe([&](bool visible) { heard.push_back(visible); });

    view.SetIsVisible(false);
    view.SetIsVisible(false); // the same value does nothing
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "CanvasGroup was added at run time to Screen"), 1u);
    auto* group = object.GetComponent<uikit::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha, 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts);
    EXPECT_FALSE(group->Interactable);
    EXPECT_FALSE(button.RaycastTarget);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(heard, std::vector<bool> {false});

    view.SetIsVisible(true);
    EXPECT_EQ(group->Alpha, 1.0f);
    EXPECT_TRUE(button.RaycastTarget);
    EXPECT_EQ(heard, (std::vector<bool> {false, true}));

    // A segue that animates the alpha keeps it, but the hidden view still stops taking input.
    view.IsVisibilityAnimated = true;
    // Neither 0 nor 1, the values SetIsVisible writes, so a write to the alpha would show.
    group->Alpha = 0.4f;
    view.SetIsVisible(false);
    EXPECT_EQ(group->Alpha, 0.4f);
    EXPECT_FALSE(group->BlocksRaycasts);
}

TEST_F(VisibilityTest, AHiddenParentMakesItsChildrenInvisibleInTheHierarchy)
{
    auto& parentObject = AddRect(World(), *Canvas, "Parent", RectSpec {});
    parentObject.AddComponent<uikit::CanvasGroup>();
    auto& parent = parentObject.AddComponent<ViewModel>();
    auto& child = Cell(parentObject, {0, 0});
    EXPECT_TRUE(child.IsVisibleInHierarchy());
    parent.SetIsVisible(false);
    EXPECT_EQ(child.InvisibleParent(), &parent);
    EXPECT_TRUE(child.IsVisible());
    EXPECT_FALSE(child.IsVisibleInHierarchy());
}

struct CullCase {
    const char* Name;
    engine::Vector2 Position;
    engine::Vector2 MinOffset;
    engine::Vector2 MaxOffset;
    bool Culled;
};

class CullingTableTest : public VisibilityTest, public ::testing::WithParamInterface<CullCase> { };

TEST_P(CullingTableTest, OverlapWithTheMaskDecides)
{
    const CullCase& c = GetParam();
    ContentView& cell = Cell(*MaskObject, c.Position);
    cell.cullAgainst = uikit::RectTransform::Of(*MaskObject);
    cell.WidenMask(c.MinOffset, c.MaxOffset);
    StepFrames(2);
    EXPECT_EQ(cell.IsCulled(), c.Culled);
    // A cell whose mask is set in the scene starts not culled: the hooks run only when that changes.
    EXPECT_EQ(cell.Heard, c.Culled ? std::vector<std::string> {"hidden"} : std::vector<std::string> {});
}

// The mask spans -100 to 100 on both axes. A cell at y 150 spans 100 to 200 and only touches it,
// which counts as culled. At y -200 it spans -250 to -150, 50 units short of the mask; a minimum
// offset of -100 lowers the mask's edge to -200, and the two overlap by 50.
const CullCase CullCases[] = {
    {"Overlapping", {0, 0}, {0, 0}, {0, 0}, false},
    {"SharingOnlyAnEdge", {0, 150}, {0, 0}, {0, 0}, true},
    {"OutsideTheMask", {300, 0}, {0, 0}, {0, 0}, true},
    {"FiftyBelowTheMask", {0, -200}, {0, 0}, {0, 0}, true},
    {"FiftyBelowTheWidenedMask", {0, -200}, {0, -100}, {0, 100}, false},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// each Name in the table has to keep to that.
INSTANTIATE_TEST_SUITE_P(Culling, CullingTableTest, ::testing::ValuesIn(CullCases),
    [](const ::testing::TestParamInfo<CullCase>& info) { return std::string(info.param.Name); });

TEST_F(VisibilityTest, ACellThatFindsItsMaskStartsCulledAndShowsItsContentOnceItOverlaps)
{
    ContentView& cell = Cell(*MaskObject, {0, 300});
    cell.findCullAgainstMask = true;
    StepFrames(2);
    EXPECT_TRUE(cell.IsCulled());
    EXPECT_TRUE(cell.Heard.empty());

    uikit::RectTransform::Of(cell.GetGameObject())->SetAnchoredPosition({0, 20}); // scrolled in
    StepFrames(1);
    EXPECT_FALSE(cell.IsCulled());
    EXPECT_EQ(cell.Heard, std::vector<std::string> {"visible"});

    // A nested view model that follows its parent's culling hears the change through it.
    auto& nestedObject = AddRect(World(), cell.GetGameObject(), "Nested", RectSpec {});
    nestedObject.AddComponent<uikit::CanvasGroup>();
    auto& nested = nestedObject.AddComponent<ContentView>();
    nested.subscribeToParentCulling = true;
    // Lets the nested view start and subscribe before its parent scrolls out.
    StepFrames(1);
    uikit::RectTransform::Of(cell.GetGameObject())->SetAnchoredPosition({0, 400}); // scrolled out
    StepFrames(1);
    EXPECT_EQ(cell.Heard, (std::vector<std::string> {"visible", "hidden"}));
    // The nested view was given no mask of its own, so this state has to come from the cell.
    EXPECT_TRUE(nested.IsCulled());
}

TEST_F(VisibilityTest, PooledContentPassesFromTheCellThatScrollsOutToTheOneThatScrollsInWithinAFrame)
{
    // The pool is reached through static calls, so instances left by another test could be handed
    // out here; the call at the end clears up for the next one.
    SceneObjectInstancePool::ClearAll();
    uikit::ToolkitTypes::Register(engine::TypeRegistry::Shared()); // content is copied from its template
    auto& prefab = AddRect(World(), *Canvas, "CellContent", RectSpec {});
    prefab.SetActive(false);
    auto cell = [&](engine::Vector2 at, bool neverRecycle) -> ContentView& {
        ContentView& view = Cell(*MaskObject, at);
        view.cullAgainst = uikit::RectTransform::Of(*MaskObject);
        view.findCullAgainstMask = true; // start culled, take content once visible
        view.visiblePooledContentPrefab = &prefab;
        view.setReturnedPoolItemsAsInactive = true;
        view.neverRecyclePooledContent = neverRecycle;
        return view;
    };
    ContentView& first = cell({0, 0}, false);
    ContentView& second = cell({0, 300}, false);
    StepFrames(2);
    engine::GameObject* content = first.CurrentVisibleContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Parent(), &first.GetGameObject());
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(second.CurrentVisibleContent(), nullptr);

    // Both cells move before the one step, so the giving back and the taking fall in the same
    // frame. If the second cell took content before the first returned it, it would get a new copy
    // and the pointer comparison would fail.
    uikit::RectTransform::Of(first.GetGameObject())->SetAnchoredPosition({0, 300});
    uikit::RectTransform::Of(second.GetGameObject())->SetAnchoredPosition({0, 0});
    StepFrames(1);
    EXPECT_EQ(second.CurrentVisibleContent(), content); // the same instance, given back first
    EXPECT_EQ(content->Parent(), &second.GetGameObject());
    EXPECT_EQ(first.Heard, (std::vector<std::string> {"visible", "hidden"}));
    EXPECT_EQ(second.Heard, std::vector<std::string> {"visible"});

    // Content that is never recycled stays with its cell, which only hears that it is hidden.
    ContentView& keeper = cell({-20, 0}, true);
    StepFrames(2);
    engine::GameObject* kept = keeper.CurrentVisibleContent();
    ASSERT_NE(kept, nullptr);
    uikit::RectTransform::Of(keeper.GetGameObject())->SetAnchoredPosition({0, 300});
    StepFrames(1);
    EXPECT_EQ(keeper.CurrentVisibleContent(), kept);
    // Still active although setReturnedPoolItemsAsInactive is set, because it never went back to
    // the pool.
    EXPECT_TRUE(kept->ActiveSelf());
    EXPECT_EQ(keeper.Heard, (std::vector<std::string> {"visible", "hidden"}));
    SceneObjectInstancePool::ClearAll();
}

TEST_F(VisibilityTest, AVisibilityGroupKeepsOneChildVisible)
{
    auto& groupObject = AddRect(World(), *Canvas, "Pages", RectSpec {});
    auto& group = groupObject.AddComponent<ViewModelVisibilityGroup>();
    std::vector<ContentView*> pages;
    for (int i = 0; i < 3; ++i)
        pages.push_back(&Cell(groupObject, {0, 0}));
    // Views start visible and setting the same value does nothing, so page 0 has to be hidden
    // first for the show to reach the group.
    pages[0]->SetIsVisible(false);
    pages[0]->SetIsVisible(true); // shows page 0, hides the others at once
    EXPECT_FALSE(pages[1]->IsVisible());
    EXPECT_FALSE(pages[2]->IsVisible());
    EXPECT_TRUE(group.IsCheckPending());
    StepFrames(1);
    EXPECT_FALSE(group.IsCheckPending());
    EXPECT_TRUE(pages[0]->IsVisible());

    // The visible page leaves by a segue: one frame later the first active page is shown.
    HideLeavingView(*pages[0]);
    EXPECT_FALSE(pages[1]->IsVisible());
    StepFrames(1);
    // Page 0 is still the recorded previous child, so the group moves on to page 1 only because
    // page 0 is no longer active under it.
    EXPECT_TRUE(pages[1]->IsVisible());
    EXPECT_FALSE(pages[2]->IsVisible());
}

TEST_F(VisibilityTest, AVisualFollowerHidesWithEitherViewModelAboveAndRestoresWhatItRecorded)
{
    auto& outerObject = AddRect(World(), *Canvas, "Outer", RectSpec {});
    outerObject.AddComponent<uikit::CanvasGroup>();
    auto& outer = outerObject.AddComponent<ViewModel>();
    auto& inner = Cell(outerObject, {0, 0});
    // The follower sits on Sparkles, with two view models above it and Smoke below, so it controls
    // its own system and its child's.
    auto& visuals = World().CreateGameObject("Sparkles", &inner.GetGameObject());
    auto& on = visuals.AddComponent<engine::ParticleSystem>();
    auto& off = World().CreateGameObject("Smoke", &visuals).AddComponent<engine::ParticleSystem>();
    off.Emission.Enabled = false;
    auto& follower = visuals.AddComponent<ViewModelVisibility>();
    StepFrames(1);

    inner.SetIsVisible(false);
    EXPECT_FALSE(follower.IsVisible());
    EXPECT_FALSE(on.Emission.Enabled || on.Renderer.Enabled);
    // The follower is already hidden, so this must not record the switched-off states over the
    // real ones.
    outer.SetIsVisible(false);
    inner.SetIsVisible(true);
    EXPECT_FALSE(follower.IsVisible()); // the outer one is still hidden
    outer.SetIsVisible(true);
    EXPECT_TRUE(follower.IsVisible());
    EXPECT_TRUE(on.Emission.Enabled && on.Renderer.Enabled);
    EXPECT_FALSE(off.Emission.Enabled); // its recorded state, not all on
    EXPECT_TRUE(off.Renderer.Enabled);
}

TEST_F(VisibilityTest, AFollowerOfTransitionsIgnoresVisibilityAndFollowsSegues)
{
    auto& screen = Cell(*Canvas, {0, 0});
    auto& visuals = World().CreateGameObject("Sparkles", &screen.GetGameObject());
    auto& system = visuals.AddComponent<engine::ParticleSystem>();
    system.Emission.Enabled = false;
    auto& follower = visuals.AddComponent<ViewModelVisibility>();
    // Read in Start to decide whether to subscribe to the transitions, so it is set before the
    // first step.
    follower._disableVisualOnTransitions = true;
    StepFrames(1);
    screen.SetIsVisible(false);
    EXPECT_TRUE(system.Renderer.Enabled);
    screen.OnWillTransitionIn();
    EXPECT_TRUE(system.Emission.Enabled); // all on, whatever they were
    screen.OnWillTransitionOut();
    EXPECT_FALSE(system.Renderer.Enabled || system.Emission.Enabled);
}

TEST_F(VisibilityTest, OccludeChildrenLeavesOnlyTheTopmostUncovered)
{
    auto& stackObject = AddRect(World(), *Canvas, "Cards", RectSpec {});
    auto& occlude = stackObject.AddComponent<OccludeChildren>();
    std::vector<ContentView*> cards;
    for (int i = 0; i < 3; ++i)
        cards.push_back(&Cell(stackObject, {0, 0}));
    // The child count goes from 0 to 3, so LateUpdate runs its loop; the last card gets index 0
    // and the others 1 and 2, at or above the limit of 1.
    StepFrames(1);
    EXPECT_EQ((std::vector<bool> {cards[0]->IsOccluded(), cards[1]->IsOccluded(), cards[2]->IsOccluded()}),
        (std::vector<bool> {true, true, false}));
    cards.push_back(&Cell(stackObject, {0, 0}));
    StepFrames(1);
    EXPECT_TRUE(cards[2]->IsOccluded());
    EXPECT_FALSE(cards[3]->IsOccluded());

    // The second call stops the waiting one and replaces its stored number, so after 0.6 seconds,
    // past the 0.5 delay, the count has not become 2.
    occlude.SetNumTopMostActiveDelayed(2, 0.5);
    occlude.SetNumTopMostActive(1);
    AdvanceTime(0.6);
    EXPECT_EQ(occlude.NumTopmostActive(), 1);
}

TEST_F(VisibilityTest, AViewPlacedOverAWorldObjectHidesOrPinsWhenTheObjectIsBehindTheCamera)
{
    auto& cameraObject = World().CreateGameObject("Eye");
    // The camera stands at z -10 and looks towards positive z, so an object at z 5 is in front and
    // one at z -20 is 10 units behind.
    cameraObject.AddComponent<uikit::Transform>().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<uikit::Camera>();
    auto& thing = World().CreateGameObject("Thing");
    auto& thingTransform = thing.AddComponent<uikit::Transform>();
    const float h = uikit::RectTransform::Of(*Canvas)->GetRect().Height;

    // Makes a new marker for each case, because placement happens in the step that starts the
    // view; the object and all settings must be ready before it.
    auto place = [&](engine::Vector3 at, bool clamp) {
        thingTransform.SetLocalPosition(at);
        auto& object = AddRect(World(), *Canvas, "Marker", RectSpec {});
        object.AddComponent<uikit::CanvasGroup>();
        auto& view = object.AddComponent<ViewModel>();
        view.positionOverObject = &thing;
        view.positionOverCamera = &camera;
        view.positionOverCanvasOffset = {10, 5};
        view.clampToScreenEdges = clamp;
        StepFrames(1); // placed by the start step
        return &view;
    };
    ViewModel* inFront = place({0, 0, 5}, false);
    // The object lies on the camera's axis and projects to the canvas centre, which leaves just
    // the offset.
    EXPECT_EQ(uikit::RectTransform::Of(inFront->GetGameObject())->AnchoredPosition(), (engine::Vector2 {10, 5}));
    EXPECT_FALSE(inFront->IsBehind3d());

    ViewModel* behind = place({0, 0, -20}, false);
    EXPECT_TRUE(behind->IsBehind3d());
    EXPECT_EQ(behind->GetComponent<uikit::CanvasGroup>()->Alpha, 0.0f);

    // Clamped: mirrored, pinned to the bottom edge, then moved up until the whole view is on the canvas.
    ViewModel* pinned = place({0, 0, -20}, true);
    EXPECT_FALSE(pinned->IsBehind3d());
    const auto position = uikit::RectTransform::Of(pinned->GetGameObject())->AnchoredPosition();
    EXPECT_FLOAT_EQ(position.X, 10);
    // The bottom edge is at -h / 2, and 50 more lifts the marker's centre until its lower half
    // fits: a canvas 1000 high gives -450. The offset's 5 does not show because the pinning sets
    // the height.
    EXPECT_FLOAT_EQ(position.Y, -h / 2 + 50);
}

} // namespace
} // namespace ruvo::ui
