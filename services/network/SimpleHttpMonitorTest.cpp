/*
 * Drives the HTTP monitor through the real request queue against scripted replies, then reads back
 * the log file, the console and the logger to see what was written. It also drives the
 * connectivity wait, which announces the loss and return of the network and then calls its caller
 * back. The monitor's state is static and its settings are read at Install, so a test sets its
 * preferences first, installs, and only then sends. A search for absent text proves little by
 * itself, so those tests also look for text that must be there.
 */
#include "services/network/SimpleHttpMonitor.h"

#if RUVO_DEVELOPER

#include "core/economy/PurchaseRequest.h"
#include "services/core/DomainEvents.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/network/NetworkServiceUtility.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ruvo {
namespace {

using namespace nettest;

// Resets the monitor on both sides of a test, because its subscriptions, timers and file name are
// static and would otherwise carry over into the next test.
class HttpMonitor : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // The file name is fixed at first use, so it has to be forgotten here for the next log to
        // land in this test's own data folder.
        SimpleHttpMonitor::RestoreInitialState();
    }
    void TearDown() override
    {
        // Unsubscribes while the network fixture still stands, in the reverse order of SetUp.
        SimpleHttpMonitor::RestoreInitialState();
        NetworkServiceFixture::TearDown();
    }
    // Reads the whole log byte for byte. A file that cannot be opened yields an empty string,
    // which would satisfy every "not found" check.
    static std::string LogText()
    {
        std::ifstream in(SimpleHttpMonitor::LogFilename(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Scripts the reply before queueing, so the request finds it, then runs eight frames so that
    // both the start and the finish are in the log when this returns.
    void Send(const std::string& route, StringMap headers = {})
    {
        Outcome ignored;
        auto request = Plain(route, ignored, NetworkRequestPriority::Background);
        request->Headers = std::move(headers);
        Http->Set(route, testing::ScriptedHttp::Protobuf(StringReply("reply")));
        NetworkService::QueueNetworkRequest(request);
        Frames(8);
    }
};

// Sets no level, so Install works from the default preference. It must then leave the request
// events without a subscriber, not merely skip the writing.
TEST_F(HttpMonitor, LevelNoneWritesOnlyTheConsoleHint)
{
    SimpleHttpMonitor::Install();
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "Network logging is disabled"), 1U);
    // Asking for the name fixes it but must not create the file.
    EXPECT_FALSE(std::filesystem::exists(SimpleHttpMonitor::LogFilename()));
    EXPECT_FALSE(NetworkService::NetworkRequestStarted().HasSubscribers());
}

// Needs no fixture, as the check looks only at the route text. The entry with "?x=1" shows that a
// query string does not hide a sensitive route.
TEST(HttpMonitorRoutes, SkipsEveryRouteThatCarriesCredentials)
{
    for (const char* route : {"users", "me/sessions", "me/sessions/autologin", "device/open", "me/profile",
             "me/gamecenter", "me/googleplaygames", "pusher/authenticate", "store/purchase?x=1"})
        EXPECT_TRUE(SimpleHttpMonitor::IsSensitiveRoute(route)) << route;
    for (const char* route : {"games/turn", "games/12", "config"})
        EXPECT_FALSE(SimpleHttpMonitor::IsSensitiveRoute(route)) << route;
}

TEST_F(HttpMonitor, SimpleLevelLogsEscapedMaskedEntriesButNeverSignInCalls)
{
    SimpleHttpMonitor::SetNetworkLoggingLevel(SimpleHttpMonitor::LoggingLevel::Simple);
    SimpleHttpMonitor::Install();
    const auto name = SimpleHttpMonitor::LogFilename().filename().string();
    EXPECT_EQ(SimpleHttpMonitor::LogFilename().parent_path(), DataFolder() / "NetworkLogs");
    EXPECT_TRUE(name.ends_with("-utc-NetworkLog.html")) << name;

    // The route carries markup and one header an ampersand, to show that both places are escaped.
    // The other header is one whose value must be masked.
    Send("games/<b>", {{"X-Orvanta-SessionToken", testing::TestSecrets::SessionToken}, {"X-Note", "a&b"}});
    // The header is harmless, so only the route can be the reason this call is left out.
    Send("me/sessions", {{"X-Note", "login"}});
    const std::string text = LogText();
    EXPECT_TRUE(text.starts_with("<head><style>\nbody { font-family: monospace; }\n"));
    EXPECT_NE(text.find(R"(<p style="color:red;">Enable deep logging to see the data sent and received</p>)"),
        std::string::npos);
    EXPECT_NE(text.find("Endpoint: /games/&lt;b&gt;"), std::string::npos);
    // Searches the entire file, so the log's own markup may not use this tag either.
    EXPECT_EQ(text.find("<b>"), std::string::npos);
    EXPECT_NE(text.find("X-Note: a&amp;b"), std::string::npos);
    // The header's name stays visible and its value becomes eight asterisks, so a reader can still
    // tell that it was sent.
    EXPECT_EQ(text.find(testing::TestSecrets::SessionToken), std::string::npos);
    EXPECT_NE(text.find("X-Orvanta-SessionToken: ********"), std::string::npos);
    EXPECT_NE(text.find("Status Code: 200"), std::string::npos);
    EXPECT_NE(text.find("UserId: UserService not ready"), std::string::npos);
    EXPECT_EQ(text.find("me/sessions"), std::string::npos) << "sign-in calls are never logged";
    EXPECT_EQ(text.find("reqdata_"), std::string::npos) << "no bodies below Deep";
    // No finish may miss the timer of its start, and that includes the skipped sign-in call.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Failed to find timer"), 0U);
}

