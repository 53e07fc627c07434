#pragma once

// Simple doobers: one copy of an image flies from where it sits on screen to a target element found by a string id
// (a reward flying to its counter, a completion effect flying to its slot).
// - SimpleDooberManager: the registry of targets by id, a start-up singleton in the service locator.
// - SimpleDooberTarget: marks its element as the target of an id from its first start to its destruction.
// - SimpleDoober: on the source image; PlayAnimation flies a copy of the image to the target on the framework host
//   (so the flight goes on when the source is hidden), following a target that moves and ending at once when the
//   target goes. While it flies, input is blocked without a spinner (when blocking is on); every end releases it: the
//   landing, the target's going and the source's destruction.
// - SimpleDooberTriggerBinding: flies the doober of its element when a view-model trigger fires.
// SimpleDooberAnimationFinishedEvent tells who listens that a flight to an id has ended. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <map>
#include <memory>
#include <string>

namespace ruvo::engine {
class TemplateAsset;
}

namespace ruvo::ui {

struct IndeterminateOperation;

struct SimpleDooberAnimationFinishedEvent {
    std::string DooberTargetId;
};

class SimpleDooberManager : public engine::Component {
public:
    // A missing target is logged and stores nothing; an id in use is logged and the new target replaces the old.
    void RegisterDooberTarget(const std::string& id, uikit::RectTransform* target);
    // Only when the id maps to that same target.
    void UnregisterDooberTarget(const std::string& id, uikit::RectTransform* target);
    // The live target of the id; an unknown id (or one whose target is gone) is logged and gives none.
    uikit::RectTransform* GetDooberTarget(const std::string& id) const;
    bool DooberTargetExists(const std::string& id) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, engine::Handle<uikit::RectTransform>> _targets;
};

class SimpleDooberTarget : public engine::Component, public engine::Reflectable {
public:
    std::string id;

    const std::string& Id() const { return id; }
    // A new random GUID (36 characters) from the secure source, for targets whose id is made at run time; call it
    // before the target first starts.
    void GenerateId();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};

class SimpleDoober : public engine::Component, public engine::Reflectable {
public:
    // Settings, as the layout sets them.
    std::string _dooberTargetId;
    float _duration = 1;
    bool _autoHandleSourceImage = true;
    bool _keepSourceImageShownAtEnd = true;
    bool _autoHandleTargetImage = false;
    bool _blockInput = true;
    bool _useBezier = false;
    engine::Vector2 _bezierOffset {0, 0};
    engine::AnimationCurve _positionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool _useSeparateCurves = false;
    engine::AnimationCurve _xPositionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    engine::AnimationCurve _yPositionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    bool _useOwnCanvas = false;
    int _sortingOrder = 10;
    std::string _sortingLayerName;
    bool _animateWhenInactive = true;
    bool _waitForTargetToExist = false;
    std::shared_ptr<const engine::TemplateAsset> _particleTrail;
    bool _copyPivot = false;

    // Starts a flight to the id (the configured target when empty); ignored while one runs, and on an inactive
    // element unless animating while inactive is on.
    void PlayAnimation(const std::string& targetId = {});
    void SetDooberTargetId(std::string targetId) { _dooberTargetId = std::move(targetId); }
    const std::string& DooberTargetId() const { return _dooberTargetId; }
    bool Animating() const { return _animating; }
    // The copy that flies (none before the first flight).
    engine::GameObject* FlyingCopy() const;

    // The point at u of the path from start to end (without separate curves).
    engine::Vector2 PathPoint(float u, engine::Vector2 start, engine::Vector2 end) const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine Fly(engine::Handle<SimpleDoober> self);
    void FindSource();
    // Makes the flying copy on the first flight and gives it the source's look, size and place in the canvas.
    void PrepareCopy();
    void EndFlight(uikit::RectTransform* target);
    uikit::Canvas* OutermostCanvas() const;

    engine::Handle<uikit::RectTransform> _sourceRect;
    engine::Handle<uikit::Graphic> _sourceGraphic;
    engine::Handle<engine::GameObject> _copy;
    engine::Handle<uikit::RectTransform> _copyRect;
    engine::Handle<uikit::Graphic> _copyGraphic;
    engine::Handle<uikit::Canvas> _copyCanvas;
    engine::Coroutine _flight;
    std::shared_ptr<IndeterminateOperation> _operation;
    bool _animating = false;
};

// Flies the SimpleDoober of its own element to its configured target when the trigger fires.
class SimpleDooberTriggerBinding : public TriggerBinding {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Handle<SimpleDoober> _doober;
};

} // namespace ruvo::ui
