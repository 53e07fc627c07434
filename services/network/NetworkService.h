#pragma once

// NetworkService: the process-wide HTTP API client of the services library. Every server call passes
// through QueueNetworkRequest; this class holds, groups, serializes and starts requests, and runs one
// execution routine per request that leaves the queue.
//
// Queue rules: an Alone request is serialized and sent at once, on its own. Every other request waits
// in DeferredRequests. A High or Background request makes the queue flush at the end of the frame (at
// once while AutoFlush is on, that is until the end-of-frame flusher has started); a Low request
// causes no flush until MaxNumberOfRequestsPerBatch requests wait, and otherwise travels with the next
// flush that another request causes, or at the latest once it has waited MaxLowPriorityWaitSeconds.
// A flush sends every waiting Low and High request together in one batch call (a single one travels
// without an envelope) and every Background request on its own; the batch is started first.
//
// Execution: each request is admitted by the priority limiter (at most MaxNumberOfConcurrentApiRequests
// in the network at once), its HTTP request is built on the worker, sent through the IHttpTransport of
// the service locator, and the reply is handed to the request's finishing, which completes the caller.
// A request whose body cannot be serialized is completed with a SerializationError and not sent.
//
// Guarantees: every accepted request completes its caller exactly once, except a request dropped by
// the services' shut-down or by Reset. A stopped execution routine gives its limiter slot back (or
// withdraws its queued wait), so Reset leaves no slot held.
//
// Threads: all state belongs to the main thread; only serialization and building run on the
// background worker, on requests that the queue has handed to the job. Subscribing to the three
// request events is safe from any thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpTransport.h"
#include "services/network/NetworkEvent.h"
#include "services/network/NetworkRequest.h"
#include "services/network/NetworkingRoutes.h"
#include "services/network/PriorityConcurrencyLimiter.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

struct NetworkRequestQueuedEventArgs {
    std::shared_ptr<NetworkRequest<>> Request;
};

struct NetworkRequestStartedEventArgs {
    std::shared_ptr<NetworkRequest<>> Request;
    // The request's own headers when raised at queue time; the complete header set when raised at
    // sending time.
    StringMap Headers;
};

struct NetworkRequestFinishedEventArgs {
    std::string RequestId;
    // Number of valid bytes in Payload (the buffer may be longer).
    int PayloadLength = 0;
    std::shared_ptr<const Bytes> Payload;
    int SentLength = 0;
    bool TimedOut = false;
    int HttpStatusCode = 0;
};

class NetworkService {
public:
    using Request = std::shared_ptr<NetworkRequest<>>;

    NetworkService() = delete;

    // Called once by the services' start-up.
    static void Initialize(std::string baseUrl, engine::Handle<engine::Component> routineHost,
        std::shared_ptr<const NetworkingRoutes> routes, float timeoutSeconds, int maxConcurrentRequests,
        bool offlineIsError, bool allowBatching, bool trackRequestAnalytics);

    // The one entry for sending a request; the outcome reaches the request's completion handler.
    static void QueueNetworkRequest(const Request& request);
    // Sends everything that waits now.
    static void Flush();
    // The end-of-frame step: flushes when a flush is due, when forced and the queue is not empty, or
    // when the oldest waiting request has waited MaxLowPriorityWaitSeconds.
    static void Update(bool forceFlush = false);
    // Drops every waiting request and stops every running execution routine; their callers are not
    // completed. Slots of the stopped routines are given back and the limiter is reset.
    static void Reset();
    static void Shutdown();

    // Limiter key of a request: High and Alone 0, Low 1, Background (and anything above) 2.
    static int GetPriority(const NetworkRequest<>& request);
    // One request itself, or a new batch envelope of the queue's requests (which it empties).
    static Request BuildBatchNetworkRequest(std::deque<Request>& requests);
    static void RaiseNetworkRequestFinished(const NetworkRequestFinishedEventArgs& args);

    static NetworkEvent<NetworkRequestQueuedEventArgs>& NetworkRequestQueued();
    static NetworkEvent<NetworkRequestStartedEventArgs>& NetworkRequestStarted();
    static NetworkEvent<NetworkRequestFinishedEventArgs>& NetworkRequestFinished();

    // Settings.
    static inline std::string BaseUrl;
    static inline std::optional<StringMap> DefaultHeaders;
    static inline std::optional<std::string> DefaultQueryString;
    static inline bool AutoFlush = false;
    static inline int MaxNumberOfRequestsPerBatch = 0;
    static inline bool IncludeQueueTimeForRequestHandlers = false;
    static inline bool AllowNetworkRequestBatching = true;
    static inline float NetworkTimeoutSeconds = 0;
    static inline float RawContentTimeoutSeconds = 0;
    static inline int MaxSizeToCheckSignature = 0;
    static inline bool DisableResponseSignatures = false;
    static inline bool OfflineIsError = false;
    // The longest a request waits in the queue for another request to flush it (a lone Low request
    // would otherwise never travel); 0 or less waits for ever. Unscaled seconds.
    static inline double MaxLowPriorityWaitSeconds = 10.0;

    static const std::shared_ptr<const NetworkingRoutes>& Routes() { return _routes; }
    static void SetRoutes(std::shared_ptr<const NetworkingRoutes> routes) { _routes = std::move(routes); }
    static const engine::Handle<engine::Component>& RoutineHost() { return _routineHost; }
    static void SetRoutineHost(engine::Handle<engine::Component> host) { _routineHost = std::move(host); }

    static int MaxNumberOfConcurrentApiRequests() { return _requestLimiter.MaxConcurrency(); }
    static void SetMaxNumberOfConcurrentApiRequests(int value) { _requestLimiter.SetMaxConcurrency(value); }
    static int NumberOfConcurrentApiRequests() { return _requestLimiter.CurrentCount(); }

    static std::size_t DeferredRequestCount() { return _deferredRequests.size(); }
    static std::size_t ActiveRequestCount() { return _activeNetworkRequestRoutines.size(); }

    // Puts every static member back to its first-use value and drops queue and routines without
    // completing anyone (a second start-up in one process; tests).
    static void RestoreInitialState();

private:
    struct ActiveRoutine {
        engine::Coroutine Routine;
        engine::Handle<engine::Component> Host; // none: the routine belongs to the world
    };
    class RoutineEnd;

    static void SendAlone(const Request& request);
    static void EnqueueNetworkRequest(const Request& request);
    static engine::Routine DoNetworkRequest(Request request);
    static net::HttpRequestMessage BuildHttpRequestMessage(const NetworkRequest<>& request);
    static ErrorPtr GetNetworkError(const net::HttpReply& reply);
    static void StopRoutine(const ActiveRoutine& routine);
    static double Now();

    static inline std::deque<Request> _deferredRequests;
    static inline bool _isReadyToFlush = false;
    static inline std::optional<double> _oldestWaitingSince;
    static inline std::shared_ptr<const NetworkingRoutes> _routes;
    static inline engine::Handle<engine::Component> _routineHost;
    static inline PriorityConcurrencyLimiter<int> _requestLimiter {2};
    static inline bool _trackRequestAnalytics = false;
    static inline std::map<const NetworkRequest<>*, ActiveRoutine> _activeNetworkRequestRoutines;
};

} // namespace ruvo
