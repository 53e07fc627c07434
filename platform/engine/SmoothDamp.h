#pragma once

// Critically damped smoothing towards a target: each call moves current one time step closer, carrying the velocity
// between calls, so that a value chased every frame arrives in about smoothTime seconds without overshooting. The
// change per call is limited to maxSpeed x smoothTime. A step that would pass the target lands on it with velocity 0.

#include "platform/engine/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::engine {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
    float maxSpeed = std::numeric_limits<float>::infinity())
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0;
    }
    return output;
}

inline Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
    float maxSpeed = std::numeric_limits<float>::infinity())
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    Vector2 change {current.X - target.X, current.Y - target.Y};
    const float maxChange = maxSpeed * smoothTime;
    const float distance = std::sqrt(change.X * change.X + change.Y * change.Y);
    if (distance > maxChange) {
        change = {change.X / distance * maxChange, change.Y / distance * maxChange};
    }
    target = {current.X - change.X, current.Y - change.Y};
    const Vector2 temp {(velocity.X + omega * change.X) * deltaTime, (velocity.Y + omega * change.Y) * deltaTime};
    velocity = {(velocity.X - omega * temp.X) * decay, (velocity.Y - omega * temp.Y) * decay};
    Vector2 output {target.X + (change.X + temp.X) * decay, target.Y + (change.Y + temp.Y) * decay};
    const Vector2 toTarget {originalTarget.X - current.X, originalTarget.Y - current.Y};
    const Vector2 past {output.X - originalTarget.X, output.Y - originalTarget.Y};
    if (toTarget.X * past.X + toTarget.Y * past.Y > 0) {
        output = originalTarget;
        velocity = {0, 0};
    }
    return output;
}

} // namespace ruvo::engine
