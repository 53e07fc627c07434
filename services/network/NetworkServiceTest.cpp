/*
 * Drives the static NetworkService against a scripted HTTP transport and checks what was sent,
 * what the callers received and which counters are left. A typical test scripts replies by route,
 * queues requests bound to Outcome objects, steps frames so that flush, worker and execution
 * routines can run, and then reads the transport's record. Queue, limiter, settings and hooks are
 * process-wide statics, so a test sets what it needs before the queue call that depends on it. The
 * first tests cover grouping and order, the later ones replies and failures, then slots, reset and
 * shut-down, and last the HTTP request itself and the offline path.
 */
#include "services/network/NetworkService.h"

#include "core/common/errors/Errors.h"
#include "platform/net/CurlHttpClient.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/RequestPreparation.h"
#include "testing/LoopbackHttpServer.h"

#include <atomic>
#include <regex>

namespace ruvo::nettest {
namespace {

using testing::ScriptedHttp;

// Adds nothing to the shared fixture; the separate class gives these tests a suite name of their
// own.
class NetworkQueue : public NetworkServiceFixture { };

// Low requests cause no flush by themselves, so nine stay put over whole frames. The tenth brings
// the queue to MaxNumberOfRequestsPerBatch and empties it inside the queue call, which relies on
// that setting being ten here.
TEST_F(NetworkQueue, TenLowRequestsTravelInOneBatchOnTheTenthQueueCall)
{
    // Sized in full before anything is queued, because the completions write into the elements
    // later and a growing vector would move them.
    std::vector<Outcome> outcomes(10);
    std::vector<Bytes> slices;
    // Slice i holds the text "r" plus i, so a caller that was handed its neighbour's slice would
    // show a wrong value.
    for (int i = 0; i < 10; ++i)
        slices.push_back(StringReply("r" + std::to_string(i)));
    Http->On("$batchparallel", ScriptedHttp::Protobuf(BatchReply(slices)));

    for (int i = 0; i < 9; ++i)
        NetworkService::QueueNetworkRequest(
            Typed("low/" + std::to_string(i), outcomes[i], NetworkRequestPriority::Low));
    // Several frames pass so that an end-of-frame flush, had one been due, would show in the
    // transport's record.
    Frames(5);
    EXPECT_TRUE(Http->Requests().empty()) << "Low requests wait for a flush";
    EXPECT_EQ(NetworkService::DeferredRequestCount(), 9U);

    NetworkService::QueueNetworkRequest(Typed("low/9", outcomes[9], NetworkRequestPriority::Low));
    EXPECT_EQ(NetworkService::DeferredRequestCount(), 0U) << "the tenth queue call flushes at once";
    // Leaving the queue is only the first step: the batch still has to be serialized and prepared
    // on the worker, sent and answered, which takes further frames.
    Frames(6);

    ASSERT_EQ(Http->Requests().size(), 1U);
    const auto& sent = Http->Requests().front();
    EXPECT_EQ(sent.Route, "$batchparallel");
    EXPECT_EQ(sent.Request.Method, "POST");
    const auto entries = DecodeBatchBody(sent.Request.Body);
    ASSERT_EQ(entries.size(), 10U);
    // Checks both directions at once: body entry i names route low/i and outcome i holds slice i,
    // so slices are matched to entries by position.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(entries[i].MethodName, "low/" + std::to_string(i));
        EXPECT_EQ(outcomes[i].Calls, 1);
        EXPECT_TRUE(outcomes[i].Succeeded);
        EXPECT_EQ(outcomes[i].Value, "r" + std::to_string(i)) << "each caller receives its own slice";
    }
}

// The Low request would not cause a flush, but it leaves with the one the High request causes.
// Neither depends on the other, so the body keeps the queue order and priority does not move High
// to the front.
TEST_F(NetworkQueue, HighAndLowOfOneFrameTravelTogetherAtTheEndOfTheFrame)
{
    Outcome low, high;
    Http->On("$batchparallel", ScriptedHttp::Protobuf(BatchReply({StringReply("low"), StringReply("high")})));
    NetworkService::QueueNetworkRequest(Typed("a/low", low, NetworkRequestPriority::Low));
    NetworkService::QueueNetworkRequest(Typed("a/high", high, NetworkRequestPriority::High));
    EXPECT_EQ(NetworkService::DeferredRequestCount(), 2U) << "High waits for the end of its frame";
    Frames(6);

    ASSERT_EQ(Http->Requests().size(), 1U);
    const auto entries = DecodeBatchBody(Http->Requests().front().Request.Body);
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].MethodName, "a/low");
    EXPECT_EQ(entries[1].MethodName, "a/high");
    EXPECT_EQ(low.Value, "low");
    EXPECT_EQ(high.Value, "high");
}

// Background is queued first here, so queue order alone would send it first. The flush starts the
// batch side ahead of it, and because that side holds a single request, it goes to its own route.
TEST_F(NetworkQueue, BackgroundTravelsOnItsOwnAfterTheBatchableRequest)
{
    Outcome background, high;
    Http->On("content/list", ScriptedHttp::Protobuf(StringReply("bg")));
    Http->On("games/turn", ScriptedHttp::Protobuf(StringReply("turn")));
    NetworkService::QueueNetworkRequest(Typed("content/list", background, NetworkRequestPriority::Background));
    NetworkService::QueueNetworkRequest(Typed("games/turn", high, NetworkRequestPriority::High));
    Frames(6);

    ASSERT_EQ(Http->Requests().size(), 2U);
    EXPECT_EQ(Http->Requests()[0].Route, "games/turn") << "the batch side is started first, without an envelope";
    EXPECT_EQ(Http->Requests()[1].Route, "content/list");
    EXPECT_EQ(high.Value, "turn");
    EXPECT_EQ(background.Value, "bg");
}

