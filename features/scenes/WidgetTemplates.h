#pragma once

// The templates of the small shell widgets, built in code with the components and bindings their view models need:
// the countdown clock (a pie fill, the time left, the warning tint), the progress slider (its bar, "current/maximum"
// and the reward count) and the pointer (a moving part with its up and down arrows and its fades). Screens add a
// clock or a slider where they show one; a guided flow takes the pointer's configuration. Main thread.

#include "platform/engine/World.h"

#include <memory>

namespace ruvo::ui {
class ClockTimerViewModel;
class PointAtTargetConfig;
class ProgressSliderViewModel;
} // namespace ruvo::ui

namespace ruvo::ui::scenes {

struct RectSpec;

struct WidgetTemplates {
    static ClockTimerViewModel& AddClockTimer(engine::World& world, engine::GameObject& parent, const RectSpec& spec);
    static ProgressSliderViewModel& AddProgressSlider(
        engine::World& world, engine::GameObject& parent, const RectSpec& spec);
    // The pointer's template, inactive under the parent, and a configuration that uses it (the default bounce).
    static std::shared_ptr<PointAtTargetConfig> AddPointerTemplate(engine::World& world, engine::GameObject& parent);
};

} // namespace ruvo::ui::scenes