TEST_F(HttpMonitor, DeepLevelShowsBodiesAsHex)
{
    SimpleHttpMonitor::SetNetworkLoggingLevel(SimpleHttpMonitor::LoggingLevel::Deep);
    SimpleHttpMonitor::Install();
    Send("games/list");
    const std::string text = LogText();
    EXPECT_EQ(text.find("Enable deep logging"), std::string::npos);
    EXPECT_NE(text.find(R"(<label for="reqdata_)"), std::string::npos);
    EXPECT_NE(text.find(R"(<label for="resdata_)"), std::string::npos);
    // 0A is how a Protocol Buffers message opens when field 1 is length-delimited: 1 << 3 | 2 =
    // 10. It is printed as two digits and a space.
    EXPECT_NE(text.find("<span><code><pre>0A "), std::string::npos);
}

// Turns on both the deepest level and the console, the setting that writes the most, so the route
// check alone must keep the purchases out.
TEST_F(HttpMonitor, PurchaseCallsNeverReachTheFileTheConsoleOrTheLog)
{
    SimpleHttpMonitor::SetNetworkLoggingLevel(SimpleHttpMonitor::LoggingLevel::Deep);
    SimpleHttpMonitor::SetNetworkLoggingToConsole(true);
    SimpleHttpMonitor::Install();
    auto body = std::make_shared<PurchaseRequest>();
    body->StoreListingName = "pack";
    body->StoreReceiptData = testing::TestSecrets::PurchaseReceipt;
    body->StoreReceiptSignature = testing::TestSecrets::Signature;
    const Bytes purchaseReply = Bytes {0x10, 0x01};
    Http->Set("store/purchase", testing::ScriptedHttp::Protobuf(purchaseReply));
    Http->Set("store/internal/purchase", testing::ScriptedHttp::Protobuf(purchaseReply));
    int replies = 0;
    const DuriRazorevAvireveDezuzev routes;
    auto alone = routes.Purchase(body, [&replies](const Response<PurchaseResponse>&) { ++replies; });
    alone->Priority = NetworkRequestPriority::Alone;
    NetworkService::QueueNetworkRequest(alone);
    NetworkService::QueueNetworkRequest(routes.PurchaseInternal("pack", [&replies](const auto&) { ++replies; }));
    // The eight frames run here also carry the two purchases queued above to their end.
    Send("games/list");

    // Proves that both purchases were sent and answered, so their absence from the log is not for
    // want of traffic.
    EXPECT_EQ(replies, 2);
    const std::string text = LogText();
    EXPECT_NE(text.find("Endpoint: /games/list"), std::string::npos) << "the log itself works";
    EXPECT_EQ(text.find("purchase"), std::string::npos);
    const std::string receipt = testing::TestSecrets::PurchaseReceipt;
    // At level Deep the receipt would show up as hexadecimal, where a search for its plain text
    // finds nothing. With three characters to a byte, the first 20 cover seven bytes (6 * 3 + 2).
    const std::string receiptHex = SimpleHttpMonitor::BodyText(Bytes(receipt.begin(), receipt.end()), false);
    EXPECT_EQ(text.find(receiptHex.substr(0, 20)), std::string::npos);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "purchase"), 0U);
    for (const auto& [level, line] : Logs->Entries())
        EXPECT_EQ(line.find(receipt), std::string::npos) << line;
}

// Records the connectivity events raised during a test. The handler is a member registered on a
// static bus, so TearDown must unregister it before the fixture is destroyed.
class ConnectivityWait : public NetworkServiceFixture {
protected:
    struct Recorder final : IDomainEventHandler<ConnectivityChangedEvent> {
        void Handle(const ConnectivityChangedEvent& event) override { Online.push_back(event.IsOnline); }
        std::vector<bool> Online;
    };
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        DomainEvents::RegisterDomainEventHandler<ConnectivityChangedEvent>(Events);
    }
    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<ConnectivityChangedEvent>(Events);
        NetworkServiceFixture::TearDown();
    }
    Recorder Events;
};

// Both callbacks raise the same counter, so a final count of 1 shows that just one of them ran.
TEST_F(ConnectivityWait, AnnouncesTheLossAndTheReturnAndThenCallsBack)
{
    int calls = 0;
    // When online, the result is true and the callback is never used: the caller simply goes on.
    EXPECT_TRUE(NetworkServiceUtility::CheckAndWaitOnNetworkConnectivity([&calls] { ++calls; }));
    Frames(2);
    EXPECT_TRUE(Events.Online.empty());
    EXPECT_EQ(calls, 0);

    World().GetApplication().SetInternetReachability(engine::NetworkReachability::NotReachable);
    // When offline, the result is false and the loss is announced before the call returns, with no
    // frame run in between.
    EXPECT_FALSE(NetworkServiceUtility::CheckAndWaitOnNetworkConnectivity([&calls] { ++calls; }));
    EXPECT_EQ(Events.Online, std::vector<bool> {false});
    Frames(5);
    EXPECT_EQ(calls, 0);
    // A carrier network counts as online just as well. The return is announced once and the
    // waiting callback runs once.
    World().GetApplication().SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(2);
    EXPECT_EQ(Events.Online, (std::vector<bool> {false, true}));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ruvo

#endif
