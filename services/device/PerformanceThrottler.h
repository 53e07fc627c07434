#pragma once

// PerformanceThrottler: saves battery by running the engine's frame loop at 60 frames per second only while
// it matters, and at 30 otherwise. Each frame (Update):
//
//   | condition (checked in this order)                          | mode |
//   |------------------------------------------------------------|------|
//   | a touch is on the screen: high time becomes at least 10 s  |  -   |
//   | less than 60 s of unscaled time since the world started     | high |
//   | high time remaining above 0 (touch, RequestHighPerformance) | high |
//   | the core-loop onboarding is in progress                     | high |
//   | otherwise                                                   | low  |
//
// When the mode changes the target frame rate (engine Application) becomes 60 for high and 30 for low,
// except on a device classed poor-battery, where the throttler never touches it. The frame's unscaled
// duration is then taken off the remaining high time (which may go below 0).
//
// What it reads of its neighbours comes from the service locator, each optional: ITouchInput (the engine's
// pointer input; none: no touches), ICoreLoopOnboarding (the onboarding service; none: not in progress),
// IDeviceQuality (the device-quality classes; none: not poor-battery). A registered singleton: it
// registers itself in the service locator when it starts. Main thread.

#include "platform/engine/Component.h"

#include <optional>

namespace ruvo {

class ITouchInput {
public:
    virtual ~ITouchInput() = default;
    virtual int TouchCount() const = 0;
};

class ICoreLoopOnboarding {
public:
    virtual ~ICoreLoopOnboarding() = default;
    // OnboardingIsInProgress for the core-loop phase, with the task-list introduction counted as part of it.
    virtual bool CoreLoopOnboardingInProgress() const = 0;
};

class IDeviceQuality {
public:
    virtual ~IDeviceQuality() = default;
    virtual bool IsPoorBatteryDevice() const = 0;
};

class PerformanceThrottler final : public engine::Component {
public:
    static constexpr int _highPerfFps = 60;
    static constexpr int _lowPerfFps = 30;
    static constexpr double _highPerfTimeForPointerDown = 10.0;
    static constexpr double _highPerfStartupSeconds = 60.0;

    struct FrameFacts {
        double SecondsSinceStart = 0;
        double FrameDuration = 0;
        int Touches = 0;
        bool CoreLoopOnboarding = false;
        bool PoorBatteryDevice = false;
    };

    PerformanceThrottler() = default;
    // A throttler in a given state (tests of the rules).
    PerformanceThrottler(double highPerfTimeRemaining, bool isHighPerf)
        : _highPerfTimeRemaining(highPerfTimeRemaining)
        , _isHighPerf(isHighPerf)
    { }

    // Keeps the high rate for at least that long from now.
    void RequestHighPerformance(double seconds);

    // One frame's rules; the new target frame rate when it is to change.
    std::optional<int> Step(const FrameFacts& facts);

    bool IsHighPerformance() const { return _isHighPerf; }
    double HighPerformanceTimeRemaining() const { return _highPerfTimeRemaining; }

protected:
    void Start() override;
    void Update() override;

private:
    double _highPerfTimeRemaining = 0;
    bool _isHighPerf = false;
};

} // namespace ruvo
