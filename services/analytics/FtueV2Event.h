#pragma once

// A step of a first-time-user flow, raised on the domain-event bus; the analytics reports it to the platform's flow
// tracking while the core-loop onboarding runs, once per step and installation (StepIndex and SubStepIndex, -1 for
// a step without sub-step, are remembered across launches). Flow and Step name the place ("core_onboarding",
// "game_load_screen_start"); RecordInCache false reports the step without remembering it.

#include <optional>
#include <string>

namespace ruvo {

struct FtueV2Event {
    // The flow id this event version reports as "fte_id".
    static constexpr int FtueIdV2 = 1;

    std::string Flow;
    std::string Step;
    std::optional<std::string> SubStep;
    bool RecordInCache = true;
    int StepIndex = 0;
    int SubStepIndex = -1;
    int Duration = 0;
    bool FtueComplete = false;
    bool Skip = false;
    int FtueId = FtueIdV2;
};

} // namespace ruvo
