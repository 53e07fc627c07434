/*
 * Implements the concrete view transitions: how each animation moves, scales or fades its target,
 * and how each segue picks its animations and hands them its settings. A segue's Begin registers
 * the animation types, calls the base Begin and then, where there are settings, copies them onto
 * the resulting animations. Most animations share TimedAnimation::Run, which calls Prepare once,
 * Step per frame and Finish at the end, while appearing and sliding have routines of their own.
 * The progress u given to Step rises from 0 to 1 for an incoming view and falls from 1 to 0 for an
 * outgoing one, so one formula serves both directions.
 */
#include "ui/transitions/ConcreteSegues.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "ui/framework/segues/PopSegue.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/transitions/AnimatorSegue.h"
#include "ui/transitions/DeformingSegues.h"
#include "ui/transitions/TransitionCurves.h"
#include "ui/transitions/VertexEffects.h"
#include "ui/widgets/TransformExtensions.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ruvo::ui {

using uikit::Vector3;

namespace TransitionGeometry {

// An explicit reference wins over the canvas above the target. The result is null when there is
// neither, and callers must handle that: VerticalOffset then returns 0 and a slide ends at once.
uikit::RectTransform* ReferenceRect(const uikit::RectTransform& target, uikit::RectTransform* segueRelativeTo)
{
    if (segueRelativeTo)
        return segueRelativeTo;
    auto* canvas = target.GetComponentInParent<uikit::Canvas>(true);
    return canvas ? uikit::RectTransform::Of(canvas->GetGameObject()) : nullptr;
}

Vector3 WorldScale(const uikit::Transform& transform)
{
    return ScrollGeometry::WorldScale(transform);
}

void SetWorldPosition(uikit::RectTransform& rect, Vector3 world)
{
    TransformExtensions::SetWorldPosition(rect, world);
}

Bounds WorldBounds(const uikit::RectTransform& rect)
{
    // Two opposite corners are enough only while the rectangle is not rotated. The order of the
    // result is left, right, bottom, top.
    const auto c = rect.GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    return {c[0].X, c[2].X, c[0].Y, c[2].Y};
}

// A group added here stays on the object, so later calls find and reuse it.
uikit::CanvasGroup& GroupAlpha(engine::GameObject& object)
{
    if (auto* group = object.GetComponent<uikit::CanvasGroup>())
        return *group;
    return object.AddComponent<uikit::CanvasGroup>();
}

} // namespace TransitionGeometry

namespace {

using namespace TransitionGeometry;

TransitionEdge Swapped(TransitionEdge edge)
{
    switch (edge) {
    case TransitionEdge::Top:
        return TransitionEdge::Bottom;
    case TransitionEdge::Bottom:
        return TransitionEdge::Top;
    case TransitionEdge::Left:
        return TransitionEdge::Right;
    case TransitionEdge::Right:
        return TransitionEdge::Left;
    }
    return edge;
}

// The vertical offset that puts the target just above (Top) or just below (any other edge) the reference.
float VerticalOffset(const uikit::RectTransform& target, uikit::RectTransform* relativeTo, TransitionEdge edge)
{
    const uikit::RectTransform* reference = ReferenceRect(target, relativeTo);
    if (!reference)
        return 0;
    const Bounds r = WorldBounds(*reference);
    const Bounds t = WorldBounds(target);
    // Dividing by the reference's scale turns a world distance into the reference's own units.
    // With a reference top of 1080, a target bottom of 0 and a scale of 2, the Top offset is 540;
    // offsets for the bottom are negative when the target has to move down.
    const float scale = WorldScale(*reference).Y;
    return edge == TransitionEdge::Top ? (r.Top - t.Bottom) / scale : (r.Bottom - t.Top) / scale;
}

// Animations of another type are passed over, so a segue with two different sides can call this
// without checking which side is which.
template<class A, class Copy> void CopyOnto(Segue& segue, Copy copy)
{
    for (TandriAnimation* animation : segue.AllAnimations())
        if (auto* typed = dynamic_cast<A*>(animation))
            copy(*typed);
}

template<class A> void RegisterBoth(Segue& segue, const char* name)
{
    RegisterConcreteAnimations();
    segue.RegisterFromAnimationType(AnimationType::Of<A>(name));
    segue.RegisterToAnimationType(AnimationType::Of<A>(name));
}

void MarkVisibilityAnimated(engine::GameObject& object)
{
    if (auto* view = object.GetComponent<ViewModel>())
        view->IsVisibilityAnimated = true;
}

} // namespace

