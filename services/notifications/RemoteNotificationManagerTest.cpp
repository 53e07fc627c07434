// Push payloads from the platform bridge to PushMessageReceivedEvent on the bus: the bounded reader, the
// recipient check, the duplicate filter across arrived and tapped copies, the parameters some types carry
// in GameId, and payloads that carry only a link.

#include "services/notifications/RemoteNotificationManager.h"
#include "services/notifications/NotificationsTestSupport.h"
#include "services/notifications/PushMessageReader.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace notificationstest;
using Status = PushMessageReadResult::Status;

TEST(PushMessageReader, ReadsByNameWhateverTheCaseAndRefusesWhatIsNotAMessage)
{
    // The number in "gameid" is beyond 32 bits but lands in a text field, so its digits survive
    // whole. The type's name also matches in lower case, null leaves the sender unset, and 1 reads
    // as true.
    const auto read = ReadPushMessage(R"({"gameid": 123456789012, "TYPE": "turn", "RecipientId": "7",
        "SenderUserId": null, "Text": "Your turn", "SilentNotification": 1, "Unknown": [1, 2],
        "Params": {"NotificationGuid": "a-1", "n": {"deep": true}}})");
    ASSERT_EQ(read.Result, Status::Read) << read.Problem;
    EXPECT_EQ(read.Message.GameId, "123456789012");
    EXPECT_EQ(read.Message.Type, PushMessageType::Turn);
    EXPECT_EQ(read.Message.RecipientId, 7);
    EXPECT_FALSE(read.Message.SenderUserId);
    EXPECT_TRUE(read.Message.SilentNotification);
    EXPECT_EQ(read.Message.Uuid(), "a-1");

    EXPECT_EQ(ReadPushMessage(R"({"Type": 501, "SenderUserId": 9})").Message.Type, PushMessageType::TournamentInvite);
    EXPECT_EQ(ReadPushMessage(R"({"Params": {"NotificationGuid": 77}})").Message.Uuid(), "77");
    EXPECT_FALSE(ReadPushMessage(R"({"Params": {}})").Message.Uuid());
    EXPECT_EQ(ReadPushMessage("null").Result, Status::Nothing);

    // Eight nested arrays inside the outer object make nine levels, one more than allowed.
    std::string deep = "{\"Params\":" + std::string(MaxPushMessageNestingDepth, '[') + "1"
        + std::string(MaxPushMessageNestingDepth, ']') + "}";
    std::string manyParams = R"({"Params": {)";
    // Counts up to and including the limit, which gives 65 parameters, one too many.
    for (std::size_t i = 0; i <= MaxPushMessageParams; ++i)
        manyParams += (i ? "," : "") + std::string("\"p") + std::to_string(i) + "\": 1";
    manyParams += "}}";
    // Covers text that is not JSON, JSON that is not an object, an unknown type name, values that
    // do not fit their field (2147483648 is one past the 32-bit maximum) and the three size
    // bounds.
    const std::string refused[] = {"Your turn!", "[1, 2]", "42", R"({"Type": "NoSuchType"})",
        R"({"RecipientId": 2147483648})", R"({"RecipientId": 1.5})", R"({"GameId": {"a": 1}})", R"({"Params": [1]})",
        R"({"SilentNotification": "maybe"})", deep, manyParams,
        "{\"Text\": \"" + std::string(MaxPushMessageBytes, 'x') + "\"}"};
    for (const auto& text : refused) {
        const auto result = ReadPushMessage(text);
        EXPECT_EQ(result.Result, Status::Failed) << text.substr(0, 60);
        // Only the oversized message contains this run of letters, so finding it would mean that
        // the problem text quotes the message.
        EXPECT_EQ(result.Problem.find("xxxx"), std::string::npos);
    }
}

TEST(PushMessage, CompactListFormAndDiagnosticText)
{
    // The list goes by position: type, message id, recipient, game, sender. The recipient is
    // converted from text, and the empty last entry means no sender.
    const PushMessageiOSGameRemoteNotification compact(nlohmann::json::parse(R"([100, "g-1", "7", "game-9", ""])"));
    EXPECT_EQ(compact.Type, PushMessageType::Turn);
    EXPECT_EQ(compact.Uuid(), "g-1");
    EXPECT_EQ(compact.RecipientId, 7);
    EXPECT_EQ(compact.GameId, "game-9");
    EXPECT_FALSE(compact.SenderUserId);
    // With four entries instead of five nothing is taken over, not even the type in front: the
    // message keeps its defaults.
    const PushMessageiOSGameRemoteNotification shorter(nlohmann::json::parse(R"([100, "g-1", "7", "game-9"])"));
    EXPECT_EQ(shorter.Type, PushMessageType::Unknown);
    EXPECT_FALSE(shorter.Params);

    const PushMessageReceivedEvent event {{.GameId = "9", .Type = PushMessageType::Nudge, .RecipientId = 3}, true};
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(event.ToString().rfind("[PushMessageReceivedEvent: Message=[PushMessage: GameId=9, Class=, Type=Nudge, "
                                     "GameType=0, RecipientId=3, SenderId=, ",
                  0),
        0U);
    EXPECT_TRUE(event.ToString().ends_with("Params=, Uuid=], IsFromAppOpen=True]"));
}

