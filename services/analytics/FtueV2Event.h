#pragma once

// A step of a first-time-user flow, raised on the domain-event bus; the analytics manager reports it. Flow and
// step name the place ("core_onboarding", "game_load_screen_start"); RecordInCache keeps the step for the
// onboarding's own bookkeeping.

#include <optional>
#include <string>

namespace ruvo {

struct FtueV2Event {
    std::string Flow;
    std::string Step;
    std::optional<std::string> SubStep;
    bool RecordInCache = true;
};

} // namespace ruvo
