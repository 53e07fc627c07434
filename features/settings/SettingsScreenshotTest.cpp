#include "features/settings/SettingsTestSupport.h"

#include "platform/ui/RenderBackend.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui::settingstest {
namespace {

// The settings screen's main states drawn by the software back end and compared with the committed references.
class SettingsScreenshotTest : public SettingsFixture {
protected:
    // Few frames: each one that changes something is drawn anew by the software back end.
    SettingsScreenshotTest() { FrameInterval = std::chrono::milliseconds(100); }

    void ExpectScreen(const std::string& name)
    {
        StepFrames(3); // the bindings have shown the last changes
        const auto file = "Settings" + name + ".png";
        ruvo::testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_SETTINGS_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_SETTINGS_REFERENCES) / file, name);
    }

    SettingsViewModelVeo& Show()
    {
        auto& settings = Load();
        Stack->Push(&settings, false, true);
        StepFrames(6);
        EXPECT_EQ(Stack->Current(), &settings);
        return settings;
    }

    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(SettingsScreenshotTest, TheAccountAndTheToggles)
{
    auto& settings = Show();
    Enter(settings, "Marla", "marla@example.com", "", "");
    settings.SetToggleScratchers(false);
    ExpectScreen("Screen");
}

TEST_F(SettingsScreenshotTest, TheAccountConnectionPromptOfAGuest)
{
    AuthenticationManager::Instance()->SetGuestLogin(true);
    auto& settings = Show();
    settings.RaiseAllPropertiesChanged();
    settings.ClickAccountConnect();
    ExpectScreen("ConnectPrompt");
}

} // namespace
} // namespace ruvo::ui::settingstest