class RemoteNotifications : public NotificationsFixture {
protected:
    // The logged-in user gets id 7, the default recipient in Payload. The static launch state is
    // reset before the manager starts, since an earlier test may have changed it.
    void SetUp() override
    {
        NotificationsFixture::SetUp();
        User->Id = 7;
        RemoteNotificationManager::IsPreloaderShowing = nullptr;
        RemoteNotificationManager::SetLaunchedAppFromRemoteNotification(false);
        Manager = &StartSingleton<RemoteNotificationManager>();
    }
    void TearDown() override
    {
        NotificationsFixture::TearDown();
        RemoteNotificationManager::IsPreloaderShowing = nullptr;
        RemoteNotificationManager::SetLaunchedAppFromRemoteNotification(false);
    }

    static std::string Payload(const std::string& guid, int recipient = 7, const char* type = "100")
    {
        // The message is dumped to text first and then placed in the outer object, because
        // "Message" holds JSON text, not a nested object. The type is passed as digits and sent as
        // a number.
        nlohmann::json message = {{"Type", std::stoi(type)}, {"GameId", "game-1"}, {"RecipientId", recipient},
            {"Params", {{"NotificationGuid", guid}}}};
        return nlohmann::json {{"Message", message.dump()}}.dump();
    }
    // Takes the path that the manager handles as a user interaction, so the event has
    // IsFromAppOpen set; Arrived takes the other one.
    static void Tapped(const std::string& payload)
    {
        PellidorPlatform::Instance().HandleNativeRemoteNotificationData(payload);
    }
    static void Arrived(const std::string& payload)
    {
        PellidorPlatform::Instance().HandleNativeNotificationReceived(payload);
    }

    RemoteNotificationManager* Manager = nullptr;
};

TEST_F(RemoteNotifications, APushForThePlayerReachesTheBusAfterThreeFrames)
{
    Tapped(Payload("n-1"));
    // Two frames are one short of the wait, so nothing may be out yet; the third frame releases
    // the push.
    StepFrames(RemoteNotificationManager::FramesBeforeDispatch - 1);
    EXPECT_TRUE(Pushes.empty());
    StepFrames(1);
    ASSERT_EQ(Pushes.size(), 1U);
    EXPECT_EQ(Pushes[0].Message.Type, PushMessageType::Turn);
    EXPECT_EQ(Pushes[0].Message.GameId, "game-1");
    EXPECT_EQ(Pushes[0].Message.RecipientId, 7);
    EXPECT_TRUE(Pushes[0].IsFromAppOpen);
}

TEST_F(RemoteNotifications, PushesForSomebodyElseOrWhileLoggedOutAreDropped)
{
    // Recipient 8 is not the logged-in user 7, so Dispatch drops the push with a warning.
    Arrived(Payload("other", 8));
    StepFrames(3);
    EXPECT_TRUE(Pushes.empty());
    EXPECT_EQ(Warnings("the recipient is not the logged in user"), 1U);

    User->Id.reset();
    Tapped(Payload("while-out"));
    StepFrames(3);
    EXPECT_EQ(Warnings("the user isn't logged in"), 1U);
    // The same push after login is a duplicate by then.
    User->Id = 7;
    Tapped(Payload("while-out"));
    StepFrames(3);
    EXPECT_TRUE(Pushes.empty());
}

