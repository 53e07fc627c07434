#pragma once

// A completed step of a first-time-experience flow (the scripted first game reports one per completed step),
// raised on the domain-event bus for the analytics side, which reports every one to the platform's flow tracking.
// Fields that a step does not fill keep their defaults.

#include <string>

namespace ruvo {

struct FtueEvent {
    // The flow id this event version reports as "fte_id".
    static constexpr int FtueId = 103;

    int Step = 0;
    int SubStep = 0;
    std::string StepName;
    std::string FtueType;
    bool FtueComplete = false;
    bool Skip = false;
    int Duration = 0;
    bool Expired = false;
    bool AcceptOptIn = false;
    bool IsExistingUser = false;
};

} // namespace ruvo
