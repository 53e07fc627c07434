/*
 * Checks rectangle geometry end to end: a fake screen sets the size of a canvas, the rects under
 * it are laid out from anchors, pivots and offsets, and the resulting corners are compared with
 * boxes worked out by hand. The overlay canvases here have screen pixels as world space, so the
 * expected numbers are pixels counted from the bottom-left. Each test installs its screen facts
 * before it reads any geometry. The last test leaves the scene out and looks at how the screen
 * corrects unusable device facts.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;

class RectTransformTest : public ruvo::testing::EngineFixture { };

// Bottom-left and top-right world corners.
struct Corners {
    float X0, Y0, X1, Y1;
};

// Corners 0 and 2 are bottom-left and top-right in the rect's own space, so this is a min/max box
// only while no parent rotates it; the rotation test reads the corners directly. The object must
// carry a RectTransform, as the pointer is not checked.
Corners WorldBox(const engine::GameObject& object)
{
    auto corners = RectTransform::Of(object)->GetWorldCorners();
    return {corners[0].X, corners[0].Y, corners[2].X, corners[2].Y};
}

void ExpectBox(const Corners& actual, const Corners& expected, const std::string& what)
{
    // A hundredth of a pixel absorbs float rounding from anchor fractions such as 100 / 1920 and
    // from the 1536 / 1080 scale.
    constexpr float tolerance = 0.01f;
    EXPECT_NEAR(actual.X0, expected.X0, tolerance) << what;
    EXPECT_NEAR(actual.Y0, expected.Y0, tolerance) << what;
    EXPECT_NEAR(actual.X1, expected.X1, tolerance) << what;
    EXPECT_NEAR(actual.Y1, expected.Y1, tolerance) << what;
}

// A screen as the root canvas lays it out: a panel that follows the safe area (its anchors are the safe area's
// fractions of the screen), with a header stretched along its top, a button at its bottom-right corner and a
// centred dialog. World space of an overlay canvas is screen pixels.
TEST_F(RectTransformTest, AnchoredRectsFollowScreenSizeAndSafeArea)
{
    struct Case {
        const char* Name;
        ScreenFacts Screen;
        float Scale; // 0: constant pixel size; else matched to the width of a 1080 x 1920 reference
        Corners Header, Button, Dialog;
    };
    // clang-format off
    const Case cases[] = {
        {"phone, no notch", {1080, 1920, 440, ScreenOrientation::Portrait, {0, 0, 1080, 1920}}, 0,
            {0, 1820, 1080, 1920}, {860, 20, 1060, 100}, {240, 760, 840, 1160}},
        {"phone, notch and home bar", {1080, 1920, 440, ScreenOrientation::Portrait, {0, 100, 1080, 1720}}, 0,
            {0, 1720, 1080, 1820}, {860, 120, 1060, 200}, {240, 760, 840, 1160}},
        {"landscape, notch left and right", {1920, 1080, 440, ScreenOrientation::LandscapeLeft, {90, 0, 1740, 1080}}, 0,
            {90, 980, 1830, 1080}, {1610, 20, 1810, 100}, {660, 340, 1260, 740}},
        {"tablet, scaled to the reference width", {1536, 2048, 264, ScreenOrientation::Portrait, {0, 0, 1536, 2048}}, 1,
            {0, 2048 - 100 * 1536 / 1080.0f, 1536, 2048},
            {1536 - 220 * 1536 / 1080.0f, 20 * 1536 / 1080.0f, 1536 - 20 * 1536 / 1080.0f, 100 * 1536 / 1080.0f},
            {768 - 300 * 1536 / 1080.0f, 1024 - 200 * 1536 / 1080.0f, 768 + 300 * 1536 / 1080.0f,
                1024 + 200 * 1536 / 1080.0f}},
        {"safe area outside the screen is clipped", {1080, 1920, 440, ScreenOrientation::Portrait, {-50, 0, 2000, 1820}}, 0,
            {0, 1720, 1080, 1820}, {860, 20, 1060, 100}, {240, 710, 840, 1110}},
    };
    // clang-format on
    UiSystem ui(World());
    engine::GameObject& canvasObject = AddCanvas(World());
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.ReferenceResolution = {1080, 1920};
    // The loop changes only this panel's anchors, so it matches the safe area only while its own
    // offsets stay zero.
    engine::GameObject& safe = AddRect(World(), canvasObject, "SafeArea", testing::Stretch());
    // The pairs are anchor min, anchor max, pivot, anchored position and size delta. Stretched in
    // x, the header is as wide as its parent plus 0; its y anchors coincide, so its height is the
    // delta, 100.
    engine::GameObject& header = AddRect(World(), safe, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
    // With anchor and pivot both at the bottom-right, the right edge is 1080 - 20 = 1060 and the
    // left one 1060 - 200 = 860 in the first case.
    engine::GameObject& button = AddRect(World(), safe, "Button", {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 80}});
    engine::GameObject& dialog
        = AddRect(World(), safe, "Dialog", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}});

    // The same objects serve every case, so a matrix or rectangle left cached from the previous
    // screen would show up as a wrong box.
    for (const Case& c : cases) {
        ScopedScreen screen(c.Screen);
        scaler.UiScaleMode
            = c.Scale > 0 ? CanvasScaler::ScaleMode::ScaleWithScreenSize : CanvasScaler::ScaleMode::ConstantPixelSize;
        ui.ForceUpdateCanvases();
        // Read back from Screen rather than from the case because the area is cut to the screen:
        // in the last case x from -50 to 1950 becomes 0 to 1080.
        Rect area = Screen::SafeArea();
        auto& safeRect = *RectTransform::Of(safe);
        // For the notched phone the y anchors become 100 / 1920 and 1820 / 1920. Being fractions,
        // they hold under any canvas scale.
        safeRect.SetAnchorMin({area.XMin() / Screen::Width(), area.YMin() / Screen::Height()});
        safeRect.SetAnchorMax({area.XMax() / Screen::Width(), area.YMax() / Screen::Height()});

        ExpectBox(WorldBox(header), c.Header, std::string(c.Name) + ": header");
        ExpectBox(WorldBox(button), c.Button, std::string(c.Name) + ": button");
        ExpectBox(WorldBox(dialog), c.Dialog, std::string(c.Name) + ": dialog");
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeKeepTheAnchorsAndPivot)
{
    ScopedScreen screen({800, 600, 160, ScreenOrientation::LandscapeLeft, {0, 0, 800, 600}});
    engine::GameObject& canvas = AddCanvas(World());
    engine::GameObject& panel = AddRect(World(), canvas, "Panel", {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}});
    auto& rect = *RectTransform::Of(panel);
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // 800 - 10 - 30 = 760 and 600 - 20 - 40 = 540; the origin is 0, 0 because the pivot is the
    // lower-left corner.
    EXPECT_EQ(rect.GetRect(), (Rect {0, 0, 760, 540}));
    ExpectBox(WorldBox(panel), {10, 20, 770, 560}, "inset panel");

    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(rect.GetRect().Width, 400);
    EXPECT_EQ(rect.AnchorMin(), (Vector2 {0, 0}));
    ExpectBox(WorldBox(panel), {10, 20, 410, 560}, "resized panel (pivot at the left keeps the left edge)");
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScaleOfParents)
{
    ScopedScreen screen({800, 600, 160, ScreenOrientation::LandscapeLeft, {0, 0, 800, 600}});
    engine::GameObject& canvas = AddCanvas(World());
    engine::GameObject& holder = AddRect(World(), canvas, "Holder", {});
    auto& holderRect = *RectTransform::Of(holder);
    holderRect.SetLocalScale({2, 2, 1});
    holderRect.SetLocalEulerAngles({0, 0, 90});
    engine::GameObject& child
        = AddRect(World(), holder, "Child", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 0}, {20, 10}});
    auto corners = RectTransform::Of(child)->GetWorldCorners();
    // The child's bottom-left corner is 10 units right of the holder's centre (400, 300): rotated a quarter turn
    // and doubled, it is 20 pixels above it; the child's width runs upwards, its height to the left.
    EXPECT_NEAR(corners[0].X, 400, 1e-3);
    EXPECT_NEAR(corners[0].Y, 320, 1e-3);
    EXPECT_NEAR(corners[2].X, 380, 1e-3);
    EXPECT_NEAR(corners[2].Y, 360, 1e-3);

    Vector2 local;
    // Asserted, since the point is only worth reading on success. From the holder's centre, (390,
    // 340) is (-10, 40); halved and turned back it is (20, 5), and less the child's offset of 10
    // it is (10, 5), the child's middle.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *RectTransform::Of(child), {390, 340}, nullptr, local));
    EXPECT_NEAR(local.X, 10, 1e-3);
    EXPECT_NEAR(local.Y, 5, 1e-3);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*RectTransform::Of(child), {390, 340}, nullptr));
    // (410, 340) maps to (10, -5), below the child's height range of 0 to 10.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*RectTransform::Of(child), {410, 340}, nullptr));
}

TEST(Screen, FactsFromTheDeviceAreChecked)
{
    // Sides of at least 1 keep divisions by the width or height finite, and the empty safe area
    // gives way to the whole corrected screen.
    ScopedScreen screen({0, -5, std::nanf(""), ScreenOrientation::Portrait, {0, 0, 0, 0}});
    EXPECT_EQ(Screen::Width(), 1);
    EXPECT_EQ(Screen::Height(), 1);
    EXPECT_EQ(Screen::Dpi(), 160);
    EXPECT_EQ(Screen::SafeArea(), (Rect {0, 0, 1, 1}));
}

} // namespace
} // namespace ruvo::uikit