TEST_F(RemoteNotifications, TheSamePushArrivedAndTappedIsRaisedOnceAsTapped)
{
    // The first copy is parked as arrived, the tap one frame later replaces it, and the third copy
    // changes nothing because it is not a tap. The first routine then dispatches the single entry,
    // and the other two find the list empty.
    Arrived(Payload("dup"));
    StepFrames(1);
    Tapped(Payload("dup"));
    Arrived(Payload("dup"));
    StepFrames(3);
    ASSERT_EQ(Pushes.size(), 1U);
    EXPECT_TRUE(Pushes[0].IsFromAppOpen);

    // Delivered again after dispatch: dropped silently.
    Tapped(Payload("dup"));
    StepFrames(3);
    EXPECT_EQ(Pushes.size(), 1U);

    // Without an id nothing is merged or remembered.
    Arrived(nlohmann::json {{"Message", R"({"RecipientId": 7})"}}.dump());
    Arrived(nlohmann::json {{"Message", R"({"RecipientId": 7})"}}.dump());
    StepFrames(3);
    // One push from before plus the two without an id.
    EXPECT_EQ(Pushes.size(), 3U);
}

TEST_F(RemoteNotifications, TheHandledIdsAreBounded)
{
    // Sends 1002 different ids to recipient 8. None is raised, yet each is recorded, because
    // Dispatch stores the id before it looks at the recipient.
    for (std::size_t i = 0; i <= RemoteNotificationManager::MaxHandledIds + 1; ++i)
        Arrived(Payload("id-" + std::to_string(i), 8));
    StepFrames(3);
    EXPECT_EQ(Manager->HandledIdCount(), 1U); // the 1002nd emptied the set before it was added
    // id-0 went when the set was emptied, so it passes as new, this time for user 7.
    Tapped(Payload("id-0"));
    StepFrames(3);
    EXPECT_EQ(Pushes.size(), 1U);
}

TEST_F(RemoteNotifications, SomeTypesCarryTheirObjectIdAsAParameter)
{
    // This message has no parameters at all, so the set must be created to hold TournamentId, with
    // the numeric game id as text.
    Tapped(nlohmann::json {{"Message", R"({"Type": "TournamentInvite", "GameId": 42, "RecipientId": 7})"}}.dump());
    Tapped(nlohmann::json {{"Message", R"({"Type": 5000, "GameId": "n-5", "RecipientId": 7, "Params": {"x": 1}})"}}
               .dump());
    StepFrames(3);
    ASSERT_EQ(Pushes.size(), 2U);
    EXPECT_EQ(Pushes[0].Message.Params->at("TournamentId"), "42");
    EXPECT_EQ(Pushes[1].Message.Params->at("NewsFeedID"), "n-5");
    // The added NewsFeedID stands beside the "x" that the message brought and does not replace it.
    EXPECT_EQ(Pushes[1].Message.Params->size(), 2U);
}

TEST_F(RemoteNotifications, APayloadWithOnlyALinkOpensItThroughTheDeepLinks)
{
    auto& links = StartSingleton<DeepLinkManager>();
    // The message is plain words and fails to read, which makes the reader fall back to the link.
    // A link is not parked, so it is handled without the three-frame wait.
    Tapped(R"({"Message": "Come back and play!", "APP_EXTRA:deeplink": "veo://game/newGame/open"})");
    StepFrames(2);
    EXPECT_TRUE(links.HasProcessedNotificationDeeplink());
    EXPECT_EQ(Screens->NewGameOverlaysShown, 1);
    EXPECT_TRUE(Pushes.empty());

    // A link of another scheme is refused by the deep links; the message text is never logged.
    Tapped(R"({"Message": "secret words", "deeplink": "intent://evil"})");
    Tapped(R"({"NoMessage": 1})");
    StepFrames(3);
    EXPECT_TRUE(Requests.size() == 1U);
    // Only the payload without "Message" gives this warning; the one before it has a link and
    // takes the deep-link branch.
    EXPECT_EQ(Warnings("without any Message object"), 1U);
    for (const auto& entry : Console().Entries())
        EXPECT_EQ(entry.Message.find("secret words"), std::string::npos) << entry.Message;
}

TEST_F(RemoteNotifications, ATapWhileTheGameStartsCountsAsTheLaunch)
{
    int launches = 0;
    auto handler = DomainEvents::RegisterDomainEventHandler<LaunchedAppFromRemoteNotificationEvent>(
        [&launches](const auto&) { ++launches; });
    RemoteNotificationManager::IsPreloaderShowing = [] { return true; };
    // An arrived push is no user interaction and does not count, the first tap raises the event,
    // and the second finds the flag already set. No frames are stepped, since the launch check
    // comes before the routine's first wait.
    Arrived(Payload("a"));
    Tapped(Payload("b"));
    Tapped(Payload("c"));
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(RemoteNotificationManager::LaunchedAppFromRemoteNotification());
    // The handler refers to the local counter and must be gone before the test returns.
    DomainEvents::UnregisterDomainEventHandler<LaunchedAppFromRemoteNotificationEvent>(*handler);
}

} // namespace
} // namespace ruvo
