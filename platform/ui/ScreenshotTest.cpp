// Renders a small screen with the software back end and compares it with a committed reference image. The shot
// is written to screenshots/ in the build folder for people to look at; RUVO_UPDATE_SCREENSHOTS=1 writes the
// reference instead (look at it before committing it).

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageCompare.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Png.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::RectSpec;

// A 12 x 12 frame: a 4-pixel light border around a dark centre, for nine-slicing.
std::shared_ptr<Sprite> FrameSprite()
{
    auto texture = std::make_shared<Texture2D>(12, 12, "Frame");
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            bool border = x < 4 || y < 4 || x >= 8 || y >= 8;
            texture->SetPixel(x, y, border ? Color32 {230, 230, 240, 255} : Color32 {40, 48, 70, 255});
        }
    texture->Filter = FilterMode::Point;
    return Sprite::Create(texture, {0, 0, 12, 12}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
}

// A 32 x 32 texture holding a disc of radius 15 with a soft edge, for the sprite mask.
std::shared_ptr<Sprite> DiscSprite()
{
    auto texture = std::make_shared<Texture2D>(32, 32, "Disc");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
            auto alpha = static_cast<std::uint8_t>(std::clamp(15 - d, 0.0f, 1.0f) * 255);
            texture->SetPixel(x, y, {255, 255, 255, alpha});
        }
    return Sprite::Create(texture, {0, 0, 32, 32});
}

std::shared_ptr<Sprite> WhiteSprite()
{
    return Sprite::Create(Texture2D::WhiteTexture(), {0, 0, 4, 4});
}

class ScreenshotTest : public ruvo::testing::EngineFixture {
protected:
    ScopedScreen _screen {{200, 150, 160, ScreenOrientation::LandscapeLeft, {0, 0, 200, 150}}};
    std::shared_ptr<SoftwareRenderBackend> _backend = std::make_shared<SoftwareRenderBackend>();
    UiSystem _ui {World(), _backend};

    Image& AddImage(engine::GameObject& parent, std::string name, RectSpec spec, Color color)
    {
        auto& image = AddRect(World(), parent, std::move(name), spec).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    void BuildScene()
    {
        engine::GameObject& cameraObject = World().CreateGameObject("Main Camera");
        cameraObject.AddComponent<Camera>().BackgroundColor = {0.10f, 0.12f, 0.18f, 1};

        engine::GameObject& canvas = AddCanvas(World(), "Canvas");
        // The panel: nine-sliced, inset 8 pixels.
        Image& panel
            = AddImage(canvas, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16}}, {0.85f, 0.9f, 1, 1});
        panel.SetSprite(FrameSprite());
        panel.SetType(Image::Type::Sliced);

        auto& title = AddRect(World(), panel.GetGameObject(), "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-16, 30}})
                          .AddComponent<Text>();
        title.SetText("Ruvo <color=#ff6040>42</color>");
        title.SetFontSize(22);
        title.SetFontStyle(FontStyle::Bold);
        title.SetAlignment(TextAnchor::MiddleCenter);
        title.SetColor({1, 0.9f, 0.3f, 1});

        // A radial timer, 70 % of the circle clockwise from the top.
        Image& timer = AddImage(
            panel.GetGameObject(), "Timer", {{0, 0}, {0, 0}, {0, 0}, {16, 16}, {44, 44}}, {1, 0.6f, 0.1f, 1});
        timer.SetSprite(WhiteSprite());
        timer.SetType(Image::Type::Filled);
        timer.SetFillMethod(Image::FillMethod::Radial360);
        timer.SetFillOrigin(2);
        timer.SetFillAmount(0.7f);

        // A rectangular clip: a long bar of which only the list's 60 x 20 shows.
        engine::GameObject& list
            = AddRect(World(), panel.GetGameObject(), "List", {{1, 0}, {1, 0}, {1, 0}, {-14, 16}, {60, 20}});
        list.AddComponent<RectMask2D>();
        AddImage(list, "Bar", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {-20, 0}, {120, 12}}, {0.2f, 0.85f, 0.4f, 1});

