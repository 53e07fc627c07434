#include "services/network/NetworkService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "platform/engine/World.h"
#include "services/core/OrvantaServices.h"
#include "services/network/BatchedNetworkRequest.h"
#include "services/network/ServerDateTime.h"

#include <cctype>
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

// RFC 3986: everything outside the unreserved set is percent-encoded.
std::string EscapeDataString(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string UpperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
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
    _routineHost = std::move(routineHost);
    AutoFlush = true;
    _requestLimiter.SetMaxConcurrency(maxConcurrentRequests);
    AllowNetworkRequestBatching = allowBatching;
    _trackRequestAnalytics = trackRequestAnalytics;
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
    DefaultHeaders.reset();
    DefaultQueryString.reset();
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

void NetworkService::Flush()
{
    struct Job {
        std::deque<Request> Batch;
        std::deque<Request> Alone;
        std::vector<Request> All; // every request of the flush, for a job that fails as a whole
        Request Outgoing; // the batch envelope or the single batchable request
        std::vector<Request> Ready; // alone requests serialized and ready to start, in order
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

    RunOnBackgroundWorker(
        [job] {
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
                EnqueueNetworkRequest(job->Outgoing);
            for (const auto& request : job->Ready)
                EnqueueNetworkRequest(request);
        });
}

void NetworkService::SendAlone(const Request& request)
{
    auto failure = std::make_shared<std::optional<wire::WireError>>();
    RunOnBackgroundWorker(
        [request, failure] {
            if (auto status = request->SerializeRequest(); !status)
                *failure = status.Error();
        },
        [request, failure] {
            if (*failure)
                CompleteWithFailure(request, SerializationFailure(*request, **failure));
            else
                EnqueueNetworkRequest(request);
        });
}

double NetworkService::Now()
{
    if (auto* world = engine::World::Current())
        return world->GetTime().UnscaledTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- Execution ----------------------------------------------------------------------------------

void NetworkService::EnqueueNetworkRequest(const Request& request)
{
    ActiveRoutine active;
    engine::Component* host = _routineHost.Get();
    if (host && host->IsActiveAndEnabled()) {
        active.Host = host;
        active.Routine = host->StartCoroutine(DoNetworkRequest(request));
    } else if (auto* world = engine::World::Current()) {
        active.Routine = world->StartCoroutine(DoNetworkRequest(request));
    } else {
        Log()->Error("No routine host to run the request to " + request->MethodName);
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

// The final steps of every end of an execution routine, also when the routine is stopped: the call in
// flight is aborted, the request is no longer running nor recorded, and the limiter slot is given back
// (or, when the routine still waited for one, its wait is withdrawn, so that no slot is ever handed to a
// routine that is gone).
class NetworkService::RoutineEnd {
public:
    explicit RoutineEnd(Request request)
        : _request(std::move(request))
    { }
    RoutineEnd(const RoutineEnd&) = delete;
    RoutineEnd& operator=(const RoutineEnd&) = delete;
    ~RoutineEnd()
    {
        if (Call && !Call->IsDone())
            Call->Abort();
        _request->IsRunning = false;
        _activeNetworkRequestRoutines.erase(_request.get());
        if (Waiter && _requestLimiter.Withdraw(Waiter))
            return;
        if (HoldsSlot || Waiter)
            _requestLimiter.Release();
    }

    PriorityConcurrencyLimiter<int>::Waiter Waiter;
    bool HoldsSlot = false;
    std::shared_ptr<net::IHttpCall> Call;

private:
    Request _request;
};

engine::Routine NetworkService::DoNetworkRequest(Request request)
{
    request->IsRunning = true;
    RoutineEnd end(request);

    PriorityConcurrencyLimiter<int>::Waiter waiter;
    if (!_requestLimiter.Enter(GetPriority(*request), waiter)) {
        end.Waiter = waiter;
        Log()->Trace("Waiting for previous API requests to finish in order to stay under concurrent threshold while "
                     "preparing to send "
            + request->MethodName);
        co_await *waiter;
        Log()->Trace(
            "Finished waiting for previous API requests to finish while preparing to send " + request->MethodName);
    }
    end.Waiter = nullptr;
    end.HoldsSlot = true;
    if (LogManager::Instance().GetLogLevel() <= LogLevel::Debug)
        Log()->Debug(std::to_string(_requestLimiter.CurrentCount()) + " API requests running...");
    if (OrvantaServices::IsShuttingDown.load())
        co_return;

    // Waits are awaited through references to objects that this frame owns: no temporaries live across
    // a suspension.
    struct Built final : engine::WaitObject {
        net::HttpRequestMessage Message;
        bool Done = false;
        bool KeepWaiting() override { return !Done; }
    };
    auto built = std::make_shared<Built>();
    RunOnBackgroundWorker(
        [request, built] { built->Message = BuildHttpRequestMessage(*request); }, [built] { built->Done = true; });
    co_await *built;
    if (OrvantaServices::IsShuttingDown.load())
        co_return;

    if (!IncludeQueueTimeForRequestHandlers && NetworkRequestStarted().HasSubscribers()) {
        StringMap headers;
        for (const auto& [name, value] : built->Message.Headers)
            headers[name] = value;
        NetworkRequestStarted().Raise({request, std::move(headers)});
    }

    auto* transport = CommonServiceFactory::GetServiceIfExists<net::IHttpTransport>();
    if (!transport) {
        Log()->Error("No HTTP transport is registered; the request to " + request->MethodName + " cannot be sent");
        request->CompleteWithNetworkingError();
        co_return;
    }
    struct Exchange final : engine::WaitObject {
        std::optional<net::HttpReply> Reply;
        bool KeepWaiting() override { return !Reply; }
    };
    auto exchange = std::make_shared<Exchange>();
    end.Call = transport->Send(
        std::move(built->Message), [exchange](net::HttpReply reply) { exchange->Reply = std::move(reply); });
    co_await *exchange;
    end.Call = nullptr;
    if (OrvantaServices::IsShuttingDown.load())
        co_return;

    net::HttpReply& reply = *exchange->Reply;
    ErrorPtr error = GetNetworkError(reply);
    ServerClock::UpdateFromDateHeader(reply.Header("Date"));
    const int length = static_cast<int>(reply.Body.size());
    NetworkRequest<>::ReplyBytes content;
    if (length > 0)
        content = std::make_shared<const Bytes>(std::move(reply.Body));
    const int sentLength = request->Content ? static_cast<int>(request->Content->size()) : 0;

    // The flag outlives this routine: the finishing may report back after a Reset stopped it.
    struct Finishing final : engine::WaitObject {
        bool Pending = true;
        bool KeepWaiting() override { return Pending; }
    };
    auto finishing = std::make_shared<Finishing>();
    request->NetworkRequestFinished(reply.StatusCode, false, sentLength, std::move(content), length,
        reply.Header("Content-Type"), std::move(error), [finishing] { finishing->Pending = false; });
    co_await *finishing;
}

net::HttpRequestMessage NetworkService::BuildHttpRequestMessage(const NetworkRequest<>& request)
{
    net::HttpRequestMessage message;
    message.Method = UpperCase(wire::EnumToString(request.Method));

    std::string query = DefaultQueryString.value_or("");
    if (request.QueryParams) {
        for (const auto& [name, value] : *request.QueryParams) {
            if (!query.empty())
                query += '&';
            query += EscapeDataString(name) + "=" + EscapeDataString(value);
        }
    }
    message.Url = BaseUrl + "/" + request.MethodName + (query.empty() ? std::string() : "?" + query);

    const ISerializer* serializer = NetworkRequest<>::Serializer();
    StringMap headers;
    if (serializer) {
        headers["Accept"] = std::string(serializer->MimeType());
        headers["Content-Type"] = std::string(serializer->MimeType());
    }
    if (DefaultHeaders)
        for (const auto& [name, value] : *DefaultHeaders)
            headers[name] = value;
    if (request.Headers)
        for (const auto& [name, value] : *request.Headers)
            headers[name] = value;
    for (const auto& [name, value] : headers) {
        if (name.empty() || value.empty()) {
            Log()->Warn("Empty header pair " + name + "=" + value);
            continue;
        }
        message.Headers.emplace_back(name, value);
    }

    if (request.Content) {
        if (request.Content->empty()) {
            Log()->Warn("Attempting to send 0 byte payload in request to " + request.MethodName);
        } else {
            message.Body = *request.Content;
            // Small bodies skip the expect-continue round trip.
            message.ExpectContinue = request.Content->size() >= 40960;
        }
    }
    return message;
}

ErrorPtr NetworkService::GetNetworkError(const net::HttpReply& reply)
{
    if (reply.NetworkError || reply.StatusCode == 0)
        return Errors::General::NetworkingError();
    if (reply.StatusCode == 569)
        return Errors::General::Maintenance();
    if (reply.StatusCode >= 500)
        return Errors::General::InternalServerError();
    if (reply.StatusCode == 403)
        return Errors::General::Unauthorized();
    // Other 4xx replies carry the server's own Response, which decides.
    return nullptr;
}

} // namespace ruvo
