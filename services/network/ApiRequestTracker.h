#pragma once

// ApiRequestTracker: times one server call from the start of its execution to its reply (waiting for
// admission, preparation, total, every duration measured from the start; retries do not restart it),
// classifies the outcome, and reports it once as the analytics event "sys.api_request".
//
// Every operation does nothing once End has sent the event, so a tracker reports at most once.
// Main thread (the execution routine drives it).

#include "services/core/OrvantaServices.h"
#include "services/network/NetworkRequest.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class ApiRequestTracker {
public:
    static constexpr std::string_view EventName = "sys.api_request";

    // A tracker started now: "path" the route, status 0, failure reason "none".
    static ApiRequestTracker Begin(const NetworkRequest<>& request);

    void SetStatusCode(int code);
    void SetFailureReason(std::string_view reason);
    // Sets name + "_duration" to the seconds since the start.
    void EndPhase(std::string_view name);
    // Sets "total_duration", sends the event and drops the parameters.
    void End();

    bool HasEnded() const { return !_properties; }
    // The parameters so far; none once sent.
    const std::optional<OrvantaAnalytics::Properties>& Properties() const { return _properties; }

    // "none" for 0; "2xx" .. "5xx"; "unknown" for anything else.
    static std::string StatusCodeType(int code);

private:
    ApiRequestTracker() = default;
    static double Now();

    double _start = 0;
    std::optional<OrvantaAnalytics::Properties> _properties;
};

} // namespace ruvo