// Unlike Low, a Background request marks the queue as due for a flush. Nothing else is queued, so
// its own arrival is what sends it.
TEST_F(NetworkQueue, BackgroundAloneIsFlushedAtTheEndOfItsFrame)
{
    Outcome background;
    Http->On("content/list", ScriptedHttp::Protobuf(StringReply("bg")));
    NetworkService::QueueNetworkRequest(Typed("content/list", background, NetworkRequestPriority::Background));
    Frames(6);
    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_EQ(Http->Requests()[0].Route, "content/list");
    EXPECT_EQ(background.Value, "bg");
}

// An Alone request never enters DeferredRequests, so it neither takes the waiting Low request
// along nor triggers its flush. The count of 1 before and after the frames is that Low request.
TEST_F(NetworkQueue, AloneIsSentAtOnceAndLeavesWaitingLowRequestsWaiting)
{
    Outcome low, alone;
    Http->On("device/open", ScriptedHttp::Protobuf(StringReply("open")));
    NetworkService::QueueNetworkRequest(Typed("a/low", low, NetworkRequestPriority::Low));
    NetworkService::QueueNetworkRequest(Typed("device/open", alone, NetworkRequestPriority::Alone));
    EXPECT_EQ(NetworkService::DeferredRequestCount(), 1U);
    Frames(6);

    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_EQ(Http->Requests()[0].Route, "device/open");
    EXPECT_EQ(alone.Value, "open");
    EXPECT_EQ(low.Calls, 0);
    EXPECT_EQ(NetworkService::DeferredRequestCount(), 1U);
}

// The flush caused by the High request still takes the waiting Low one along, but with batching
// off each gets its own HTTP call. The Low request goes first because it was queued first.
TEST_F(NetworkQueue, BatchingOffSendsEveryRequestOnItsOwnInQueueOrder)
{
    NetworkService::AllowNetworkRequestBatching = false;
    Outcome first, second;
    // No reply is scripted for these two routes; the test looks at the record of sent requests and
    // not at the outcomes.
    NetworkService::QueueNetworkRequest(Plain("one", first, NetworkRequestPriority::Low));
    NetworkService::QueueNetworkRequest(Plain("two", second, NetworkRequestPriority::High));
    Frames(6);
    ASSERT_EQ(Http->Requests().size(), 2U);
    EXPECT_EQ(Http->Requests()[0].Route, "one");
    EXPECT_EQ(Http->Requests()[1].Route, "two");
}

// A DependsOn link inside a batch has two effects: the envelope goes to $batch instead of
// $batchparallel, and the dependency is placed ahead of the request that needs it.
TEST_F(NetworkQueue, ADependentRequestTravelsAfterItsDependencyOnTheOrderedRoute)
{
    Outcome a, b;
    auto requestA = Typed("inventory/adjust", a);
    auto requestB = Typed("inventory/me/inventory", b);
    requestB->DependsOn = requestA;
    Http->On("$batch", ScriptedHttp::Protobuf(BatchReply({StringReply("A"), StringReply("B")})));
    // The dependent request is queued first, so the queue order is B, A while the body must be A,
    // B. The scripted slices are in body order as well; matching them by queue order would give a
    // the value "B".
    NetworkService::QueueNetworkRequest(requestB);
    NetworkService::QueueNetworkRequest(requestA);
    Frames(6);

    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_EQ(Http->Requests()[0].Route, "$batch");
    const auto entries = DecodeBatchBody(Http->Requests()[0].Request.Body);
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].MethodName, "inventory/adjust");
    EXPECT_EQ(entries[1].MethodName, "inventory/me/inventory");
    EXPECT_EQ(a.Value, "A") << "slices follow the body order, not the queue order";
    EXPECT_EQ(b.Value, "B");
}

// Two independent requests form a batch for $batchparallel, and the route table turns that name
// into v2/batch. The transport records the mapped path, which shows that the envelope's route goes
// through the table too.
TEST_F(NetworkQueue, TheBatchRouteComesFromTheRouteTable)
{
    NetworkService::SetRoutes(
        std::make_shared<NetworkingRoutes>(std::map<std::string, std::string> {{"$batchparallel", "v2/batch"}}));
    Outcome a, b;
    NetworkService::QueueNetworkRequest(Plain("a", a));
    NetworkService::QueueNetworkRequest(Plain("b", b));
    Frames(4);
    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_EQ(Http->Requests()[0].Route, "v2/batch");
}

// Covers the time limit on waiting: with no other request to cause a flush and the batch far from
// full, age alone must send the Low request.
TEST_F(NetworkQueue, ALoneLowRequestTravelsOnceItHasWaitedTheLongestWait)
{
    // Shortens the default of 10 seconds, and must be set before time is advanced, since the
    // end-of-frame step compares the wait with it.
    NetworkService::MaxLowPriorityWaitSeconds = 2.0;
    Outcome low;
    Http->On("stats/ping", ScriptedHttp::Protobuf(StringReply("pong")));
    NetworkService::QueueNetworkRequest(Typed("stats/ping", low, NetworkRequestPriority::Low));
    WaitForWorker();
    // 1.9 seconds is just under the limit of 2.0, so the request must still be waiting.
    AdvanceTime(1.9);
    EXPECT_TRUE(Http->Requests().empty());
    WaitForWorker();
    // The wait is now 1.9 + 0.2 = 2.1 seconds, past the limit of 2.0, so the next end-of-frame
    // step flushes the queue.
    AdvanceTime(0.2);
    Frames(5);
    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_EQ(Http->Requests()[0].Route, "stats/ping") << "a single request travels without an envelope";
    EXPECT_EQ(low.Value, "pong");
}

