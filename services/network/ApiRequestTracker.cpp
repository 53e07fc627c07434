/*
 * Gathers the properties of one call in an optional map and sends them as a single event. Begin
 * fills the map, the setters and EndPhase add to it, and End moves it out before sending. The
 * empty optional is what turns later calls into no-ops.
 */
#include "services/network/ApiRequestTracker.h"

#include "platform/engine/World.h"

namespace ruvo {

double ApiRequestTracker::Now()
{
    auto* world = engine::World::Current();
    return world ? world->GetTime().RealtimeSinceStartup() : 0.0;
}

ApiRequestTracker ApiRequestTracker::Begin(const NetworkRequest<>& request)
{
    ApiRequestTracker tracker;
    tracker._start = Now();
    tracker._properties.emplace();
    (*tracker._properties)["path"] = request.MethodName;
    // Must follow the emplace above, because the setters ignore a tracker without properties.
    tracker.SetStatusCode(0);
    tracker.SetFailureReason("none");
    return tracker;
}

std::string ApiRequestTracker::StatusCodeType(int code)
{
    if (code == 0)
        return "none";
    // Integer division picks the class: 204 / 100 is 2, giving "2xx".
    if (code >= 200 && code <= 599)
        return std::to_string(code / 100) + "xx";
    return "unknown";
}

void ApiRequestTracker::SetStatusCode(int code)
{
    if (!_properties)
        return;
    (*_properties)["status_code"] = static_cast<std::int64_t>(code);
    (*_properties)["status_code_type"] = StatusCodeType(code);
}

void ApiRequestTracker::SetFailureReason(std::string_view reason)
{
    if (_properties)
        (*_properties)["failure_reason"] = std::string(reason);
}

void ApiRequestTracker::EndPhase(std::string_view name)
{
    if (_properties)
        (*_properties)[std::string(name) + "_duration"] = Now() - _start;
}

void ApiRequestTracker::End()
{
    if (!_properties)
        return;
    EndPhase("total");
    auto properties = std::move(*_properties);
    // A moved-from optional still holds a value, so only the reset marks the tracker as ended.
    _properties.reset();
    OrvantaAnalytics::TrackEvent(std::string(EventName), properties);
}

} // namespace ruvo
