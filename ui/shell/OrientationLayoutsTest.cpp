/*
 * Checks the layout components at three levels: whole frames drawn by the software backend and
 * sampled pixel by pixel, the pure choice functions called directly, and live components driven by
 * raised layout events. Scenes are built inside an activation batch or before the first frame
 * step, so that fields are set before Start reads them. The screen class and the ForceLandscape
 * flag are global state, which each test sets up ahead of its scene and the fixture clears
 * afterwards.
 */
#include "ui/shell/OrientationLayouts.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Png.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/startup/ScreenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace ruvo::shell {
namespace {

using uikit::Color;
using Ratio = ScreenManager::AspectRatio;

// The colours differ by far more than the tolerance of Near, so a sample can match just one of
// them.
constexpr Color kBackground {0.1f, 0.1f, 0.15f, 1};
constexpr Color kLogo {1, 0.55f, 0.1f, 1};
constexpr Color kCard {0.2f, 0.8f, 0.3f, 1};
constexpr Color kBanner {0.3f, 0.4f, 1, 1};

class OrientationLayoutsTest : public testing::EngineFixture {
protected:
    void SetUp() override { SafeAreaHelper::HasNotchInformation = true; }
    void TearDown() override
    {
        EngineFixture::TearDown();
        SafeAreaHelper::Reset();
        // The flag is static; left on, it would keep the dockers of a later test from docking.
        ScreenManager::ForceLandscape = false;
    }

    engine::GameObject& Panel(engine::GameObject& parent, std::string name, uikit::testing::RectSpec spec, Color color)
    {
        auto& object = uikit::testing::AddRect(World(), parent, std::move(name), spec);
        object.AddComponent<uikit::Image>().SetColor(color);
        return object;
    }

    // Rows run from the top and each pixel takes four bytes, so x 5, y 40 in a 720 wide image
    // starts at byte (40 * 720 + 5) * 4 = 115220.
    static Color Pixel(const media::RgbaImage& image, int x, int yFromTop)
    {
        const auto* p = &image.pixels[(static_cast<std::size_t>(yFromTop) * image.width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    // A tolerance of 0.02 is about five steps of an 8-bit channel, enough to absorb rounding.
    // Alpha is not compared.
    static bool Near(Color a, Color b)
    {
        return std::abs(a.R - b.R) < 0.02f && std::abs(a.G - b.G) < 0.02f && std::abs(a.B - b.B) < 0.02f;
    }
};

// One layout drawn for a 9:16 phone, a tall phone and a 3:4 tablet: the logo moves up on the tablet and down on
// the tall phone, the card shrinks on the tablet and grows on the tall phone, the banner shows only in the tablet
// layout, and the portrait hint everywhere (every screen is portrait).
TEST_F(OrientationLayoutsTest, ThreeScreenShapesGetTheirAspectAndTabletLayouts)
{
    struct Case {
        const char* Name;
        int Width, Height;
        Ratio Class;
        bool Tablet;
        float LogoY; // canvas units from the centre, up
        float CardScale;
    };
    // Width over height picks the class: 720 / 1280 is 0.5625, exactly 9:16; 720 / 1560 is about
    // 0.462, below 9:19 at about 0.474; 768 / 1024 is 0.75, exactly 3:4.
    const Case cases[] {
        {"Phone9x16", 720, 1280, Ratio::EqualTo9_16, false, 0, 1},
        {"TallPhone", 720, 1560, Ratio::TallerThan9_19, false, -300, 1.5f},
        {"Tablet3x4", 768, 1024, Ratio::EqualTo3_4, true, 300, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        uikit::ScopedScreen screen(
            {c.Width, c.Height, 320, {}, {0, 0, static_cast<float>(c.Width), static_cast<float>(c.Height)}});
        // Must be set before the scene starts, because TabletPortraitActive reads it once in
        // Start. Every pass assigns it, so no case inherits the previous value.
        ScreenManager::ForceLandscape = c.Tablet;
        ASSERT_EQ(ScreenManager::ScreenAspectRatio(), c.Class);
        auto backend = std::make_shared<uikit::SoftwareRenderBackend>();
        uikit::UiSystem ui(World(), backend);
        auto& camera = World().CreateGameObject(CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        camera.BackgroundColor = kBackground;

        engine::GameObject* root = nullptr;
        {
            // The batch's scope closes only after all fields are assigned; a component that
            // started earlier would act on its defaults.
            engine::ActivationBatch batch(World());
            root = &uikit::testing::AddCanvas(World(), "Root Canvas");
            auto& logo = Panel(*root, "Logo", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}}, kLogo);
            auto& anchor = logo.AddComponent<AspectRatioAnchorPos>();
            anchor._wider_than_3_4_pos = {0, 300};
            anchor._tallerThan10_19_pos = {0, -300};
            // Without this override the tall phone would keep the logo at the scene position, as
            // its class is above TallerThan9_16.
            anchor._override9_16ForTallDevices = true;

            auto& card = Panel(*root, "Card", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {200, 100}}, kCard);
            auto& scaler = root->AddComponent<AspectRatioScaler>();
            scaler._objectsToScale = {engine::Handle<engine::GameObject>(&card)};
            scaler._3_4Size = 0.5f;
            scaler.TallerThan10_19 = 1.5f;
            // No case should end up with 1.2: the override sends the tall phone to 1.5, so a wrong
            // branch in ScaleFor shows up as a card of the wrong size.
            scaler._tallerThan9_16 = 1.2f;
            scaler._override9_16ForTallDevices = true;

            auto& banner = Panel(*root, "TabletBanner", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}}, kBanner);
            // On the phones the flag makes the component hide the banner; in the tablet layout it
            // keeps it active.
            banner.AddComponent<TabletPortraitActive>()._isActiveInTabletPortrait = true;
            auto& hint = Panel(*root, "PortraitHint", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 40}}, kLogo);
            hint.AddComponent<LandscapeActive>()._isActiveInLandscape = false;
        }
        StepFrames(2);

