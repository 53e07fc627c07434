#pragma once

// RequestExecution: the transport half of carrying out one server call — from a request whose query
// string, URL, headers and signature are prepared, to the moment its finish operation has reported
// back. Each attempt sends the HTTP request, watches it for inactivity, and decides:
// - 429 and 503 are retried after a back-off of 0.01 × 2^n s plus a random part of up to 1 s, at most
//   3 s per wait, without limit (any other status starts n at 0 again);
// - a lost connection or a time-out hands the request to the offline path (IRequestConnectivity:
//   switch offline, wait for the server's heartbeat) and then sends it again, unchanged;
// - with AlwaysOnline a time-out is retried three times and then reported; with OfflineIsError
//   lost connections and time-outs are reported at once;
// - otherwise the reply is read: the server clock takes its "Date" header, its signature is checked on
//   the worker (a mismatch drops the body and reports ResponseSignatureValidationFailed; a reply over
//   MaxSizeToCheckSignature may come unsigned, but a signature it carries is checked), a guest
//   session it carries goes to the user service, and the request's finish operation makes the caller's
//   Response.
// The URL, query string (and so its nonce) and headers, signature included, are the same for every
// attempt. Each attempt has its own HTTP call; stopping the routine aborts the call in flight.
//
// Main thread (a routine stepped by the engine); the signature check runs on the background worker.
// The transport and the connectivity must outlive the routine.

#include "core/common/messages/Error.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpTransport.h"
#include "services/network/ApiRequestTracker.h"
#include "services/network/MockResponse.h"
#include "services/network/NetworkRequest.h"
#include "services/network/RequestPreparation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ruvo {

// The client's offline path: what the execution asks about and tells the connectivity service.
class IRequestConnectivity {
public:
    virtual ~IRequestConnectivity() = default;
    // Whether this request may go out now (the device is reachable, and the client is not held offline,
    // except for the client-action route).
    virtual bool HasNetworkConnectivityForRequest(const NetworkRequest<>& request) const = 0;
    // The device reports some internet reachability.
    virtual bool IsDeviceReachable() const = 0;
    // Switches the client offline (raising the connectivity event on a real change) with one of the
    // reasons below.
    virtual void SetOffline(const std::shared_ptr<NetworkRequest<>>& request, std::string_view reason) = 0;
    virtual void SetOnline() = 0;
    // Waits until the server answers its heartbeat with success.
    virtual engine::Routine Reconnect() = 0;
};

struct RequestExecutionSettings {
    // Seconds of silence after which an attempt has timed out.
    float NetworkTimeoutSeconds = 10;
    // Seconds after which an attempt has timed out however steadily its bytes flow (a reply that trickles
    // in); never shorter than NetworkTimeoutSeconds; 0: no overall deadline.
    float MaxExchangeSeconds = 120;
    bool OfflineIsError = false;
    bool DisableResponseSignatures = false;
    // Replies longer than this are accepted without a signature; one that carries a signature is checked
    // whatever its size.
    int MaxSizeToCheckSignature = 5000;
    // The random part of a back-off wait, 0 to 1 (tests fix it); none: uniformly random.
    std::function<float()> BackoffRandom;
    // A guest session that the server handed out: its user id (0 when not given) and session token.
    std::function<void(std::int64_t userId, const std::string& sessionToken)> HandleReceivedGuestUser;
    // Answers the request from its route's offline response when the offline feature allows it;
    // true when the request has been completed so. None: no offline answers.
    std::function<bool(const std::shared_ptr<NetworkRequest<>>& request)> TryCompleteWithOfflineResponse;
    // The request's tracker: told the failure reason of an offline exit, the reply's status, and ended
    // after the finishing when TrackRequestAnalytics is set. None: not tracked.
    std::shared_ptr<ApiRequestTracker> Tracker;
    bool TrackRequestAnalytics = false;
    // A canned reply for (method, route) after each real exchange (test tools); one that replaces
    // (status not 0, data present and not empty) stands in for the real status and body.
    std::function<std::optional<MockResponse>(HttpMethod method, const std::string& route)> MockResponseInjector;
};

class RequestExecution {
public:
    RequestExecution() = delete;

    static constexpr std::string_view NoConnectionBeforeRequest = "NoConnectionBeforeRequest";
    static constexpr std::string_view LostConnectionWhileConnecting = "LostConnectionWhileConnecting";
    static constexpr std::string_view TimeoutReason = "Timeout";
    static constexpr float MaxBackoffTime = 3.0F;
    static constexpr int MaxTimeoutRetries = 3;
    // Bodies shorter than this skip the expect-continue handshake.
    static constexpr std::size_t ExpectContinueThreshold = 40960;

    // Runs the attempts until the request's finish operation has reported back; ends without completing
    // the request when the services shut down.
    static engine::Routine SendAndFinish(std::shared_ptr<NetworkRequest<>> request,
        RequestPreparation::PreparedRequest prepared, net::IHttpTransport& transport,
        IRequestConnectivity& connectivity, RequestExecutionSettings settings);

    // The HTTP request of one attempt: verb, URL, the header pairs in order (a pair with an empty name or
    // value, or one that cannot be sent, is skipped with a warning), the body when it is not empty, and
    // the expect-continue handshake for bodies of ExpectContinueThreshold bytes or more.
    static net::HttpRequestMessage BuildHttpRequestMessage(
        const NetworkRequest<>& request, const RequestPreparation::PreparedRequest& prepared);

    // The classification of a finished exchange (reply none: it timed out before it was done):
    // NetworkRequestTimedOut; 569 Maintenance; 500 or more InternalServerError; 403 Unauthorized;
    // other 4xx none (the server's own Response decides); a refused oversized reply InvalidResponse;
    // a network error, status 0 or (unless alwaysOnline) an unreachable device NetworkingError, except
    // that a 2xx reply counts as received whatever the reachability: the server has answered, and a
    // reconnect would send the request (a turn) a second time. A 3xx otherwise is InvalidResponse: redirects
    // are never followed (a signed request goes to its own server only), so a redirect is not a success.
    static ErrorPtr GetNetworkError(const net::HttpReply* reply, bool alwaysOnline, bool deviceReachable);
    // Whether the exchange should go to the offline path: a networking error or a time-out, never with
    // alwaysOnline or offlineIsError.
    static bool ShouldReconnect(const ErrorPtr& error, bool alwaysOnline, bool offlineIsError);
    // Clamp(r + 0.01 × 2^n, 0, MaxBackoffTime) seconds.
    static float BackoffSeconds(int retry, float random);
};

} // namespace ruvo