void RegisterConcreteAnimations()
{
    // Many segues come through here on each Begin; the flag lets the shared kinds be registered on
    // the first call only.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Segue::RegisterAnimationKind(Animations::Bounce, AnimationType::Of<BounceAnimation>("BounceAnimation"));
    Segue::RegisterAnimationKind(Animations::Fade, AnimationType::Of<FadeAnimation>("FadeAnimation"));
    Segue::RegisterAnimationKind(Animations::Pop, AnimationType::Of<PopAnimation>("PopAnimation"));
    Segue::RegisterAnimationKind(Animations::Shake, AnimationType::Of<ShakeAnimation>("ShakeAnimation"));
    Segue::RegisterAnimationKind(Animations::Stretch, AnimationType::Of<StretchAnimation>("StretchAnimation"));
    Segue::RegisterAnimationKind(Animations::Swing, AnimationType::Of<SwingAnimation>("SwingAnimation"));
    Segue::RegisterAnimationKind(Animations::Slide, AnimationType::Of<SlideAnimation>("SlideAnimation"));
    Segue::RegisterAnimationKind(Animations::Fold, AnimationType::Of<FoldAnimation>("FoldAnimation"));
    Segue::RegisterAnimationKind(Animations::Flip, AnimationType::Of<FlipAnimation>("FlipAnimation"));
    Segue::RegisterAnimationKind(Animations::Wipe, AnimationType::Of<WipeAnimation>("WipeAnimation"));
    Segue::RegisterAnimationKind(Animations::Screech, AnimationType::Of<ScreechAnimation>("ScreechAnimation"));
    Segue::RegisterAnimationKind(Animations::Animator, AnimationType::Of<AnimatorAnimation>("AnimatorAnimation"));
    Segue::RegisterAnimationKind(
        Animations::LayoutHeight, AnimationType::Of<LayoutHeightAnimation>("LayoutHeightAnimation"));
}

// --- Common timing ---

engine::Routine TimedAnimation::Run()
{
    engine::Handle<engine::Component> self(this);
    // Prepare runs before any Step, so the start pose and curve it stores are those from before
    // the animation has touched the target.
    Prepare();
    double elapsed = 0;
    while (true) {
        // The component may be gone after a wait, so it is fetched anew on each pass. A non-null
        // result with IsDestroyed set means it was released but can still be ended.
        auto* me = static_cast<TimedAnimation*>(self.Get());
        if (!me || me->IsDestroyed) {
            // Destroyed with the segue's reset or its object: no final placement, only what must still happen.
            if (me) {
                if (me->OnDestroyedFinish)
                    me->OnDestroyedFinish();
                me->End();
            }
            co_return;
        }
        // With a Duration of 0.25 and frames of 0.1 s, Step sees t = 0, 0.4 and 0.8, and at 0.3 s
        // Finish takes over. Step therefore does not reach t = 1 by itself, and a zero Duration
        // goes straight to Finish.
        if (elapsed >= me->Duration) {
            me->Finish();
            me->End();
            co_return;
        }
        const float t = me->Duration > 0 ? static_cast<float>(elapsed / me->Duration) : 1.0f;
        me->Step(me->Direction == AnimationDirection::In ? t : 1 - t);
        elapsed += me->GetWorld().GetTime().DeltaTime();
        co_await engine::WaitForNextFrame {};
    }
}

// --- Appear ---

engine::Routine AppearAnimation::Run()
{
    // The alpha is set in one go and the routine ends without waiting for a frame.
    if (auto* target = Target.Get())
        GroupAlpha(target->GetGameObject()).Alpha = Direction == AnimationDirection::Out ? 0.0f : 1.0f;
    End();
    co_return;
}

// --- Fade ---

void FadeAnimation::Prepare()
{
    // The final alpha is set even when the run is cut short, so a faded-out view never stays half visible.
    engine::Handle<uikit::RectTransform> target = Target;
    const float final = Direction == AnimationDirection::Out ? 0.0f : 1.0f;
    // The lambda holds copies of the handle and the alpha rather than the animation itself, and
    // does nothing once the target is gone.
    OnDestroyedFinish = [target, final] {
        if (auto* rect = target.Get())
            GroupAlpha(rect->GetGameObject()).Alpha = final;
    };
}

