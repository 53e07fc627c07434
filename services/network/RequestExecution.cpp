#include "services/network/RequestExecution.h"

#include "core/common/LogManager.h"
#include "core/common/RequestSigningUtility.h"
#include "core/common/errors/Errors.h"
#include "platform/net/CurlHttpClient.h"
#include "services/core/OrvantaServices.h"
#include "services/network/ConnectionDiagnosis.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"
#include "services/network/TimeOutYieldInstruction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("NetworkService");
}

bool IsShuttingDown()
{
    return OrvantaServices::IsShuttingDown.load();
}

float UniformRandom()
{
    thread_local std::mt19937 engine {std::random_device {}()};
    // Both ends included, as the back-off rule asks.
    std::uniform_real_distribution<float> distribution(0.0F, std::nextafter(1.0F, 2.0F));
    return std::min(distribution(engine), 1.0F);
}

bool SameError(const ErrorPtr& error, const ErrorPtr& entry)
{
    return error && entry && error->ErrorCode == entry->ErrorCode;
}

// The HTTP call of one attempt: aborted when the attempt ends before the exchange did, also when the
// routine is stopped while it waits.
struct Attempt {
    std::shared_ptr<net::IHttpCall> Call;
    std::shared_ptr<std::optional<net::HttpReply>> Reply = std::make_shared<std::optional<net::HttpReply>>();

    Attempt() = default;
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt() { Dispose(); }
    void Dispose()
    {
        if (Call && !Call->IsDone())
            Call->Abort();
        Call = nullptr;
    }
};

// The reply's signature check, handed to the worker and read back on the main thread; the routine
// waits on it until the worker's completion has run.
struct SignatureCheck final : engine::WaitObject {
    ErrorPtr Error;
    NetworkRequest<>::ReplyBytes Content;
    int Length = 0;
    std::optional<std::string> Signature;
    bool Done = false;
    bool KeepWaiting() override { return !Done; }
};

// Pending until the request's finish operation has reported back. Shared with that operation's
// callback, which may run after the routine was stopped.
struct Finishing final : engine::WaitObject {
    bool Pending = true;
    bool KeepWaiting() override { return Pending; }
};

int StatusNow(const Attempt& attempt)
{
    if (*attempt.Reply)
        return (*attempt.Reply)->StatusCode;
    // A call still running may already have its status line.
    if (const auto* curl = dynamic_cast<const net::CurlHttpCall*>(attempt.Call.get()))
        return curl->StatusCode();
    return 0;
}

std::int64_t ParseUserId(const std::optional<std::string>& text)
{
    std::int64_t value = 0;
    if (!text)
        return 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : 0;
}

} // namespace

net::HttpRequestMessage RequestExecution::BuildHttpRequestMessage(
    const NetworkRequest<>& request, const RequestPreparation::PreparedRequest& prepared)
{
    net::HttpRequestMessage message;
    std::string verb = wire::EnumToString(request.Method);
    for (char& c : verb)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    message.Method = std::move(verb);
    message.Url = prepared.UrlString;
    if (request.Content) {
        if (request.Content->empty()) {
            Log()->Warn("Attempting to send 0 byte payload in request to " + request.RouteForLog());
        } else {
            message.Body = *request.Content;
            message.ExpectContinue = request.Content->size() >= ExpectContinueThreshold;
        }
    }
    for (const auto& [name, value] : prepared.Headers) {
        if (name.empty() || value.empty()) {
            Log()->Warn(
                "Empty header pair " + name + "=" + (RequestPreparation::IsSecretHeader(name) ? std::string() : value));
            continue;
        }
        // The HTTP client refuses a request with such a header, and would refuse every retry too.
        if (!net::IsSafeHeader(name, value)) {
            Log()->Warn("Refused header pair " + name + " (its name or value cannot be sent)");
            continue;
        }
        message.Headers.emplace_back(name, value);
    }
    return message;
}

