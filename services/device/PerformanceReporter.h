#pragma once

// PerformanceReporter: measures the frame rate over the last second and reports, for each named user action,
// the lowest and highest rate seen while that action was current, as the analytics event "action_window"
// ("action", "min_fps", "max_fps") through the platform bridge.
//
// Each frame (Update) it appends the frame's time (unscaled seconds since start) and duration, drops what is
// more than 1 s older than now, and once a second samples while an action is current: the rate is (newest
// time - oldest time) / (mean frame duration), kept as LastSecondAverageFps and folded into the action's
// minimum and maximum. A window whose durations sum to 0 gives no sample. Per frame it allocates nothing
// once warm: list nodes go back to a pool, and the event's value list is reused.
//
// A registered singleton: it registers itself in the service locator when it starts. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Value.h"

#include <list>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class PerformanceReporter final : public engine::Component {
public:
    static constexpr double _reportPeriod = 1.0;

    struct FrameTimestamp {
        double time = 0;
        double duration = 0;
    };

    // Closes the current action window (sampling it and reporting it) and opens one for that action.
    void MarkActionStart(const std::string& actionName);
    float LastSecondAverageFps() const { return _lastSecondAverageFps; }

    // One frame's bookkeeping (Update with the world's unscaled time).
    void RecordFrame(double time, double duration);

    const std::optional<std::string>& CurrentActionName() const { return _currentActionName; }
    std::size_t WindowSize() const { return _timestamps.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Sample();

    double _reportPeriodRemaining = _reportPeriod;
    std::list<FrameTimestamp> _timestamps;
    std::list<FrameTimestamp> _timestampsPool;
    std::optional<std::string> _currentActionName;
    float _minFpsForCurrentAction = 0;
    float _maxFpsForCurrentAction = 0;
    float _lastSecondAverageFps = 0;
    std::vector<engine::Value> _actionWindowEventParams
        = {std::string("action"), std::string(), std::string("min_fps"), 0.0F, std::string("max_fps"), 0.0F};
};

} // namespace ruvo
