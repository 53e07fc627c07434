#pragma once

#include "platform/engine/Clock.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace ruvo::engine {

// Game time of one world, sampled once per frame from its clock (main thread).
// Scaled time (ScaledTime, DeltaTime) runs at TimeScale and stands still at 0; unscaled time (UnscaledTime,
// UnscaledDeltaTime) follows the clock regardless of the scale. Both are constant for the whole frame, so every
// component and routine of a frame sees the same "now". RealtimeSinceStartup and UtcNow read the clock live.
class GameTime {
public:
    explicit GameTime(std::shared_ptr<IClock> clock);

    double ScaledTime() const { return _scaledTime; }
    double DeltaTime() const { return _deltaTime; }
    // The scaled frame time smoothed over recent frames (each frame moves it a fifth of the way to its own delta,
    // starting from the first frame's), for animations that should not jerk with one slow frame.
    double SmoothDeltaTime() const { return _smoothDeltaTime; }
    double UnscaledTime() const { return _unscaledTime; }
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    std::int64_t FrameCount() const { return _frameCount; } // 0 before the first frame, n during the n-th

    double TimeScale() const { return _timeScale; }
    // Throws std::invalid_argument for a negative or non-finite scale (a programming error).
    void SetTimeScale(double scale);

    // Upper bound of one frame's scaled delta, so that a long stall does not move game time by a huge jump.
    double MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(double seconds);

    // Seconds since the world was created, read from the clock now (not the frame's sample).
    double RealtimeSinceStartup() const;
    std::chrono::system_clock::time_point UtcNow() const { return _clock->UtcNow(); }

    IClock& Clock() const { return *_clock; }

    // Samples the clock for a new frame; called by the world's frame loop only.
    void BeginFrame();

private:
    std::shared_ptr<IClock> _clock;
    std::chrono::nanoseconds _origin;
    std::chrono::nanoseconds _lastFrameStart;
    double _scaledTime = 0;
    double _deltaTime = 0;
    double _smoothDeltaTime = 0;
    double _unscaledTime = 0;
    double _unscaledDeltaTime = 0;
    double _timeScale = 1;
    double _maximumDeltaTime = 1.0 / 3.0;
    std::int64_t _frameCount = 0;
};

} // namespace ruvo::engine
