#pragma once

// A completed step of a first-time-experience flow (the scripted first game reports one per completed step),
// raised on the domain-event bus for the analytics side. Fields that a step does not fill keep their defaults.

#include <string>

namespace ruvo {

struct FtueEvent {
    int Step = 0;
    int SubStep = 0;
    std::string StepName;
    std::string FtueType;
    bool FtueComplete = false;
    bool Skip = false;
};

} // namespace ruvo
