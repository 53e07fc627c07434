/*
 * Checks PellidorPlatform from outside: a test feeds it native callbacks or profile and tracking
 * calls, then compares what comes out in the pending analytics events, the recorded native calls,
 * the console and the preferences. The fixture installs a configuration and headless services
 * before a test body first touches the platform. It keeps hold of the headless objects, so tests
 * can read the calls recorded on them. The analytics service and the deployment settings outlive a
 * test, so teardown resets them for the next one.
 */
#include "services/sdk/PellidorPlatform.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "services/analytics/AnalyticsService.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "services/sdk/HelpshiftManager.h"
#include "testing/EngineFixture.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using analytics::AnalyticsParameters;
using analytics::AnalyticsService;

std::string TestConfig()
{
    // The TestSecrets values are pasted into the JSON as they are, so they must not hold quotes or
    // backslashes. The receiver class comes back in the native call of the sound setting.
    return std::string(R"({"appKey": ")") + ruvo::testing::TestSecrets::AnalyticsAppKey + R"(", "tessarinKey": ")"
        + ruvo::testing::TestSecrets::ServerPlatformKey
        + R"(", "notificationReceiverClass": "org.example.ruvo.NotificationReceiver", "production": false})";
}

class PellidorPlatformTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        // This comes before the test body because the platform reads its configuration when it is
        // created; a test that wants another one installs it, resets the analytics service and
        // adds a new component.
        InstallConfig(TestConfig());
        AnalyticsService::ResetInstance();
        CommonServiceFactory::Register<sdk::INativePlatformSdk>(Native);
        CommonServiceFactory::Register<sdk::IAnalyticsCollector>(Collector);
    }
    void TearDown() override
    {
        // The base teardown runs while the SDK services are still registered; they are removed
        // only after it.
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<sdk::INativePlatformSdk>();
        CommonServiceFactory::Unregister<sdk::IAnalyticsCollector>();
        CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
        AnalyticsService::ResetInstance();
        DeploymentSettings::InstallPlatformSdkConfig(std::nullopt);
    }
    static void InstallConfig(std::optional<std::string> json)
    {
        DeploymentSettings::InstallPlatformSdkConfig(std::move(json));
    }
    std::vector<analytics::Event> Events() const { return AnalyticsService::Instance().PendingEvents(); }
    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : Events())
            names.push_back(event.Name);
        return names;
    }

    std::shared_ptr<sdk::HeadlessNativePlatformSdk> Native = std::make_shared<sdk::HeadlessNativePlatformSdk>();
    std::shared_ptr<sdk::HeadlessAnalyticsCollector> Collector = std::make_shared<sdk::HeadlessAnalyticsCollector>();
};

TEST_F(PellidorPlatformTest, IsOneLongLivedInstanceServingTheAccountServices)
{
    auto& platform = PellidorPlatform::Instance();
    EXPECT_EQ(&PellidorPlatform::Instance(), &platform);
    EXPECT_EQ(platform.Name(), "PellidorPlatform");
    EXPECT_EQ(
        CommonServiceFactory::GetServiceIfExists<sdk::IPlatformSdk>(), static_cast<sdk::IPlatformSdk*>(&platform));
    EXPECT_EQ(platform.DeviceToken(), "headless-device");
    EXPECT_NE(platform.GetGameObject().GetComponent<PellidorMessagingPlatform>(), nullptr);
}

TEST_F(PellidorPlatformTest, AMissingConfigurationIsOneInfoLineABadOneAnErrorAndTheGameGoesOn)
{
    struct Case {
        std::optional<std::string> Config;
        engine::ConsoleSeverity Severity;
        std::string Message;
    };
    // Three ways to be without the services: no setting, text that is not JSON, and a readable
    // object without the app key. Only the first is a plain log line. The last one passes Parse
    // with the status Read, so it is the platform that refuses it.
    const std::vector<Case> cases = {
        {std::nullopt, engine::ConsoleSeverity::Log,
            "The platform SDK is not configured (RUVO_PLATFORM_SDK_CONFIG is not set): analytics and the SDK's "
            "services stay off"},
        {"not json", engine::ConsoleSeverity::Error,
            "RUVO_PLATFORM_SDK_CONFIG is not a readable JSON object: the platform SDK's services stay off"},
        {R"({"tessarinKey": "x"})", engine::ConsoleSeverity::Error,
            "RUVO_PLATFORM_SDK_CONFIG has no \"appKey\": the platform SDK's services stay off"},
    };
    for (const auto& [config, severity, message] : cases) {
        InstallConfig(config);
        // Each case starts with a new analytics service and an empty console, so the counts below
        // belong to this component alone.
        AnalyticsService::ResetInstance();
        Console().Clear();
        auto& object = World().CreateGameObject();
        object.AddComponent<PellidorPlatform>();
        EXPECT_EQ(Console().Count(severity, message), 1U) << message;
        // Errors and warnings are added up, so the expected 1 or 0 also rules out a second message
        // with other words.
        EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error) + Console().Count(engine::ConsoleSeverity::Warning),
            severity == engine::ConsoleSeverity::Error ? 1U : 0U)
            << message;
        EXPECT_TRUE(AnalyticsService::Instance().DeviceToken().empty());
        // No collector will register, so no event is kept to wait for one.
        for (int i = 0; i < 40; ++i)
            AnalyticsService::Instance().TrackEvent(
                analytics::AnalyticsEventType::Game, "turn_played", analytics::AnalyticsEventPriority::High);
        EXPECT_TRUE(AnalyticsService::Instance().PendingEvents().empty()) << message;
        World().DestroyImmediate(&object);
    }
}

