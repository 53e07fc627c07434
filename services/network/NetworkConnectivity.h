#pragma once

// NetworkConnectivity: the HTTP client's view of whether the game server can be reached.
//
// Owns: the online flag (starts true, no event for that), changed only through SetOffline and
// SetOnline, each real change announced once with a ConnectivityChangedEvent on the domain-event bus
// (handlers run inside the call). Reads: the device's reachability from the engine, the switches
// AlwaysOnline and ForceOffline (ConnectivitySwitches) and NetworkService::OfflineIsError.
//
// It also classifies finished exchanges for callers outside the request execution (raw downloads, the
// heartbeat) and runs the heartbeat: GET BaseUrl + "/heartbeat", polled without limit (each poll waits
// for reachability, then for the reply; a failed poll is followed by a 1 s pause) until the server
// answers with its JSON success envelope. The heartbeat never switches the client online: the retried
// request does that when it completes.
//
// A reply with a 2xx status counts as received even while the device reports no reachability: the
// server has answered, and treating it as a lost connection would send the request again (a turn
// twice). Other replies below 400 while unreachable still count as a network error.
//
// Main thread only.

#include "core/common/messages/Error.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpTransport.h"
#include "services/network/NetworkRequest.h"
#include "services/network/RequestExecution.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

class NetworkConnectivity {
public:
    NetworkConnectivity() = delete;

    struct OfflineReason {
        static constexpr std::string_view NoConnectionBeforeRequest = RequestExecution::NoConnectionBeforeRequest;
        static constexpr std::string_view LostConnectionWhileConnecting
            = RequestExecution::LostConnectionWhileConnecting;
        static constexpr std::string_view Timeout = RequestExecution::TimeoutReason;
    };

    static constexpr std::string_view HeartbeatRoute = "heartbeat";
    static constexpr std::string_view ClientActionsRoute = "clientactions";
    // Seconds between a failed heartbeat poll and the next one (scaled game time).
    static constexpr double HeartbeatPauseSeconds = 1.0;

    static bool IsOnline() { return _isOnline; }
    static void SetOffline(const std::shared_ptr<NetworkRequest<>>& request, std::string_view offlineReason);
    static void SetOnline();

    // The device reports some internet reachability.
    static bool IsDeviceReachable();
    // False while ForceOffline is set; otherwise whether the device is reachable.
    static bool HasNetworkConnectivity();
    // As HasNetworkConnectivity, except that the client-action route passes ForceOffline while the
    // device is reachable. No request: HasNetworkConnectivity.
    static bool HasNetworkConnectivityForRequest(const NetworkRequest<>* request);

    // The classification of a finished exchange (reply none: it timed out), by the execution's rules
    // (a 2xx reply counts as received whatever the reachability), with this device's reachability.
    static ErrorPtr GetNetworkError(const net::HttpReply* reply);
    // Whether the failed exchange means a lost connection (a networking error or a time-out, never with
    // AlwaysOnline or OfflineIsError); error is always GetNetworkError's result. Logs the warning.
    static bool ShouldReconnect(const net::HttpReply* reply, std::string_view url, ErrorPtr& error);

    // The heartbeat routine; its owner awaits it. Ends at once while AlwaysOnline is set, and when the
    // services shut down.
    static engine::Routine Reconnect();
    // The heartbeat's success test: the server's success envelope in JSON. The exact texts
    // "\"Error\":null" and "\"IsSuccess\":true" pass as they always did; equivalent JSON, however it
    // is spaced, passes too.
    static bool IsHeartbeatSuccess(std::span<const std::uint8_t> body);

    // Plugs the offline path into the network service: registers the request execution's view of this
    // connectivity in the service locator, and the offline answers of installed providers (while the
    // feature "Offline" is on).
    static void Install();
    // The network service's offline-answer hook: completes a request from its route's provider when the
    // feature "Offline" is on and one is installed.
    static bool TryCompleteWithOfflineResponse(const std::shared_ptr<NetworkRequest<>>& request);

    // Online again, no event (tests; a second start-up).
    static void RestoreInitialState() { _isOnline = true; }

private:
    static inline bool _isOnline = true;
};

// The request execution's view of the connectivity: forwards to NetworkConnectivity.
class NetworkServiceConnectivity final : public IRequestConnectivity {
public:
    static NetworkServiceConnectivity& Instance();

    bool HasNetworkConnectivityForRequest(const NetworkRequest<>& request) const override
    {
        return NetworkConnectivity::HasNetworkConnectivityForRequest(&request);
    }
    bool IsDeviceReachable() const override { return NetworkConnectivity::IsDeviceReachable(); }
    void SetOffline(const std::shared_ptr<NetworkRequest<>>& request, std::string_view reason) override
    {
        NetworkConnectivity::SetOffline(request, reason);
    }
    void SetOnline() override { NetworkConnectivity::SetOnline(); }
    engine::Routine Reconnect() override { return NetworkConnectivity::Reconnect(); }
};

} // namespace ruvo
