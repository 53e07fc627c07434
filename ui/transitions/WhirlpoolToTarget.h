#pragma once

// A whirlpool flight: a copy of the element's image flies into a target element on a straight line bent sideways
// by a sine arc, shrinking and fading, while the element's own image is hidden; on arrival the image reappears and
// PlayerDieMovedtoScoreboardEvent is raised. The binding starts it when its trigger carries the target.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/TriggerBinding.h"

namespace ruvo::ui {

class WhirlpoolToTarget : public engine::Component {
public:
    float durationSeconds = 2;
    float spinDegreesTotal = 180;
    bool parentToViewModel = true;

    uikit::RectTransform* Target() const { return _target.Get(); }
    // A target starts a flight on the framework host; a second one while a flight runs replaces it (the first
    // flight's clone is removed and its routine stopped), so one clone flies at a time.
    void SetTarget(uikit::RectTransform* target);
    bool IsFlying() const { return _run.IsRunning(); }
    engine::GameObject* Clone() const { return _clone.Get(); }

    // The pause before the flight and the size of the sideways arc, from spinDegreesTotal.
    float StartDelaySeconds() const { return (540 - spinDegreesTotal - 180) / 850; }
    float ArcSize() const { return ((spinDegreesTotal - 180) / -180 + 1) * -0.75f * 100 + 100; }

protected:
    void OnDestroy() override;

private:
    engine::Routine Run();
    void StopFlight();

    engine::Handle<uikit::RectTransform> _target;
    engine::Coroutine _run;
    engine::Handle<engine::GameObject> _clone;
};

// Flies the WhirlpoolToTarget on its object to the trigger's target (a rect transform, or the one of a component's
// or scene object's object), filtered by the screen layout.
class WhirpoolToTargetBinding : public TriggerBinding {
public:
    bool _isTabletPortrait = false;
    bool _isLandscape = false;
    bool _ignoreOrientation = false;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

} // namespace ruvo::ui
