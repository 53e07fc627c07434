#pragma once

// The bubbles that point at an element of the board. ScoreTip follows the cell the submit tool explains ("ScoreTip"
// events), standing above its target (pivot y 0) or below it (pivot y 1); GameboardTip places the bingo and
// solitaire tips at their anchor plus the event's adjustments. Each moves only when the anchor changes.
// ScoreTipTargetLocationSetter, inside a score display, tells the score cell above it where its score text sits.
// Main thread.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"

namespace ruvo::uikit {
class RectTransform;
} // namespace ruvo::uikit

namespace ruvo::ui {

struct ToolTipsDisplayedEvent;

class ScoreTip final : public engine::Component, public engine::Reflectable {
public:
    static constexpr float PivotX = 0.52F;
    static void Register(engine::TypeRegistry& registry);

    void SetPosition();
    bool DisplayAboveTarget() const { return _displayAboveTarget; }
    engine::Vector3 TargetPosition() const { return _targetPosition; }

protected:
    void Awake() override;
    void OnDestroy() override { _handlers.Clear(); }

private:
    void OnToolTipsDisplayed(const ToolTipsDisplayedEvent& event);

    bool _displayAboveTarget = false;
    engine::Vector3 _targetPosition {0, 0, 0};
    uikit::RectTransform* _rectTransform = nullptr;
    GameboardEventRegistrations _handlers;
};

class GameboardTip final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetPosition(const ToolTipsDisplayedEvent& event);

protected:
    void Awake() override;
    void OnDestroy() override { _handlers.Clear(); }

private:
    engine::Vector3 _targetPosition {0, 0, 0};
    uikit::RectTransform* _rectTransform = nullptr;
    GameboardEventRegistrations _handlers;
};

class ScoreTipTargetLocationSetter final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);
    bool _isDevicePlayerScore = false;

protected:
    void Start() override;
};

} // namespace ruvo::ui
