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
// in the network at once), prepared on the worker (RequestPreparation: query string with its nonce,
// headers, signature), and carried out by RequestExecution::SendAndFinish through the IHttpTransport
// and the IRequestConnectivity of the service locator, which completes the caller. A request whose body
// cannot be serialized is completed with a SerializationError, and one that cannot be signed with
// RequestMustBeSignedAndClientIsUnable; neither is sent. While no IRequestConnectivity is registered
// there is no offline path: a lost connection or a time-out reaches the caller as an error, as with
// OfflineIsError.
//
// Guarantees: every accepted request completes its caller exactly once, except a request dropped by
// the services' shut-down or by Reset. A stopped execution routine gives its limiter slot back (or
// withdraws its queued wait), so Reset leaves no slot held.
//
// Threads: all state belongs to the main thread; only serialization and preparation (and the
// execution's reply checks) run on the background worker, on requests that the queue has handed to the job. Subscribing
// to the three request events is safe from any thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/net/HttpTransport.h"
#include "services/network/MockResponse.h"
#include "services/network/NetworkConnectivity.h"
#include "services/network/NetworkEvent.h"
#include "services/network/NetworkRequest.h"
#include "services/network/NetworkingRoutes.h"
#include "services/network/PriorityConcurrencyLimiter.h"
#include "services/network/RawContentDownload.h"
#include "services/network/RequestExecution.h"

#include <cstdint>
#include <deque>
#include <functional>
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

    // Called once by the services' start-up. Builds the default query string from the device facts
    // (DeviceInfo::Instance), so start-up makes those the instance first.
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

    // Settings. The default query string and headers live in RequestPreparation, which the worker reads.
    static inline std::string BaseUrl;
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
    // Hooks of the execution (see RequestExecutionSettings): the user service binds the guest hand-over and the
    // connectivity's start-up the offline answers.
    static inline engine::Hook<void(std::int64_t userId, const std::string& sessionToken)> HandleReceivedGuestUser {
        "NetworkService::HandleReceivedGuestUser"};
    static inline engine::Hook<bool(const Request& request)> TryCompleteWithOfflineResponse {
        "NetworkService::TryCompleteWithOfflineResponse"};
    // Canned replies for test tools (MockResponse); nothing in the client sets it.
    static inline engine::Hook<std::optional<MockResponse>(HttpMethod method, const std::string& route)>
        MockResponseInjector {"NetworkService::MockResponseInjector", engine::OptionalHook {}};

    // Connectivity (NetworkConnectivity holds the state; these are the service's names for it).
    static bool IsOnline() { return NetworkConnectivity::IsOnline(); }
    static void SetOffline(const Request& request, std::string_view offlineReason)
    {
        NetworkConnectivity::SetOffline(request, offlineReason);
    }
    static void SetOnline() { NetworkConnectivity::SetOnline(); }
    static bool HasNetworkConnectivity() { return NetworkConnectivity::HasNetworkConnectivity(); }
    static bool HasNetworkConnectivityForRequest(const NetworkRequest<>* request)
    {
        return NetworkConnectivity::HasNetworkConnectivityForRequest(request);
    }
    static ErrorPtr GetNetworkError(const net::HttpReply* reply) { return NetworkConnectivity::GetNetworkError(reply); }
    static bool ShouldReconnect(const net::HttpReply* reply, std::string_view url, ErrorPtr& error)
    {
        return NetworkConnectivity::ShouldReconnect(reply, url, error);
    }
    // The heartbeat routine, to be awaited.
    static engine::Routine Reconnect() { return NetworkConnectivity::Reconnect(); }

    // Raw content (no query string, headers, signature, batching or limiter).
    static engine::Routine DownloadRawContent(
        std::string url, RawContentDownload::Handler handler, std::shared_ptr<const void> itemBeingDownloaded = nullptr)
    {
        return RawContentDownload::DownloadRawContent(
            std::move(url), std::move(handler), std::move(itemBeingDownloaded));
    }
    static void CancelAllDownloads() { RawContentDownload::CancelAllDownloads(); }

    // What the execution of a request is run with, from the settings above. withOfflinePath: an
    // IRequestConnectivity is registered (otherwise lost connections are errors).
    static RequestExecutionSettings ExecutionSettings(bool withOfflinePath);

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
    struct PreparedAhead;

    static void SendAlone(const Request& request);
    static void EnqueueNetworkRequest(const Request& request, std::shared_ptr<PreparedAhead> ahead = nullptr);
    static engine::Routine DoNetworkRequest(Request request, std::shared_ptr<PreparedAhead> ahead);
    // What a request's preparation is made from that is read on the main thread.
    static RequestPreparation::Context PreparationContext();
    // Worker thread: the request's preparation, made in the job that serialized it; none when it
    // could not be made there (it is then made as usual).
    static std::shared_ptr<PreparedAhead> PrepareAhead(
        const NetworkRequest<>& request, const RequestPreparation::Context& context);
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