// Forcing the update flushes a queue that is not empty even though no flush is due, which is how a
// lone Low request can leave before its longest wait is over.
TEST_F(NetworkQueue, ForcedUpdateFlushesWaitingLowRequests)
{
    Outcome low;
    NetworkService::QueueNetworkRequest(Plain("stats/ping", low, NetworkRequestPriority::Low));
    NetworkService::Update(true);
    Frames(5);
    EXPECT_EQ(Http->CountFor("stats/ping"), 1U);
}

// AutoFlush is the flag that the flusher's start routine switches off, so turning it on recreates
// the time before that routine has run. The count is read with no frame in between, which shows
// that the flush happens inside the second queue call. That flush takes both requests, hence a
// body of two entries.
TEST_F(NetworkQueue, BeforeTheFlusherStartsAHighRequestFlushesAtOnceWithWaitingLowRequests)
{
    NetworkService::AutoFlush = true;
    Outcome low, high;
    NetworkService::QueueNetworkRequest(Plain("a/low", low, NetworkRequestPriority::Low));
    NetworkService::QueueNetworkRequest(Plain("a/high", high, NetworkRequestPriority::High));
    EXPECT_EQ(NetworkService::DeferredRequestCount(), 0U);
    Frames(4);
    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_EQ(DecodeBatchBody(Http->Requests()[0].Request.Body).size(), 2U);
}

// With IncludeQueueTimeForRequestHandlers on, the start event is raised when the request is queued
// rather than when it is sent. A single event therefore also shows that the sending step does not
// raise a second one.
TEST_F(NetworkQueue, QueueTimeStartEventIsRaisedOnceWithTheRequestsOwnHeaders)
{
    NetworkService::IncludeQueueTimeForRequestHandlers = true;
    std::vector<StringMap> started;
    auto connection = NetworkService::NetworkRequestStarted().Subscribe(
        [&](const NetworkRequestStartedEventArgs& args) { started.push_back(args.Headers); });
    Outcome outcome;
    // The two nullopt arguments leave out extra headers and query parameters, so the one header
    // expected below is not supplied by the caller.
    auto request = NetworkRequestFactory::CreateNetworkRequest(
        "games/turn", HttpMethod::Post, Echo("t"), [&](const Response<>&) { ++outcome.Calls; },
        NetworkRequestPriority::High, std::nullopt, std::nullopt, true);
    NetworkService::QueueNetworkRequest(request);
    Frames(6);
    ASSERT_EQ(started.size(), 1U);
    // Compares the whole map: the set built for sending would also hold entries such as the accept
    // header and the signature, and would not match.
    EXPECT_EQ(started[0], (StringMap {{"X-Orvanta-Encrypted", "true"}}));
    EXPECT_EQ(outcome.Calls, 1);
}

// The Alone priority matters here: such a request would otherwise go out at once, so an empty
// transport record cannot be explained by a request still waiting in the queue. The caller gets no
// completion either, and the warning is the only trace.
TEST_F(NetworkQueue, DuringShutDownARequestIsDroppedWithAWarning)
{
    OrvantaServices::IsShuttingDown = true;
    Outcome outcome;
    NetworkService::QueueNetworkRequest(Plain("games/turn", outcome, NetworkRequestPriority::Alone));
    Frames(5);
    EXPECT_EQ(outcome.Calls, 0);
    EXPECT_TRUE(Http->Requests().empty());
    EXPECT_EQ(
        Logs->Count(LogLevel::Warn, "Ignoring attempt to make network request while OrvantaServices is shutting down"),
        1U);
}

// ---- Exactly-once completion --------------------------------------------------------------------

struct ReplyCase {
    // Used in the failure trace, and in the single-request test also as the last part of the
    // route, so the names must differ there.
    const char* Name;
    // What the transport answers to the request, or to the whole batch, of this row.
    ScriptedHttp::Answer Answer;
    int ExpectedCode; // 0: success
};

// Runs success, a transport failure, error statuses and unreadable bodies side by side. Whatever
// the reply, the caller is completed once and with the code that belongs to the cause.
TEST_F(NetworkQueue, EveryReplyCompletesTheCallerExactlyOnce)
{
    auto html = ScriptedHttp::Protobuf(StringReply("x"));
    // The body remains a valid protobuf reply, so the content type alone must lead to the
    // SerializationError.
    html.Headers = {{"Content-Type", "text/html; charset=utf-8"}};
    // This and the next answer carry the same error body. Under 500 the status wins and the caller
    // sees InternalServerError; under 400 the server's own code 4242 is passed on.
    auto serverError = ScriptedHttp::Protobuf(ErrorReply(4242, "nope"), 500);
    auto clientError = ScriptedHttp::Protobuf(ErrorReply(4242, "nope"), 400);
    // With no body to read an error from, 403 and 569 have to be recognized by their status alone.
    auto forbidden = ScriptedHttp::Protobuf(Bytes {}, 403);
    auto maintenance = ScriptedHttp::Protobuf(Bytes {}, 569);
    auto garbage = ScriptedHttp::Protobuf(Bytes {0xFF, 0xFF, 0xFF});
    const std::vector<ReplyCase> cases {
        {"ok", ScriptedHttp::Protobuf(StringReply("fine")), 0},
        {"transport", ScriptedHttp::TransportFailure(), Errors::General::NetworkingError()->ErrorCode},
        {"html", html, Errors::General::SerializationError()->ErrorCode},
        {"500", serverError, Errors::General::InternalServerError()->ErrorCode},
        {"400", clientError, 4242},
        {"403", forbidden, Errors::General::Unauthorized()->ErrorCode},
        {"569", maintenance, Errors::General::Maintenance()->ErrorCode},
        {"garbage", garbage, Errors::General::SerializationError()->ErrorCode},
    };
    std::vector<Outcome> outcomes(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A route per case and Background priority make each request travel on its own, so it
        // meets its own scripted answer and not a slice of a batch.
        const std::string route = std::string("case/") + cases[i].Name;
        Http->On(route, cases[i].Answer);
        NetworkService::QueueNetworkRequest(Typed(route, outcomes[i], NetworkRequestPriority::Background));
    }
    // The limiter may admit fewer than eight calls at a time, so the later ones need frames in
    // which to wait for a slot.
    Frames(20);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(outcomes[i].Calls, 1);
        if (cases[i].ExpectedCode == 0) {
            EXPECT_TRUE(outcomes[i].Succeeded);
        } else {
            EXPECT_TRUE(outcomes[i].FailedWith(cases[i].ExpectedCode))
                << (outcomes[i].Error ? outcomes[i].Error->ToString() : "no error");
        }
    }
    // Failure paths have to clean up just as success does: a slot or routine entry kept by one of
    // the eight cases would leave a count above 0.
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 0);
    EXPECT_EQ(NetworkService::ActiveRequestCount(), 0U);
}

