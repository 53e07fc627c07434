#pragma once

// A segue for tests: one animation per side that runs for the segue's time, so a test steps the clock through it.

#include "ui/framework/segues/Segue.h"

namespace ruvo::ui::testing {

class StepAnimation final : public TandriAnimation {
public:
    engine::Routine Run() override { return RunForDuration(); }
};

class TimedSegue final : public Segue {
public:
    void Begin() override
    {
        RegisterFromAnimationType(AnimationType::Of<StepAnimation>("StepAnimation"));
        RegisterToAnimationType(AnimationType::Of<StepAnimation>("StepAnimation"));
        Segue::Begin();
    }
};

} // namespace ruvo::ui::testing
