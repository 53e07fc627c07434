/*
 * Checks message parsing and ordering, the messaging component's choice of what to show, its
 * poller, and the parser for device identifiers. The component tests share a fixture whose fetcher
 * answers synchronously from ServerData, so a call to Serve parses, sorts and installs a list
 * before it returns. Triggered then fires a placement and reports what reached the listener.
 * Showing and counting are separate steps: a test has to call HandleImpression itself before a
 * frequency cap moves. The clock is pinned, so dates and cap windows can be checked at their exact
 * edges.
 */
#include "services/analytics/AnalyticsService.h"
#include "services/messaging/InAppMessage.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "services/messaging/RuleEnginePredicateParser.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace std::chrono_literals;

// Four entries, of which two are usable: the third lacks an id and the fourth has a string as its
// priority. The usable ones stand in the reverse of their priority order (5, then 1), so a missing
// sort would show. Type is given once as a name and once as a number.
constexpr const char* TwoMessages = R"({"messages": [
  {"id": "late", "name": "Late", "placements": ["lobby"], "type": "TRIGGERED", "templateId": "standard_interstitial",
   "templateProperties": {"title": "Hello", "count": 3, "nested": {"a": 1}}, "priority": 5, "version": 2,
   "startDate": 1577836800, "frequencies": [{"impressions": 2, "unit": "TOTAL", "period": 0}]},
  {"id": "early", "placements": ["lobby", "store"], "type": 1, "priority": 1},
  {"name": "no id"},
  {"id": "bad", "priority": "high"}
]})";

TEST(InAppMessage, ParsesTheServersListAndSkipsBrokenMessages)
{
    // Capturing starts before the parse, because the warnings counted below are written during it.
    ruvo::testing::ConsoleCapture console;
    const auto messages = ParseInAppMessages(TwoMessages);
    ASSERT_EQ(messages.size(), 2U);
    const auto& late = messages[0];
    EXPECT_EQ(late.Id, "late");
    EXPECT_EQ(late.Placements, std::vector<std::string> {"lobby"});
    EXPECT_EQ(late.Type, InAppMessageType::TRIGGERED);
    EXPECT_EQ(late.TextProperty("title"), "Hello");
    EXPECT_EQ(late.TemplateProperties.at("count"), engine::Value(std::int64_t {3}));
    // A nested object is kept as its JSON text in compact form: the blank after the colon in the
    // input is gone.
    EXPECT_EQ(late.TemplateProperties.at("nested"), engine::Value(std::string(R"({"a":1})")));
    EXPECT_EQ(late.MessageFrequencies.at(InAppMessageFrequencyUnit::TOTAL).Impressions, 2);
    // The property names come out sorted rather than in input order, and without their values.
    // Fields the message lacks print as nothing after their label, and 1577836800 seconds prints
    // as the first instant of 2020 in UTC.
    EXPECT_EQ(late.ToString(),
        "Id: late, Name: Late, Placements: [lobby], TemplateId: standard_interstitial, TemplateProperties: {count, "
        "nested, title}, Bundle: , Rules: , Priority: 5, Version: 2, StartDate: 2020-01-01T00:00:00Z, EndDate: ");
    // The number in the warning is the zero-based position in the server's list, so the third
    // entry is message 2.
    EXPECT_EQ(
        console.Count(engine::ConsoleSeverity::Warning, "Skipping in-app message 2: field \"id\" is not valid"), 1U);
    EXPECT_EQ(
        console.Count(engine::ConsoleSeverity::Warning, "Skipping in-app message 3: field \"priority\" is not valid"),
        1U);

    // Input without a usable list gives an empty result instead of failing. A bare array works as
    // well as the "messages" wrapper, and an id alone is enough for a message.
    EXPECT_TRUE(ParseInAppMessages("{\"other\": 1}").empty());
    EXPECT_TRUE(ParseInAppMessages("[[[[[[[[[[]]]]]]]]]]").empty());
    EXPECT_EQ(ParseInAppMessages("[{\"id\": \"x\"}]").size(), 1U);
}

TEST(InAppMessage, LowerPriorityComesFirst)
{
    InAppMessage five;
    five.Priority = 5;
    InAppMessage one;
    one.Priority = 1;
    // The higher number goes in first, so the sort has to swap the two for the test to pass.
    std::vector<InAppMessage> messages = {five, one};
    std::stable_sort(messages.begin(), messages.end());
    EXPECT_EQ(messages[0].Priority, 1);
    EXPECT_EQ(messages[1].Priority, 5);
    EXPECT_EQ(one.CompareTo(five), -1);
    EXPECT_EQ(five.CompareTo(one), 1);
    EXPECT_EQ(one.CompareTo(one), 0);
}

class MessagingPlatformTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        analytics::AnalyticsService::ResetInstance();
        // This instant lies after the start date of "late" (1'577'836'800), before the "future"
        // message's start (1'700'000'000) and exactly on the "ended" message's end date.
        Clock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'600'000'000)));
        Platform = &World().CreateGameObject("Messaging").AddComponent<PellidorMessagingPlatform>();
        // Calling back at once, inside FetchInAppMessages, is what lets the tests look at the
        // result right after a fetch. Fetches counts requests, whether the component's poller or
        // Serve caused them.
        Platform->OnInAppMessagesRawServerFetched([this](std::function<void(const std::string&)> callback) {
            ++Fetches;
            callback(ServerData);
        });
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        analytics::AnalyticsService::ResetInstance();
    }
    void Serve(const std::string& data)
    {
        ServerData = data;
        Platform->FetchInAppMessages();
    }
    // Returns "placement:id" for each message the listener hears during one trigger. The
    // subscription also matters to the outcome, since a TRIGGERED message is dropped when nobody
    // listens. It must be removed before returning, because the lambda refers to the local ids.
    std::vector<std::string> Triggered(const std::string& placement)
    {
        std::vector<std::string> ids;
        const auto token = Platform->OnTriggeredNewInAppMessage.Subscribe(
            [&](const std::string& at, const InAppMessage& message) { ids.push_back(at + ":" + message.Id); });
        Platform->TriggerInAppMessage(placement);
        Platform->OnTriggeredNewInAppMessage.Unsubscribe(token);
        return ids;
    }

    // Not owned here: the component belongs to the game object created in SetUp.
    PellidorMessagingPlatform* Platform = nullptr;
    std::string ServerData;
    int Fetches = 0;
};

TEST_F(MessagingPlatformTest, TheRetrievedListIsSortedAndHandedOn)
{
    std::vector<std::string> retrieved;
    Platform->OnInAppMessagesRetrieved([&](const std::vector<InAppMessage>& messages) {
        for (const auto& message : messages)
            retrieved.push_back(message.Id);
    });
    Serve(TwoMessages);
    EXPECT_EQ(retrieved, (std::vector<std::string> {"early", "late"}));
    // Both messages list "lobby" and both have started, so priority 1 beats priority 5. One
    // trigger hands on a single message, not every candidate.
    EXPECT_EQ(Triggered("lobby"), std::vector<std::string> {"lobby:early"});
    EXPECT_EQ(Triggered("store"), std::vector<std::string> {"store:early"});
    EXPECT_TRUE(Triggered("nowhere").empty());
}

TEST_F(MessagingPlatformTest, OnlyTriggeredMessagesWithAListenerAndSystemDialogsShow)
{
    class Dialogs final : public ISystemDialogPresenter {
    public:
        std::vector<std::string> Shown;
        void Present(const std::string& placement, const InAppMessage& message) override
        {
            Shown.push_back(placement + ":" + message.Id);
        }
    };
    auto dialogs = std::make_shared<Dialogs>();
    Platform->SetSystemDialogPresenter(dialogs);
    Serve(R"([{"id": "d", "placements": ["a"], "type": "DEFAULT"},
              {"id": "s", "placements": ["b"], "type": "SYSTEM_DIALOG"},
              {"id": "t", "placements": ["c"], "type": "TRIGGERED"}])");
    // The DEFAULT message is picked for its placement, but its type has no receiver, so even a
    // subscribed listener hears nothing.
    EXPECT_TRUE(Triggered("a").empty());
    // A listener is subscribed during this trigger too, yet the system dialog goes to the
    // presenter alone.
    EXPECT_EQ(Triggered("b"), std::vector<std::string> {});
    EXPECT_EQ(dialogs->Shown, std::vector<std::string> {"b:s"});
    Platform->TriggerInAppMessage("c"); // nobody listens: nothing
    EXPECT_EQ(Triggered("c"), std::vector<std::string> {"c:t"});
}