// The four statuses in the list are final and log one network error each. A 503 is different: it
// is retried after a pause, so its caller ends with a success.
TEST_F(NetworkQueue, ErrorStatusesAreLoggedAsNetworkErrorsAndABackOffNamesItsStatus)
{
    // Elements 0 to 3 belong to the statuses below and element 4 to the request that is retried.
    std::vector<Outcome> outcomes(5);
    const std::vector<int> statuses {569, 500, 502, 403};
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        const std::string route = "err/" + std::to_string(statuses[i]);
        Http->On(route, ScriptedHttp::Protobuf(ErrorReply(1, "no"), statuses[i]));
        NetworkService::QueueNetworkRequest(Plain(route, outcomes[i], NetworkRequestPriority::Background));
    }
    // Two answers on one route are used in order: the first attempt gets the 503 and the retry
    // gets "done".
    Http->On("busy", ScriptedHttp::Protobuf(ErrorReply(1, "busy"), 503));
    Http->On("busy", ScriptedHttp::Protobuf(StringReply("done")));
    NetworkService::QueueNetworkRequest(Plain("busy", outcomes[4], NetworkRequestPriority::Background));
    Frames(250); // the back-off waits up to 1.01 s

    for (std::size_t i = 0; i < statuses.size(); ++i) {
        const std::string status = std::to_string(statuses[i]);
        SCOPED_TRACE(status);
        EXPECT_EQ(outcomes[i].Calls, 1);
        // The question mark closes the route, since the query string follows it in the logged URL.
        // The text therefore matches this route's own line and no longer route that starts the
        // same way.
        EXPECT_EQ(
            Logs->Count(LogLevel::Warn, std::string("Network error from ") + BaseUrl + "/err/" + status + "?"), 1U);
        EXPECT_EQ(Logs->Count(LogLevel::Warn, " status code " + status + ": "), 1U);
    }
    EXPECT_TRUE(outcomes[4].Succeeded);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Got 503 from server, backing off with retries..."), 1U);
    // The back-off message must name the status that was received, so a 503 may not be reported as
    // a 429.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Got 429"), 0U);
}

// An empty body is a reply like any other: its content type and status decide, never "no reply".
TEST_F(NetworkQueue, AnEmptyReplyBodyIsReadByItsStatusAndContentType)
{
    // The bare answers get no content type here, while those made by Protobuf have one. Crossing
    // the two with different statuses shows which of them decides when there are no bytes to
    // parse.
    ScriptedHttp::Answer bare;
    bare.StatusCode = 404;
    auto bare200 = bare;
    bare200.StatusCode = 200;
    struct EmptyCase {
        const char* Name;
        ScriptedHttp::Answer Answer;
        // Chooses between a caller that expects a value (Typed) and one that only learns of
        // success or failure (Plain).
        bool TypedCaller;
        int ExpectedCode; // 0: success without data
    };
    // At 404 the status decides, with or without a content type, and the result is EntityNotFound.
    // At 200 the content type decides: without it the reply is a SerializationError, while an
    // empty protobuf body counts as a success without data.
    const std::vector<EmptyCase> cases {
        {"404-bare", bare, false, Errors::General::EntityNotFound()->ErrorCode},
        {"404-protobuf", ScriptedHttp::Protobuf(Bytes {}, 404), false, Errors::General::EntityNotFound()->ErrorCode},
        {"200-bare", bare200, false, Errors::General::SerializationError()->ErrorCode},
        {"200-protobuf", ScriptedHttp::Protobuf(Bytes {}, 200), false, 0},
        {"204-typed", ScriptedHttp::Protobuf(Bytes {}, 204), true, 0},
        {"404-typed", ScriptedHttp::Protobuf(Bytes {}, 404), true, Errors::General::EntityNotFound()->ErrorCode},
    };
    std::vector<Outcome> outcomes(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string route = std::string("empty/") + cases[i].Name;
        Http->On(route, cases[i].Answer);
        NetworkService::QueueNetworkRequest(cases[i].TypedCaller
                ? Typed(route, outcomes[i], NetworkRequestPriority::Background)
                : Plain(route, outcomes[i], NetworkRequestPriority::Background));
    }
    Frames(20);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(outcomes[i].Calls, 1);
        if (cases[i].ExpectedCode == 0) {
            EXPECT_TRUE(outcomes[i].Succeeded) << (outcomes[i].Error ? outcomes[i].Error->ToString() : "no error");
            // The empty body must leave the value unset. A typed caller would otherwise be unable
            // to tell "no data" from a default value.
            EXPECT_FALSE(outcomes[i].Value);
        } else {
            EXPECT_TRUE(outcomes[i].FailedWith(cases[i].ExpectedCode))
                << (outcomes[i].Error ? outcomes[i].Error->ToString() : "no error");
        }
    }
}