ErrorPtr RequestExecution::GetNetworkError(const net::HttpReply* reply, bool alwaysOnline, bool deviceReachable)
{
    using namespace Errors::General;
    if (!reply)
        return NetworkRequestTimedOut();
    if (net::IsReplyTooLarge(*reply))
        return InvalidResponse(); // not worth a retry: the same reply would come again
    if (reply->StatusCode == 569)
        return Maintenance();
    if (reply->StatusCode >= 500)
        return InternalServerError();
    if (reply->StatusCode == 403)
        return Unauthorized();
    if (reply->StatusCode >= 400 && reply->StatusCode <= 499)
        return nullptr;
    if (!reply->NetworkError && reply->StatusCode >= 200 && reply->StatusCode <= 299)
        return nullptr;
    if (reply->NetworkError || reply->StatusCode == 0 || (!alwaysOnline && !deviceReachable))
        return NetworkingError();
    // A redirect is the server's answer, but not one this client follows: not a success, nor worth a retry.
    if (reply->StatusCode >= 300 && reply->StatusCode <= 399)
        return InvalidResponse();
    return nullptr;
}

bool RequestExecution::ShouldReconnect(const ErrorPtr& error, bool alwaysOnline, bool offlineIsError)
{
    using namespace Errors::General;
    if (!error || alwaysOnline || offlineIsError)
        return false;
    return SameError(error, NetworkingError()) || SameError(error, NetworkRequestTimedOut());
}

float RequestExecution::BackoffSeconds(int retry, float random)
{
    const float deterministic = 0.01F * std::pow(2.0F, static_cast<float>(std::min(retry, 30)));
    return std::clamp(random + deterministic, 0.0F, MaxBackoffTime);
}

