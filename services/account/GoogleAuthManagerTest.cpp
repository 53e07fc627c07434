// The Google sign-in on the fake sign-in SDK: its answers, and the login or connect that follows.

#include "services/account/GoogleAuthManager.h"
#include "core/common/messages/users/UserLoginRequest.h"
#include "platform/sdk/FakePlatformSdk.h"
#include "services/account/AccountPrompts.h"
#include "services/account/UserServiceTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace accounttest;

struct RecordingPrompts final : IAccountPrompts {
    std::vector<std::string> Shown;
    std::function<void(bool)> Decide;
    void Confirm(const AccountConfirmation& question, std::function<void(bool)> decide) override
    {
        Shown.push_back("confirm " + question.Title.English);
        Decide = std::move(decide);
    }
    void ShowBusy(const PromptText& text) override { Shown.push_back("busy " + text.English); }
    void HideBusy() override { Shown.push_back("not busy"); }
    void ShowError(const PromptText& title, const PromptText&) override { Shown.push_back("error " + title.English); }
};

class GoogleSignIn : public UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        SignIn = std::make_shared<sdk::FakeGoogleSignIn>();
        CommonServiceFactory::Register<sdk::IGoogleSignIn>(SignIn);
        Platform = std::make_shared<sdk::FakePlatformSdk>();
        CommonServiceFactory::Register<sdk::IPlatformSdk>(Platform);
        Prompts = std::make_shared<RecordingPrompts>();
        CommonServiceFactory::Register<IAccountPrompts>(Prompts);
        Google = &World().CreateGameObject("Google").AddComponent<GoogleAuthManager>();
        Listen<SocialAuthChangedEvent>("social auth");
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IAccountPrompts>();
        CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
        CommonServiceFactory::Unregister<sdk::IGoogleSignIn>();
        UserServiceExchangeFixture::TearDown();
    }

    std::shared_ptr<sdk::FakeGoogleSignIn> SignIn;
    std::shared_ptr<sdk::FakePlatformSdk> Platform;
    std::shared_ptr<RecordingPrompts> Prompts;
    GoogleAuthManager* Google = nullptr;
};

// The answer splits at the first comma; one without a comma records the sign-in but calls nobody; a
// failure, a cancel or a throwing sign-in call answer (none, none) and record no sign-in.
TEST_F(GoogleSignIn, TheAnswersReachTheHandlerOnceAndAreRecorded)
{
    std::vector<std::string> received;
    auto record = [&](const std::optional<std::string>& email, const std::optional<std::string>& token) {
        received.push_back(email.value_or("-") + "|" + token.value_or("-"));
    };
    Google->Connect(record);
    SignIn->Pending.Succeeded("a@b.io,tok,en");
    SignIn->Pending.Succeeded("a@b.io,again");
    EXPECT_EQ(received, (std::vector<std::string> {"a@b.io|tok,en"}));
    EXPECT_TRUE(Google->IsLoggedIn());
    EXPECT_EQ(Platform->TrackedEvents, (std::vector<std::string> {"google_auth", "google_auth"}));
    EXPECT_EQ(Logs->Count(LogLevel::Info, "tok,en"), 0U);

    received.clear();
    Google->Connect(record);
    SignIn->Pending.Succeeded("no-comma");
    EXPECT_TRUE(received.empty());
    Google->Connect(record);
    SignIn->Pending.Failed("network");
    Google->Connect(record);
    SignIn->Pending.Cancelled();
    SignIn->Throws = true;
    Google->Connect(record);
    EXPECT_EQ(received, (std::vector<std::string> {"-|-", "-|-", "-|-"}));
    EXPECT_FALSE(Google->IsLoggedIn());
    EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "social auth"), 6);
}

// With no account held, a token without an account creates one, and the sign-in is recorded at once.
TEST_F(GoogleSignIn, ALoginWithAFreeTokenCreatesTheAccount)
{
    StartWith(nullptr);
    Http->On("me/sessions", Refused(4003));
    Http->On("users", Reply(Account(12, Secrets::SessionToken)));
    Google->LoginGooglePlay();
    SignIn->Pending.Succeeded("a@b.io,google-token");
    Exchange();
    EXPECT_EQ(Http->CountFor("users"), 1U);
    ASSERT_TRUE(Users().IsLoggedIn());
    EXPECT_EQ(Users().User()->Id, 12);
    EXPECT_TRUE(Google->IsLoggedIn());
    EXPECT_EQ(Prompts->Shown, (std::vector<std::string> {"busy Logging in with Google Play...", "not busy"}));
}

// With an account held, a Google account of another account asks first; declining records a cancel, shows
// no error and keeps the held account.
TEST_F(GoogleSignIn, DecliningTheSwitchKeepsTheAccount)
{
    auto held = Account(3, Secrets::SessionToken);
    StartWith(held);
    Http->On("me/sessions", Reply(Account(8, Secrets::OtherSessionToken)));
    Google->LoginGooglePlay();
    SignIn->Pending.Succeeded("a@b.io,google-token");
    Exchange();
    ASSERT_TRUE(Prompts->Decide);
    Prompts->Decide(false);
    Exchange();
    EXPECT_EQ(Users().User(), held);
    EXPECT_FALSE(Google->IsLoggedIn());
    EXPECT_EQ(Prompts->Shown,
        (std::vector<std::string> {
            "busy Connecting to Google Play...", "not busy", "confirm Switching accounts", "not busy"}));
}

} // namespace
} // namespace ruvo