TEST_F(MessagingPlatformTest, DatesRulesAndCapsDecideWhatShows)
{
    // With the clock at 1'600'000'000, "future" has not started, "ended" is over because the end
    // date itself is excluded, and "targeted" carries a rule. That leaves "daily" ahead of "twice"
    // by priority.
    Serve(R"([{"id": "future", "placements": ["p"], "type": 1, "priority": 0, "startDate": 1700000000},
              {"id": "ended", "placements": ["p"], "type": 1, "priority": 1, "endDate": 1600000000},
              {"id": "targeted", "placements": ["p"], "type": 1, "priority": 2, "rules": "device.model == 'x'"},
              {"id": "daily", "placements": ["p"], "type": 1, "priority": 3,
               "frequencies": [{"impressions": 1, "unit": "DAY", "period": 1}]},
              {"id": "twice", "placements": ["p"], "type": 1, "priority": 4,
               "frequencies": [{"impressions": 2, "unit": "TOTAL"}, {"impressions": 5, "unit": "SESSION"}]}])");
    EXPECT_EQ(Triggered("p"), std::vector<std::string> {"p:daily"});
    // The first impression opens a one-day window holding 1, which meets the cap of 1, so the next
    // trigger falls through to "twice".
    Platform->HandleImpression("daily", "p", "0", "InAppMessageStandard", "TRIGGERED");
    EXPECT_EQ(Triggered("p"), std::vector<std::string> {"p:twice"});
    // Two impressions reach the TOTAL cap of 2. The SESSION cap of 5 still has room, but one full
    // cap is enough to block the message.
    Platform->HandleImpression("twice", "p", "0", "InAppMessageStandard", "TRIGGERED");
    Platform->HandleImpression("twice", "p", "0", "InAppMessageStandard", "TRIGGERED");
    EXPECT_TRUE(Triggered("p").empty());

    // A day later the daily window has closed; a new fetch keeps what was counted.
    Clock().AdvanceSeconds(86'400);
    // Passing ServerData to Serve assigns the string to itself, which std::string allows, and the
    // same list is fetched again.
    Serve(ServerData);
    EXPECT_EQ(Triggered("p"), std::vector<std::string> {"p:daily"});
    // "twice" has the highest priority number and is therefore last. Its total of 2 came through
    // the second fetch by matching ids.
    EXPECT_EQ(Platform->Messages().back().Stats.totalImpressions, 2);

    const auto events = analytics::AnalyticsService::Instance().PendingEvents();
    // Three impressions were reported, one event for each. The triggers in between track nothing.
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].Name, "sys.iam_impression");
    EXPECT_EQ(events[0].Parameters->at("message_id"), engine::Value(std::string("daily")));
}

TEST_F(MessagingPlatformTest, ThePollerFetchesUntilStopped)
{
    FrameInterval = std::chrono::seconds(1);
    // The countdown starts at 0, so the first frame already makes a fetch due and sets the
    // countdown to the full interval.
    StepFrames(1);
    EXPECT_EQ(Fetches, 1);
    AdvanceTime(PellidorMessagingPlatform::PollIntervalSeconds);
    EXPECT_EQ(Fetches, 2);
    Platform->StopInAppMessagePoller();
    // Two further intervals would have meant more fetches if the poller were still running.
    AdvanceTime(2 * PellidorMessagingPlatform::PollIntervalSeconds);
    EXPECT_EQ(Fetches, 2);
    Platform->ChangePrefetchedMessages({"a", "b"});
    EXPECT_EQ(Platform->PrefetchedMessageIds(), (std::set<std::string> {"a", "b"}));
}

TEST(RuleEnginePredicateParser, ParsesTheDeviceIdentifierRule)
{
    // Notes the rule index on entering and the text on leaving, because the context holds no text
    // until the rule has parsed.
    struct Listener final : IRuleEnginePredicateListener {
        std::vector<std::string> Heard;
        void EnterDevice_identifier(const Device_identifierContext& context) override
        {
            Heard.push_back("enter " + std::to_string(context.GetRuleIndex()));
        }
        void ExitDevice_identifier(const Device_identifierContext& context) override
        {
            Heard.push_back("exit " + context.GetText());
        }
    } listener;
    // Blanks surround the rule and its dot. The reported text runs from "device" to the end of
    // "os_version": inner blanks stay, outer ones are left out, and AtEnd skips the trailing ones.
    RuleEnginePredicateParser parser("  device . os_version  ");
    parser.AddParseListener(&listener);
    const auto context = parser.device_identifier();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->Path(), std::vector<std::string> {"os_version"});
    EXPECT_EQ(context->GetText(), "device . os_version");
    EXPECT_TRUE(parser.AtEnd());
    EXPECT_EQ(listener.Heard, (std::vector<std::string> {"enter 3", "exit device . os_version"}));
    EXPECT_EQ(RuleEnginePredicateParser::RULE_device_identifier, 3);

    // Pairs an input with the reason expected in the error. "devices" is read as one whole word
    // and so is not the keyword, a digit cannot start an identifier, and 65 letters are one more
    // than MaxIdentifier allows.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "expected 'device'"},
        {"devices.model", "expected 'device'"},
        {"device", "expected '.'"},
        {"device.", "expected an identifier after '.'"},
        {"device.9x", "expected an identifier after '.'"},
        {"device." + std::string(65, 'a'), "expected an identifier after '.'"},
    };
    for (const auto& [input, why] : refused) {
        RuleEnginePredicateParser failing(input);
        EXPECT_FALSE(failing.device_identifier()) << input;
        // Searches inside the message because Error puts the position in front of the reason.
        EXPECT_NE(failing.Error().find(why), std::string::npos) << input << ": " << failing.Error();
    }
    // Text after a complete identifier is no error: the parser stops behind "device.model" and
    // leaves the comparison unread, which AtEnd reveals.
    RuleEnginePredicateParser rest("device.model == 'x'");
    ASSERT_TRUE(rest.device_identifier());
    EXPECT_FALSE(rest.AtEnd());
}

} // namespace
} // namespace ruvo