// When the batch reply fails as a whole, both entries get the same error. No entry receives
// partial data, even where the reply holds slices that could be read on their own.
TEST_F(NetworkQueue, BatchFailuresReachEveryEntryOnce)
{
    // Three slices for two requests: the slices can no longer be assigned with certainty, so the
    // whole reply is refused.
    auto wrongCount = ScriptedHttp::Protobuf(BatchReply({StringReply("1"), StringReply("2"), StringReply("3")}));
    auto noEntries = ScriptedHttp::Protobuf(BatchReply({}));
    auto emptyBody = ScriptedHttp::Protobuf(Bytes {});
    // The number of slices is right and both are valid, so the status 500 alone is what fails the
    // entries.
    auto serverError = ScriptedHttp::Protobuf(BatchReply({StringReply("1"), StringReply("2")}), 500);
    auto garbage = ScriptedHttp::Protobuf(Bytes {0xFF, 0xFF});
    const std::vector<ReplyCase> cases {
        {"wrong count", wrongCount, Errors::General::InvalidResponse()->ErrorCode},
        {"no entries", noEntries, Errors::General::InvalidResponse()->ErrorCode},
        {"empty body", emptyBody, Errors::General::InvalidResponse()->ErrorCode},
        {"500", serverError, Errors::General::InternalServerError()->ErrorCode},
        {"not protobuf", garbage, Errors::General::SerializationError()->ErrorCode},
        {"transport", ScriptedHttp::TransportFailure(), Errors::General::NetworkingError()->ErrorCode},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        // The rounds share one route, and this gives the route the answer of the current round.
        Http->Set("$batchparallel", testCase.Answer);
        Outcome a, b;
        NetworkService::QueueNetworkRequest(Typed("a", a));
        NetworkService::QueueNetworkRequest(Typed("b", b));
        // The round has to be finished before a and b go out of scope, because the completions
        // write into them.
        Frames(10);
        EXPECT_TRUE(a.FailedWith(testCase.ExpectedCode)) << (a.Error ? a.Error->ToString() : "no error");
        EXPECT_TRUE(b.FailedWith(testCase.ExpectedCode)) << (b.Error ? b.Error->ToString() : "no error");
    }
    // Two other cases also end in InvalidResponse, but they have no entries at all, so just the
    // first one can log "found 3".
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Response batch had incorrect number of entries. Expected 2, found 3."), 1U);
}

// Three entries for two requests arrive under status 500, and the callers get InvalidResponse. The
// count mismatch thus comes before the status; with the right count, the same status gives
// InternalServerError, as the test above shows.
TEST_F(NetworkQueue, ABatchCountMismatchNamesTheBatchReplysOwnErrorCode)
{
    BatchedResponse withError;
    withError.Data = std::vector<Bytes> {StringReply("1"), StringReply("2"), StringReply("3")};
    // Code 77 is the batch reply's own error, separate from errors inside the slices.
    withError.Error = std::make_shared<Error>(77, "batch", 400);
    BatchedResponse withoutError;
    withoutError.Data = withError.Data;
    struct Case {
        Bytes Reply;
        // How the message must end: with the batch's error code, or with nothing after "error "
        // when the reply carries none.
        std::string Ending;
    };
    for (const Case& test : {Case {Encode(withError), "status code 500, error 77"},
             Case {Encode(withoutError), "status code 500, error "}}) {
        Http->Set("$batchparallel", ScriptedHttp::Protobuf(test.Reply, 500));
        Outcome a, b;
        NetworkService::QueueNetworkRequest(Typed("a", a));
        NetworkService::QueueNetworkRequest(Typed("b", b));
        Frames(10);
        // Asserted and not just expected, because the next line dereferences a.Error.
        ASSERT_TRUE(a.FailedWith(Errors::General::InvalidResponse()->ErrorCode));
        EXPECT_TRUE(a.Error->Message.value_or("").ends_with(test.Ending)) << a.Error->Message.value_or("");
    }
}

// A reply that cannot be parsed may still contain readable user data, so the log gives its size
// and none of its content.
TEST_F(NetworkQueue, ABatchReplyThatCannotBeReadIsLoggedByItsLengthOnly)
{
    const std::string text = "\xFF\xFF"
                             "private reply text";
    Http->On("$batchparallel", ScriptedHttp::Protobuf(Bytes(text.begin(), text.end())));
    Outcome a, b;
    NetworkService::QueueNetworkRequest(Typed("a", a));
    NetworkService::QueueNetworkRequest(Typed("b", b));
    Frames(10);
    EXPECT_TRUE(a.FailedWith(Errors::General::SerializationError()->ErrorCode));
    // The length is 2 leading bytes plus the 18 characters of the text, 20 in total.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "BatchedNetworkRequest failed to deserialize buffer of length 20"), 1U);
    // Adds up the matches at three levels, so one appearance of the text at any of them makes the
    // sum differ from 0.
    EXPECT_EQ(Logs->Count(LogLevel::Trace, "private reply text") + Logs->Count(LogLevel::Debug, "private reply text")
            + Logs->Count(LogLevel::Warn, "private reply text"),
        0U);
}

// The envelope itself is good here, so the slices are judged one by one: a keeps its value and the
// error 4242 stays with b. This is the counterpart of the whole-batch failures above.
TEST_F(NetworkQueue, OneEntrysServerErrorFailsOnlyThatEntry)
{
    Http->On("$batchparallel", ScriptedHttp::Protobuf(BatchReply({StringReply("fine"), ErrorReply(4242, "no")})));
    Outcome a, b;
    NetworkService::QueueNetworkRequest(Typed("a", a));
    NetworkService::QueueNetworkRequest(Typed("b", b));
    Frames(10);
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(a.Value, "fine");
    EXPECT_TRUE(b.FailedWith(4242));
}

