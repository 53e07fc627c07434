/*
 * Tracks whether the client counts as online, judges finished exchanges and polls the server until
 * it answers again. ShouldReconnect and the heartbeat both classify replies through
 * GetNetworkError, which feeds the switch and the device's reachability into the request
 * execution's rules. Failures that ConnectionDiagnosis recognises are reported through it. Install
 * has to run before the network service can use the offline answers or find this connectivity in
 * the service locator. Reconnect is a coroutine that checks for shutdown after its waits and
 * leaves the online flag alone.
 */
#include "services/network/NetworkConnectivity.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/ConnectionDiagnosis.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/NetworkService.h"
#include "services/network/OfflineResponseProvider.h"
#include "services/network/TimeOutYieldInstruction.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("NetworkService");
}

// Compares codes, not objects. A missing error on either side never matches, not even two missing
// ones.
bool SameError(const ErrorPtr& error, const ErrorPtr& entry)
{
    return error && entry && error->ErrorCode == entry->ErrorCode;
}

// Heartbeat bodies are tiny; anything far larger is not the success envelope.
constexpr std::size_t MaxHeartbeatBodyBytes = 64 * 1024;
// Enforced by the parse callback in IsHeartbeatSuccess: a depth of 16 still passes, 17 rejects the
// body.
constexpr std::size_t MaxHeartbeatJsonDepth = 16;

} // namespace

void NetworkConnectivity::SetOffline(const std::shared_ptr<NetworkRequest<>>& request, std::string_view offlineReason)
{
    if (!_isOnline)
        return; // the first switch's event keeps its request and reason
    // Set before the event is raised, because handlers run inside the call: one that asks IsOnline
    // sees the new state, and one that calls SetOffline again returns at once instead of raising a
    // second event.
    _isOnline = false;
    ConnectivityChangedEvent event;
    event.IsOnline = false;
    event.NetworkRequest = request;
    event.OfflineReason = std::string(offlineReason);
    DomainEvents::Raise(event);
}

void NetworkConnectivity::SetOnline()
{
    if (_isOnline)
        return;
    // Changed before raising, for the same reason as in SetOffline. The event carries neither a
    // request nor a reason.
    _isOnline = true;
    DomainEvents::Raise(ConnectivityChangedEvent {true, nullptr, std::nullopt});
}

