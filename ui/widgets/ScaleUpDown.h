#pragma once

// ScaleUpDown: grows its object to its full scale (the scale it had when it woke) or shrinks it to nothing, evenly
// over Duration seconds of game time. A new call interrupts a running one and starts from the scale reached, so a
// quick down-then-up never jumps. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::ui {

class ScaleUpDown final : public engine::Component {
public:
    // Seconds a whole run takes (from nothing to full); a shorter way takes its share of it.
    float Duration = 0.2f;

    void ScaleUp() { RunTo(1); }
    void ScaleDown() { RunTo(0); }
    // The share of the full scale reached (0 shrunk, 1 grown).
    float Progress() const { return _progress; }
    bool IsRunning() const { return _progress != _target; }

protected:
    void Awake() override;
    void Update() override;

private:
    void RunTo(float target);
    void Apply();

    engine::Handle<uikit::Transform> _transform;
    engine::Vector3 _fullScale {1, 1, 1};
    float _progress = 1;
    float _target = 1;
};

} // namespace ruvo::ui
