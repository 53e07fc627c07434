#pragma once

// Screenshot support for the interface's own tests: ExpectScreenshot writes a drawn screen to screenshots/<name>.png
// in the build folder and compares it with the committed reference <testdata>/<name>.png within a tolerance
// (RUVO_UPDATE_SCREENSHOTS=1 writes the reference instead: look at it before committing it). WidgetSceneTest is a
// 200 x 150 screen drawn by the software back end, with a camera and a canvas, for the widget tests.

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui::testing {

inline void ExpectScreenshot(const std::optional<media::RgbaImage>& screen, const std::filesystem::path& shots,
    const std::filesystem::path& testdata, const std::string& name)
{
    ASSERT_TRUE(screen.has_value());
    ruvo::testing::ExpectMatchesReference(*screen, shots / (name + ".png"), testdata / (name + ".png"), name);
}

#ifdef RUVO_WIDGETS_TESTDATA
class WidgetSceneTest : public ruvo::testing::EngineFixture {
protected:
    WidgetSceneTest()
    {
        FrameInterval = std::chrono::milliseconds(250);
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = {0.1f, 0.1f, 0.1f, 1};
        Canvas = &uikit::testing::AddCanvas(World(), "Canvas");
    }

    void ExpectScreen(const std::string& name)
    {
        ExpectScreenshot(Ui.Backend().ReadScreen(), RUVO_WIDGETS_SCREENSHOTS, RUVO_WIDGETS_TESTDATA, name);
    }

    uikit::ScopedScreen Screen {{200, 150, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 200, 150}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    engine::GameObject* Canvas = nullptr;
};
#endif

} // namespace ruvo::ui::testing