void FadeAnimation::Step(float u)
{
    if (auto* target = Target.Get())
        GroupAlpha(target->GetGameObject()).Alpha = u;
}

void FadeAnimation::Finish()
{
    // A normal end and a cut-short one share this function. It exists only after Prepare, which
    // Run calls first.
    OnDestroyedFinish();
}

// --- Pop ---

void PopAnimation::Prepare()
{
    _curve = TransitionCurves::Load(GetWorld(), TransitionCurves::Pulse);
    // The scale is stored so that Step multiplies the original and not the last frame's result.
    _initialScale = Target.Get() ? Target->LocalScale() : Vector3 {1, 1, 1};
}

void PopAnimation::Step(float u)
{
    // The floor keeps the view from collapsing to zero or flipping on a negative curve value: with
    // an initial scale of 2 the smallest scale is 0.1.
    const float c = std::max(_curve.Evaluate(u), 0.05f);
    if (auto* target = Target.Get())
        target->SetLocalScale({_initialScale.X * c, _initialScale.Y * c, _initialScale.Z * c});
}

void PopAnimation::Finish()
{
    // An outgoing pop ends small, so without this the view would still be shrunk the next time it
    // is shown.
    if (auto* target = Target.Get())
        target->SetLocalScale(_initialScale);
}

// --- Toast ---

void ToastAnimation::Prepare()
{
    _curve = TransitionCurves::Load(GetWorld(), TransitionCurves::Pulse);
    if (auto* target = Target.Get()) {
        _initial = target->Position();
        _offset = VerticalOffset(*target, segueRelativeTo.Get(), GetCurrentEdge(edge));
    }
}

void ToastAnimation::Step(float u)
{
    auto* target = Target.Get();
    // A curve value of 1 is the resting place and 0 the full offset: from Y 100 with offset 400, a
    // value of 0.75 gives 200.
    const float y = _initial.Y + (1 - _curve.Evaluate(u)) * _offset;
    // A reference scale of zero can make the offset infinite, and infinity times zero is NaN; the
    // target then keeps its position.
    if (!target || std::isnan(y))
        return;
    // X and Z are read afresh, so only the height belongs to this animation.
    const Vector3 now = target->Position();
    SetWorldPosition(*target, {now.X, y, now.Z});
}

// --- Bounce ---

void BounceAnimation::Prepare()
{
    _curve = TransitionCurves::Load(GetWorld(), TransitionCurves::Bounce);
    if (auto* target = Target.Get()) {
        _initial = target->AnchoredPosition();
        _offset = VerticalOffset(*target, segueRelativeTo.Get(), GetCurrentEdge(edge));
    }
}

void BounceAnimation::Step(float u)
{
    // Unlike the toast, the curve value multiplies the offset directly, so 0 is the starting place
    // and 1 is the full offset away.
    if (auto* target = Target.Get())
        target->SetAnchoredPosition({target->AnchoredPosition().X, _initial.Y + _curve.Evaluate(u) * _offset});
}

// --- Shake ---

void ShakeAnimation::Prepare()
{
    _curve = TransitionCurves::Load(GetWorld(), TransitionCurves::Shake);
    if (auto* target = Target.Get())
        _initial = target->Position();
}

void ShakeAnimation::Step(float u)
{
    auto* target = Target.Get();
    if (!target)
        return;
    const float width = target->GetRect().Width;
    const Vector3 now = target->Position();
    // The shift is a tenth of the width at curve value 1, so a width of 300 and a value of 0.5
    // give 15. It is added to the stored X, which keeps the shake from drifting.
    SetWorldPosition(*target, {_initial.X + _curve.Evaluate(u) * 0.1f * width, now.Y, now.Z});
}

// --- Stretch ---

void StretchAnimation::Prepare()
{
    _curve = TransitionCurves::Load(GetWorld(), TransitionCurves::Spring);
    if (auto* target = Target.Get())
        _initialScale = target->LocalScale();
}