        const auto& frame = backend->Frame();
        ASSERT_EQ(frame.width, c.Width);
        const std::filesystem::path shots = RUVO_SHELL_SCREENSHOTS;
        std::filesystem::create_directories(shots);
        ASSERT_TRUE(uikit::Png::WriteFile(shots / (std::string("Orientation") + c.Name + ".png"), frame));

        const int cx = c.Width / 2;
        // The logo: 200 units square around (centre, centre + LogoY).
        const int logoCentre = c.Height / 2 - static_cast<int>(c.LogoY);
        // The centre is row 640 on the 9:16 phone, 1080 on the tall one and 212 on the tablet,
        // since image rows grow downwards while LogoY grows upwards. The logo reaches 100 rows
        // from its centre, so 95 above is still inside and 105 is outside.
        EXPECT_TRUE(Near(Pixel(frame, cx, logoCentre), kLogo));
        EXPECT_TRUE(Near(Pixel(frame, cx, logoCentre - 95), kLogo));
        EXPECT_TRUE(Near(Pixel(frame, cx, logoCentre - 105), kBackground));
        // The card: 200 x 100 scaled about its bottom-centre pivot, 100 units above the bottom edge.
        const int cardBottom = c.Height - 100;
        // Scaling gives a half width and a height of 100 on the 9:16 phone, 150 on the tall phone
        // and 50 on the tablet. The bottom edge doesn't move, because the pivot lies on it.
        const int halfWidth = static_cast<int>(100 * c.CardScale);
        const int height = static_cast<int>(100 * c.CardScale);
        // Samples three pixels either side of an edge pin down the size without depending on how
        // the edge itself is drawn.
        EXPECT_TRUE(Near(Pixel(frame, cx - halfWidth + 3, cardBottom - 3), kCard));
        EXPECT_TRUE(Near(Pixel(frame, cx - halfWidth - 3, cardBottom - 3), kBackground));
        EXPECT_TRUE(Near(Pixel(frame, cx, cardBottom - height + 3), kCard));
        EXPECT_TRUE(Near(Pixel(frame, cx, cardBottom - height - 3), kBackground));
        // The banner across the top only in the tablet layout; the portrait hint in the lower-left corner always.
        EXPECT_TRUE(Near(Pixel(frame, 5, 40), c.Tablet ? kBanner : kBackground));
        // The hint is 40 units square, so this is its middle.
        EXPECT_TRUE(Near(Pixel(frame, 20, c.Height - 20), kLogo));

        // The next case builds its own canvas and camera under the same names, so these must be
        // gone at once.
        World().DestroyImmediate(root);
        World().DestroyImmediate(&camera.GetGameObject());
    }
}

TEST_F(OrientationLayoutsTest, AspectClassesChooseTheirPositionsAndScales)
{
    // PositionFor and ScaleFor depend only on the component's fields and their arguments, so no
    // game object or screen is needed.
    AspectRatioAnchorPos anchor;
    anchor._wider_than_3_4_pos = {1, 1};
    anchor._tallerThan9_16_pos = {5, 5};
    anchor._tallerThan9_16_changePosY = true;
    anchor._tallerThan10_19_pos = {2, 2};
    anchor._tallerThan9_19_pos = {3, 3};
    const engine::Vector2 scene {9, 9};
    EXPECT_EQ(anchor.PositionFor(Ratio::WiderThan3_4, scene), scene);
    EXPECT_EQ(anchor.PositionFor(Ratio::EqualTo3_4, scene), (engine::Vector2 {1, 1}));
    // Only the Y flag is on, so X stays at the scene's 9 and Y becomes 5.
    EXPECT_EQ(anchor.PositionFor(Ratio::TallerThan9_16, scene), (engine::Vector2 {9, 5}));
    // Both overrides are still off, and the plain 9:16 position applies to its own class alone, so
    // the tallest class keeps the scene position.
    EXPECT_EQ(anchor.PositionFor(Ratio::TallerThan9_19, scene), scene);
    anchor._override9_16ForTallDevices = true;
    EXPECT_EQ(anchor.PositionFor(Ratio::TallerThan9_19, scene), (engine::Vector2 {2, 2}));
    anchor._override9_19ForTallestDevices = true;
    EXPECT_EQ(anchor.PositionFor(Ratio::TallerThan9_19, scene), (engine::Vector2 {3, 3}));
    // TallerThan10_19 is not above itself, so the tallest override passes it by and the 9:16
    // override answers.
    EXPECT_EQ(anchor.PositionFor(Ratio::TallerThan10_19, scene), (engine::Vector2 {2, 2}));

    AspectRatioScaler scaler;
    scaler._3_4Size = 0.5f;
    scaler._tallerThan9_16 = 1.2f;
    scaler.TallerThan10_19 = 1.5f;
    scaler._tallerThan9_19 = 1.8f;
    EXPECT_EQ(scaler.ScaleFor(Ratio::EqualTo9_16), 1);
    EXPECT_EQ(scaler.ScaleFor(Ratio::TallerThan9_16), 1.2f);
    // Here the scaler differs from the anchor: without overrides the tallest class falls back to
    // the 9:16 scale.
    EXPECT_EQ(scaler.ScaleFor(Ratio::TallerThan9_19), 1.2f);
    EXPECT_EQ(scaler.ScaleFor(Ratio::EqualTo3_4), 0.5f);
    EXPECT_EQ(scaler.ScaleFor(Ratio::WiderThan3_4), 1);
    scaler._override9_16ForTallDevices = true;
    // The 1.8 set above stays unused, because _override9_19ForTallestDevices is still off.
    EXPECT_EQ(scaler.ScaleFor(Ratio::TallerThan9_19), 1.5f);
}