// One HTTP call produces two finish events, one per entry and none for the envelope. A listener
// can therefore treat a batched request like one that travelled alone.
TEST_F(NetworkQueue, FinishEventOfABatchEntryCarriesItsOwnIdAndSlice)
{
    std::vector<NetworkRequestFinishedEventArgs> finished;
    auto connection = NetworkService::NetworkRequestFinished().Subscribe(
        [&](const NetworkRequestFinishedEventArgs& args) { finished.push_back(args); });
    const Bytes sliceA = StringReply("A");
    Http->On("$batchparallel", ScriptedHttp::Protobuf(BatchReply({sliceA, StringReply("B")})));
    Outcome a, b;
    auto requestA = Typed("a", a);
    NetworkService::QueueNetworkRequest(requestA);
    NetworkService::QueueNetworkRequest(Typed("b", b));
    Frames(10);
    ASSERT_EQ(finished.size(), 2U);
    EXPECT_EQ(finished[0].RequestId, requestA->Id);
    EXPECT_EQ(finished[0].HttpStatusCode, 200);
    ASSERT_TRUE(finished[0].Payload);
    // The buffer may be longer than its valid part, so only the first PayloadLength bytes are
    // compared with the slice.
    EXPECT_EQ(Bytes(finished[0].Payload->begin(), finished[0].Payload->begin() + finished[0].PayloadLength), sliceA);
    // The sent length is the size of the whole envelope body, not this entry's share of it. Adding
    // it up over the entries of a batch would count the body repeatedly.
    EXPECT_EQ(finished[0].SentLength, static_cast<int>(Http->Requests()[0].Request.Body->size()));
}

// ---- Serialization failures ---------------------------------------------------------------------

TEST_F(NetworkQueue, ARequestWhoseBodyCannotBeWrittenFailsAndIsNeverSent)
{
    Outcome broken, fine, alone;
    Http->On("fine", ScriptedHttp::Protobuf(StringReply("ok")));
    // This broken body shares a flush with a good request. It must drop out without taking the
    // other along, which leaves one request and so no envelope.
    NetworkService::QueueNetworkRequest(
        Typed("broken", broken, NetworkRequestPriority::High, std::make_shared<BrokenRequest>()));
    NetworkService::QueueNetworkRequest(Typed("fine", fine));
    // The second broken body takes the Alone path, which serializes outside the queue and needs
    // its own failure handling.
    NetworkService::QueueNetworkRequest(
        Typed("alone", alone, NetworkRequestPriority::Alone, std::make_shared<BrokenRequest>()));
    Frames(8);

    const int serialization = Errors::General::SerializationError()->ErrorCode;
    EXPECT_TRUE(broken.FailedWith(serialization));
    EXPECT_TRUE(alone.FailedWith(serialization));
    ASSERT_EQ(Http->Requests().size(), 1U) << "the remaining request travels, without an envelope";
    EXPECT_EQ(Http->Requests()[0].Route, "fine");
    EXPECT_EQ(fine.Value, "ok");
}

// A dependency that is not in the same batch cannot be put ahead of the dependent request, so that
// request is failed without being sent while the independent ones go on.
TEST_F(NetworkQueue, AnEntryThatDependsOnARequestOutsideTheBatchFailsWhileTheOthersTravel)
{
    Outcome outside, dependent, a, b;
    // Built but never queued, which guarantees that it is missing from the batch.
    auto outsideRequest = Plain("elsewhere", outside);
    auto dependentRequest = Plain("dependent", dependent);
    dependentRequest->DependsOn = outsideRequest;
    // Two slices for three queued requests: the count check passes only if the failed request was
    // taken out of the body first. With it gone no link remains, so the batch uses the parallel
    // route.
    Http->On("$batchparallel",
        ScriptedHttp::Protobuf(BatchReply({Encode(Response<>::Success()), Encode(Response<>::Success())})));
    NetworkService::QueueNetworkRequest(dependentRequest);
    NetworkService::QueueNetworkRequest(Plain("a", a));
    NetworkService::QueueNetworkRequest(Plain("b", b));
    Frames(10);
    EXPECT_TRUE(dependent.FailedWith(Errors::General::DependentRequestFailed()->ErrorCode));
    EXPECT_TRUE(a.Calls == 1 && a.Succeeded);
    EXPECT_TRUE(b.Calls == 1 && b.Succeeded);
}

// ---- Concurrency and reset ----------------------------------------------------------------------

TEST_F(NetworkQueue, AtMostTheConfiguredNumberOfRequestsAreInTheNetwork)
{
    // Background requests are not batched, so the four need four slots in turn while two exist.
    NetworkService::SetMaxNumberOfConcurrentApiRequests(2);
    auto slow = ScriptedHttp::Protobuf(StringReply("slow"));
    // The delayed reply keeps the first two calls in flight when the counts are read after four
    // frames; with instant replies the limit might not be visible.
    slow.DelayFrames = 5;
    std::vector<Outcome> outcomes(4);
    for (int i = 0; i < 4; ++i) {
        Http->On("bg/" + std::to_string(i), slow);
        NetworkService::QueueNetworkRequest(
            Typed("bg/" + std::to_string(i), outcomes[i], NetworkRequestPriority::Background));
    }
    Frames(4);
    EXPECT_EQ(Http->Requests().size(), 2U);
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 2);
    // The first two calls finish and free their slots, the other two take them, and those finish
    // as well.
    Frames(20);
    EXPECT_EQ(Http->Requests().size(), 4U);
    for (const auto& outcome : outcomes)
        EXPECT_EQ(outcome.Value, "slow");
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 0);
}

