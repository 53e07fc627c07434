#include "ui/widgets/ScreenshotManager.h"

#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"
#include "testing/CapturedLog.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;

TEST(ScreenshotCrop, CountsTheAreaFromTheBottomAndTheRowsFromTheTop)
{
    // A 4 x 4 frame whose pixel (x, y from the top) has red x and green y.
    media::RgbaImage frame {4, 4, {}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            frame.pixels.insert(frame.pixels.end(),
                {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, static_cast<std::uint8_t>(10)});
    const auto picture = ScreenshotManager::CropToSafeArea(frame, {1, 0, 2, 3});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 3);
    // The area's bottom row is the frame's last row: rows 1 to 3 from the top.
    EXPECT_EQ(picture->pixels[0], 1);
    EXPECT_EQ(picture->pixels[1], 1);
    EXPECT_EQ(picture->pixels[3], 255) << "opaque";
    EXPECT_FALSE(ScreenshotManager::CropToSafeArea(frame, {5, 5, 2, 2}));
    EXPECT_EQ(ScreenshotManager::CropToSafeArea(frame, {-2, -2, 100, 100})->width, 4) << "cut to the frame";
}

#ifdef RUVO_WIDGETS_TESTDATA
// A notched 200 x 150 screen: a status bar of 20 pixels at the top and a home bar of 10 at the bottom, red and blue;
// the safe area between them green.
class ScreenshotManagerTest : public testing::WidgetSceneTest {
protected:
    ScreenshotManagerTest()
    {
        TandriApplication::Instance();
        AddRect(World(), *Canvas, "Safe", uikit::testing::Stretch())
            .AddComponent<uikit::Image>()
            .SetColor({0, 1, 0, 1});
        AddRect(World(), *Canvas, "Notch", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 20}})
            .AddComponent<uikit::Image>()
            .SetColor({1, 0, 0, 1});
        AddRect(World(), *Canvas, "HomeBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}})
            .AddComponent<uikit::Image>()
            .SetColor({0, 0, 1, 1});
        shell::SafeAreaHelper::Reset();
    }
    ~ScreenshotManagerTest() override
    {
        shell::SafeAreaHelper::Reset();
        TandriApplication::ResetAfterShutdown();
    }
};

TEST_F(ScreenshotManagerTest, ACaptureOnANotchedScreenHasTheSafeAreasSizeAndContent)
{
    // The overlay canvas covers the whole screen, bars included; the safe area is what the platform reported.
    shell::SafeAreaHelper::ApplySafeArea({0, 10, 200, 120});
    ASSERT_EQ(shell::SafeAreaHelper::ScaledSafeArea().Height, 120);
    StepFrames(1);
    std::shared_ptr<uikit::Sprite> captured;
    int calls = 0;
    ScreenshotManager::TakeScreenshotOnEndOfFrame([&](std::shared_ptr<uikit::Sprite> sprite) {
        ++calls;
        captured = std::move(sprite);
    });
    ScreenshotManager::TakeScreenshotOnEndOfFrame(nullptr); // read and dropped
    EXPECT_EQ(calls, 0) << "not before the frame is drawn";
    StepFrames(1);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->Pivot(), (uikit::Vector2 {0.5f, 0.5f}));
    const auto& texture = *captured->Texture();
    ASSERT_EQ(texture.Width(), 200);
    ASSERT_EQ(texture.Height(), 120);
    EXPECT_EQ(captured->TextureRect().Height, 120);
    EXPECT_EQ(texture.GetPixel(100, 0), (uikit::Color32 {0, 255, 0, 255})) << "no status bar";
    EXPECT_EQ(texture.GetPixel(100, 119), (uikit::Color32 {0, 255, 0, 255})) << "no home bar";
}

TEST_F(ScreenshotManagerTest, ABackEndWithoutPixelsGivesNoPictureAndAWarning)
{
    ruvo::testing::CapturedLog log;
    Ui.SetBackend(std::make_shared<uikit::NullRenderBackend>());
    bool called = false;
    auto captured = uikit::Sprite::Create(uikit::Texture2D::WhiteTexture(), {0, 0, 4, 4});
    ScreenshotManager::TakeScreenshotOnEndOfFrame([&](std::shared_ptr<uikit::Sprite> sprite) {
        called = true;
        captured = std::move(sprite);
    });
    StepFrames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(captured, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warn, "No drawn frame"), 1u);
}
#endif

} // namespace
} // namespace ruvo::ui