TEST_F(OrientationLayoutsTest, OrientationMembersFollowTheLayoutEvent)
{
    engine::GameObject* hint = nullptr;
    engine::GameObject* docked = nullptr;
    uikit::RectTransform* sized = nullptr;
    {
        engine::ActivationBatch batch(World());
        auto& root = uikit::testing::AddCanvas(World(), "Root Canvas");
        auto& port = uikit::testing::AddRect(World(), root, "LandscapePort", uikit::testing::Stretch());
        auto& portComponent = port.AddComponent<OrientationDockingPort>();
        portComponent._dockingPortName = "Side";
        portComponent._isLandscape = true;
        hint = &uikit::testing::AddRect(World(), root, "Hint", {});
        // Left at its defaults, the component shows the object in portrait and hides it in
        // landscape.
        hint->AddComponent<LandscapeActive>();
        docked = &uikit::testing::AddRect(World(), root, "Docked", {});
        docked->AddComponent<OrientationDocker>()._dockingPortName = "Side";
        auto& sizer = uikit::testing::AddRect(World(), root, "Sized", uikit::testing::Stretch());
        auto& sizerComponent = sizer.AddComponent<OrientationSizer>();
        sizerComponent._offsetMinPortrait = {10, 20};
        sizerComponent._offsetMinLandscape = {30, 40};
        sized = sizer.GetComponent<uikit::RectTransform>();
    }
    // The components start in portrait. The docker already counts as portrait, so it leaves its
    // parent alone and gives no warning.
    StepFrames(1);
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(docked->Parent()->Name(), "Root Canvas");
    EXPECT_EQ(sized->OffsetMin(), (engine::Vector2 {10, 20}));

    // The event is raised directly and the checks follow without a frame step, so the handlers
    // have to act during Raise.
    DomainEvents::Raise(ScreenLayoutChangedEvent {true, 1920, 1080, 6});
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(docked->Parent()->Name(), "LandscapePort");
    EXPECT_EQ(docked->GetComponent<uikit::RectTransform>()->AnchorMax(), (engine::Vector2 {1, 1}));
    EXPECT_EQ(sized->OffsetMin(), (engine::Vector2 {30, 40}));

    // Back to portrait: no portrait port, so the docker warns and stays.
    DomainEvents::Raise(ScreenLayoutChangedEvent {false, 1080, 1920, 6});
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(docked->Parent()->Name(), "LandscapePort");
    // A count of one also proves that the start in portrait did not search for a port.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "can't find a port named [Side]"), 1U);
}

TEST_F(OrientationLayoutsTest, ADockerInTheTabletLayoutNeverDocks)
{
    // Set before the docker starts, since its Start reads the flag to decide whether to listen at
    // all.
    ScreenManager::ForceLandscape = true;
    auto& root = uikit::testing::AddCanvas(World(), "Root Canvas");
    auto& port = uikit::testing::AddRect(World(), root, "LandscapePort", uikit::testing::Stretch());
    auto& portComponent = port.AddComponent<OrientationDockingPort>();
    portComponent._dockingPortName = "Side";
    portComponent._isLandscape = true;
    auto& docked = uikit::testing::AddRect(World(), root, "Docked", {});
    docked.AddComponent<OrientationDocker>()._dockingPortName = "Side";
    StepFrames(1);
    // A matching landscape port exists, so only the missing registration keeps the object under
    // the root.
    DomainEvents::Raise(ScreenLayoutChangedEvent {true, 1920, 1080, 6});
    EXPECT_EQ(docked.Parent(), &root);
}

} // namespace
} // namespace ruvo::shell