// The connectivity check has to come before the wait for admission. If it came after, the second
// request would stand behind the hanging call for ever and its caller would hear nothing.
TEST_F(NetworkQueue, OfflineIsErrorFailsARequestWithoutConnectivityAtOnceWithoutASlot)
{
    // Every slot is held by a call that never ends: a request that waited for admission would never finish.
    NetworkService::SetMaxNumberOfConcurrentApiRequests(1);
    auto hang = ScriptedHttp::Protobuf(StringReply("never"));
    hang.Hang = true;
    Http->On("hangs", hang);
    Outcome inFlight, offline;
    NetworkService::QueueNetworkRequest(Plain("hangs", inFlight, NetworkRequestPriority::Background));
    Frames(4);
    ASSERT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 1);

    // Changed only now that the first call is in flight, so the settings affect the second request
    // alone.
    NetworkService::OfflineIsError = true;
    ConnectivitySwitches::ForceOffline = true;
    NetworkService::QueueNetworkRequest(Plain("games/turn", offline, NetworkRequestPriority::Background));
    Frames(4);
    // The switch is static, so it is turned off as soon as the frames have run; left on, it would
    // make later requests look offline too.
    ConnectivitySwitches::ForceOffline = false;

    EXPECT_TRUE(offline.FailedWith(Errors::General::NetworkingError()->ErrorCode))
        << (offline.Error ? offline.Error->ToString() : "not completed");
    EXPECT_EQ(Http->CountFor("games/turn"), 0U);
    // The one slot still belongs to the hanging call: the failed request neither took a slot nor
    // gave back one that was not its own.
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 1);
    EXPECT_EQ(inFlight.Calls, 0);
}

// Puts three requests into three different stages and resets them together: one in the network,
// one waiting for the limiter and one still in the queue.
TEST_F(NetworkQueue, ResetStopsRunningAndWaitingRequestsAndGivesEverySlotBack)
{
    // With a single slot, "hangs" holds it and "waits" has to stand in line at the limiter.
    NetworkService::SetMaxNumberOfConcurrentApiRequests(1);
    auto hang = ScriptedHttp::Protobuf(StringReply("never"));
    hang.Hang = true;
    Http->On("hangs", hang);
    Outcome inFlight, waiting, queued;
    NetworkService::QueueNetworkRequest(Plain("hangs", inFlight, NetworkRequestPriority::Background));
    NetworkService::QueueNetworkRequest(Plain("waits", waiting, NetworkRequestPriority::Background));
    Frames(4);
    // Low priority keeps this one in DeferredRequests, as no flush follows before the reset.
    NetworkService::QueueNetworkRequest(Plain("queued", queued, NetworkRequestPriority::Low));
    ASSERT_EQ(Http->InFlight(), 1U);
    // The two are the routine that holds the slot and the one waiting for it. The Low request has
    // not left the queue and so has no routine.
    ASSERT_EQ(NetworkService::ActiveRequestCount(), 2U);

    NetworkService::Reset();
    // Read with no frame in between: slots, routines and queue must be cleared when Reset returns,
    // not at some later step.
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 0);
    EXPECT_EQ(NetworkService::ActiveRequestCount(), 0U);
    EXPECT_EQ(NetworkService::DeferredRequestCount(), 0U);
    EXPECT_EQ(Http->InFlight(), 0U) << "the call in flight is aborted";
    // Gives a routine that was not properly stopped the chance to resume, which would show as a
    // completion or as a call to "waits".
    Frames(10);
    EXPECT_EQ(inFlight.Calls + waiting.Calls + queued.Calls, 0) << "dropped requests are never completed";
    EXPECT_EQ(Http->CountFor("waits"), 0U) << "a stopped waiter is not let go later";
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 0);

    // With room for one call at a time, a slot lost in the reset would keep this request from ever
    // being sent.
    Outcome after;
    Http->On("after", ScriptedHttp::Protobuf(StringReply("yes")));
    NetworkService::QueueNetworkRequest(Typed("after", after));
    Frames(6);
    EXPECT_EQ(after.Value, "yes") << "the limiter has its slot back";
}

// Here shut-down begins while the call is in the network, unlike the test above where the request
// is refused on entry. The late reply must not reach the caller.
TEST_F(NetworkQueue, ARequestStartedWhileShuttingDownEndsSilentlyAndGivesItsSlotBack)
{
    auto slow = ScriptedHttp::Protobuf(StringReply("late"));
    // The delay keeps the reply outstanding at the moment when the flag is set.
    slow.DelayFrames = 3;
    Http->On("slow", slow);
    Outcome outcome;
    NetworkService::QueueNetworkRequest(Typed("slow", outcome, NetworkRequestPriority::Background));
    Frames(3);
    ASSERT_EQ(Http->Requests().size(), 1U);
    OrvantaServices::IsShuttingDown = true;
    Frames(10);
    EXPECT_EQ(outcome.Calls, 0);
    // Leaving the caller without completion must not skip the clean-up, so slot and routine entry
    // are gone as after a normal end.
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 0);
    EXPECT_EQ(NetworkService::ActiveRequestCount(), 0U);
}