        // A sprite mask: a striped square seen through a disc, the disc itself hidden.
        Image& hole = AddImage(
            panel.GetGameObject(), "Hole", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {40, 40}}, {1, 1, 1, 1});
        hole.SetSprite(DiscSprite());
        hole.GetGameObject().AddComponent<Mask>().ShowMaskGraphic = false;
        for (int i = 0; i < 4; ++i)
            AddImage(hole.GetGameObject(), "Stripe", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10.0f * i}, {0, 10}},
                i % 2 ? Color {0.3f, 0.5f, 1, 1} : Color {1, 1, 1, 1});

        // Half-transparent through a canvas group.
        Image& veil = AddImage(
            panel.GetGameObject(), "Veil", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0}, {50, 30}}, {1, 1, 1, 1});
        veil.GetGameObject().AddComponent<CanvasGroup>().Alpha = 0.5f;

        // A badge on a canvas that sorts above the first one.
        engine::GameObject& badgeCanvas = AddCanvas(World(), "Badges", 1);
        AddImage(badgeCanvas, "Badge", {{1, 1}, {1, 1}, {1, 1}, {-4, -4}, {14, 14}}, {0.9f, 0.1f, 0.2f, 1});
    }
};

TEST_F(ScreenshotTest, SmallSceneMatchesTheReferenceImage)
{
    ASSERT_NE(Font::Default(), nullptr) << "DejaVu Sans (fonts-dejavu-core) is missing";
    BuildScene();
    StepFrames(2);
    auto screen = _ui.Backend().ReadScreen();
    ASSERT_TRUE(screen.has_value());
    const media::RgbaImage& frame = *screen;
    ASSERT_EQ(frame.width, 200);
    ASSERT_EQ(frame.height, 150);

    const std::filesystem::path shots = RUVO_UI_SCREENSHOTS;
    std::filesystem::create_directories(shots);
    auto written = Png::WriteFile(shots / "ScreenshotBasic.png", frame);
    ASSERT_TRUE(written) << written.error;

    const std::filesystem::path reference = std::filesystem::path(RUVO_UI_TESTDATA) / "ScreenshotBasic.png";
    if (const char* update = std::getenv("RUVO_UPDATE_SCREENSHOTS"); update && std::string(update) == "1") {
        ASSERT_TRUE(Png::WriteFile(reference, frame));
        GTEST_SKIP() << "reference written: " << reference;
    }
    auto expected = Png::ReadFile(reference);
    ASSERT_TRUE(expected) << expected.error << " (RUVO_UPDATE_SCREENSHOTS=1 writes it)";
    // Anti-aliased glyph edges may move by a few levels between FreeType versions; a moved element changes
    // hundreds of pixels by far more.
    ImageDifference difference = CompareImages(frame, *expected.value, 24);
    ASSERT_TRUE(difference.SameSize);
    EXPECT_LE(difference.DifferentFraction(), 0.005)
        << difference.DifferentPixels << " pixels differ (see " << (shots / "ScreenshotBasic.png") << ")";
}

TEST_F(ScreenshotTest, TheComparisonNoticesAMovedElement)
{
    ASSERT_NE(Font::Default(), nullptr);
    BuildScene();
    StepFrames(1);
    media::RgbaImage before = _backend->Frame();
    World().Find("Timer")->GetComponent<RectTransform>()->SetAnchoredPosition({30, 16});
    StepFrames(1);
    ImageDifference difference = CompareImages(_backend->Frame(), before, 24);
    EXPECT_GT(difference.DifferentFraction(), 0.005);
    EXPECT_EQ(CompareImages(before, before, 0).DifferentPixels, 0);
}

} // namespace
} // namespace ruvo::uikit
