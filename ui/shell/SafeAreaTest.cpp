/*
 * Checks how a screen's safe area becomes a camera viewport, letterbox bars, notch proportions and
 * a taller canvas reference height. The main test builds a small scene per screen shape, steps a
 * few frames, compares the computed values and then samples pixels of the software-rendered frame,
 * so that arithmetic and drawing have to agree. The other tests call the helpers directly on
 * made-up screens. The safe-area helper keeps its results in static state, so it is reset around
 * each test and again for each screen shape before the scene is built.
 */
#include "ui/framework/startup/SafeAreaHelper.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Png.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/shell/SceneObjectGates.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::shell {
namespace {

using uikit::Color;
using uikit::Rect;
using uikit::ScreenFacts;

constexpr Color kBar {0, 0, 0, 1};
constexpr Color kBackground {0.2f, 0.3f, 0.5f, 1};

class SafeAreaTest : public testing::EngineFixture {
protected:
    // The helper's state outlives the world: a HasNotchInformation left true by an earlier test
    // would satisfy a later assertion by itself.
    void SetUp() override { SafeAreaHelper::Reset(); }
    void TearDown() override
    {
        EngineFixture::TearDown();
        SafeAreaHelper::Reset();
    }

    uikit::Camera& AddCamera(const std::string& name, float depth, Color background)
    {
        auto& camera = World().CreateGameObject(name).AddComponent<uikit::Camera>();
        camera.Depth = depth;
        camera.BackgroundColor = background;
        return camera;
    }