engine::Routine RequestExecution::SendAndFinish(std::shared_ptr<NetworkRequest<>> request,
    RequestPreparation::PreparedRequest prepared, net::IHttpTransport& transport, IRequestConnectivity& connectivity,
    RequestExecutionSettings settings)
{
    using namespace Errors::General;
    int numTimeouts = 0;
    int numberOfBackoffRetries = 0;
    // Everything that lives across a suspension is declared at the routine's top level: block-scope
    // objects that span a co_await are not handled reliably by every compiler this builds with. Waits
    // are awaited by reference to these objects, and nested routines through these locals, so that no
    // co_await has a temporary holding an owner: g++ 12 may destroy such temporaries twice.
    std::unique_ptr<Attempt> attempt;
    std::shared_ptr<TimeOutYieldInstruction> timeout;
    std::shared_ptr<SignatureCheck> check;
    std::shared_ptr<Finishing> finishing;
    engine::Routine reconnect;
    const bool offlineIsError = settings.OfflineIsError;
    auto offlineAnswer = [&settings, &request](std::string_view failureReason = {}) {
        if (!settings.TryCompleteWithOfflineResponse || !settings.TryCompleteWithOfflineResponse(request))
            return false;
        if (settings.Tracker && !failureReason.empty())
            settings.Tracker->SetFailureReason(failureReason);
        return true;
    };

    for (;;) {
        if (IsShuttingDown())
            co_return;
        const bool alwaysOnline = ConnectivitySwitches::AlwaysOnline.load();

        // No connectivity before sending: answer offline, or wait for the server and look again.
        if (!alwaysOnline && !offlineIsError && !connectivity.HasNetworkConnectivityForRequest(*request)) {
            if (offlineAnswer())
                co_return;
            while (!connectivity.HasNetworkConnectivityForRequest(*request)) {
                connectivity.SetOffline(request, NoConnectionBeforeRequest);
                reconnect = connectivity.Reconnect();
                co_await std::move(reconnect);
                if (IsShuttingDown())
                    co_return;
            }
        }

        attempt = std::make_unique<Attempt>();
        attempt->Call = transport.Send(BuildHttpRequestMessage(*request, prepared),
            [reply = attempt->Reply](net::HttpReply received) { *reply = std::move(received); });
        timeout = std::make_shared<TimeOutYieldInstruction>(attempt->Call, settings.NetworkTimeoutSeconds, false);
        if (settings.MaxExchangeSeconds > 0)
            timeout->SetDeadline(std::max(settings.MaxExchangeSeconds, settings.NetworkTimeoutSeconds));
        co_await *timeout;

        if (IsShuttingDown()) {
            if (settings.Tracker)
                settings.Tracker->SetFailureReason("shutting_down");
            co_return;
        }
        const bool timedOut = timeout->TimedOut();
        const int status = StatusNow(*attempt);
        const net::HttpReply* reply = *attempt->Reply ? &**attempt->Reply : nullptr;
        if (timedOut)
            reply = nullptr;

        if (status != 429 && status != 503)
            numberOfBackoffRetries = 0;
        if (!timedOut && reply && (status == 429 || status == 503)) {
            // The status is named as it came: a 503 logged as a 429 sends whoever reads the log the wrong way.
            Log()->Warn("Got " + std::to_string(status) + " from server, backing off with retries...");
            const float random = settings.BackoffRandom ? settings.BackoffRandom() : UniformRandom();
            const float wait = BackoffSeconds(numberOfBackoffRetries++, random);
            attempt->Dispose();
            co_await engine::WaitForSeconds {wait};
            continue;
        }

        ErrorPtr error = GetNetworkError(reply, alwaysOnline, connectivity.IsDeviceReachable());
        if (error && !alwaysOnline && !(offlineIsError && SameError(error, NetworkingError()))) {
            // A connection that failed is said once, with what to check, for all the requests it stops
            // (ConnectionDiagnosis); each request's own account of it goes to the debug log. An answer of
            // the server's (a status) is its own warning each time.
            const auto problem = ConnectionDiagnosis::OfExchange(
                NetworkService::BaseUrl, request->RouteForLog(), reply, settings.NetworkTimeoutSeconds);
            const LogLevel level = problem ? LogLevel::Debug : LogLevel::Warn;
            if (SameError(error, NetworkRequestTimedOut()))
                Log()->Log(
                    level, "Request to " + RequestPreparation::UrlForLog(*request, prepared.UrlString) + " timed out");
            else
                Log()->Log(level,
                    "Network error from " + RequestPreparation::UrlForLog(*request, prepared.UrlString)
                        + " status code " + std::to_string(status) + ": " + (reply ? reply->ErrorText : std::string()));
            if (problem)
                ConnectionDiagnosis::Report(*problem);
        }
        if (ShouldReconnect(error, alwaysOnline, offlineIsError)) {
            Log()->Debug("We appear to be offline while making API request; reconnecting...");
            connectivity.SetOffline(request, LostConnectionWhileConnecting);
            if (offlineAnswer("lost_connection_offline_response"))
                co_return;
            attempt->Dispose();
            reconnect = connectivity.Reconnect();
            co_await std::move(reconnect);
            if (IsShuttingDown())
                co_return;
            Log()->Debug("Reconnected, will try request again...");
            continue;
        }
        if (SameError(error, NetworkingError()) && offlineAnswer("network_error_offline_response"))
            co_return;

        if (!timedOut || offlineIsError) {
            connectivity.SetOnline();
        } else {
            connectivity.SetOffline(request, TimeoutReason);
            if (++numTimeouts <= MaxTimeoutRetries) {
                Log()->Debug("Request for " + request->RouteForLog() + " timed out; retrying...");
                attempt->Dispose();
                continue;
            }
            Log()->Warn("Request for " + request->RouteForLog() + " timed out; giving up permanently");
        }
        if (timedOut && offlineAnswer("timed_out_offline_response")) {
            Log()->Warn("Request for " + request->RouteForLog() + " timed out; using offline provider...");
            co_return;
        }

        if (auto log = LogManager::Instance().GetLogLevel() <= LogLevel::Debug ? Log() : nullptr;
            log && log->IsEnabled(LogLevel::Debug))
            log->Debug("Finish sending " + RequestPreparation::UrlForLog(*request, prepared.UrlString) + "\nTotal time "
                + std::to_string(timeout->TotalTime()) + "\nsize:" + std::to_string(reply ? reply->Body.size() : 0));

        NetworkRequest<>::ReplyBytes content;
        int length = 0;
        std::optional<std::string> contentType;
        if (reply) {
            // A reply that came with a status line has a body, an empty one included: its content type and
            // status decide what it means. Only an exchange that never got an answer has none.
            if (reply->StatusCode > 0 && !reply->NetworkError) {
                length = static_cast<int>(reply->Body.size());
                content = std::make_shared<const Bytes>(std::move((*attempt->Reply)->Body));
            }
            contentType = reply->Header("Content-Type");
            ServerClock::UpdateFromDateHeader(reply->Header("Date"));
        }

        // A reply over the size limit may come unsigned (the server need not sign it), but one that carries a
        // signature is checked whatever its size: a forged or broken signature is never accepted.
        if (!settings.DisableResponseSignatures
            && (length <= settings.MaxSizeToCheckSignature
                || (reply && reply->Header(RequestPreparation::SignatureHeaderKey)))) {
            check = std::make_shared<SignatureCheck>();
            check->Error = error;
            check->Content = content;
            check->Length = length;
            check->Signature = reply ? reply->Header(RequestPreparation::SignatureHeaderKey) : std::nullopt;
            // A reply that will be reported as it came is read in the same job once its signature holds, so
            // that finishing needs no second hand-over to the worker.
            const bool readAhead = !settings.MockResponseInjector && status != 403;
            // The server signs the reply with the session token the request carried, which a login landing
            // meanwhile may have replaced on this side.
            RunOnBackgroundWorker(
                [check, request, query = prepared.QueryString,
                    sentToken = net::FindHeader(prepared.Headers, RequestPreparation::SessionTokenHeaderKey), readAhead,
                    status, contentType] {
                    if (check->Error)
                        return;
                    const std::span<const std::uint8_t> bytes = check->Content
                        ? std::span<const std::uint8_t>(*check->Content)
                        : std::span<const std::uint8_t>();
                    bool valid = false;
                    try {
                        valid = check->Signature
                            && *check->Signature
                                == RequestPreparation::GenerateSignatureHeader(*request, query, bytes, check->Length,
                                    sentToken ? *sentToken : RequestSigningUtility::GetDefaultSessionToken());
                    } catch (const std::exception&) {
                        valid = false; // a reply that cannot be checked is not trusted
                    }
                    if (!valid) {
                        check->Error = ResponseSignatureValidationFailed();
                        check->Content = nullptr;
                    } else if (readAhead) {
                        request->ReadReplyAhead(check->Content, check->Length, contentType, status);
                    }
                },
                [check] { check->Done = true; });
            if (!check->Done)
                co_await *check;
            if (check->Error && check->Error != error)
                ConnectionDiagnosis::Report(ConnectionDiagnosis::OfUnsignedReply(
                    NetworkService::BaseUrl, request->RouteForLog(), status, check->Signature.has_value()));
            else if (!check->Error && status >= 200 && status <= 299)
                ConnectionDiagnosis::Answered(NetworkService::BaseUrl);
            error = check->Error;
            content = check->Content;
            if (!content)
                length = 0;
        }

        if (reply) {
            if (auto token = reply->Header(RequestPreparation::SessionTokenHeaderKey);
                token && settings.HandleReceivedGuestUser)
                settings.HandleReceivedGuestUser(
                    ParseUserId(reply->Header(RequestPreparation::GuestUserIdHeaderKey)), *token);
        }

        const int sentLength = request->Content ? static_cast<int>(request->Content->size()) : 0;
        int finishedStatus = status;
        if (settings.MockResponseInjector) {
            if (auto mock = settings.MockResponseInjector(request->Method, request->MethodName);
                mock && mock->Replaces()) {
                finishedStatus = mock->StatusCode;
                length = static_cast<int>(mock->Data->size());
                content = std::make_shared<const Bytes>(std::move(*mock->Data));
            }
        }
        finishing = std::make_shared<Finishing>();
        request->NetworkRequestFinished(finishedStatus, SameError(error, NetworkRequestTimedOut()), sentLength,
            std::move(content), length, std::move(contentType), std::move(error),
            [finishing] { finishing->Pending = false; });
        if (settings.Tracker) {
            settings.Tracker->SetStatusCode(status);
            if (settings.TrackRequestAnalytics)
                settings.Tracker->End();
        }
        if (finishing->Pending)
            co_await *finishing;
        co_return;
    }
}

} // namespace ruvo