// Without a current world there is no engine to ask, and the device counts as unreachable.
bool NetworkConnectivity::IsDeviceReachable()
{
    auto* world = engine::World::Current();
    return world && world->GetApplication().InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool NetworkConnectivity::HasNetworkConnectivity()
{
    return !ConnectivitySwitches::ForceOffline.load() && IsDeviceReachable();
}

bool NetworkConnectivity::HasNetworkConnectivityForRequest(const NetworkRequest<>* request)
{
    const bool connectivity = HasNetworkConnectivity();
    if (!request || connectivity)
        return connectivity;
    // Connectivity can be missing because of ForceOffline or because of the device, so
    // reachability is asked again: the exception lifts only the switch, never a real loss of
    // network.
    return request->MethodName == ClientActionsRoute && IsDeviceReachable();
}

ErrorPtr NetworkConnectivity::GetNetworkError(const net::HttpReply* reply)
{
    return RequestExecution::GetNetworkError(reply, ConnectivitySwitches::AlwaysOnline.load(), IsDeviceReachable());
}

bool NetworkConnectivity::ShouldReconnect(const net::HttpReply* reply, std::string_view url, ErrorPtr& error)
{
    using namespace Errors::General;
    // Assigned before any return, so the caller can use the error even when the answer is false.
    error = GetNetworkError(reply);
    if (!error || ConnectivitySwitches::AlwaysOnline.load())
        return false;
    const bool offlineIsError = NetworkService::OfflineIsError;
    // With OfflineIsError set, a plain networking error is an expected result and is not logged; a
    // time-out or a bad status still is.
    if (!(offlineIsError && SameError(error, NetworkingError()))) {
        // As for requests: a failed connection is said once (ConnectionDiagnosis), a status every time.
        const auto problem = ConnectionDiagnosis::OfExchange(
            NetworkService::BaseUrl, url, reply, NetworkService::NetworkTimeoutSeconds);
        // A recognised connection problem is announced by Report below, so this detailed line
        // drops to Debug to avoid saying it twice.
        const LogLevel level = problem ? LogLevel::Debug : LogLevel::Warn;
        if (SameError(error, NetworkRequestTimedOut())) {
            Log()->Log(level, "Request to " + std::string(url) + " timed out");
        } else {
            // A missing reply is logged as status 0 with an empty text.
            Log()->Log(level,
                "Network error from " + std::string(url) + " status code "
                    + std::to_string(static_cast<std::int64_t>(reply ? reply->StatusCode : 0)) + ": "
                    + (reply ? reply->ErrorText : std::string()));
        }
        if (problem)
            ConnectionDiagnosis::Report(*problem);
    }
    // Tested after the logging, so that other failures leave a trace even though no reconnect
    // follows.
    if (offlineIsError)
        return false;
    return RequestExecution::ShouldReconnect(error, false, false);
}

// Tries a cheap text search first and parses only when that fails. A body such as {"IsSuccess":
// true, "Error": null} misses the search because of its spaces and is accepted by the parser.
bool NetworkConnectivity::IsHeartbeatSuccess(std::span<const std::uint8_t> body)
{
    // Checked before any search or parsing, which bounds the work: 65536 bytes are still examined,
    // 65537 are not.
    if (body.empty() || body.size() > MaxHeartbeatBodyBytes)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    if (text.find("\"Error\":null") != std::string_view::npos
        && text.find("\"IsSuccess\":true") != std::string_view::npos)
        return true;
    bool tooDeep = false;
    // Returning false from the callback drops values but does not stop the parser, so the flag
    // records the excess depth for the check below. The final false makes malformed text give a
    // discarded value instead of an exception.
    const auto json = nlohmann::json::parse(
        text,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (static_cast<std::size_t>(depth) > MaxHeartbeatJsonDepth)
                tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep || json.is_discarded() || !json.is_object())
        return false;
    const auto error = json.find("Error");
    const auto success = json.find("IsSuccess");
    // The type is checked before get, which would throw on a non-boolean. A 1 or "true" in
    // IsSuccess therefore fails, as does a missing Error.
    return error != json.end() && error->is_null() && success != json.end() && success->is_boolean()
        && success->get<bool>();
}

// Each round waits for connectivity, sends one GET, waits for its reply or the time-out, and
// either ends on success or pauses and starts over.
engine::Routine NetworkConnectivity::Reconnect()
{
    // Everything that lives across a suspension is declared at the routine's top level.
    const std::string url = NetworkService::BaseUrl + "/" + std::string(HeartbeatRoute);
    std::shared_ptr<std::optional<net::HttpReply>> reply;
    std::shared_ptr<net::IHttpCall> call;
    std::shared_ptr<TimeOutYieldInstruction> timeout;

    for (;;) {
        if (ConnectivitySwitches::AlwaysOnline.load() || OrvantaServices::IsShuttingDown.load())
            co_return;
        // Looks again once per frame. ForceOffline holds the routine here too, since it makes
        // HasNetworkConnectivity false.
        while (!HasNetworkConnectivity()) {
            co_await engine::WaitForNextFrame {};
            if (OrvantaServices::IsShuttingDown.load())
                co_return;
        }

        // Looked up in each round, so a transport registered later is picked up.
        auto* transport = CommonServiceFactory::GetServiceIfExists<net::IHttpTransport>();
        if (transport) {
            // Each poll gets its own slot, and the callback shares ownership of it. A reply that
            // arrives late writes into its own poll's slot and cannot be taken for the next poll's
            // answer.
            reply = std::make_shared<std::optional<net::HttpReply>>();
            net::HttpRequestMessage message;
            message.Method = "GET";
            message.Url = url;
            call = transport->Send(
                std::move(message), [reply](net::HttpReply received) { *reply = std::move(received); });
            timeout = std::make_shared<TimeOutYieldInstruction>(call, NetworkService::NetworkTimeoutSeconds, false);
            co_await *timeout;
            if (OrvantaServices::IsShuttingDown.load())
                co_return;
            // Points into the slot held by reply, which is not replaced until the next round. A
            // timed-out poll counts as having no reply even if the slot has been filled.
            const net::HttpReply* received = !timeout->TimedOut() && *reply ? &**reply : nullptr;
            // A good status is not enough: a 200 reply carrying some HTML page lacks the envelope
            // and counts as a failed poll.
            const bool success = received && !GetNetworkError(received) && IsHeartbeatSuccess(received->Body);
            // After a time-out the call may still be running; aborting it keeps unfinished polls
            // from piling up.
            if (call && !call->IsDone())
                call->Abort();
            call = nullptr;
            if (success) {
                timeout = nullptr;
                ConnectionDiagnosis::Answered(NetworkService::BaseUrl);
                co_return;
            }
            // Still the same problem, as a rule: said once, then only in the debug log.
            if (auto problem = ConnectionDiagnosis::OfExchange(
                    NetworkService::BaseUrl, HeartbeatRoute, received, NetworkService::NetworkTimeoutSeconds))
                ConnectionDiagnosis::Report(*problem);
            timeout = nullptr;
        } else {
            Log()->Error("No HTTP transport is registered; the heartbeat cannot be sent");
        }
        // Also reached when no transport is registered. Without this wait, that case would loop
        // without ever suspending and block the main thread.
        co_await engine::WaitForSeconds {HeartbeatPauseSeconds};
    }
}

void NetworkConnectivity::Install()
{
    // Registers an object of its own, not the one from Instance(). Both only forward to the static
    // state, so they behave the same.
    CommonServiceFactory::Register<IRequestConnectivity>(std::make_shared<NetworkServiceConnectivity>());
    NetworkService::TryCompleteWithOfflineResponse = &TryCompleteWithOfflineResponse;
}

// A false result leaves the request untouched, so the caller still has to deal with it; true means
// it has been completed here.
bool NetworkConnectivity::TryCompleteWithOfflineResponse(const std::shared_ptr<NetworkRequest<>>& request)
{
    if (!request || !OfflineResponseProvider::HasOfflineFeature()
        || !OfflineResponseProvider::IsProviderInstalled(request->MethodName))
        return false;
    request->CompleteWithOfflineResponse();
    return true;
}

// Created on the first call and kept until the program ends.
NetworkServiceConnectivity& NetworkServiceConnectivity::Instance()
{
    static NetworkServiceConnectivity instance;
    return instance;
}

} // namespace ruvo
