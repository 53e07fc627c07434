// The game's login flow against the scripted HTTP exchange and a fake platform SDK: from a first start to
// an open device session, a returning player, failed logins and opens, and the login count of the day.

#include "services/account/AuthenticationManager.h"
#include "core/common/messages/device/ClientUpdate.h"
#include "core/common/messages/device/OpenRequest.h"
#include "core/common/messages/users/UserLoginRequest.h"
#include "platform/sdk/FakePlatformSdk.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/PushMessage.h"
#include "services/sdk/PellidorPlatform.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace accounttest;

std::shared_ptr<OpenResponse> Opened(std::int32_t userId)
{
    auto opened = std::make_shared<OpenResponse>();
    opened->User = std::make_shared<UserDto>();
    opened->User->Id = userId;
    opened->User->Name = "user" + std::to_string(userId);
    return opened;
}

class LoginFlow : public UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        Sdk = std::make_shared<sdk::FakePlatformSdk>();
        CommonServiceFactory::Register<sdk::IPlatformSdk>(Sdk);
        ServerClock::Reset(DateTime(2026, 5, 1, 23, 0, 0, 0, DateTimeKind::Utc));
        Listen<AppUpdateDesiredEvent>("update desired");
    }
    void TearDown() override
    {
        AuthenticationManager::RefreshFeatures = nullptr;
        UserServiceExchangeFixture::TearDown();
        CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
    }

    AuthenticationManager& StartManager()
    {
        auto& manager = World().CreateGameObject("Singletons").AddComponent<AuthenticationManager>();
        Frames(1);
        return manager;
    }

    // The application is paused for that long (the notices reach the components in the next frame).
    void PauseFor(double seconds)
    {
        World().GetApplication().NotifyPause(true);
        Frames(1);
        Clock().AdvanceSeconds(seconds);
        World().GetApplication().NotifyPause(false);
        Frames(1);
    }

    std::vector<OpenRequest> Opens()
    {
        std::vector<OpenRequest> opens;
        for (const auto& sent : Http->Requests()) {
            if (sent.Route != "device/open")
                continue;
            auto body = nettest::Protobuf().Deserialize<OpenRequest>(BodyOf(sent));
            EXPECT_TRUE(body.Ok());
            if (body.Ok())
                opens.push_back(std::move(body).Value());
        }
        return opens;
    }

    std::shared_ptr<sdk::FakePlatformSdk> Sdk;
};

// First start: nothing is opened before a login; the login screens' login opens the session with the push
// token; the log shows only that a push token is present; the player is ready once the login screens say
// the login has completed.
TEST_F(LoginFlow, AFirstStartOpensTheSessionAfterTheLogin)
{
    StartWith(nullptr);
    Sdk->Push = "push-secret-1";
    Sdk->Device = "device-1";
    int featureRefreshes = 0;
    AuthenticationManager::RefreshFeatures = [&] { ++featureRefreshes; };
    auto& manager = StartManager();
    Exchange();
    EXPECT_TRUE(Opens().empty());
    EXPECT_FALSE(manager.IsReadyToPlay());

    Http->On("me/sessions", Reply(Account(7, Secrets::SessionToken)));
    Http->On("device/open", Reply(Opened(7)));
    Reported login;
    Users().Login("a@b.io", Secrets::Password, login.Callback());
    Exchange();
    ASSERT_TRUE(login.Succeeded());
    ASSERT_EQ(Opens().size(), 1U);
    EXPECT_EQ(Opens()[0].PushToken, "push-secret-1");
    EXPECT_TRUE(manager.IsSessionOpen());
    EXPECT_EQ(featureRefreshes, 1);
    EXPECT_EQ(Sdk->NotificationApprovals, 1);
    EXPECT_EQ(Preferences().GetString("LastOpenedPushToken"), "push-secret-1");
    EXPECT_EQ(Preferences().GetString("LoginData"), "20260501:1");
    EXPECT_EQ(manager.TodaysLoginCount(), 1);
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Opening session with push token [present] and AdId [absent]"), 1U);
    EXPECT_EQ(Logs->Count(LogLevel::Info, "push-secret-1"), 0U);
    EXPECT_EQ(Journal.back(), "app open");

    EXPECT_FALSE(manager.IsReadyToPlay());
    manager.HasCompletedLogin = true;
    EXPECT_TRUE(manager.IsReadyToPlay());
}

// A returning player is opened at once with the stored push token; the same day counts on; a resume after
// 89 s keeps the session, one after 90 s opens it again; a new push token found by the poll re-opens; an
// open whose reply asks for an update still opens the session.
TEST_F(LoginFlow, AReturningPlayerOpensAtOnceAndReopensOnResumeAndNewPushToken)
{
    StartWith(Account(3, Secrets::SessionToken));
    Preferences().SetString("LastOpenedPushToken", "push-1");
    Preferences().SetString("LoginData", "20260501:3");
    Sdk->Push = "push-1";
    auto update = Opened(3);
    update->ClientUpdate = std::make_shared<ClientUpdate>();
    Http->On("device/open", Reply(update));
    Http->On("device/open", Reply(Opened(3)));
    auto& manager = StartManager();
    Exchange();
    ASSERT_EQ(Opens().size(), 1U);
    EXPECT_TRUE(manager.IsSessionOpen());
    EXPECT_EQ(manager.TodaysLoginCount(), 4);
    EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "update desired"), 1);

    PauseFor(89);
    Exchange();
    EXPECT_EQ(Opens().size(), 1U);
    PauseFor(90);
    Exchange();
    EXPECT_EQ(Opens().size(), 2U);
    EXPECT_EQ(manager.TodaysLoginCount(), 5) << "every run counts a login";

    Sdk->Push = "";
    AdvanceTime(31);
    Exchange();
    EXPECT_EQ(Opens().size(), 2U) << "an empty push token never re-opens";
    Sdk->Push = "push-2";
    AdvanceTime(31);
    Exchange();
    ASSERT_EQ(Opens().size(), 3U);
    EXPECT_EQ(Opens()[2].PushToken, "push-2");
    EXPECT_TRUE(manager.IsSessionOpen());
}