// Follows one request through preparation and checks each part that reaches the transport: verb,
// URL, headers and body.
TEST_F(NetworkQueue, TheHttpRequestCarriesVerbQueryHeadersAndBody)
{
    RequestPreparation::SetDefaultQueryString("c_platform=test");
    DeviceUserDto user;
    // This value is expected again below as the X-Orvanta-SessionToken header, so the default
    // headers are built from the user passed in.
    user.SecretKey = testing::TestSecrets::SessionToken;
    RequestPreparation::BuildDefaultQueryParameters(&user);
    Outcome outcome;
    // The inputs include two edge cases: a header with an empty value, which is left out with a
    // warning, and a parameter with a space and a slash, which must arrive as %20 and %2F.
    auto request = NetworkRequestFactory::CreateNetworkRequest(
        "games/turn", HttpMethod::Put, Echo("hi"), [&](const Response<>&) { ++outcome.Calls; },
        NetworkRequestPriority::Alone, StringMap {{"X-Extra", "1"}, {"X-Empty", ""}}, StringMap {{"name", "a b/c"}});
    NetworkService::QueueNetworkRequest(request);
    Frames(5);
    ASSERT_EQ(Http->Requests().size(), 1U);
    const auto& sent = Http->Requests()[0].Request;
    EXPECT_EQ(sent.Method, "PUT");
    // The default query string, a fresh nonce, then the request's own parameters, escaped.
    EXPECT_TRUE(std::regex_match(sent.Url,
        std::regex(std::string(BaseUrl) + "/games/turn\\?c_platform=test&c_nonce=[0-9a-f-]{36}&name=a%20b%2Fc")))
        << sent.Url;
    EXPECT_EQ(net::FindHeader(sent.Headers, "accept"), "application/x-protobuf");
    EXPECT_EQ(net::FindHeader(sent.Headers, "X-Orvanta-SessionToken"), testing::TestSecrets::SessionToken);
    EXPECT_EQ(net::FindHeader(sent.Headers, "X-Extra"), "1");
    EXPECT_FALSE(net::FindHeader(sent.Headers, "X-Empty"));
    ASSERT_FALSE(sent.Headers.empty());
    // Checked by position, since a search by name would find the signature anywhere in the list.
    EXPECT_EQ(sent.Headers.back().first, "X-Orvanta-Signature") << "the signature is the last header";
    EXPECT_FALSE(sent.Headers.back().second.empty());
    // The body equals the plain encoding of the message, so an Alone request has no envelope
    // around it.
    EXPECT_EQ(sent.Body, Encode(*Echo("hi")));
    EXPECT_FALSE(sent.ExpectContinue);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Empty header pair X-Empty="), 1U);
}

// Signing happens during preparation, before the transport is called, so a missing secret ends the
// request with an error and leaves no HTTP call.
TEST_F(NetworkQueue, ARequestThatCannotBeSignedFailsAndIsNeverSent)
{
    // Works on a copy: the secret is removed there and the changed copy is then installed as the
    // current settings.
    DeploymentSettings unsigned_ = DeploymentSettings::Current();
    unsigned_.SigningSecret.reset();
    DeploymentSettings::Install(unsigned_);
    Outcome outcome;
    NetworkService::QueueNetworkRequest(Typed("games/turn", outcome, NetworkRequestPriority::Alone));
    Frames(5);
    EXPECT_TRUE(Http->Requests().empty());
    EXPECT_TRUE(outcome.FailedWith(Errors::General::RequestMustBeSignedAndClientIsUnable()->ErrorCode))
        << (outcome.Error ? outcome.Error->ToString() : "no error");
    // Preparation follows admission, so this request already held a slot when signing failed and
    // has to give it back.
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 0);
    EXPECT_EQ(NetworkService::ActiveRequestCount(), 0U);
}

// ---- Offline path -------------------------------------------------------------------------------

class CountingConnectivity final : public IRequestConnectivity {
public:
    // Reports a connection throughout, so nothing but the scripted transport failure can lead into
    // the offline path.
    bool HasNetworkConnectivityForRequest(const NetworkRequest<>&) const override { return true; }
    bool IsDeviceReachable() const override { return true; }
    // Only counts; no state changes, so the test can tell how often the execution asked for each
    // step.
    void SetOffline(const std::shared_ptr<NetworkRequest<>>&, std::string_view) override { ++Offline; }
    void SetOnline() override { ++Online; }
    engine::Routine Reconnect() override
    {
        ++Reconnects;
        co_return; // the server answers its heartbeat at once
    }
    int Offline = 0;
    int Online = 0;
    int Reconnects = 0;
};

// Registering a connectivity changes what a lost connection means. Instead of a NetworkingError,
// the execution reports offline, awaits the reconnect, reports online and sends again, and the
// caller is completed once, with the second reply.
TEST_F(NetworkQueue, ARegisteredConnectivityTakesALostConnectionAndTheRequestIsSentAgain)
{
    auto connectivity = std::make_shared<CountingConnectivity>();
    CommonServiceFactory::Register<IRequestConnectivity>(connectivity);
    // The answers are used in order: the first attempt loses its connection and the second gets
    // the value.
    Http->On("games/turn", ScriptedHttp::TransportFailure());
    Http->On("games/turn", ScriptedHttp::Protobuf(StringReply("second try")));
    Outcome outcome;
    NetworkService::QueueNetworkRequest(Typed("games/turn", outcome, NetworkRequestPriority::Alone));
    Frames(10);
    // The registration is process-wide. It is removed before the checks, because a failing ASSERT
    // leaves the test at once and would otherwise leave the registration in place for later tests.
    CommonServiceFactory::Unregister<IRequestConnectivity>();

    EXPECT_EQ(outcome.Calls, 1);
    EXPECT_EQ(outcome.Value, "second try");
    ASSERT_EQ(Http->CountFor("games/turn"), 2U);
    // The URL contains a nonce that is fresh for each preparation, so equal URLs show that the
    // retry reuses the prepared request and does not build a new one.
    EXPECT_EQ(Http->Requests()[0].Request.Url, Http->Requests()[1].Request.Url) << "the retry is the same request";
    EXPECT_EQ(connectivity->Offline, 1);
    EXPECT_EQ(connectivity->Reconnects, 1);
    EXPECT_EQ(connectivity->Online, 1);
}

} // namespace
} // namespace ruvo::nettest
