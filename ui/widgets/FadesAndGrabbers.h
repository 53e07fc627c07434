#pragma once

// Small effects: a graphic that fades in each time it is shown (FadeInOnEnable) or out after a pause
// (GraphicFadeOut), an element that trails another within a maximum of its rest point at a constant speed
// (RectTransformAttraction), an object the player spins with a swipe that decays after release (SwipeRotateObject),
// a scroll view whose movement type a drag sets (SetMovementTypeOnDrag), the sorting of a particle renderer set when
// a scene starts (SortingLayerSetter) and the transform grabbers that other components configure to find a
// transform. Own routines end when the object is deactivated; time is the frame's game time. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <string>

namespace ruvo::ui {

class FadeInOnEnable final : public engine::Component, public engine::Reflectable {
public:
    float _fadeInSeconds = 0.5f;

protected:
    void OnEnable() override;

private:
    engine::Routine FadeIn();
};

class GraphicFadeOut final : public engine::Component, public engine::Reflectable {
public:
    float fadeDuration = 2;
    float timeBeforeFade = 1;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine FadeOut();
    engine::Handle<uikit::Graphic> _graphic;
};

class RectTransformAttraction final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::RectTransform> _parentTransform;
    float _maxXAxisSeperation = 0;
    float _maxYAxisSeperation = 0;
    float _attractionVelocity = 0;
    bool _isHorizontal = true;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<uikit::RectTransform> _thisTransform;
    uikit::Vector2 _initialSeperation {0, 0};
    uikit::Vector2 _thisTransformPreviousFramePosition {0, 0};
};

class SwipeRotateObject final : public engine::Component, public engine::Reflectable {
public:
    // Screen pixels of pointer movement in one unit of the pointer's axes.
    static constexpr float PointerAxisPixels = 10;

    float _rotationSpeed = 10;
    float _lerpSpeed = 1;
    float _maxSpinSpeed = 1.5f;
    engine::Handle<engine::GameObject> _rotateHitbox;

    uikit::Vector3 CurrentRotateSpeed() const { return _currentSpeed; }
    void CurrentRotateSpeed(uikit::Vector3 speed) { _currentSpeed = speed; }
    bool IsDragging() const { return _isDragging; }

protected:
    void Update() override;

private:
    bool PressedInsideHitbox(uikit::Vector2 screen) const;
    uikit::Vector3 _currentSpeed {0, 0, 0};
    bool _isDragging = false;
    bool _wasDown = false;
    uikit::Vector2 _lastPointer {0, 0};
};

class SetMovementTypeOnDrag final : public engine::Component,
                                    public engine::Reflectable,
                                    public uikit::IBeginDragHandler {
public:
    uikit::ScrollRect::MovementType _movementType = uikit::ScrollRect::MovementType::Elastic;

    void OnBeginDrag(uikit::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    engine::Handle<uikit::ScrollRect> _scrollRect;
};

// The engine's renderers with a sorting layer are the particle systems' (canvases keep their own settings).
class SortingLayerSetter final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<engine::ParticleSystem> _renderer;
    std::string _sortingLayer = "Default";
    int _sortingOrderInLayer = 0;

    void SetLayer();

protected:
    void Start() override { SetLayer(); }
};

class GrabTransform : public engine::Component, public engine::Reflectable {
public:
    virtual uikit::Transform* Grab() const;
};

class GrabTransformByChildIndex final : public GrabTransform {
public:
    engine::Handle<uikit::Transform> _root;
    int _index = 0;
    bool _bottomUp = false;

    uikit::Transform* Grab() const override;
};

class GrabTransformByName final : public GrabTransform {
public:
    std::string _transformName;

    uikit::Transform* Grab() const override;
};

struct FadesAndGrabbersTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
