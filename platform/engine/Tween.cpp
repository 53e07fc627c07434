/*
 * Runs timed animations that pass an eased value to a callback each frame. TweenRunner holds the
 * tweens and, in Update, hands each the scaled or unscaled frame time. Step turns that into a
 * position after the delay, and Progress maps it to a value. Complete applies the final value and
 * then runs the completion callback.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/Console.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace ruvo::engine {

float Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        // The halves meet at 0.5: 2 x 0.5 x 0.5 = 0.5.
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine:
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    case Ease::OutBack: {
        constexpr float s = 1.70158f;
        // Overshoots before settling: t = 0.5 gives about 1.09, so receivers must accept values
        // above 1.
        float u = t - 1;
        return 1 + u * u * ((s + 1) * u + s);
    }
    }
    return t;
}

void Tween::Kill(bool complete)
{
    if (!IsActive())
        return;
    if (complete)
        Complete();
    else
        _killed = true;
}

float Tween::Progress(double local) const
{
    double duration = _settings.Duration;
    // With duration 2 and local 2.5, share is 0.25. Pass 1 is odd, so yoyo turns it into 0.75. A
    // zero duration gives 1 without dividing.
    double share = duration > 0 ? std::fmod(local, duration) / duration : 1;
    bool backwards = duration > 0 && std::fmod(std::floor(local / duration), 2.0) == 1;
    if (_settings.Yoyo && backwards)
        share = 1 - share;
    auto t = static_cast<float>(share);
    return _settings.Curve ? _settings.Curve->Evaluate(t) : Evaluate(_settings.Easing, t);
}

void Tween::Complete()
{
    // The end of the last pass: back at the start after an even number of yoyo passes.
    int loops = std::max(_settings.Loops, 1);
    // An endless tween completed by Kill counts as one pass and ends at 1; two yoyo passes end at
    // 0.
    float end = _settings.Yoyo && loops % 2 == 0 ? 0.0f : 1.0f;
    _apply(_settings.Curve ? _settings.Curve->Evaluate(end) : Evaluate(_settings.Easing, end));
    // Set before the callback runs, so that the callback already finds the tween complete.
    _complete = true;
    if (auto callback = std::move(_onComplete))
        callback();
}

void Tween::Step(double seconds)
{
    if (!IsActive() || _paused)
        return;
    _elapsed += seconds;
    double local = _elapsed - _settings.Delay;
    if (local < 0)
        return;
    bool finite = _settings.Loops > 0;
    // Checked before Progress, which would wrap: 2.1 seconds into a single 2-second pass would
    // jump back near the start. Zero or fewer loops never end here.
    if (finite && local >= _settings.Duration * _settings.Loops) {
        Complete();
        return;
    }
    _apply(Progress(local));
}

std::shared_ptr<Tween> TweenRunner::Add(TweenSettings settings, std::function<void(float)> apply)
{
    auto tween = std::make_shared<Tween>();
    tween->_settings = std::move(settings);
    tween->_apply = std::move(apply);
    _tweens.push_back(tween);
    return tween;
}

void TweenRunner::KillAll(bool complete)
{
    // Walks a copy, because a completion callback may add to _tweens.
    for (const auto& tween : std::vector<std::shared_ptr<Tween>>(_tweens))
        tween->Kill(complete);
    _tweens.clear();
}

std::size_t TweenRunner::ActiveCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsActive(); }));
}

void TweenRunner::Update()
{
    const GameTime& time = GetWorld().GetTime();
    Handle<TweenRunner> self(this);
    // A tween's callbacks may add tweens or destroy this component: step a copy of the list.
    for (const auto& tween : std::vector<std::shared_ptr<Tween>>(_tweens)) {
        if (!self)
            return;
        try {
            tween->Step(tween->_settings.Unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
        } catch (const std::exception& e) {
            // Killed so that it does not throw again every frame; the other tweens still get their
            // step.
            tween->_killed = true;
            Console::LogError("Exception in a tween on '" + Name() + "' (the tween is killed): " + e.what());
        }
    }
    // Tweens added during the loop stay in the list and take their first step in the next Update.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

} // namespace ruvo::engine
