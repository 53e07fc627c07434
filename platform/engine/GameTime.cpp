/*
 * Turns monotonic clock readings into per-frame times. The constructor fixes the origin,
 * BeginFrame derives a frame's values from a single reading, and the setters store factors that
 * the next BeginFrame applies.
 */
#include "platform/engine/GameTime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ruvo::engine {

namespace {

double Seconds(std::chrono::nanoseconds duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace

GameTime::GameTime(std::shared_ptr<IClock> clock)
    : _clock(std::move(clock))
{
    if (!_clock)
        throw std::invalid_argument("GameTime needs a clock");
    _origin = _clock->Monotonic();
    _lastFrameStart = _origin;
}

void GameTime::SetTimeScale(double scale)
{
    // A NaN would pass the comparison alone, hence the finiteness test.
    if (!std::isfinite(scale) || scale < 0)
        throw std::invalid_argument("time scale must be a finite number >= 0");
    _timeScale = scale;
}

void GameTime::SetMaximumDeltaTime(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        throw std::invalid_argument("maximum delta time must be a finite number > 0");
    _maximumDeltaTime = seconds;
}

double GameTime::RealtimeSinceStartup() const
{
    return Seconds(_clock->Monotonic() - _origin);
}

void GameTime::BeginFrame()
{
    auto now = _clock->Monotonic();
    // A clock reading earlier than the last gives a zero delta, never a negative one.
    auto elapsed = std::max(now - _lastFrameStart, std::chrono::nanoseconds::zero());
    _lastFrameStart = now;
    ++_frameCount;
    _unscaledDeltaTime = Seconds(elapsed);
    _unscaledTime = Seconds(now - _origin);
    // With scale 0.5 and bound 1/3, a 2 s stall gives a scaled delta of 1/6 s, while the unscaled
    // delta stays 2.
    _deltaTime = std::min(_unscaledDeltaTime, _maximumDeltaTime) * _timeScale;
    // Needs the count already raised: frame 1 seeds the average. Later, 0.010 with a delta of
    // 0.020 becomes 0.012.
    _smoothDeltaTime = _frameCount == 1 ? _deltaTime : _smoothDeltaTime + (_deltaTime - _smoothDeltaTime) * 0.2;
    _scaledTime += _deltaTime;
}

} // namespace ruvo::engine
