/*
 * Tests how canvases scale, sort, clip, fade and copy, by building small object trees and checking
 * the numbers that come out. The scale table calls ComputeScaleFactor directly; the fixture's
 * tests have a UiSystem on a fixed 400 x 300 screen. Where they check drawing, they read a draw
 * list built on demand or, after StepFrames, the last frame's list and rendered pixels. The draw
 * order is compared by the instance ids of the images. The sorting layers belong to the whole
 * process, so the test that changes them puts them back.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Instantiate.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::RectSpec;

// Match 0 takes the width ratio 1600 / 800 = 2 and match 1 the height ratio 900 / 600 = 1.5;
// halfway, the logarithms average to the root of 2 * 1.5, the root of 3. Expand takes the smaller
// ratio and Shrink the larger. The physical rows divide density by units per inch: 144 / 72 = 2
// for points, 144 / 1 for inches, and a density of 0 falls back to 96.
TEST(CanvasScaler, ScaleFactorByMode)
{
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    using Unit = CanvasScaler::Unit;
    struct Case {
        Mode Scale;
        Match MatchMode;
        float MatchWidthOrHeight;
        Unit PhysicalUnit;
        float Dpi;
        float Expected;
    };
    // A 1600 x 900 screen against an 800 x 600 reference: 2 across, 1.5 down.
    const Case cases[] = {
        {Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, Unit::Points, 160, 1.25f},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, Unit::Points, 160, 2},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, Unit::Points, 160, 1.5f},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, Unit::Points, 160, std::sqrt(3.0f)},
        {Mode::ScaleWithScreenSize, Match::Expand, 0, Unit::Points, 160, 1.5f},
        {Mode::ScaleWithScreenSize, Match::Shrink, 0, Unit::Points, 160, 2},
        {Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, Unit::Points, 144, 2},
        {Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, Unit::Inches, 144, 144},
        {Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, Unit::Points, 0, 96 / 72.0f},
    };
    ruvo::testing::EngineHarness engine;
    auto& scaler = engine.World().CreateGameObject().AddComponent<CanvasScaler>();
    scaler.ScaleFactor = 1.25f;
    scaler.ReferenceResolution = {800, 600};
    for (const Case& c : cases) {
        scaler.UiScaleMode = c.Scale;
        scaler.MatchMode = c.MatchMode;
        scaler.MatchWidthOrHeight = c.MatchWidthOrHeight;
        scaler.PhysicalUnit = c.PhysicalUnit;
        EXPECT_NEAR(scaler.ComputeScaleFactor({1600, 900}, c.Dpi), c.Expected, 1e-4f)
            << static_cast<int>(c.Scale) << " " << static_cast<int>(c.MatchMode) << " " << c.MatchWidthOrHeight;
    }
}

class CanvasTest : public ruvo::testing::EngineFixture {
protected:
    // Members are built in this order and destroyed in reverse, so the 400 x 300 screen is in
    // place for the whole life of the UiSystem.
    ScopedScreen _screen {{400, 300, 160, ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}}};
    UiSystem _ui {World()};

    Image& AddImage(engine::GameObject& parent, std::string name, RectSpec spec)
    {
        return AddRect(World(), parent, std::move(name), spec).AddComponent<Image>();
    }
    // Flattens a freshly built draw list into instance ids, first drawn first. Building it here
    // means that settings changed since the last call count without stepping a frame.
    std::vector<std::int64_t> DrawOrder()
    {
        std::vector<std::int64_t> ids;
        for (const DrawPass& pass : _ui.BuildDrawList().Passes)
            for (const DrawCommand& command : pass.Commands)
                ids.push_back(command.SourceId);
        return ids;
    }
};

TEST_F(CanvasTest, CanvasGroupsCombineUpToOneThatIgnoresItsParents)
{
    engine::GameObject& canvas = AddCanvas(World());
    engine::GameObject& outer = AddRect(World(), canvas, "Outer", {});
    engine::GameObject& inner = AddRect(World(), outer, "Inner", {});
    engine::GameObject& leaf = AddRect(World(), inner, "Leaf", {});
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    outerGroup.Alpha = 0.5f;
    innerGroup.Alpha = 0.5f;
    outerGroup.Interactable = false;
    innerGroup.BlocksRaycasts = true;
    // Both groups count: 0.5 * 0.5 = 0.25, and the outer group alone is enough to switch
    // interaction off.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(leaf));

    // The walk now ends at the inner group, so its own 0.5 remains and the outer group's
    // interaction flag is no longer reached.
    innerGroup.IgnoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));

    // A disabled group cannot stop the walk either. The alpha is 0.5 as before, but now from the
    // outer group; the interaction flag, false again, tells the two cases apart.
    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f) << "a disabled group does not count";
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    outerGroup.Alpha = 7;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 1) << "alpha is clamped";

    // The group's alpha reaches the draw list's vertex colours, not the mesh.
    auto& image = leaf.AddComponent<Image>();
    outerGroup.Alpha = 0.5f;
    DrawList list = _ui.BuildDrawList();
    ASSERT_EQ(list.Passes.back().Commands.size(), 1u);
    // Half of 255 is 127.5, rounded up to 128, while the mesh keeps the image's full alpha.
    EXPECT_EQ(list.Passes.back().Commands[0].Vertices[0].Color.A, 128);
    EXPECT_EQ(image.GetMesh().Vertices[0].Color.A, 255);
}

TEST_F(CanvasTest, CanvasesDrawBySortingOrderAndNestedOverridesSortOnTheirOwn)
{
    engine::GameObject& front = AddCanvas(World(), "Front", 5);
    engine::GameObject& back = AddCanvas(World(), "Back", 0);
    Image& frontImage = AddImage(front, "FrontImage", {});
    Image& backImage = AddImage(back, "BackImage", {});
    Image& backChild = AddImage(backImage.GetGameObject(), "BackChild", {});
    engine::GameObject& popup = AddRect(World(), back, "Popup", {});
    auto& popupCanvas = popup.AddComponent<Canvas>();
    popupCanvas.OverrideSorting = true;
    popupCanvas.SortingOrder = 10;
    Image& popupImage = AddImage(popup, "PopupImage", {});
    Image& afterPopup = AddImage(back, "AfterPopup", {});

    // Back at order 0 draws its own tree, depth first and without the popup, then Front at 5, then
    // the popup at 10 on its own.
    EXPECT_EQ(DrawOrder(),
        (std::vector<std::int64_t> {backImage.InstanceId(), backChild.InstanceId(), afterPopup.InstanceId(),
            frontImage.InstanceId(), popupImage.InstanceId()}));

    // The popup's order 10 is still set but no longer read: it takes the root's 0 and its place
    // among its siblings.
    popupCanvas.OverrideSorting = false;
    EXPECT_EQ(DrawOrder(),
        (std::vector<std::int64_t> {backImage.InstanceId(), backChild.InstanceId(), popupImage.InstanceId(),
            afterPopup.InstanceId(), frontImage.InstanceId()}))
        << "without the override it draws inside its root, in hierarchy order";

    // A later sorting layer draws above any order; an unknown layer sorts as "Default".
    SortingLayer::SetLayers({"Background", "Default", "Popups", "Default", ""});
    EXPECT_EQ(SortingLayer::Layers(), (std::vector<std::string> {"Background", "Default", "Popups"}));
    // Back moves to index 2 while Front's unknown name resolves to Default at index 1, so Front
    // draws first despite its order of 5 against 0.
    back.GetComponent<Canvas>()->SortingLayerName = "Popups";
    front.GetComponent<Canvas>()->SortingLayerName = "NoSuchLayer";
    EXPECT_EQ(DrawOrder(),
        (std::vector<std::int64_t> {frontImage.InstanceId(), backImage.InstanceId(), backChild.InstanceId(),
            popupImage.InstanceId(), afterPopup.InstanceId()}));
    front.GetComponent<Canvas>()->SortingLayerName = "Background";
    back.GetComponent<Canvas>()->SortingLayerName = "Default";
    EXPECT_EQ(DrawOrder().front(), frontImage.InstanceId());
    // The list outlives this test; an empty request leaves just the Default entry for those that
    // follow.
    SortingLayer::SetLayers({});
    EXPECT_EQ(SortingLayer::Layers(), std::vector<std::string> {"Default"});
}

TEST_F(CanvasTest, RaycastFindsTopmostTargetsInsideTheirClip)
{
    engine::GameObject& canvas = AddCanvas(World());
    Image& background = AddImage(canvas, "Background", testing::Stretch());
    // On the 400 x 300 screen the list covers x 150 to 250 and y 100 to 200.
    engine::GameObject& list
        = AddRect(World(), canvas, "List", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    list.AddComponent<RectMask2D>();
    // Wider than its list: the part outside is clipped away.
    Image& row = AddImage(list, "Row", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 20}});
    Image& label = AddImage(row.GetGameObject(), "Label", {});
    label.RaycastTarget = false;
    StepFrames(1);

    // The row spans x 50 to 350. Point 200 is inside both row and list, 280 is inside the row but
    // right of the list's edge at 250, and 500 is off the screen. Hits come topmost first.
    EXPECT_EQ(_ui.Raycast({200, 150}), (std::vector<Graphic*> {&row, &background}));
    EXPECT_EQ(_ui.Raycast({280, 150}), (std::vector<Graphic*> {&background})) << "outside the list's clip";
    EXPECT_EQ(_ui.Raycast({500, 150}), std::vector<Graphic*> {});

    // The group sits on the row itself, which shows that a group also governs its own object.
    row.GetGameObject().AddComponent<CanvasGroup>().BlocksRaycasts = false;
    StepFrames(1);
    EXPECT_EQ(_ui.Raycast({200, 150}), (std::vector<Graphic*> {&background}));

    // The clip reaches the draw list as a scissor and the registered clippables.
    struct Clippable : IClippable {
        Rect Heard;
        bool Valid = false;
        void SetClipRect(const Rect& clipRect, bool valid) override
        {
            Heard = clipRect;
            Valid = valid;
        }
    } clippable;
    list.GetComponent<RectMask2D>()->AddClippable(&clippable);
    StepFrames(1);
    EXPECT_TRUE(clippable.Valid);
    EXPECT_EQ(clippable.Heard, (Rect {150, 100, 100, 100}));
    const auto& commands = _ui.LastDrawList().Passes.back().Commands;
    // Background, row and label in drawing order; the list itself has no graphic, so index 1 is
    // the row.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].Clip, (Rect {150, 100, 100, 100}));
    // No frame is stepped here: disabling the mask has to tell its clippables at once.
    list.GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_FALSE(clippable.Valid);
    // The mask was given a pointer to a local, so it is withdrawn before the local goes out of
    // scope.
    list.GetComponent<RectMask2D>()->RemoveClippable(&clippable);
}

TEST_F(CanvasTest, WillRenderCanvasesRunsBeforeMeshesAreBuilt)
{
    engine::GameObject& canvas = AddCanvas(World());
    Image& image = AddImage(canvas, "Image", {});
    int calls = 0;
    // Changes the colour just before the build. A callback that ran later would leave the old
    // colour in this frame or force a second rebuild.
    auto id = _ui.AddWillRenderCanvases([&] {
        ++calls;
        image.SetColor({0, 1, 0, 1});
    });
    StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(_ui.LastDrawList().Passes.back().Commands[0].Vertices[0].Color, (Color32 {0, 255, 0, 255}));
    EXPECT_EQ(image.MeshRebuildCount(), 1) << "the change in the callback is in the first build";
    _ui.RemoveWillRenderCanvases(id);
    StepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CanvasTest, WorldSpaceCanvasDrawsThroughItsCameraIntoATargetTexture)
{
    auto target = std::make_shared<Texture2D>(64, 32, "Target");
    engine::GameObject& cameraObject = World().CreateGameObject("Camera");
    cameraObject.AddComponent<Transform>().SetLocalPosition({10, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.OrthographicSize = 1; // 32 pixels high: 16 pixels a unit
    camera.TargetTexture = target;
    camera.BackgroundColor = {0, 0, 1, 1};

    engine::GameObject& canvasObject = World().CreateGameObject("WorldCanvas");
    auto& rect = canvasObject.AddComponent<RectTransform>();
    rect.SetSizeDelta({1, 1});
    rect.SetAnchoredPosition({10, 0}); // in front of the camera
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.RenderMode = CanvasRenderMode::WorldSpace;
    canvas.WorldCamera = &camera;
    auto& image = canvasObject.AddComponent<Image>();
    image.SetColor({1, 0, 0, 1});

    auto backend = std::make_shared<SoftwareRenderBackend>();
    _ui.SetBackend(backend);
    StepFrames(1);
    const DrawList& list = _ui.LastDrawList();
    ASSERT_EQ(list.Passes.size(), 2u);
    EXPECT_EQ(list.Passes[0].Target, target);
    ASSERT_EQ(list.Passes[0].Commands.size(), 1u);
    // A unit square at the view's centre: 16 x 16 pixels around (32, 16).
    EXPECT_EQ(list.Passes[0].Commands[0].Vertices[0].Position, (Vector3 {24, 8, 0}));
    EXPECT_EQ(target->GetPixel(32, 16), (Color32 {255, 0, 0, 255}));
    // The square covers pixels 24 to 40 across and 8 to 24 up, so this pixel shows the camera's
    // background.
    EXPECT_EQ(target->GetPixel(2, 2), (Color32 {0, 0, 255, 255}));
    EXPECT_EQ(backend->Frame().pixels[3], 255) << "the screen itself is cleared black";
}

TEST_F(CanvasTest, TemplatesOfToolkitComponentsAreInstantiatedWithTheirSettings)
{
    engine::TypeRegistry registry;
    ToolkitTypes::Register(registry);
    engine::GameObject& canvas = AddCanvas(World());
    engine::GameObject& item = AddRect(World(), canvas, "Item", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}});
    auto& background = item.AddComponent<Image>();
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(8, 8), {0, 0, 8, 8});
    background.SetSprite(sprite);
    background.SetType(Image::Type::Filled);
    background.SetFillAmount(0.25f);
    background.SetColor({1, 0, 0, 1});
    auto& label = AddRect(World(), item, "Label", testing::Stretch()).AddComponent<Text>();
    label.SetText("<b>Row</b>");
    label.SetAlignment(TextAnchor::MiddleRight);
    item.AddComponent<CanvasGroup>().Alpha = 0.5f;

    engine::GameObject& copy = engine::Instantiate(item, &canvas, registry);
    auto* copiedImage = copy.GetComponent<Image>();
    ASSERT_NE(copiedImage, nullptr);
    EXPECT_EQ(copiedImage->GetSprite(), sprite);
    EXPECT_EQ(copiedImage->GetType(), Image::Type::Filled);
    EXPECT_EQ(copiedImage->GetFillAmount(), 0.25f);
    EXPECT_EQ(copiedImage->GetColor(), (Color {1, 0, 0, 1}));
    EXPECT_EQ(RectTransform::Of(copy)->AnchoredPosition(), (Vector2 {0, -10}));
    EXPECT_EQ(copy.GetComponent<CanvasGroup>()->Alpha, 0.5f);
    auto* copiedLabel = copy.GetChild(0)->GetComponent<Text>();
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedLabel->GetText(), "<b>Row</b>");
    EXPECT_EQ(copiedLabel->GetAlignment(), TextAnchor::MiddleRight);
    // Rebuilt by hand, as no frame is stepped in this test.
    copiedLabel->Rebuild();
    // The tags are markup and yield no quads: the three letters of Row at 4 vertices each make 12.
    EXPECT_EQ(copiedLabel->GetMesh().Vertices.size(), 3u * 4) << "a copy builds its own mesh";
}

} // namespace
} // namespace ruvo::uikit