TEST_F(PellidorPlatformTest, LinksOpenedBeforeAnyListenerAreDeliveredOnceInOrder)
{
    auto& platform = PellidorPlatform::Instance();
    platform.HandleNativeOpenUrl("veo://game/open");
    platform.HandleNativeOpenUrl("veo://store/open/storeListing");
    // Being ready without a listener delivers nothing and loses nothing: both links stay pending.
    platform.SetReadyForDeepLinks();
    EXPECT_EQ(platform.PendingDeepLinkRequests().size(), 2U);

    std::vector<std::string> delivered;
    platform.OnDeepLinkRequested.Subscribe([&](const std::string& uri) { delivered.push_back(uri); });
    // The first call empties the queue into the listener; the second finds it empty, so each link
    // arrives once. A link opened after that goes straight through without another call.
    platform.SetReadyForDeepLinks();
    platform.SetReadyForDeepLinks();
    EXPECT_EQ(delivered, (std::vector<std::string> {"veo://game/open", "veo://store/open/storeListing"}));
    platform.HandleNativeOpenUrl("veo://home");
    EXPECT_EQ(delivered.back(), "veo://home");
    EXPECT_TRUE(platform.PendingDeepLinkRequests().empty());
    const auto events = Events();
    // One event for each of the three opened links, not for each delivery attempt.
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].Name, "sys.deeplink_opened");
    EXPECT_EQ(*events[0].Parameters, (AnalyticsParameters {{"sys.deeplink_opened", std::string("veo://game/open")}}));
}

TEST_F(PellidorPlatformTest, UnreadableLinksAndPayloadsAreLoggedBySizeAndDropped)
{
    auto& platform = PellidorPlatform::Instance();
    // Three of the four inputs carry the same marker, so one search of the warnings shows whether
    // input text reaches the log. The messages give sizes instead: 15 + 2 + 11 = 28 characters for
    // the link, 2 + 11 + 2 = 15 bytes for the remote payload.
    platform.HandleNativeOpenUrl("no scheme here s=secret-4411");
    // This is valid JSON but an array, so it is refused for not being a dictionary.
    platform.HandleNativeRemoteNotificationData("[\"secret-4411\"]");
    platform.HandleNativeLocalNotificationData("{broken secret-4411");
    platform.HandleNativeNotificationReceived("");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Failed to parse deep link uri [28 characters]: "), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "Ignoring remote notification data because it can't be parsed as a dictionary from json. This "
                  "isn't necessarily a problem. Data received was: [15 bytes]."),
        1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Ignoring local notification data because"), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Ignoring notification payload because"), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "secret-4411"), 0U);
    EXPECT_TRUE(platform.PendingDeepLinkRequests().empty());
    EXPECT_FALSE(platform.HasPendingRemoteNotificationData());
    EXPECT_TRUE(Events().empty());
}

TEST_F(PellidorPlatformTest, OnlyTheNewestHeldNotificationIsDelivered)
{
    auto& platform = PellidorPlatform::Instance();
    // Both arrive before anyone is ready, and the second replaces the first in the single held
    // place.
    platform.HandleNativeRemoteNotificationData(R"({"n": 1})");
    platform.HandleNativeRemoteNotificationData(R"({"n": 2, "origin": "helpshift"})");
    std::vector<int> delivered;
    platform.OnRemoteNotificationDataReceived.Subscribe(
        [&](const PellidorPlatform::NotificationData& data) { delivered.push_back(data["n"].get<int>()); });
    platform.SetReadyForRemoteNotificationData();
    platform.SetReadyForRemoteNotificationData();
    EXPECT_EQ(delivered, std::vector<int> {2});
    // Only the payload with the helpshift origin goes to support. Tracking does not depend on
    // delivery: the replaced payload has its two events as well.
    EXPECT_EQ(Native->CallsNamed("HandleSupportNotification").size(), 1U);
    EXPECT_EQ(EventNames(),
        (std::vector<std::string> {
            "sys.push_message", "sys.notification_open", "sys.push_message", "sys.notification_open"}));

    platform.HandleNativeNotificationReceived(R"({"notification_type": "remote"})");
    // This callback reports a notification as received, so the event says that clicked is false
    // and holds nothing else.
    EXPECT_EQ(*Events().back().Parameters, (AnalyticsParameters {{"clicked", false}}));
}

