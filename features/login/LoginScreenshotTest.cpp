/*
 * Brings the login screen into three states through the same calls and answers the game uses,
 * checks which view is on top, then compares the drawn frame with a reference.
 */
#include "features/login/LoginTestSupport.h"

#include "platform/ui/RenderBackend.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui::logintest {
namespace {

// The login screen's main states drawn by the software back end and compared with the committed references.
class LoginScreenshotTest : public LoginFixture {
protected:
    void ExpectScreen(const std::string& name)
    {
        StepFrames(3); // the bindings have shown the last changes
        const auto file = "Login" + name + ".png";
        testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_LOGIN_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_LOGIN_REFERENCES) / file, name);
    }

    // Declared before the UI system, which receives it on construction: members are initialised in
    // this order.
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(LoginScreenshotTest, TheLoginButtons)
{
    auto& login = LoadAndPresent();
    ASSERT_EQ(Top(), &login);
    ExpectScreen("Buttons");
}

TEST_F(LoginScreenshotTest, TheUserNameDialog)
{
    // The account is started after the screen is presented, then the dialog is opened directly.
    // Placeholder and account name agree, as they would after a real new-user login.
    auto& login = LoadAndPresent();
    auto user = accounttest::Account(5, testing::TestSecrets::SessionToken);
    user->Name = "Guest4711";
    StartWith(user);
    login.SetUsernamePlaceholder(std::string("Guest4711"));
    login.OnNewUserLogin();
    ASSERT_EQ(Top(), login.UsernameViewModel());
    ExpectScreen("UsernameDialog");
}

TEST_F(LoginScreenshotTest, TheAutoLoginList)
{
    // Must be set before loading, since loading starts the look-up. Two matches open the list; a
    // single one would only raise a prompt.
    Http->Set("me/sessions/autologin", Matches({Match(1, "Marla", 3), Match(2, "Tobin", 0)}));
    auto& login = LoadAndPresent();
    StepFrames(3);
    ASSERT_EQ(Top(), login.AutoLoginViewModel());
    ExpectScreen("AutoLoginList");
}

} // namespace
} // namespace ruvo::ui::logintest
