#pragma once

// The base of the tween widgets: one timed change of one property of the element over Duration (game time), started
// by StartTween. A tween on an inactive or disabled element does not run: it reports itself finished at once and
// runs its finish callback.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

#include <functional>

namespace ruvo::ui {

class TweenAnimatable : public engine::Component {
public:
    float Duration = 0.25f;
    std::function<void()> OnFinished;

    bool IsRunning() const { return _running; }
    void StartTween();

protected:
    // The value at share t of the way (0 to 1).
    virtual void Apply(float t) = 0;
    void OnDisable() override;

private:
    engine::Routine Play();
    void Finish();
    engine::Coroutine _routine;
    bool _running = false;
};

// Local scale from InitialValue to FinalValue.
class TweenScale : public TweenAnimatable {
public:
    engine::Vector3 InitialValue {0, 0, 0};
    engine::Vector3 FinalValue {1, 1, 1};

protected:
    void Apply(float t) override;
};

// An alpha from InitialValue to FinalValue; what carries the alpha is the derived class's.
class TweenAlphaAnimatableInterpolated : public TweenAnimatable {
public:
    float InitialValue = 0;
    float FinalValue = 1;

protected:
    float AlphaAt(float t) const { return InitialValue + (FinalValue - InitialValue) * t; }
};

// The alpha of the canvas group on its own object.
class TweenCanvasGroupAlphaInterpolated : public TweenAlphaAnimatableInterpolated {
protected:
    void Apply(float t) override;
};

} // namespace ruvo::ui
