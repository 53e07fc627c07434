/*
 * Chooses between two frame rates from a few facts about the current frame. Update gathers those
 * facts from the world and the service locator, Step decides without touching either, and Update
 * applies a rate only if Step returns one.
 */
#include "services/device/PerformanceThrottler.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace ruvo {

void PerformanceThrottler::RequestHighPerformance(double seconds)
{
    _highPerfTimeRemaining = std::max(_highPerfTimeRemaining, seconds);
}

std::optional<int> PerformanceThrottler::Step(const FrameFacts& facts)
{
    if (facts.Touches > 0)
        RequestHighPerformance(_highPerfTimeForPointerDown);
    const bool wasHigh = _isHighPerf;
    if (facts.SecondsSinceStart < _highPerfStartupSeconds || _highPerfTimeRemaining > 0)
        _isHighPerf = true;
    else
        _isHighPerf = facts.CoreLoopOnboarding;
    // Taken off after the decision, so a frame that begins with any time left runs high to its
    // end.
    _highPerfTimeRemaining -= facts.FrameDuration;
    // The mode has already been updated here, so IsHighPerformance stays correct on a poor-battery
    // device even though no rate is returned.
    if (_isHighPerf == wasHigh || facts.PoorBatteryDevice)
        return std::nullopt;
    return _isHighPerf ? _highPerfFps : _lowPerfFps;
}

void PerformanceThrottler::Start()
{
    // The world owns the component; the locator holds a pointer without owning it.
    CommonServiceFactory::Register<PerformanceThrottler>(
        std::shared_ptr<PerformanceThrottler>(std::shared_ptr<void>(), this));
}

void PerformanceThrottler::Update()
{
    auto& world = GetWorld();
    FrameFacts facts;
    facts.SecondsSinceStart = world.GetTime().UnscaledTime();
    facts.FrameDuration = world.GetTime().UnscaledDeltaTime();
    // A service that is not registered leaves the default in FrameFacts, which means no touches,
    // no onboarding and a normal battery.
    if (const auto* touches = CommonServiceFactory::GetSeam<ITouchInput>())
        facts.Touches = touches->TouchCount();
    if (const auto* onboarding = CommonServiceFactory::GetSeam<ICoreLoopOnboarding>())
        facts.CoreLoopOnboarding = onboarding->CoreLoopOnboardingInProgress();
    if (const auto* quality = CommonServiceFactory::GetServiceIfExists<IDeviceQuality>())
        facts.PoorBatteryDevice = quality->IsPoorBatteryDevice();
    if (const auto target = Step(facts))
        world.GetApplication().SetTargetFrameRate(*target);
}

} // namespace ruvo
