#pragma once

// Pointers: a bouncing arrow that points at an element of the interface while a guided flow wants the player's eye
// on it. PointAtTargetConfig is the arrow's look and motion (its template, the bounce time, count, amount and curve);
// PointAtTargetPointer is the component on the template that bounces its moving part and fades in and out;
// PointAtTargetManager (a registered singleton, in the locator as its own type while it lives) keeps the live
// pointers by id on an overlay canvas of its own above the screens, takes them from one instance pool per template and
// gives them back when they are removed; PointAtTargetBinding shows a pointer at its own rectangle while its bound
// property is true.
//
// A target turned upside down (world rotation 180 degrees about z) gets the pointer above it, pointing down.
// Removing a pointer frees its id at once, so a new pointer with that id can start while the old one fades out.
// Main thread.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ruvo::ui {

class SceneObjectInstancePool;
class TweenAnimatable;

class PointAtTargetConfig {
public:
    engine::Handle<engine::GameObject> _prefab; // the template; its root carries a PointAtTargetPointer
    float _bounceDurationSeconds = 0.8f; // one movement between rest and full bounce
    std::int32_t _numBounces = -1; // negative: bounce until removed
    engine::Vector3 _bounceAmount {0, 1, 0}; // the full bounce's offset from rest, in anchored units
    engine::AnimationCurve _bounceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    engine::GameObject* Prefab() const { return _prefab.Get(); }
    float BounceDurationSeconds() const { return _bounceDurationSeconds; }
    std::int32_t NumBounces() const { return _numBounces; }
    engine::Vector3 BounceAmount() const { return _bounceAmount; }
    const engine::AnimationCurve& BounceCurve() const { return _bounceCurve; }
};

class PointAtTargetPointer final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::RectTransform> _animateTransform;
    engine::Handle<engine::Component> _tweenIn; // TweenAnimatable alpha fades
    engine::Handle<engine::Component> _tweenOut;
    engine::Handle<engine::GameObject> _upArrow;
    engine::Handle<engine::GameObject> _downArrow;

    static void Register(engine::TypeRegistry& registry);

    uikit::RectTransform* AnimateTransform() const { return _animateTransform.Get(); }
    // Starts the bounce and the fade-in; a pointer that is not active in the scene only warns.
    void Begin(std::shared_ptr<const PointAtTargetConfig> config, bool up);
    // Interrupts a running fade-in, fades out and calls onFinish once the fade-out has stopped running.
    void Finish(std::function<void()> onFinish);
    // Stops the bounce and the fade-out, resets both fades and puts the moving part back at rest.
    void Reset();

    bool IsBouncing() const { return _moveCoroutine.IsRunning(); }
    // Movements finished since the last Begin (tests and tools).
    int MovementsDone() const { return _movements; }
    bool ShowsUpArrow() const { return _upArrow && _upArrow->ActiveSelf(); }

protected:
    void Awake() override;

private:
    engine::Routine Bounce();
    engine::Routine FinishWhenFadedOut(std::function<void()> onFinish);
    void ShowArrow(bool up);
    TweenAnimatable* TweenIn() const;
    TweenAnimatable* TweenOut() const;

    std::shared_ptr<const PointAtTargetConfig> _config;
    engine::Vector2 _origAnchorPos {0, 0};
    engine::Coroutine _moveCoroutine;
    engine::Coroutine _tweenOutCoroutine;
    engine::Handle<uikit::Image> _image;
    int _movements = 0;
};

class PointAtTargetManager final : public engine::Component {
public:
    struct PooledPointer {
        engine::Handle<PointAtTargetPointer> Pointer;
        SceneObjectInstancePool* Pool = nullptr;
    };

    // Nothing happens when the id is live, or the target or the configuration is missing. The offset is in world
    // space.
    void CreatePointer(const std::string& id, uikit::RectTransform* target,
        std::shared_ptr<const PointAtTargetConfig> config, engine::Vector3 posOffset = {0, 0, 0});
    // Unknown ids are ignored.
    void RemovePointer(const std::string& id, bool finishInstantly);

    bool HasPointer(const std::string& id) const { return _pointers.count(id) > 0; }
    PointAtTargetPointer* Pointer(const std::string& id) const;
    std::size_t PointerCount() const { return _pointers.size(); }

    // Sorting order of the pointers' canvas: above the screens and their popups.
    static constexpr int PointerSortingOrder = 900;

    // Whether a rotation turns its element upside down (180 degrees about z).
    static bool IsUpsideDown(const uikit::Transform& target);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void ReturnToPool(engine::Handle<PointAtTargetPointer> pointer, SceneObjectInstancePool* pool);
    // The overlay canvas under the manager that the live pointers are drawn on.
    engine::GameObject& PointerLayer();

    std::map<std::string, PooledPointer> _pointers;
    engine::Handle<engine::GameObject> _layer;
};

class PointAtTargetBinding final : public PropertyBinding {
public:
    std::string _pointerId;
    std::shared_ptr<const PointAtTargetConfig> _config;
    bool _onlyTriggerWhenActive = false;
    bool _removePointerInstantly = false;

    static void Register(engine::TypeRegistry& registry);

    void ReceiveValue(const engine::Value& value) override;

protected:
    void OnDestroy() override;

private:
    uikit::RectTransform* OwnRect();

    engine::Handle<uikit::RectTransform> _rectTf;
};

} // namespace ruvo::ui