// A refused login keeps the held account and its open session (nothing is opened again); a failing open is
// retried with a growing back-off and given up after the last attempt, the features refreshed once; a
// later resume starts again.
TEST_F(LoginFlow, FailuresKeepThePreviousStateAndRetriesAreBounded)
{
    auto guest = Account(3, Secrets::SessionToken, true);
    StartWith(guest);
    Sdk->Push = "push-1";
    Http->On("device/open", Reply(Opened(3)));
    auto& manager = StartManager();
    Exchange();
    ASSERT_TRUE(manager.IsSessionOpen());

    Http->On("me/sessions", Refused(1001));
    Reported refused;
    Users().Login(std::make_shared<UserLoginRequest>(), refused.Callback(), false);
    Exchange();
    EXPECT_TRUE(refused.FailedWith(1001));
    EXPECT_EQ(Users().User(), guest);
    EXPECT_TRUE(manager.IsSessionOpen());
    EXPECT_EQ(Opens().size(), 1U);

    int featureRefreshes = 0;
    AuthenticationManager::RefreshFeatures = [&] { ++featureRefreshes; };
    Http->Set("device/open", Refused(500));
    FrameInterval = std::chrono::milliseconds(250);
    PauseFor(120);
    Frames(4 * 200);
    EXPECT_EQ(Opens().size(), 1U + AuthenticationManager::MaxOpenAttempts);
    EXPECT_FALSE(manager.IsSessionOpen());
    EXPECT_EQ(featureRefreshes, 1);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Failed to open session: 500"), AuthenticationManager::MaxOpenAttempts);
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Giving up opening the session"), 1U);
    EXPECT_EQ(Users().User(), guest);
    std::vector<std::int64_t> sentAt;
    for (const auto& sent : Http->Requests())
        if (sent.Route == "device/open")
            sentAt.push_back(sent.Frame);
    for (std::size_t i = 3; i < sentAt.size(); ++i)
        EXPECT_GE(sentAt[i] - sentAt[i - 1], sentAt[i - 1] - sentAt[i - 2]) << "the back-off never shrinks";
    EXPECT_GE(sentAt.back() - sentAt[sentAt.size() - 2], 4 * 30 - 2) << "30 s between the last attempts";

    Http->Set("device/open", Reply(Opened(3)));
    PauseFor(90);
    Exchange();
    EXPECT_TRUE(manager.IsSessionOpen());
}

// A failing platform bridge is an empty answer: the session still opens, without a push token.
TEST_F(LoginFlow, AThrowingPlatformCallIsCaught)
{
    StartWith(Account(3, Secrets::SessionToken));
    Sdk->Push = "push-1";
    Sdk->Throws = true;
    Http->On("device/open", Reply(Opened(3)));
    auto& manager = StartManager();
    Exchange();
    EXPECT_TRUE(manager.IsSessionOpen());
    ASSERT_EQ(Opens().size(), 1U);
    EXPECT_FALSE(Opens()[0].PushToken.has_value() && !Opens()[0].PushToken->empty());
    EXPECT_GE(Logs->Count(LogLevel::Warn, "Platform call"), 1U);
}

// With the real platform bridge: a native token notice reaches the manager once (it is not handed back to the
// platform, which would announce it again without end) and re-opens the open session; a token the game raises is
// handed to the platform, once.
TEST_F(LoginFlow, ANativePushTokenNoticeReopensTheSessionOnceWithoutLooping)
{
    CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
    auto& platform = PellidorPlatform::Instance();
    StartWith(Account(3, Secrets::SessionToken));
    Http->On("device/open", Reply(Opened(3)));
    auto& manager = StartManager();
    Exchange();
    ASSERT_TRUE(manager.IsSessionOpen());
    ASSERT_EQ(Opens().size(), 1U);

    platform.HandleNativePushTokenReceived("push-native-1");
    Exchange();
    ASSERT_EQ(Opens().size(), 2U);
    EXPECT_EQ(Opens()[1].PushToken, "push-native-1");

    DomainEvents::Raise(PushTokenUpdatedEvent {"push-native-2"});
    DomainEvents::Raise(PushTokenUpdatedEvent {""});
    Exchange();
    EXPECT_EQ(platform.PushToken(), "push-native-2");
    ASSERT_EQ(Opens().size(), 3U);
    EXPECT_EQ(Opens()[2].PushToken, "push-native-2");
    EXPECT_TRUE(manager.IsSessionOpen());
}

// The login count of the day restarts on another day or a record it cannot read.
TEST_F(LoginFlow, TheLoginCountRestartsOnAnotherDayOrAnUnreadableRecord)
{
    StartWith(Account(3, Secrets::SessionToken));
    Http->On("device/open", Reply(Opened(3)));
    const struct {
        const char* Stored;
        int Count;
    } cases[] = {{"", 1}, {"20260501:2", 3}, {"20260430:9", 1}, {"20260501", 1}, {"20260501:x", 1}, {"20260501:2:3", 1},
        {"20260501:", 1}};
    for (const auto& c : cases) {
        Preferences().SetString("LoginData", c.Stored);
        auto& manager = World().CreateGameObject("Run").AddComponent<AuthenticationManager>();
        Exchange();
        EXPECT_EQ(manager.TodaysLoginCount(), c.Count) << c.Stored;
        World().Destroy(&manager.GetGameObject());
        Frames(1);
    }
}

} // namespace
} // namespace ruvo