    // The start scene's cameras and the root canvas of the main hierarchy: a header at the top and a footer at
    // the bottom of a 750 x 1334 design matched by height, and a secondary canvas that follows its reference.
    void BuildScene()
    {
        auto& main = AddCamera(CameraManager::MainCameraName, 0, kBackground);
        AddCamera("Top Letterbox", -1, kBar).GetGameObject().AddComponent<NotchLetterbox>();
        AddCamera("Bottom Letterbox", -1, kBar).GetGameObject().AddComponent<NotchLetterbox>()._isTopLetterbox = false;
        World().CreateGameObject("SafeAreaHelper").AddComponent<SafeAreaHelper>();

        auto& root = World().CreateGameObject("Root Canvas");
        root.AddComponent<uikit::RectTransform>();
        auto& canvas = root.AddComponent<uikit::Canvas>();
        canvas.RenderMode = uikit::CanvasRenderMode::ScreenSpaceCamera;
        canvas.WorldCamera = engine::Handle<uikit::Camera>(&main);
        auto& scaler = root.AddComponent<ViewportCanvasScaler>();
        scaler.UiScaleMode = uikit::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.ReferenceResolution = {750, 1334};
        scaler.MatchWidthOrHeight = 1;
        root.AddComponent<RootCanvasInfoService>();
        AddPanel(root, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}}, {1, 0.55f, 0.1f, 1});
        AddPanel(root, "Footer", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 160}}, {0.2f, 0.8f, 0.3f, 1});
        AddPanel(root, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600}}, {0.95f, 0.95f, 1, 1});

        auto& popups = World().CreateGameObject("Popups Canvas");
        popups.AddComponent<uikit::RectTransform>();
        popups.AddComponent<uikit::Canvas>().SortingOrder = 1;
        _popupScaler = &popups.AddComponent<uikit::CanvasScaler>();
        // Starts at the plain design size; the adjuster has to bring it to the root canvas's grown
        // reference, which the test compares afterwards.
        _popupScaler->ReferenceResolution = {750, 1334};
        popups.AddComponent<CanvasResolutionAdjuster>();
        popups.AddComponent<CanvasCameraWrangler>();
    }

    void AddPanel(engine::GameObject& parent, std::string name, uikit::testing::RectSpec spec, Color color)
    {
        uikit::testing::AddRect(World(), parent, std::move(name), spec).AddComponent<uikit::Image>().SetColor(color);
    }

    // Four bytes per pixel, rows stored from the top: at width 360, x 180 on row 35 starts at byte
    // (35 * 360 + 180) * 4 = 51120. There is no bounds check, so the position must lie inside the
    // image.
    static Color Pixel(const media::RgbaImage& image, int x, int yFromTop)
    {
        const auto* p = &image.pixels[(static_cast<std::size_t>(yFromTop) * image.width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    // Alpha is left out. The tolerance of 0.02 is about five steps of an 8-bit channel (0.02 * 255
    // = 5.1), which absorbs rounding.
    static bool Near(Color a, Color b)
    {
        return std::abs(a.R - b.R) < 0.02f && std::abs(a.G - b.G) < 0.02f && std::abs(a.B - b.B) < 0.02f;
    }

    uikit::CanvasScaler* _popupScaler = nullptr;
};

TEST_F(SafeAreaTest, TheRootCanvasFillsTheSafeAreaOfThreeScreenShapes)
{
    struct Case {
        const char* Name;
        ScreenFacts Screen;
        Rect Viewport;
        float Top, Bottom;
    };
    // Safe areas are x, y, width and height in pixels, with y counted from the bottom. The second
    // case loses 24 rows below and 780 - 24 - 720 = 36 above; the third loses 44 columns on either
    // side, which narrows the viewport but leaves the top and bottom proportions at 0.
    const Case cases[] {
        {"NoNotch", {360, 640, 320, {}, {0, 0, 360, 640}}, {0, 0, 1, 1}, 0, 0},
        {"NotchAndHomeBar", {360, 780, 320, {}, {0, 24, 360, 720}}, {0, 24.0f / 780, 1, 720.0f / 780}, 36.0f / 780,
            24.0f / 780},
        {"LandscapeCutout", {780, 360, 320, uikit::ScreenOrientation::LandscapeLeft, {44, 0, 692, 360}},
            {44.0f / 780, 0, 692.0f / 780, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Declared before the backend, the UI system and the event system, so these made-up screen
        // facts hold until all three are gone.
        uikit::ScopedScreen screen(c.Screen);
        // SetUp ran once for the whole test; without this the second shape would start from the
        // first one's results.
        SafeAreaHelper::Reset();
        auto backend = std::make_shared<uikit::SoftwareRenderBackend>();
        uikit::UiSystem ui(World(), backend);
        uikit::EventSystem events(World(), ui);
        BuildScene();
        StepFrames(3);

        ASSERT_TRUE(SafeAreaHelper::HasNotchInformation);
        auto* main = CameraManager::MainCamera();
        ASSERT_NE(main, nullptr);
        EXPECT_NEAR(main->ViewportRect.X, c.Viewport.X, 1e-5);
        EXPECT_NEAR(main->ViewportRect.Y, c.Viewport.Y, 1e-5);
        EXPECT_NEAR(main->ViewportRect.Width, c.Viewport.Width, 1e-5);
        EXPECT_NEAR(main->ViewportRect.Height, c.Viewport.Height, 1e-5);
        EXPECT_NEAR(SafeAreaHelper::TopNotchProportion(), c.Top, 1e-5);
        EXPECT_NEAR(SafeAreaHelper::BottomNotchProportion(), c.Bottom, 1e-5);
        EXPECT_EQ(SafeAreaHelper::ScaledSafeArea(), c.Screen.SafeArea);

        // The reference height grew by the part of the screen the bars took; the secondary canvas follows.
        auto& info = CommonServiceFactory::GetService<RootCanvasInfoService>();
        // With the 720 row safe area on 780 rows the viewport height is 0.923, so 1334 grows to
        // about 1445.2. In landscape the height fraction is 1 and the reference stays 1334.
        EXPECT_NEAR(info.ReferenceResolution().Y, 1334 / c.Viewport.Height, 1e-2);
        EXPECT_EQ(info.ReferenceResolution().X, 750);
        EXPECT_EQ(_popupScaler->ReferenceResolution, info.ReferenceResolution());
        EXPECT_EQ(_popupScaler->GetComponent<uikit::Canvas>()->WorldCamera.Get(), main);
        // The root canvas covers exactly the safe area, and holds the whole stretched design height.
        EXPECT_EQ(info.RootCanvas()->PixelRect(), c.Screen.SafeArea);
        EXPECT_NEAR(info.CoreCanvasSizeDelta().Y, info.ReferenceResolution().Y, 0.05);
        EXPECT_NEAR(info.WorldYPerPixel(), info.CoreCanvasSizeDelta().Y / static_cast<float>(c.Screen.Height), 1e-4);
        EXPECT_EQ(events.PixelDragThreshold, 32); // a tenth of an inch at 320 dpi

        const auto& frame = backend->Frame();
        ASSERT_EQ(frame.width, c.Screen.Width);
        const std::filesystem::path shots = RUVO_SHELL_SCREENSHOTS;
        std::filesystem::create_directories(shots);
        ASSERT_TRUE(uikit::Png::WriteFile(shots / (std::string("SafeArea") + c.Name + ".png"), frame));
        // Rows from the top: the bar above the safe area is the letterbox's, the header starts right below it,
        // the footer ends where the bar below begins.
        const auto safe = c.Screen.SafeArea;
        // In the second case the top bar is 780 - (24 + 720) = 36 rows: row 35 is still bar and
        // row 36 is header. The column is the middle of the safe area, 180 there and 390 in
        // landscape, which keeps clear of side cutouts.
        const int topBar = c.Screen.Height - static_cast<int>(safe.Y + safe.Height);
        const int x = static_cast<int>(safe.X + safe.Width / 2);
        if (topBar > 0) {
            EXPECT_TRUE(Near(Pixel(frame, x, topBar - 1), kBar));
        }
        EXPECT_TRUE(Near(Pixel(frame, x, topBar), {1, 0.55f, 0.1f, 1}));
        // The last row of the safe area: 780 - 24 - 1 = 755 in the second case, or the last screen
        // row when there is no bar below.
        EXPECT_TRUE(Near(Pixel(frame, x, c.Screen.Height - static_cast<int>(safe.Y) - 1), {0.2f, 0.8f, 0.3f, 1}));
        if (safe.Y > 0) {
            EXPECT_TRUE(Near(Pixel(frame, x, c.Screen.Height - 1), kBar));
        }
        // The world lives on through the loop: objects left over would share their names with the
        // next round's and be drawn beside them.
        World().DestroyImmediate(World().Find("Root Canvas"));
        for (const char* name : {"Main Camera", "Top Letterbox", "Bottom Letterbox", "SafeAreaHelper", "Popups Canvas"})
            World().DestroyImmediate(World().Find(name));
    }
}

// A 60 row notch and an 80 row bar on 2340 rows: 60 / 2340 = 0.0256, 80 / 2340 = 0.0342 and 2200 /
// 2340 = 0.9402, whose inverse is 1.0636.
TEST_F(SafeAreaTest, ASafeAreaIsNormalizedByTheScreenOrByTheResolutionAtStart)
{
    uikit::ScopedScreen screen(ScreenFacts {1080, 2340, 420, {}, {0, 0, 1080, 2340}});
    auto& camera = AddCamera(CameraManager::MainCameraName, 0, kBackground);
    SafeAreaHelper::ApplySafeArea({0, 80, 1080, 2200});
    EXPECT_NEAR(camera.ViewportRect.Y, 0.0342, 1e-4);
    EXPECT_NEAR(camera.ViewportRect.Height, 0.9402, 1e-4);
    EXPECT_NEAR(SafeAreaHelper::TopNotchProportion(), 0.0256, 1e-4);
    EXPECT_NEAR(SafeAreaHelper::BottomNotchProportion(), 0.0342, 1e-4);
    EXPECT_NEAR(1 / SafeAreaHelper::NormalizedSafeArea().Height, 1.0636, 1e-4);
    EXPECT_EQ(SafeAreaHelper::TopNotchNormalizedArea().Width, 1);

    // The rendering resolution was lowered after the platform measured the safe area.
    auto& manager = World().CreateGameObject("Singletons").AddComponent<ScreenManager>();
    StepFrames(2);
    // These two assertions guard the premise: were the screen height still 2340, dividing by
    // either height would give the same fractions and the checks below would prove nothing.
    ASSERT_EQ(manager.ResolutionAtAppStart().Y, 2340);
    ASSERT_LT(uikit::Screen::Height(), 2340);
    SafeAreaHelper::ApplySafeArea({0, 80, 1080, 2200});
    EXPECT_NEAR(camera.ViewportRect.Y, 80.0f / 2340, 1e-5);
    EXPECT_NEAR(camera.ViewportRect.Height, 2200.0f / 2340, 1e-5);
}

// The proportions are computed even with no camera to fit. The total of one warning over both
// passes shows that the pass without a display reported the same thing as a plain log line.
TEST_F(SafeAreaTest, WithoutACameraTheSafeAreaIsKeptAndOnlyAHostWithADisplayWarns)
{
    uikit::ScopedScreen screen(ScreenFacts {1080, 2340, 420, {}, {0, 0, 1080, 2340}});
    for (bool display : {true, false}) {
        World().GetApplication().SetHasDisplay(display);
        SafeAreaHelper::ApplySafeArea({0, 80, 1080, 2200});
        EXPECT_NEAR(SafeAreaHelper::BottomNotchProportion(), 0.0342, 1e-4);
    }
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "There is no main camera to fit to the safe area"), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "No display: There is no main camera"), 1U);
}

TEST_F(SafeAreaTest, LetterboxBarsAndScreenDeltas)
{
    // BarFor takes the main viewport as fractions and returns the strip it leaves free: below,
    // from 0 up to 0.05; above, from 0.05 + 0.9 = 0.95 to the top edge.
    EXPECT_EQ(NotchLetterbox::BarFor({0.1f, 0.05f, 0.8f, 0.9f}, false), (Rect {0.1f, 0, 0.8f, 0.05f}));
    const Rect top = NotchLetterbox::BarFor({0.1f, 0.05f, 0.8f, 0.9f}, true);
    EXPECT_FLOAT_EQ(top.Y, 0.95f);
    EXPECT_NEAR(top.Height, 0.05f, 1e-6);

    uikit::ScopedScreen screen(ScreenFacts {1080, 2340, 420, {}, {0, 0, 1080, 2340}});
    auto& root = World().CreateGameObject("Root Canvas");
    root.AddComponent<uikit::RectTransform>();
    root.AddComponent<uikit::Canvas>();
    auto& scaler = root.AddComponent<uikit::CanvasScaler>();
    scaler.ReferenceResolution = {750, 1334};
    scaler.MatchWidthOrHeight = 1;
    auto& info = root.AddComponent<RootCanvasInfoService>();
    // Matched by height, 1334 units cover 2340 pixels, and the same scale holds for x: 100 pixels
    // become about 57 units.
    EXPECT_NEAR(info.TransformScreenDeltaToCanvas({0, 2340}).Y, 1334, 1e-3);
    EXPECT_NEAR(info.TransformScreenDeltaToCanvas({100, 0}).X, 100 * 1334.0f / 2340, 1e-3);
    // The conversion does not support Expand: the delta comes back unchanged and one error is
    // logged.
    scaler.MatchMode = uikit::CanvasScaler::ScreenMatchMode::Expand;
    EXPECT_EQ(info.TransformScreenDeltaToCanvas({5, 7}), (uikit::Vector2 {5, 7}));
    EXPECT_EQ(Console().Count(
                  engine::ConsoleSeverity::Error, "Trying to transform a screen delta for an unsupported canvas type."),
        1U);
    World().DestroyImmediate(&root);
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<RootCanvasInfoService>());
}

} // namespace
} // namespace ruvo::shell
