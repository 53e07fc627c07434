#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo::engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };

// The eased share of a progress in [0, 1] (OutBack overshoots a little before it settles at 1).
float Evaluate(Ease ease, float t);

struct TweenSettings {
    double Duration = 0.3; // seconds of one pass
    double Delay = 0;
    Ease Easing = Ease::Linear;
    std::optional<AnimationCurve> Curve; // replaces Easing: the curve over [0, 1]
    bool Unscaled = false; // unscaled time (runs while the time scale is 0)
    int Loops = 1; // passes; 0 or less: until killed
    bool Yoyo = false; // every second pass runs backwards
};

// One running tween; await it in a routine (it ends when complete or killed).
class Tween final : public WaitObject {
public:
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool IsActive() const { return !_complete && !_killed; }
    bool KeepWaiting() override { return IsActive(); }
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }
    // Ends it; with complete, it first jumps to its end value and runs its completion.
    void Kill(bool complete = false);
    // Runs once when it completes (not when it is killed without completing).
    void OnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    double Elapsed() const { return _elapsed; }

private:
    friend class TweenRunner;
    void Step(double seconds);
    void Complete();
    float Progress(double local) const;

    TweenSettings _settings;
    std::function<void(float)> _apply;
    std::function<void()> _onComplete;
    double _elapsed = 0;
    bool _complete = false;
    bool _killed = false;
    bool _paused = false;
};

// Runs tweens on its object, in Update: values move from one end to the other by the eased progress. Tweens end with
// the component (destroyed, they are killed without completing); while its object is inactive they wait.
class TweenRunner : public Component {
public:
    // Calls apply with the eased share (0 at the start, 1 at the end) every frame.
    std::shared_ptr<Tween> Add(TweenSettings settings, std::function<void(float)> apply);
    template<class V>
    std::shared_ptr<Tween> To(V from, V to, TweenSettings settings, std::function<void(const V&)> apply)
    {
        return Add(
            std::move(settings), [from, to, apply = std::move(apply)](float t) { apply(LerpUnclamped(from, to, t)); });
    }
    void KillAll(bool complete = false);
    std::size_t ActiveCount() const;

protected:
    void Update() override;
    void OnDestroy() override { KillAll(); }

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace ruvo::engine
