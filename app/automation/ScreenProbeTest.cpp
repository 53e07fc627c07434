/*
 * Checks the probe against a small canvas on a 400 x 300 screen, both through Describe and through
 * the file it leaves behind. One scene holds a reachable button, one under a sheet, an inactive
 * one and one off the screen. The probe has to exist before frames are stepped, because its hook
 * writes at the end of a frame. The last part waits in real time, because the probe's interval
 * runs on the steady clock and stepping frames does not advance it.
 */
#include "app/automation/ScreenProbe.h"

#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace ruvo::app {
namespace {

using uikit::testing::AddCanvas;
using uikit::testing::AddRect;

class ScreenProbeTest : public ruvo::testing::EngineFixture {
protected:
    // Members are built in declaration order, so the screen has its size before the UI system is
    // made.
    uikit::ScopedScreen _screen {{400, 300, 160, uikit::ScreenOrientation::Portrait, {0, 0, 400, 300}}};
    uikit::UiSystem _ui {World()};

    // The caption is a stretched child, so its text entry has the button's own rectangle, and a
    // press that lands on it counts as reaching the button.
    engine::GameObject& Button(
        engine::GameObject& parent, const std::string& name, uikit::testing::RectSpec spec, const std::string& label)
    {
        auto& object = AddRect(World(), parent, name, spec);
        object.AddComponent<uikit::Image>();
        object.AddComponent<uikit::Button>();
        auto& caption = AddRect(World(), object, "Label", uikit::testing::Stretch());
        caption.AddComponent<uikit::Text>().SetText(label);
        return object;
    }

    static std::string ReadFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(ScreenProbeTest, ListsWhatIsOnScreenWithItsPlaceFromTheTopAndWhetherAPressAtItsCentreReachesIt)
{
    auto& canvas = AddCanvas(World());
    // 100 x 40 at the top-left corner, 20 pixels in from each side.
    Button(canvas, "Play", {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {100, 40}}, "Play now");
    // A second button under a sheet drawn after it.
    Button(canvas, "Covered", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}}, "Hidden");
    // Centred like the covered button, it takes the press at (200, 150). It is the button's
    // sibling, not its child, so HIT is 0 while INTERACTABLE stays 1.
    AddRect(World(), canvas, "Sheet", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}})
        .AddComponent<uikit::Image>();
    auto& off = Button(canvas, "Off", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}}, "Gone");
    off.SetActive(false);
    // X -500 plus W 50 ends at -450, left of the screen, so the rectangle is not valid.
    auto& outside = Button(canvas, "Outside", {{0, 0}, {0, 0}, {0, 0}, {-500, -500}, {50, 50}}, "Away");
    (void)outside;

    ScreenProbe probe(World(), DataFolder() / "probe.txt");
    StepFrames(2);
    const auto seen = probe.Describe();
    EXPECT_NE(seen.find("button\tCanvas/Play\t20\t20\t100\t40\t1\t1\tPlay now\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("text\tCanvas/Play/Label\t20\t20\t100\t40\tPlay now\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("button\tCanvas/Covered\t160\t130\t80\t40\t1\t0\tHidden\n"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("Gone"), std::string::npos) << "an inactive element is not on screen";
    EXPECT_EQ(seen.find("Away"), std::string::npos) << "an element off the screen is not listed";

    // The file follows the screen at the end of a frame, whole (written aside, then renamed).
    const auto file = DataFolder() / "probe.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Twelve characters reach the first digit of the height and stop before the frame number.
    EXPECT_EQ(ReadFile(file).substr(0, 12), "screen\t400\t3");
    EXPECT_NE(ReadFile(file).find("Canvas/Play\t"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "probe.txt.tmp"));
    // A change shows at the end of a frame once the probe's interval (real time) has passed.
    World().FindObjectsOfType<uikit::Button>().front()->SetInteractable(false);
    std::this_thread::sleep_for(ScreenProbe::ProbeInterval + std::chrono::milliseconds(50));
    StepFrames(1);
    EXPECT_NE(ReadFile(file).find("button\tCanvas/Play\t20\t20\t100\t40\t0\t1\tPlay now\n"), std::string::npos)
        << ReadFile(file);
}

} // namespace
} // namespace ruvo::app