void StretchAnimation::Step(float u)
{
    const float c = _curve.Evaluate(u);
    // The curve value is added, not multiplied: at 0.2 a scale of 1 by 1 becomes 1.2 wide and 0.95
    // high.
    if (auto* target = Target.Get())
        target->SetLocalScale({_initialScale.X + c, _initialScale.Y - 0.25f * c, _initialScale.Z});
}

void StretchAnimation::Finish()
{
    if (auto* target = Target.Get())
        target->SetLocalScale(_initialScale);
}

// --- Swing ---

void SwingAnimation::Prepare()
{
    _curve = TransitionCurves::Load(GetWorld(), TransitionCurves::Spring);
    auto* target = Target.Get();
    if (!target)
        return;
    _initialPosition = target->Position();
    _initialRotation = target->LocalRotation();
    // The swing hangs from the top of the rectangle: the world up direction scaled by the top's distance from the
    // pivot.
    const float top = target->GetRect().YMax();
    // This is the world position of the point at the rectangle's top edge, level with the pivot,
    // and it stays fixed during the swing.
    const Vector3 topPoint = target->TransformPoint({0, top, 0});
    _origin = topPoint;
}

void SwingAnimation::Step(float u)
{
    auto* target = Target.Get();
    if (!target)
        return;
    // Each step starts from the stored pose, so the angles of successive frames do not add up.
    SetWorldPosition(*target, _initialPosition);
    target->SetLocalRotation(_initialRotation);
    const uikit::Quaternion q = AngleAxis(20 * _curve.Evaluate(u), {0, 0, 1});
    // The arm from the hanging point to the starting position is turned and added back to that
    // point. Turning the target by the same rotation keeps its top edge attached.
    const Vector3 arm
        = q.Rotate({_initialPosition.X - _origin.X, _initialPosition.Y - _origin.Y, _initialPosition.Z - _origin.Z});
    SetWorldPosition(*target, {_origin.X + arm.X, _origin.Y + arm.Y, _origin.Z + arm.Z});
    target->SetLocalRotation(q * _initialRotation);
}

// --- Layout height ---

void LayoutHeightAnimation::Prepare()
{
    _curve = TransitionCurves::Load(GetWorld(), TransitionCurves::Slide);
}

void LayoutHeightAnimation::Step(float u)
{
    const float c = _curve.Evaluate(u);
    // This animation works on the object it sits on, not on Target.
    auto* element = GetComponent<uikit::LayoutElement>();
    // A maxHeight of 0 means not yet known. It has to be read before the write below, which would
    // replace the full height by a fraction: with 80 and a curve value of 0.25 the element gets
    // 20.
    if (element && maxHeight == 0)
        maxHeight = element->PreferredHeightValue;
    if (element)
        element->PreferredHeightValue = c * maxHeight;
    if (auto* own = uikit::Transform::Of(GetGameObject()))
        own->SetLocalScale({c, c, 1});
}

void LayoutHeightAnimation::Finish()
{
    // Only an incoming run is set to its full height and unit scale; an outgoing one keeps what
    // its last step left.
    if (Direction != AnimationDirection::In)
        return;
    if (auto* element = GetComponent<uikit::LayoutElement>())
        element->PreferredHeightValue = maxHeight;
    if (auto* own = uikit::Transform::Of(GetGameObject()))
        own->SetLocalScale({1, 1, 1});
}

// --- Slide ---

void SlideAnimation::AnimateToNormalizedTime(TransitionEdge currentEdge, float canvasEdge, float curveScale,
    const engine::AnimationCurve& posCurve, float t, Vector3& pos)
{
    auto* target = Target.Get();
    if (!target)
        return;
    // With parallax the outgoing view covers only half of the progress: at t = 1 it stops at u =
    // 0.5, so it lags behind the incoming one.
    if (parallax && Direction == AnimationDirection::Out)
        t *= 0.5f;
    const float u = Direction == AnimationDirection::Out ? 1 - t : t;
    const float c = posCurve.Evaluate(u);
    auto anchored = target->AnchoredPosition();
    // canvasEdge is the place just outside the reference, and a curve value of 1 leads back to
    // rest. For Right with rest X 0 and curveScale 1920, values of 0, 0.25 and 1 give X 1920, 1440
    // and 0.
    switch (currentEdge) {
    case TransitionEdge::Top:
        anchored.Y = canvasEdge - c * curveScale;
        break;
    case TransitionEdge::Bottom:
        anchored.Y = canvasEdge + c * curveScale;
        break;
    case TransitionEdge::Left:
        anchored.X = canvasEdge + c * curveScale;
        break;
    case TransitionEdge::Right:
        anchored.X = canvasEdge - c * curveScale;
        break;
    }
    target->SetAnchoredPosition(anchored);
    pos = {anchored.X, anchored.Y, pos.Z};
    newAnchoredPos = anchored;
    // The frame number is recorded with newAnchoredPos and tells in which frame that position was
    // set.
    lastAnimatedPositionFrame = GetWorld().GetTime().FrameCount();
}

