#include "services/network/NetworkService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "platform/engine/World.h"
#include "services/core/ClientIdentifier.h"
#include "services/core/OrvantaServices.h"
#include "services/network/ApiRequestTracker.h"
#include "services/network/BatchedNetworkRequest.h"
#include "services/network/ConnectionDiagnosis.h"
#include "services/network/NetworkDownloadHandler.h"
#include "services/network/OfflineResponseProvider.h"
#include "services/network/RequestPreparation.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("NetworkService");
}

ErrorPtr SerializationFailure(const NetworkRequest<>& request, const wire::WireError& failure)
{
    return std::make_shared<Error>(Errors::General::SerializationError()->ErrorCode,
        "Failed to serialize the request to " + request.MethodName + ": " + failure.Message, 400);
}

void CompleteWithFailure(const NetworkService::Request& request, const ErrorPtr& error)
{
    request->OnComplete(std::make_shared<Response<>>(Response<>::Failure(error)));
}

// The connectivity used while none is registered: the client has no offline path, so the execution
// runs with OfflineIsError (a lost connection or a time-out completes the caller with its error) and
// never asks for a reconnect.
class NoOfflinePath final : public IRequestConnectivity {
public:
    bool HasNetworkConnectivityForRequest(const NetworkRequest<>&) const override { return true; }
    bool IsDeviceReachable() const override { return true; }
    void SetOffline(const std::shared_ptr<NetworkRequest<>>&, std::string_view) override { }
    void SetOnline() override { }
    engine::Routine Reconnect() override { co_return; }
};

ErrorPtr SigningFailure(const NetworkRequest<>& request)
{
    const auto& unable = Errors::General::RequestMustBeSignedAndClientIsUnable();
    return std::make_shared<Error>(unable->ErrorCode,
        "The request to " + request.MethodName
            + " was not sent: it could not be signed (a signing setting is missing, or its preparation failed)",
        400);
}

} // namespace

// ---- Events -------------------------------------------------------------------------------------

NetworkEvent<NetworkRequestQueuedEventArgs>& NetworkService::NetworkRequestQueued()
{
    static NetworkEvent<NetworkRequestQueuedEventArgs> event;
    return event;
}

NetworkEvent<NetworkRequestStartedEventArgs>& NetworkService::NetworkRequestStarted()
{
    static NetworkEvent<NetworkRequestStartedEventArgs> event;
    return event;
}

NetworkEvent<NetworkRequestFinishedEventArgs>& NetworkService::NetworkRequestFinished()
{
    static NetworkEvent<NetworkRequestFinishedEventArgs> event;
    return event;
}

