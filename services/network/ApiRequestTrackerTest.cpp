/*
 * Tests the request tracker and the audit log. The tracker is driven by hand, with time advanced
 * between its phases and the sent event captured by a hook. The auditor is fed by requests that go
 * through the network queue and get scripted replies. The hook and the auditor instance both
 * outlive a test, so each is reset when its test ends.
 */
#include "services/network/ApiRequestTracker.h"

#include "services/network/APIAuditor.h"
#include "services/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace nettest;

// The hook captures this object's address, so the object must stay where it was built. The
// destructor removes the hook before the vectors it writes to are destroyed.
struct TrackedEvents {
    TrackedEvents()
    {
        OrvantaAnalytics::TrackEventsWith([this](const std::string& name, const OrvantaAnalytics::Properties& props) {
            Names.push_back(name);
            Sent.push_back(props);
        });
    }
    ~TrackedEvents() { OrvantaAnalytics::TrackEventsWith(nullptr); }
    std::vector<std::string> Names;
    std::vector<OrvantaAnalytics::Properties> Sent;
};

TEST(ApiRequestTracker, ClassifiesStatusCodes)
{
    // Covers both sides of each limit: 199 and 200, 599 and 600.
    const std::pair<int, const char*> cases[] = {{0, "none"}, {99, "unknown"}, {199, "unknown"}, {200, "2xx"},
        {204, "2xx"}, {302, "3xx"}, {404, "4xx"}, {503, "5xx"}, {599, "5xx"}, {600, "unknown"}, {-1, "unknown"}};
    for (const auto& [code, type] : cases)
        EXPECT_EQ(ApiRequestTracker::StatusCodeType(code), type) << code;
}

class ApiRequestTracking : public NetworkServiceFixture { };

TEST_F(ApiRequestTracking, MeasuresEveryPhaseFromTheStartAndReportsOnce)
{
    TrackedEvents events;
    Outcome ignored;
    // Never queued; it only supplies the route for the "path" property.
    auto request = Plain("games/turn", ignored);
    auto tracker = ApiRequestTracker::Begin(*request);
    AdvanceTime(0.5);
    tracker.EndPhase("wait");
    AdvanceTime(0.25);
    tracker.EndPhase("start");
    AdvanceTime(1.0);
    tracker.SetStatusCode(204);
    tracker.End();
    // This and the second End come after the event was sent, so the reason must stay "none" and
    // the event count one.
    tracker.SetFailureReason("shutting_down");
    tracker.End();

    ASSERT_EQ(events.Sent.size(), 1U);
    EXPECT_EQ(events.Names[0], "sys.api_request");
    auto& props = events.Sent[0];
    EXPECT_EQ(std::get<std::string>(props["path"]), "games/turn");
    EXPECT_EQ(std::get<std::int64_t>(props["status_code"]), 204);
    EXPECT_EQ(std::get<std::string>(props["status_code_type"]), "2xx");
    EXPECT_EQ(std::get<std::string>(props["failure_reason"]), "none");
    EXPECT_NEAR(std::get<double>(props["wait_duration"]), 0.5, 0.02);
    // Phases are measured from the start and not from the previous phase: 0.5 + 0.25 = 0.75, and
    // with the last second 1.75 in total. The tolerance allows for whole frames.
    EXPECT_NEAR(std::get<double>(props["start_duration"]), 0.75, 0.02);
    EXPECT_NEAR(std::get<double>(props["total_duration"]), 1.75, 0.02);
    EXPECT_TRUE(tracker.HasEnded());
}

class Auditing : public NetworkServiceFixture {
protected:
    void TearDown() override
    {
        // Drops the auditor's subscriptions before the network fixture is taken down, and keeps
        // the log from leaking into the next test.
        APIAuditor::Instance().RestoreInitialState();
        NetworkServiceFixture::TearDown();
    }
};

TEST_F(Auditing, LogsQueuedRequestsAndTheirReplySizes)
{
    auto& auditor = APIAuditor::Instance();
    auditor.BeginAuditing();
    // Must come after BeginAuditing, since Initialize subscribes only when auditing is already
    // active.
    auditor.Initialize();
    int updates = 0;
    auto connection = APIAuditor::APILogsUpdated().Subscribe([&updates](const auto&) { ++updates; });

    const auto reply = StringReply("ok");
    Http->Set("games/turn", testing::ScriptedHttp::Protobuf(reply));
    Outcome a;
    Outcome b;
    // Kept in a variable so that its Id can be compared with the log entry. Background differs
    // from the entry's default priority, so the check below proves that the value was copied.
    auto first = Plain("games/turn", a, NetworkRequestPriority::Background);
    NetworkService::QueueNetworkRequest(first);
    NetworkService::QueueNetworkRequest(Plain("games/turn", b, NetworkRequestPriority::Background));
    Frames(8);
    ASSERT_EQ(a.Calls, 1);

    ASSERT_TRUE(auditor.HasData());
    EXPECT_EQ((*auditor.APICounts)["games/turn"], 2);
    ASSERT_EQ(auditor.APILog->size(), 2U);
    const auto& entry = auditor.APILog->front();
    EXPECT_EQ(entry.EndPoint, "games/turn");
    EXPECT_EQ(entry.HttpMethod, "POST");
    EXPECT_EQ(entry.RequestId, first->Id);
    EXPECT_EQ(entry.Priority, NetworkRequestPriority::Background);
    EXPECT_EQ(entry.UpBytes, 0) << "bodies are serialized at flush time, after the queue call";
    EXPECT_EQ(entry.DownBytes, static_cast<int>(reply.size()));
    EXPECT_TRUE(entry.ResultTimestamp);
    EXPECT_FALSE(entry.CallStack.empty());
    EXPECT_EQ(auditor.TotalBytesDown, 2 * static_cast<int>(reply.size()));
    // Two requests queued and two completed, with one update for each.
    EXPECT_EQ(updates, 4);

    NetworkRequestFinishedEventArgs unknown;
    unknown.RequestId = "not-logged";
    // Must not reach the byte total, because no log entry has this request id.
    unknown.PayloadLength = 99;
    auditor.AuditAPICallCompletion(unknown);
    EXPECT_EQ(updates, 5) << "raised for an unknown request too";
    EXPECT_EQ(auditor.TotalBytesDown, 2 * static_cast<int>(reply.size()));
    auditor.ClearAPILog();
    auditor.ClearAPICounts();
    EXPECT_TRUE(auditor.APILog->empty());
    EXPECT_TRUE(auditor.APICounts->empty());
    EXPECT_EQ(auditor.TotalBytesDown, 0);
}

TEST_F(Auditing, RecordsNothingWhenSwitchedOnAfterStartUp)
{
    auto& auditor = APIAuditor::Instance();
    auditor.Initialize();
    // Only sets the flag; the subscriptions were skipped in Initialize, so the request below goes
    // unrecorded.
    auditor.BeginAuditing();
    Outcome ignored;
    NetworkService::QueueNetworkRequest(Plain("games/turn", ignored));
    Frames(6);
    EXPECT_FALSE(auditor.HasData());
}

} // namespace
} // namespace ruvo
