#pragma once

// The ready-made segues and their animations. A segue registers its animation class for each side, runs the base
// Begin and copies its settings onto the animations of its class; an animation's Run moves one view (Target) over
// Duration, curves shaped by the named transition curves. Time is the engine's scaled frame time.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Routine.h"
#include "ui/framework/segues/Segue.h"

#include <functional>

namespace ruvo::ui {

// Registers every concrete animation under its Animations value (for extra and pop-specific animations). Idempotent.
void RegisterConcreteAnimations();

// Helpers shared by the transitions.
namespace TransitionGeometry {
// segueRelativeTo when set, else the rectangle of the nearest canvas above the target.
uikit::RectTransform* ReferenceRect(const uikit::RectTransform& target, uikit::RectTransform* segueRelativeTo);
uikit::Vector3 WorldScale(const uikit::Transform& transform);
// Moves a rectangle so that its origin lands on a world position.
void SetWorldPosition(uikit::RectTransform& rect, uikit::Vector3 world);
struct Bounds {
    float Left, Right, Bottom, Top;
};
Bounds WorldBounds(const uikit::RectTransform& rect);
// The group-transparency component of the object, added when missing.
uikit::CanvasGroup& GroupAlpha(engine::GameObject& object);
} // namespace TransitionGeometry

// The common timing: Step(u) once per frame (u = t for In, 1 - t for Out) until Duration has passed, then Finish;
// a destroyed animation ends at once after OnDestroyedFinish (set by the member when it must still act).
class TimedAnimation : public TandriAnimation {
public:
    engine::Routine Run() override;

protected:
    virtual void Prepare() { }
    virtual void Step(float /*u*/) { }
    virtual void Finish() { }
    std::function<void()> OnDestroyedFinish;
};

class AppearAnimation : public TandriAnimation {
public:
    engine::Routine Run() override;
};

class EmptyAnimation : public TimedAnimation { };

class FadeAnimation : public TimedAnimation {
protected:
    void Prepare() override;
    void Step(float u) override;
    void Finish() override;
};

class PopAnimation : public TimedAnimation {
protected:
    void Prepare() override;
    void Step(float u) override;
    void Finish() override;

private:
    engine::AnimationCurve _curve;
    uikit::Vector3 _initialScale {1, 1, 1};
};

class ToastAnimation : public TimedAnimation {
public:
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    TransitionEdge edge = TransitionEdge::Top;

protected:
    void Prepare() override;
    void Step(float u) override;

private:
    engine::AnimationCurve _curve;
    uikit::Vector3 _initial {0, 0, 0};
    float _offset = 0;
};

class BounceAnimation : public TimedAnimation {
public:
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    TransitionEdge edge = TransitionEdge::Top;

protected:
    void Prepare() override;
    void Step(float u) override;

private:
    engine::AnimationCurve _curve;
    uikit::Vector2 _initial {0, 0};
    float _offset = 0;
};

class ShakeAnimation : public TimedAnimation {
protected:
    void Prepare() override;
    void Step(float u) override;

private:
    engine::AnimationCurve _curve;
    uikit::Vector3 _initial {0, 0, 0};
};

class StretchAnimation : public TimedAnimation {
protected:
    void Prepare() override;
    void Step(float u) override;
    void Finish() override;

private:
    engine::AnimationCurve _curve;
    uikit::Vector3 _initialScale {1, 1, 1};
};

class SwingAnimation : public TimedAnimation {
protected:
    void Prepare() override;
    void Step(float u) override;

private:
    engine::AnimationCurve _curve;
    uikit::Vector3 _initialPosition {0, 0, 0};
    uikit::Quaternion _initialRotation;
    uikit::Vector3 _origin {0, 0, 0};
};

// Animates the preferred height and scale of the object that carries the segue (not of Target).
class LayoutHeightAnimation : public TimedAnimation {
public:
    float maxHeight = 0;

protected:
    void Prepare() override;
    void Step(float u) override;
    void Finish() override;

private:
    engine::AnimationCurve _curve;
};

class SlideAnimation : public TandriAnimation {
public:
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    TransitionEdge edge = TransitionEdge::Left;
    uikit::Vector2 newAnchoredPos {0, 0};
    std::int64_t lastAnimatedPositionFrame = -1;
    bool outOppositeDirection = false;
    bool parallax = false;

    engine::Routine Run() override;
    void AnimateToNormalizedTime(TransitionEdge currentEdge, float canvasEdge, float curveScale,
        const engine::AnimationCurve& posCurve, float t, uikit::Vector3& pos);
};

// Segues. Settings are scene data; Begin copies them onto the animations of the segue's own classes.
class AppearSegue : public Segue {
public:
    void Begin() override;
};
class EmptySegue : public Segue {
public:
    void Begin() override;
};
class FadeSegue : public Segue {
public:
    void Begin() override;

protected:
    void Awake() override;
};
class ShakeSegue : public Segue {
public:
    void Begin() override;
};
class StretchSegue : public Segue {
public:
    void Begin() override;
};
class SwingSegue : public Segue {
public:
    void Begin() override;
};
class BounceSegue : public Segue {
public:
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    TransitionEdge edge = TransitionEdge::Top;
    void Begin() override;
};
class ToastSegue : public Segue {
public:
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    TransitionEdge edge = TransitionEdge::Bottom;
    void Begin() override;
};
class SlideSegue : public Segue {
public:
    TransitionEdge edge = TransitionEdge::Left;
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    bool outOppositeDirection = true;
    bool parallax = false;
    void Begin() override;
};
class MixedSegue : public Segue {
public:
    enum class SegueType { Fade = 0, Slide = 1, None = 2 };
    SegueType FromAnimation = SegueType::Fade;
    SegueType ToAnimation = SegueType::Fade;
    TransitionEdge edge = TransitionEdge::Left;
    engine::Handle<uikit::RectTransform> segueRelativeTo;
    bool outOppositeDirection = true;
    bool parallax = false;

    // The animation class of a kind; none for None.
    static AnimationType TypeOfSegue(SegueType type);
    void Begin() override;

protected:
    void Awake() override;
};

} // namespace ruvo::ui
