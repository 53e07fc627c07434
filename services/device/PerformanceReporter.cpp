/*
 * Keeps a sliding window of frame times in one list and spare nodes in another, and turns the
 * window into a rate about once a second. Update feeds RecordFrame, which calls Sample when its
 * countdown runs out; MarkActionStart also calls Sample before it sends the finished action's
 * range.
 */
#include "services/device/PerformanceReporter.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/World.h"
#include "services/sdk/PellidorPlatform.h"

#include <limits>

namespace ruvo {

void PerformanceReporter::Start()
{
    // Aliasing an empty shared_ptr gives a pointer with no ownership, so the locator never deletes
    // the component.
    CommonServiceFactory::Register<PerformanceReporter>(
        std::shared_ptr<PerformanceReporter>(std::shared_ptr<void>(), this));
}

void PerformanceReporter::Update()
{
    const auto& time = GetWorld().GetTime();
    RecordFrame(time.UnscaledTime(), time.UnscaledDeltaTime());
}

void PerformanceReporter::RecordFrame(double time, double duration)
{
    if (_timestampsPool.empty())
        _timestampsPool.emplace_back();
    // Splicing moves a node between the lists without allocating or copying, so the pool grows
    // only when it has run empty.
    _timestamps.splice(_timestamps.end(), _timestampsPool, _timestampsPool.begin());
    _timestamps.back() = {time, duration};
    while (!_timestamps.empty() && time - _timestamps.front().time > 1.0)
        _timestampsPool.splice(_timestampsPool.begin(), _timestamps, _timestamps.begin());
    // The countdown runs whether or not an action is current, so an action's first periodic sample
    // can come less than a second after it starts.
    _reportPeriodRemaining -= duration;
    if (_reportPeriodRemaining <= 0) {
        Sample();
        _reportPeriodRemaining = _reportPeriod;
    }
}

void PerformanceReporter::Sample()
{
    if (!_currentActionName || _timestamps.empty())
        return;
    double sum = 0;
    for (const auto& stamp : _timestamps)
        sum += stamp.duration;
    if (sum <= 0)
        return;
    const double mean = sum / static_cast<double>(_timestamps.size());
    // Equal frames give one less than their count: 50 stamps 0.02 s apart span 0.98 s, and 0.98 /
    // 0.02 is 49.
    const auto fps = static_cast<float>((_timestamps.back().time - _timestamps.front().time) / mean);
    _lastSecondAverageFps = fps;
    if (fps < _minFpsForCurrentAction)
        _minFpsForCurrentAction = fps;
    if (fps > _maxFpsForCurrentAction)
        _maxFpsForCurrentAction = fps;
}

void PerformanceReporter::MarkActionStart(const std::string& actionName)
{
    if (_currentActionName) {
        // Sampling here gives an action shorter than the report period a figure too. The window is
        // not emptied between actions, so it may include earlier frames.
        Sample();
        _actionWindowEventParams[1] = *_currentActionName;
        _actionWindowEventParams[3] = _minFpsForCurrentAction;
        _actionWindowEventParams[5] = _maxFpsForCurrentAction;
        PellidorPlatform::Instance().TrackCustomEvent("action_window", _actionWindowEventParams);
    }
    _currentActionName = actionName;
    // Starting from the opposite extremes lets the first sample set both the minimum and the
    // maximum.
    _minFpsForCurrentAction = std::numeric_limits<float>::max();
    _maxFpsForCurrentAction = -std::numeric_limits<float>::max();
}

} // namespace ruvo