void NetworkService::RaiseNetworkRequestFinished(const NetworkRequestFinishedEventArgs& args)
{
    if (NetworkRequestFinished().HasSubscribers())
        NetworkRequestFinished().Raise(args);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void NetworkService::Initialize(std::string baseUrl, engine::Handle<engine::Component> routineHost,
    std::shared_ptr<const NetworkingRoutes> routes, float timeoutSeconds, int maxConcurrentRequests,
    bool offlineIsError, bool allowBatching, bool trackRequestAnalytics)
{
    MaxNumberOfRequestsPerBatch = 10;
    NetworkTimeoutSeconds = timeoutSeconds;
    MaxSizeToCheckSignature = 5000;
    OfflineIsError = offlineIsError;
    _routes = routes ? std::move(routes) : NetworkingRoutes::DefaultRoutes();
    BaseUrl = std::move(baseUrl);
    // A problem with an earlier server is not this one's.
    ConnectionDiagnosis::Reset();
    _routineHost = std::move(routineHost);
    RequestPreparation::UpdateDefaultQueryString();
    AutoFlush = true;
    _requestLimiter.SetMaxConcurrency(maxConcurrentRequests);
    AllowNetworkRequestBatching = allowBatching;
    _trackRequestAnalytics = trackRequestAnalytics;
    NetworkDownloadHandler::Init(maxConcurrentRequests);
}

void NetworkService::RestoreInitialState()
{
    for (auto& [request, routine] : std::exchange(_activeNetworkRequestRoutines, {}))
        StopRoutine(routine);
    _deferredRequests.clear();
    _isReadyToFlush = false;
    _oldestWaitingSince.reset();
    _routes = nullptr;
    _routineHost = nullptr;
    _requestLimiter.Reset();
    _requestLimiter.SetMaxConcurrency(2);
    _trackRequestAnalytics = false;
    BaseUrl.clear();
    RequestPreparation::RestoreInitialState();
    AutoFlush = false;
    MaxNumberOfRequestsPerBatch = 0;
    IncludeQueueTimeForRequestHandlers = false;
    AllowNetworkRequestBatching = true;
    NetworkTimeoutSeconds = 0;
    RawContentTimeoutSeconds = 0;
    MaxSizeToCheckSignature = 0;
    DisableResponseSignatures = false;
    OfflineIsError = false;
    MaxLowPriorityWaitSeconds = 10.0;
    HandleReceivedGuestUser = nullptr;
    TryCompleteWithOfflineResponse = nullptr;
    MockResponseInjector = nullptr;
    NetworkConnectivity::RestoreInitialState();
}

void NetworkService::Reset()
{
    _deferredRequests.clear();
    _oldestWaitingSince.reset();
    // Stopping a routine runs its clean-up, which gives back its slot or withdraws its queued wait.
    for (auto& [request, routine] : std::exchange(_activeNetworkRequestRoutines, {}))
        StopRoutine(routine);
    _requestLimiter.Reset();
}

void NetworkService::Shutdown()
{
    _requestLimiter.Reset();
}

// ---- Queue --------------------------------------------------------------------------------------

int NetworkService::GetPriority(const NetworkRequest<>& request)
{
    switch (request.Priority) {
    case NetworkRequestPriority::High:
    case NetworkRequestPriority::Alone:
        return 0;
    case NetworkRequestPriority::Low:
        return 1;
    default:
        return 2;
    }
}

void NetworkService::QueueNetworkRequest(const Request& request)
{
    if (OrvantaServices::IsShuttingDown.load()) {
        Log()->Warn("Ignoring attempt to make network request while OrvantaServices is shutting down");
        return;
    }
    if (!request) {
        Log()->Warn("null network request....");
        return;
    }
    if (NetworkRequestQueued().HasSubscribers())
        NetworkRequestQueued().Raise({request});
    if (IncludeQueueTimeForRequestHandlers && NetworkRequestStarted().HasSubscribers())
        NetworkRequestStarted().Raise({request, request->Headers.value_or(StringMap {})});

    if (request->Priority == NetworkRequestPriority::Alone) {
        SendAlone(request);
        return;
    }
    if (_deferredRequests.empty())
        _oldestWaitingSince = Now();
    _deferredRequests.push_back(request);
    const bool full = static_cast<int>(_deferredRequests.size()) >= MaxNumberOfRequestsPerBatch;
    if (request->Priority == NetworkRequestPriority::Low && !full)
        return;
    if (!AutoFlush && !full) {
        _isReadyToFlush = true;
        return;
    }
    Flush();
}

void NetworkService::Update(bool forceFlush)
{
    const bool waitedTooLong = !_deferredRequests.empty() && MaxLowPriorityWaitSeconds > 0 && _oldestWaitingSince
        && Now() - *_oldestWaitingSince >= MaxLowPriorityWaitSeconds;
    if (_isReadyToFlush || (forceFlush && !_deferredRequests.empty()) || waitedTooLong) {
        Flush();
        _isReadyToFlush = false;
    }
}

NetworkService::Request NetworkService::BuildBatchNetworkRequest(std::deque<Request>& requests)
{
    if (requests.size() == 1) {
        Request single = std::move(requests.front());
        requests.pop_front();
        return single;
    }
    return std::make_shared<BatchedNetworkRequest>(requests);
}

// A request's preparation (query string with its nonce, headers, signature) made on the worker in the
// job that serialized the request, with what it was made from. The routine uses it when the request is
// admitted without waiting and nothing it was made from has changed (the base URL, the MIME type, the
// guest id, the default query string and headers, which hold the session token that keys the
// signature); otherwise it prepares the request again, as it would have without it. So a request that
// goes out at once costs one hand-over to the worker before it is sent instead of two.
struct NetworkService::PreparedAhead {
    RequestPreparation::Context Context;
    std::shared_ptr<const std::string> DefaultQuery;
    std::shared_ptr<const StringMap> DefaultHeaders;
    std::optional<RequestPreparation::PreparedRequest> Prepared;

    bool StillHolds(const RequestPreparation::Context& now) const
    {
        return Context.BaseUrl == now.BaseUrl && Context.MimeType == now.MimeType
            && Context.TemporaryGuestClientId == now.TemporaryGuestClientId
            && DefaultQuery == RequestPreparation::DefaultQueryString()
            && DefaultHeaders == RequestPreparation::DefaultHeaders();
    }
};

RequestPreparation::Context NetworkService::PreparationContext()
{
    RequestPreparation::Context context;
    context.BaseUrl = BaseUrl;
    if (const ISerializer* serializer = NetworkRequest<>::Serializer())
        context.MimeType = std::string(serializer->MimeType());
    if (ClientIdentifier::IsTemporaryOfflineUser())
        context.TemporaryGuestClientId = ClientIdentifier::ClientId();
    return context;
}

std::shared_ptr<NetworkService::PreparedAhead> NetworkService::PrepareAhead(
    const NetworkRequest<>& request, const RequestPreparation::Context& context)
{
    try {
        auto ahead = std::make_shared<PreparedAhead>();
        ahead->Context = context;
        // Read before the preparation reads them: when they still hold at admission, so did these.
        ahead->DefaultQuery = RequestPreparation::DefaultQueryString();
        ahead->DefaultHeaders = RequestPreparation::DefaultHeaders();
        ahead->Prepared = RequestPreparation::Prepare(request, context);
        return ahead;
    } catch (...) {
        return nullptr;
    }
}

void NetworkService::Flush()
{
    struct Job {
        std::deque<Request> Batch;
        std::deque<Request> Alone;
        std::vector<Request> All; // every request of the flush, for a job that fails as a whole
        Request Outgoing; // the batch envelope or the single batchable request
        std::shared_ptr<PreparedAhead> OutgoingPrepared;
        std::vector<Request> Ready; // alone requests serialized and ready to start, in order
        std::vector<std::shared_ptr<PreparedAhead>> ReadyPrepared; // one per entry of Ready
        std::vector<std::pair<Request, ErrorPtr>> Rejected;
        std::optional<std::string> Failure;
    };
    auto job = std::make_shared<Job>();
    while (!_deferredRequests.empty()) {
        Request request = std::move(_deferredRequests.front());
        _deferredRequests.pop_front();
        job->All.push_back(request);
        if (AllowNetworkRequestBatching && request->IsBatchable())
            job->Batch.push_back(std::move(request));
        else
            job->Alone.push_back(std::move(request));
    }
    _oldestWaitingSince.reset();

    // Only as many requests are prepared ahead as can be admitted at once: the others wait for a slot
    // and are prepared when they get it.
    const int freeSlots = std::max(0, _requestLimiter.MaxConcurrency() - _requestLimiter.CurrentCount());
    RunOnBackgroundWorker(
        [job, context = PreparationContext(), freeSlots] {
            try {
                if (!job->Batch.empty()) {
                    Request built = BuildBatchNetworkRequest(job->Batch);
                    if (auto* envelope = dynamic_cast<BatchedNetworkRequest*>(built.get())) {
                        for (auto& rejection : envelope->TakeRejected())
                            job->Rejected.push_back(std::move(rejection));
                        const auto& entries = envelope->Requests();
                        if (entries.size() == 1) {
                            // The others could not travel: the one left goes without an envelope.
                            job->Outgoing = entries.front();
                        } else if (entries.size() > 1) {
                            if (auto status = envelope->SerializeRequest(); status) {
                                job->Outgoing = built;
                            } else {
                                for (const auto& entry : entries)
                                    job->Rejected.emplace_back(entry, SerializationFailure(*envelope, status.Error()));
                            }
                        }
                    } else if (auto status = built->SerializeRequest(); status) {
                        job->Outgoing = built;
                    } else {
                        job->Rejected.emplace_back(built, SerializationFailure(*built, status.Error()));
                    }
                }
                for (const auto& request : job->Alone) {
                    if (auto status = request->SerializeRequest(); status)
                        job->Ready.push_back(request);
                    else
                        job->Rejected.emplace_back(request, SerializationFailure(*request, status.Error()));
                }
                int ahead = freeSlots;
                if (job->Outgoing && ahead-- > 0)
                    job->OutgoingPrepared = PrepareAhead(*job->Outgoing, context);
                for (const auto& request : job->Ready)
                    job->ReadyPrepared.push_back(ahead-- > 0 ? PrepareAhead(*request, context) : nullptr);
            } catch (const std::exception& e) {
                job->Failure = e.what();
            } catch (...) {
                job->Failure = "unknown exception";
            }
        },
        [job] {
            if (job->Failure) {
                Log()->Error("Failed to prepare queued requests: " + *job->Failure);
                auto error = std::make_shared<Error>(Errors::General::SerializationError()->ErrorCode,
                    "Failed to prepare the request: " + *job->Failure, 400);
                for (const auto& request : job->All)
                    CompleteWithFailure(request, error);
                return;
            }
            for (const auto& [request, error] : job->Rejected)
                CompleteWithFailure(request, error);
            if (job->Outgoing)
                EnqueueNetworkRequest(job->Outgoing, std::move(job->OutgoingPrepared));
            for (std::size_t i = 0; i < job->Ready.size(); ++i)
                EnqueueNetworkRequest(
                    job->Ready[i], i < job->ReadyPrepared.size() ? std::move(job->ReadyPrepared[i]) : nullptr);
        });
}

void NetworkService::SendAlone(const Request& request)
{
    struct Job {
        std::optional<wire::WireError> Failure;
        std::shared_ptr<PreparedAhead> Prepared;
    };
    auto job = std::make_shared<Job>();
    const bool slotFree = _requestLimiter.CurrentCount() < _requestLimiter.MaxConcurrency();
    RunOnBackgroundWorker(
        [request, job, context = PreparationContext(), slotFree] {
            if (auto status = request->SerializeRequest(); !status)
                job->Failure = status.Error();
            else if (slotFree)
                job->Prepared = PrepareAhead(*request, context);
        },
        [request, job] {
            if (job->Failure)
                CompleteWithFailure(request, SerializationFailure(*request, *job->Failure));
            else
                EnqueueNetworkRequest(request, std::move(job->Prepared));
        });
}

double NetworkService::Now()
{
    if (auto* world = engine::World::Current())
        return world->GetTime().UnscaledTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- Execution ----------------------------------------------------------------------------------

void NetworkService::EnqueueNetworkRequest(const Request& request, std::shared_ptr<PreparedAhead> ahead)
{
    ActiveRoutine active;
    engine::Component* host = _routineHost.Get();
    if (host && host->IsActiveAndEnabled()) {
        active.Host = host;
        active.Routine = host->StartCoroutine(DoNetworkRequest(request, std::move(ahead)));
    } else if (auto* world = engine::World::Current()) {
        active.Routine = world->StartCoroutine(DoNetworkRequest(request, std::move(ahead)));
    } else {
        Log()->Error("No routine host to run the request to " + request->RouteForLog());
        request->CompleteWithNetworkingError();
        return;
    }
    if (request->IsRunning)
        _activeNetworkRequestRoutines[request.get()] = std::move(active);
}

void NetworkService::StopRoutine(const ActiveRoutine& routine)
{
    if (auto* host = routine.Host.Get())
        host->StopCoroutine(routine.Routine);
    else if (auto* world = engine::World::Current())
        world->StopCoroutine(routine.Routine);
}

// The final steps of every end of an execution routine, also when the routine is stopped: the request
// is no longer running nor recorded, and the limiter slot is given back (or, when the routine still
// waited for one, its wait is withdrawn, so that no slot is ever handed to a routine that is gone). The
// call in flight belongs to the nested execution, which aborts it when its frame is destroyed; that
// frame is owned by a local declared after this guard, so it goes first.
class NetworkService::RoutineEnd {
public:
    explicit RoutineEnd(Request request)
        : _request(std::move(request))
    { }
    RoutineEnd(const RoutineEnd&) = delete;
    RoutineEnd& operator=(const RoutineEnd&) = delete;
    ~RoutineEnd()
    {
        _request->IsRunning = false;
        _activeNetworkRequestRoutines.erase(_request.get());
        // Every routine that got past admission reports once; a no-op when the execution has already
        // reported after the reply.
        if (Tracker && HoldsSlot && _trackRequestAnalytics)
            Tracker->End();
        if (Waiter && _requestLimiter.Withdraw(Waiter))
            return;
        if (HoldsSlot || Waiter)
            _requestLimiter.Release();
    }

    PriorityConcurrencyLimiter<int>::Waiter Waiter;
    bool HoldsSlot = false;
    std::shared_ptr<ApiRequestTracker> Tracker;

private:
    Request _request;
};

RequestExecutionSettings NetworkService::ExecutionSettings(bool withOfflinePath)
{
    RequestExecutionSettings settings;
    // Before start-up has configured it, the execution's own default applies (0 would time out at once).
    if (NetworkTimeoutSeconds > 0)
        settings.NetworkTimeoutSeconds = NetworkTimeoutSeconds;
    settings.OfflineIsError = OfflineIsError || !withOfflinePath;
    settings.DisableResponseSignatures = DisableResponseSignatures;
    settings.MaxSizeToCheckSignature = MaxSizeToCheckSignature;
    settings.HandleReceivedGuestUser = HandleReceivedGuestUser.Get();
    settings.TryCompleteWithOfflineResponse = TryCompleteWithOfflineResponse.Get();
    settings.MockResponseInjector = MockResponseInjector.Get();
    settings.TrackRequestAnalytics = _trackRequestAnalytics;
    return settings;
}

engine::Routine NetworkService::DoNetworkRequest(Request request, std::shared_ptr<PreparedAhead> ahead)
{
    request->IsRunning = true;
    RoutineEnd end(request);

    // What this routine awaits is owned by its frame and declared at its top level, and every wait is
    // tested before it is awaited: g++ 12 destroys the temporaries of a co_await whose wait is already
    // over twice, which for a temporary holding a shared_ptr (a captured owner, a nested routine and its
    // arguments) is a use-after-free.
    struct Preparing final : engine::WaitObject {
        std::optional<RequestPreparation::PreparedRequest> Prepared;
        bool Done = false;
        bool KeepWaiting() override { return !Done; }
    };
    PriorityConcurrencyLimiter<int>::Waiter waiter;
    std::shared_ptr<Preparing> preparing;
    engine::Routine execution;

    // Answered offline before anything else: nothing is sent and no slot is taken.
    if (OfflineResponseProvider::HasOfflineFeature() && (!IsOnline() || !HasNetworkConnectivity())
        && OfflineResponseProvider::IsProviderInstalled(request->MethodName)) {
        request->IsRunning = false;
        _activeNetworkRequestRoutines.erase(request.get());
        request->CompleteWithOfflineResponse();
        co_return;
    }
    // Offline is an error: without connectivity the caller learns it at once; nothing is sent and no
    // slot is taken.
    if (OfflineIsError && !HasNetworkConnectivityForRequest(request.get())) {
        request->IsRunning = false;
        _activeNetworkRequestRoutines.erase(request.get());
        request->CompleteWithNetworkingError();
        co_return;
    }
    end.Tracker = std::make_shared<ApiRequestTracker>(ApiRequestTracker::Begin(*request));

    bool admittedAtOnce = true;
    if (!_requestLimiter.Enter(GetPriority(*request), waiter)) {
        admittedAtOnce = false;
        end.Waiter = waiter;
        Log()->Trace("Waiting for previous API requests to finish in order to stay under concurrent threshold while "
                     "preparing to send "
            + request->RouteForLog());
        if (waiter->KeepWaiting())
            co_await *waiter;
        Log()->Trace(
            "Finished waiting for previous API requests to finish while preparing to send " + request->RouteForLog());
    }
    end.Waiter = nullptr;
    end.HoldsSlot = true;
    end.Tracker->EndPhase("wait");
    if (auto log = LogManager::Instance().GetLogLevel() <= LogLevel::Debug ? Log() : nullptr;
        log && log->IsEnabled(LogLevel::Debug))
        log->Debug(std::to_string(_requestLimiter.CurrentCount()) + " API requests running...");
    if (OrvantaServices::IsShuttingDown.load())
        co_return;

    {
        // Read here, on the main thread, and handed to the worker by value.
        RequestPreparation::Context context = PreparationContext();
        preparing = std::make_shared<Preparing>();
        if (ahead && admittedAtOnce && ahead->StillHolds(context)) {
            preparing->Prepared = std::move(ahead->Prepared);
            preparing->Done = true;
        } else {
            RunOnBackgroundWorker(
                [request, preparing, context = std::move(context)] {
                    preparing->Prepared = RequestPreparation::Prepare(*request, context);
                },
                [preparing] { preparing->Done = true; });
        }
        ahead = nullptr;
    }
    if (!preparing->Done)
        co_await *preparing;
    if (OrvantaServices::IsShuttingDown.load())
        co_return;
    if (!preparing->Prepared) {
        // Never sent unsigned: the server would refuse it, and it must not travel without its signature.
        CompleteWithFailure(request, SigningFailure(*request));
        co_return;
    }

    if (!IncludeQueueTimeForRequestHandlers && NetworkRequestStarted().HasSubscribers()) {
        StringMap headers;
        for (const auto& [name, value] : preparing->Prepared->Headers)
            headers[name] = value;
        NetworkRequestStarted().Raise({request, std::move(headers)});
    }

    auto* transport = CommonServiceFactory::GetServiceIfExists<net::IHttpTransport>();
    if (!transport) {
        Log()->Error("No HTTP transport is registered; the request to " + request->RouteForLog() + " cannot be sent");
        request->CompleteWithNetworkingError();
        co_return;
    }
    // The locator keeps every instance it ever held alive, and the default is a static, so both references
    // outlive this routine.
    static NoOfflinePath noOfflinePath;
    auto* connectivity = CommonServiceFactory::GetServiceIfExists<IRequestConnectivity>();
    end.Tracker->EndPhase("start");
    {
        RequestExecutionSettings settings = ExecutionSettings(connectivity != nullptr);
        settings.Tracker = end.Tracker;
        execution = RequestExecution::SendAndFinish(request, std::move(*preparing->Prepared), *transport,
            connectivity ? *connectivity : noOfflinePath, std::move(settings));
    }
    co_await std::move(execution);
}

} // namespace ruvo