TEST_F(PellidorPlatformTest, PaymentsAddUpSealedAndOnlyWhenSuccessful)
{
    auto& platform = PellidorPlatform::Instance();
    PellidorPlatform::Payment payment;
    payment.Success = true;
    payment.AmountUs = 499;
    platform.TrackPayment(payment);
    platform.TrackPayment(payment);
    // 499 + 499 = 998. The failed payment and the one of amount 0 that follow leave the sum as it
    // is, yet each still writes its event, hence four events.
    EXPECT_EQ(platform.ProfilePaymentsTotal(), 998);
    payment.Success = false;
    platform.TrackPayment(payment);
    payment.Success = true;
    payment.AmountUs = 0;
    platform.TrackPayment(payment);
    EXPECT_EQ(platform.ProfilePaymentsTotal(), 998);
    EXPECT_EQ(Events().size(), 4U);
    EXPECT_EQ(Preferences().GetString(PellidorPlatform::PaymentsKey).find("998"), std::string::npos);
}

TEST_F(PellidorPlatformTest, PersonalDataIsNotInPlainPreferences)
{
    auto& platform = PellidorPlatform::Instance();
    platform.SetProfileUserEmail("player@example.org");
    platform.SetProfileUserName("Dana");
    PellidorPlatform::Connection connection;
    connection.Connection = "facebook";
    connection.FirstName = "Robin";
    connection.Email = "robin@example.org";
    // The connection brings a first name and an e-mail but no user name: the e-mail replaces the
    // one set above, and the user name stays.
    platform.TrackConnect(connection);
    EXPECT_EQ(platform.ProfileEmail(), "robin@example.org");
    EXPECT_EQ(platform.ProfileUserName(), "Dana");
    EXPECT_EQ(platform.ProfileFirstName(), "Robin");
    for (const char* key :
        {PellidorPlatform::EmailKey, PellidorPlatform::UsernameKey, PellidorPlatform::FirstNameKey}) {
        const auto stored = Preferences().GetString(key);
        EXPECT_FALSE(stored.empty()) << key;
        EXPECT_EQ(stored.find("example.org"), std::string::npos) << key;
        EXPECT_EQ(stored.find("Robin"), std::string::npos) << key;
        EXPECT_EQ(stored.find("Dana"), std::string::npos) << key;
    }
    // A sealed value copied under another key does not open.
    Preferences().SetString(PellidorPlatform::UsernameKey, Preferences().GetString(PellidorPlatform::EmailKey));
    EXPECT_EQ(platform.ProfileUserName(), std::nullopt);
    EXPECT_EQ(Native->CallsNamed("SetSupportNameAndEmail"),
        (std::vector<sdk::RecordedCall> {{"SetSupportNameAndEmail", {"Robin", "robin@example.org"}}}));
}

TEST_F(PellidorPlatformTest, LevelUpsNeedALevelAndPersistIt)
{
    auto& platform = PellidorPlatform::Instance();
    platform.TrackLevelUp("");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Level can not be null or empty"), 1U);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Preferences().HasKey(PellidorPlatform::LevelKey));
    // The first level becomes the previous_level of the second event, so the stored level has to
    // be read before it is overwritten.
    platform.TrackLevelUp("5");
    platform.TrackLevelUp("6");
    EXPECT_EQ(Preferences().GetString(PellidorPlatform::LevelKey), "6");
    EXPECT_EQ(*Events().back().Parameters,
        (AnalyticsParameters {{"previous_level", std::string("5")}, {"level", std::string("6")}}));
    // App open is given no level; it fills in the last stored one.
    platform.TrackAppOpen();
    EXPECT_EQ(*Events().back().Parameters, (AnalyticsParameters {{"level", std::string("6")}}));
}