engine::Routine SlideAnimation::Run()
{
    engine::Handle<engine::Component> self(this);
    auto alive = [self]() -> SlideAnimation* {
        auto* me = static_cast<SlideAnimation*>(self.Get());
        return me && !me->IsDestroyed ? me : nullptr;
    };
    TransitionEdge currentEdge = GetCurrentEdge(edge);
    // A view that came in from the right then leaves to the left, so both views move the same way.
    if (outOppositeDirection && Direction == AnimationDirection::Out)
        currentEdge = Swapped(currentEdge);
    const engine::AnimationCurve curve = TransitionCurves::Load(GetWorld(), TransitionCurves::Slide);
    auto* target = Target.Get();
    const uikit::RectTransform* reference = target ? ReferenceRect(*target, segueRelativeTo.Get()) : nullptr;
    if (!target || !reference) {
        End();
        co_return;
    }
    const auto anchored = target->AnchoredPosition();
    Vector3 pos {anchored.X, anchored.Y, 0};
    // All distances are measured once, while the target still stands at its resting place.
    // Measuring after the first placement would shift the whole path.
    const Bounds r = WorldBounds(*reference);
    const Bounds t = WorldBounds(*target);
    const Vector3 scale = WorldScale(*reference);
    float curveScale = 0;
    float canvasEdge = 0;
    // curveScale is how far the target must travel to clear the reference on that edge, and
    // canvasEdge is where it then stands.
    switch (currentEdge) {
    case TransitionEdge::Top:
        curveScale = (r.Top - t.Bottom) / scale.Y;
        canvasEdge = pos.Y + curveScale;
        break;
    case TransitionEdge::Bottom:
        curveScale = (t.Top - r.Bottom) / scale.Y;
        canvasEdge = pos.Y - curveScale;
        break;
    case TransitionEdge::Left:
        curveScale = (t.Right - r.Left) / scale.X;
        canvasEdge = pos.X - curveScale;
        break;
    case TransitionEdge::Right:
        curveScale = (r.Right - t.Left) / scale.X;
        canvasEdge = pos.X + curveScale;
        break;
    }
    // The starting place is set before the first wait, so an incoming view is not shown at rest
    // for a frame.
    AnimateToNormalizedTime(currentEdge, canvasEdge, curveScale, curve, 0, pos);
    co_await engine::WaitForNextFrame {};
    double elapsed = 0;
    while (true) {
        SlideAnimation* me = alive();
        if (!me) {
            // A released slide still has to be ended, but it is left where it is.
            if (auto* gone = static_cast<SlideAnimation*>(self.Get()))
                gone->End();
            co_return;
        }
        // Tested before the division below, so a zero Duration does not divide by zero.
        if (elapsed >= me->Duration)
            break;
        me->AnimateToNormalizedTime(
            currentEdge, canvasEdge, curveScale, curve, static_cast<float>(elapsed / me->Duration), pos);
        elapsed += me->GetWorld().GetTime().DeltaTime();
        co_await engine::WaitForNextFrame {};
    }
    // The last pass in the loop stops short of t = 1, so the end position is set here. The loop
    // was left with a live animation and without a wait since, so alive() is not null.
    alive()->AnimateToNormalizedTime(currentEdge, canvasEdge, curveScale, curve, 1, pos);
    co_await engine::WaitForNextFrame {};
    // This asks the handle and not alive(), so an animation released during the last frame is
    // ended as well.
    if (auto* me = static_cast<SlideAnimation*>(self.Get()))
        me->End();
}

// --- Segues ---