TEST_F(PellidorPlatformTest, CustomPropertiesTakeTextIntFloatOrBool)
{
    auto& platform = PellidorPlatform::Instance();
    // The literal 2.5 is a double, which is refused; 1.5F below is a float and is accepted.
    platform.SetProfileCustomProperty("d", 2.5);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                  "Unsupported value in SetProfileCustomProperty. Use a string, int, float or bool."),
        1U);
    EXPECT_TRUE(Events().empty());
    platform.SetProfileCustomProperty("t", std::string("x"));
    platform.SetProfileCustomProperty("i", 3);
    platform.SetProfileCustomProperty("f", 1.5F);
    platform.SetProfileCustomProperty("b", true);
    platform.SetProfileStore(PellidorPlatformEnums::Store::Google);
    const auto events = Events();
    // The refused double wrote nothing, so four properties and the store make five, with the store
    // at index 4.
    ASSERT_EQ(events.size(), 5U);
    EXPECT_EQ(events[0].EventType, analytics::AnalyticsEventType::DeviceProperty);
    EXPECT_EQ(events[4].Name, "sys.store");
    EXPECT_EQ(*events[4].Parameters, (AnalyticsParameters {{"value", std::string("google")}}));
}

TEST_F(PellidorPlatformTest, ProfileAndNotificationCallsReachTheNativeSideInOrder)
{
    auto& platform = PellidorPlatform::Instance();
    // One user id fans out to the first four native calls expected below, in that order, and also
    // reaches the messaging platform.
    platform.SetProfileUserId("42");
    EXPECT_EQ(platform.UserId(), "42");
    EXPECT_EQ(platform.GetPellidorMessagingPlatform().UserId(), "42");
    platform.ScheduleLocalPushNotification("Your turn", 60, {"GameId"}, {"g-1"});
    platform.SetNotificationsSoundEnabled(false);
    platform.LeaveErrorReportingBreadcrumb("opened store");
    // An empty token is ignored: only push-1 appears in the calls below, with a single token
    // event.
    platform.HandleNativePushTokenReceived("");
    platform.HandleNativePushTokenReceived("push-1");
    platform.TryToApproveNotifications(true);
    // The whole record is compared, so an added, missing or moved call fails. Numbers and flags
    // are recorded as text, and the name and value lists of the notification are joined by
    // position: GameId with g-1.
    const std::vector<sdk::RecordedCall> expected = {
        {"SetSupportMetadata", {"user_id", "42"}},
        {"SetAttributionUserId", {"42"}},
        {"RefreshUserSegments", {"42", ruvo::testing::TestSecrets::ServerPlatformKey}},
        {"SetErrorReportingUserId", {"42"}},
        {"ScheduleLocalPushNotification", {"Your turn", "60", "GameId=g-1"}},
        {"CallStatic", {"org.example.ruvo.NotificationReceiver", "setNotificationSoundEnabled", "false"}},
        {"LeaveErrorReportingBreadcrumb", {"opened store"}},
        {"RegisterSupportPushToken", {"push-1"}},
        {"RequestNotificationPermission", {"true"}},
    };
    EXPECT_EQ(Native->Calls, expected);
    EXPECT_EQ(platform.PushToken(), "push-1");
    EXPECT_EQ(EventNames(), (std::vector<std::string> {"sys.user_id", "sys.notification_scheduled", "sys.push_token"}));
    EXPECT_EQ(*Events()[1].Parameters,
        (AnalyticsParameters {
            {"notification_payload", std::string("Your turn")}, {"notification_type", std::string("local")}}));
}

TEST_F(PellidorPlatformTest, SupportOpensOnlyForALoggedInPlayer)
{
    PellidorPlatform::Instance();
    // No user id is set in this test, which keeps the conversation closed; a single article opens
    // without one.
    HelpshiftManager::ShowHelp();
    EXPECT_TRUE(Native->CallsNamed("ShowSupportConversation").empty());
    HelpshiftManager::ShowSingleFAQ("faq-9");
    EXPECT_EQ(
        Native->CallsNamed("ShowSupportArticle"), (std::vector<sdk::RecordedCall> {{"ShowSupportArticle", {"faq-9"}}}));
}

TEST_F(PellidorPlatformTest, CustomEventsFromAListOfNamesAndValues)
{
    auto& platform = PellidorPlatform::Instance();
    // The flat list is read in pairs, name then value: four entries make the two parameters action
    // and min_fps, and 30.0F keeps its float type.
    platform.TrackCustomEvent("action_window",
        std::vector<engine::Value> {std::string("action"), std::string("open_store"), std::string("min_fps"), 30.0F});
    EXPECT_EQ(
        *Events().at(0).Parameters, (AnalyticsParameters {{"action", std::string("open_store")}, {"min_fps", 30.0F}}));
    EXPECT_EQ(Events().at(0).Priority, analytics::AnalyticsEventPriority::Medium);
}

} // namespace
} // namespace ruvo