void AppearSegue::Begin()
{
    RegisterBoth<AppearAnimation>(*this, "AppearAnimation");
    Segue::Begin();
}

void EmptySegue::Begin()
{
    RegisterBoth<EmptyAnimation>(*this, "EmptyAnimation");
    Segue::Begin();
}

void FadeSegue::Awake()
{
    Segue::Awake();
    // Set on Awake, so the view carries the mark before any transition begins.
    MarkVisibilityAnimated(GetGameObject());
}

void FadeSegue::Begin()
{
    RegisterBoth<FadeAnimation>(*this, "FadeAnimation");
    Segue::Begin();
}

void ShakeSegue::Begin()
{
    RegisterBoth<ShakeAnimation>(*this, "ShakeAnimation");
    Segue::Begin();
}

void StretchSegue::Begin()
{
    RegisterBoth<StretchAnimation>(*this, "StretchAnimation");
    Segue::Begin();
}

void SwingSegue::Begin()
{
    RegisterBoth<SwingAnimation>(*this, "SwingAnimation");
    Segue::Begin();
}

void BounceSegue::Begin()
{
    RegisterBoth<BounceAnimation>(*this, "BounceAnimation");
    Segue::Begin();
    // The edge and reference have to arrive before the animation's Prepare, which measures its
    // offset from them once.
    CopyOnto<BounceAnimation>(*this, [&](BounceAnimation& a) {
        a.segueRelativeTo = segueRelativeTo;
        a.edge = edge;
    });
}

void ToastSegue::Begin()
{
    RegisterBoth<ToastAnimation>(*this, "ToastAnimation");
    Segue::Begin();
    CopyOnto<ToastAnimation>(*this, [&](ToastAnimation& a) {
        a.segueRelativeTo = segueRelativeTo;
        a.edge = edge;
    });
}

void SlideSegue::Begin()
{
    RegisterBoth<SlideAnimation>(*this, "SlideAnimation");
    Segue::Begin();
    // The slide's Run reads these at its start, so a later change of the segue's fields does not
    // affect a slide already under way.
    CopyOnto<SlideAnimation>(*this, [&](SlideAnimation& a) {
        a.edge = edge;
        a.segueRelativeTo = segueRelativeTo;
        a.outOppositeDirection = outOppositeDirection;
        a.parallax = parallax;
    });
}

AnimationType MixedSegue::TypeOfSegue(SegueType type)
{
    switch (type) {
    case SegueType::Slide:
        return AnimationType::Of<SlideAnimation>("SlideAnimation");
    case SegueType::Fade:
        return AnimationType::Of<FadeAnimation>("FadeAnimation");
    case SegueType::None:
        break;
    }
    // None ends up here with an empty type, which Begin registers for that side like any other.
    return {"", {}};
}

void MixedSegue::Awake()
{
    Segue::Awake();
    // One fading side is enough to mark the view.
    if (FromAnimation == SegueType::Fade || ToAnimation == SegueType::Fade)
        MarkVisibilityAnimated(GetGameObject());
}

void MixedSegue::Begin()
{
    RegisterConcreteAnimations();
    RegisterFromAnimationType(TypeOfSegue(FromAnimation));
    RegisterToAnimationType(TypeOfSegue(ToAnimation));
    Segue::Begin();
    // Only sliding sides take these settings; when neither side slides, this does nothing.
    CopyOnto<SlideAnimation>(*this, [&](SlideAnimation& a) {
        a.edge = edge;
        a.segueRelativeTo = segueRelativeTo;
        a.outOppositeDirection = outOppositeDirection;
        a.parallax = parallax;
    });
}

void PopSegue::Begin()
{
    // The pulse curve is resource data that start-up registers; a world without it (a bare test scene) changes
    // views in one step, and says so, instead of popping at a flat zero scale.
    if (GetWorld().GetResources().Load<engine::CurveAsset>(TransitionCurves::Pulse))
        RegisterBoth<PopAnimation>(*this, "PopAnimation");
    else
        engine::Console::LogWarning("PopSegue: the transition curve " + std::string(TransitionCurves::Pulse)
            + " is missing, so the views change without their pop");
    // Runs with or without the curve, so a missing resource costs the effect but not the change of
    // views.
    Segue::Begin();
}

} // namespace ruvo::ui
