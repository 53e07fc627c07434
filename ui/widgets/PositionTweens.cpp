/*
 * Moves elements over time by evaluating progress curves at each step and writing the interpolated
 * position. TweenPosition checks that it can run, prepares the element, fixes start and
 * destination, and hands both to AnimateInstance, which reverse runs and image copies share.
 * ApplyPosition and RetrievePosition decide which coordinate space a move works in. The two
 * remaining tweens have step loops of their own. The tweens' runs finish through Complete even
 * when they cannot move, so whoever waits for one is released.
 */
#include "ui/widgets/PositionTweens.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "ui/widgets/RandomRange.h"
#include "ui/widgets/TransformExtensions.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

// Curves may leave the range 0 to 1 on purpose. For a move from 0 to 100, a value of 1.2 puts the
// element at 120, or at 100 when clamped.
float Factor(const engine::AnimationCurve& curve, float u, bool clamp)
{
    const float f = curve.Evaluate(u);
    return clamp ? std::clamp(f, 0.0f, 1.0f) : f;
}

// Only reports. The calling routine must still call Complete itself, or the run would never end
// for those waiting on it.
void WarnCannotRun(const engine::Component& tween, const char* what)
{
    engine::Console::LogWarning(std::string(what) + " on " + tween.Name() + ": the run completes without moving");
}

} // namespace

// --- TweenPosition ---

void TweenPosition::Awake()
{
    TweenAnimatable::Awake();
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
}

// Must work in the same space as RetrievePosition, because a start read by one is written back by
// the other. A subclass that changes the space overrides both.
void TweenPosition::ApplyPosition(uikit::RectTransform& rect, engine::Vector2 position)
{
    rect.SetAnchoredPosition(position);
}

engine::Vector2 TweenPosition::RetrievePosition(const uikit::RectTransform& rect) const
{
    return rect.AnchoredPosition();
}

// Both curves are required, even for a move along one axis, because AnimateInstance evaluates both
// at each step. A true result also lets the callers dereference _rectTransform.
bool TweenPosition::CanRun() const
{
    if (!_rectTransform) {
        WarnCannotRun(*this, "A position tween without a rect transform");
        return false;
    }
    if (XPositionAnimationCurve.Length() == 0 || YPositionAnimationCurve.Length() == 0) {
        WarnCannotRun(*this, "A position tween without its two curves");
        return false;
    }
    return true;
}

engine::Vector2 TweenPosition::GetDestination() const
{
    engine::Vector2 point = UseTarget ? TweenTargetsProvider::GetDestinationByContextAndType(
                                TweenTargetContext, TweenTargetType, _useWorldCoordinates, DynamicIdentifier)
                                      : Destination;
    // The conversion uses the parent that the element has at this moment, so a change of parent
    // has to come before this call. AnimationCoroutine keeps that order by running PrepareElement
    // first.
    if (_useWorldCoordinates)
        if (const auto* rect = _rectTransform.Get()) {
            const engine::Vector3 local = TransformExtensions::WorldToParentSpace(*rect, {point.X, point.Y, 0});
            point = {local.X, local.Y};
        }
    return point;
}

// The order matters: an anchored position depends on both parent and anchors, so the start is read
// only after both have changed. Read earlier, it would describe another frame of reference and the
// element would jump at the first step.
void TweenPosition::PrepareElement(uikit::RectTransform& rect)
{
    if (_parentToUIRoot)
        TransformExtensions::SetParentKeepingWorldPosition(GetGameObject(), &GetGameObject().Root());
    if (_centreAnchorPoints) {
        // Changing the anchors while the anchored position stays the same moves the element, so
        // its world position is saved here and restored afterwards.
        const engine::Vector3 world = rect.Position();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        TransformExtensions::SetWorldPosition(rect, world);
    }
    if (_shouldSetPositionFromRectTransform)
        StartPosition = RetrievePosition(rect);
}

engine::Routine TweenPosition::AnimationCoroutine()
{
    // Completing here matters as much as the warning: a bare return would leave the run open.
    if (!CanRun()) {
        Complete();
        co_return;
    }
    PrepareElement(*_rectTransform);
    // Taken once: a target that moves during the flight is not followed.
    const engine::Vector2 destination = GetDestination();
    // Made before it is awaited: GCC 12 destroys the temporaries of a co_await twice when it does not suspend.
    engine::Routine move = AnimateInstance(_rectTransform, StartPosition, destination);
    co_await std::move(move);
    Complete();
}

// A plain function, not a coroutine, so start and destination are read at the call and not when
// the routine first resumes. TweenPositionImageCopy depends on this, as it overwrites
// StartPosition for each copy while earlier ones are still flying.
engine::Routine TweenPosition::AnimateInstance(
    engine::Handle<uikit::RectTransform> instance, std::function<void(uikit::RectTransform&)> callback)
{
    return AnimateInstance(std::move(instance), StartPosition, GetDestination(), std::move(callback));
}

// The parameters are taken by value so that they live in the coroutine's frame across its waits.
// References could outlive what the caller passed.
engine::Routine TweenPosition::AnimateInstance(engine::Handle<uikit::RectTransform> instance, engine::Vector2 start,
    engine::Vector2 destination, std::function<void(uikit::RectTransform&)> callback)
{
    // This changes the tween's own curves, not copies of them, so the bends of successive runs add
    // up.
    if (_addRandomness) {
        RandomiseCurve(XPositionAnimationCurve, _minXYRandomness.X, _maxXYRandomness.X);
        RandomiseCurve(YPositionAnimationCurve, _minXYRandomness.Y, _maxXYRandomness.Y);
    }
    // Time and progress are local, so several moves started by one tween each keep their own
    // clock.
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        // The element can be destroyed between frames, so the handle is resolved again at each
        // step. Without an element the routine still runs out its time.
        if (auto* rect = instance.Get())
            ApplyPosition(*rect,
                {engine::LerpUnclamped(start.X, destination.X, Factor(XPositionAnimationCurve, u, _shouldClampLerp)),
                    engine::LerpUnclamped(
                        start.Y, destination.Y, Factor(YPositionAnimationCurve, u, _shouldClampLerp))});
        // Waiting comes after the write, so the first step shows in the frame in which the run
        // starts.
        co_await engine::WaitForNextFrame {};
    }
    // Lands exactly on the destination, whatever value the curves end on. If the element is gone,
    // the callback is skipped too.
    if (auto* rect = instance.Get()) {
        ApplyPosition(*rect, destination);
        if (callback)
            callback(*rect);
    }
}

// The inner keys all get the same offset, while the fixed ends keep the start and the arrival in
// place. With both limits at 10, an inner key of 0.5 becomes 10.5 or -9.5.
void TweenPosition::RandomiseCurve(engine::AnimationCurve& curve, float minimum, float maximum)
{
    float offset = RandomRange(minimum, maximum);
    if (RandomCoinFlip())
        offset = -offset;
    std::vector<engine::Keyframe> keys = curve.Keys();
    // Writing i + 1 < size instead of i < size - 1 keeps an empty curve from wrapping the unsigned
    // size. Curves with two keys or fewer stay unchanged.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].Value += offset;
    // The new curve is built from the keys alone, so the wrap modes have to be carried over
    // separately.
    engine::AnimationCurve bent(std::move(keys));
    bent.PreWrapMode = curve.PreWrapMode;
    bent.PostWrapMode = curve.PostWrapMode;
    curve = std::move(bent);
}

void TweenPosition::ReverseTween()
{
    if (CompleteIfInactive())
        return;
    // One move writes the position at a time: a move in flight gives way to the reverse, which is then in flight
    // itself (so a reset stops it and a start waits for it).
    StopRoutines();
    StartDriving(DriveReverse());
}

engine::Routine TweenPosition::DriveReverse()
{
    engine::Routine run = RunInFlight(ReverseRun());
    co_await std::move(run);
}

// PrepareElement is left out on purpose: it could replace StartPosition with the element's current
// place, and the reverse would have nowhere to go. After a forward run from 10 to 100, this run
// ends at 10.
engine::Routine TweenPosition::ReverseRun()
{
    if (!CanRun()) {
        Complete();
        co_return;
    }
    const engine::Vector2 destination = GetDestination();
    engine::Routine move = AnimateInstance(_rectTransform, destination, StartPosition);
    co_await std::move(move);
    Complete();
}

// The base reset comes first so that a move in flight cannot write over the position set below.
void TweenPosition::ResetTween()
{
    TweenAnimatable::ResetTween();
    auto* rect = _rectTransform.Get();
    if (!rect)
        return;
    if (_shouldSetPositionFromRectTransform)
        StartPosition = RetrievePosition(*rect);
    // When the start was just read from the element, this writes the same x and y back. In
    // TweenWorldPosition it also sets the depth to that of the root.
    ApplyPosition(*rect, StartPosition);
}

// The qualified call goes straight to the base, past the overrides. StartPosition is therefore not
// read again, and an image-copy tween makes no new copies here.
void TweenPosition::ResetTweenAndPosition()
{
    TweenAnimatable::ResetTween();
    if (auto* rect = _rectTransform.Get())
        ApplyPosition(*rect, StartPosition);
}

void TweenPosition::OnInterrupted()
{
    if (auto* rect = _rectTransform.Get())
        ApplyPosition(*rect, Destination);
    Complete();
}

// --- TweenWorldPosition ---

void TweenWorldPosition::ApplyPosition(uikit::RectTransform& rect, engine::Vector2 position)
{
    // Only x and y are animated, so the depth has to come from somewhere. Under a panel at z -3 in
    // a canvas at z 0, the element is placed at 0.
    const auto* root = uikit::Transform::Of(rect.GetGameObject().Root());
    const float z = root ? root->Position().Z : rect.Position().Z;
    TransformExtensions::SetWorldPosition(rect, {position.X, position.Y, z});
}

engine::Vector2 TweenWorldPosition::RetrievePosition(const uikit::RectTransform& rect) const
{
    const engine::Vector3 world = rect.Position();
    return {world.X, world.Y};
}

// --- TweenPositionImageCopy ---

void TweenPositionImageCopy::DestroyPreparedCopies()
{
    // Being inactive marks a copy as not launched. Launched copies are active and are left to the
    // callback that destroys them on arrival.
    for (const auto& copy : _instances)
        if (auto* rect = copy.Get(); rect && !rect->GetGameObject().ActiveSelf())
            GetWorld().Destroy(&rect->GetGameObject());
    _instances.clear();
}

void TweenPositionImageCopy::ResetTween()
{
    TweenPosition::ResetTween();
    // Copies that were made and never launched would stay hidden under the root for good.
    DestroyPreparedCopies();
    const auto* own = _rectTransform.Get();
    const auto* image = GetComponent<uikit::Image>();
    // The reset that comes with the tween's destruction makes none.
    if (!own || IsDestroyed())
        return;
    engine::GameObject& root = GetGameObject().Root();
    for (int i = 0; i < _numberOfCopy; ++i) {
        auto& object = GetWorld().CreateGameObject(Name() + "_copy", &root);
        auto& rect = object.AddComponent<uikit::RectTransform>();
        rect.SetLocalScale(own->LocalScale());
        // A size delta equals the size only when the anchors coincide, so the resolved size is
        // copied and not the element's own size delta, which depends on its anchors.
        const auto size = own->GetRect();
        rect.SetSizeDelta({size.Width, size.Height});
        TransformExtensions::SetWorldPosition(rect, own->Position());
        auto& copyImage = object.AddComponent<uikit::Image>();
        // An element without an image still gets its copies, just without a sprite.
        if (image)
            copyImage.SetSprite(image->GetSprite());
        copyImage.SetPreserveAspect(true);
        _instances.emplace_back(&rect);
        // Hides the copy until its launch and lets DestroyPreparedCopies recognise it as unused.
        object.SetActive(false);
    }
}

engine::Routine TweenPositionImageCopy::AnimationCoroutine()
{
    // Loops over a copy of the list, so a change to _instances during one of the waits cannot
    // invalidate the iteration.
    for (const auto& copy : std::vector(_instances)) {
        auto* rect = copy.Get();
        auto* own = _rectTransform.Get();
        if (rect && own) {
            rect->GetGameObject().SetActive(true);
            // The element may have moved since the reset, so the copy is placed again at launch.
            // Its start is then read from the copy itself, whose parent and anchors can differ
            // from the element's.
            TransformExtensions::SetWorldPosition(*rect, own->Position());
            StartPosition = RetrievePosition(*rect);
            // Started as a routine of its own and not awaited, so flights overlap when the delay
            // is shorter than Duration.
            StartCoroutine(AnimateInstance(
                copy, [](uikit::RectTransform& arrived) { engine::Destroy(&arrived.GetGameObject()); }));
        }
        // The delay also follows the last copy, and Duration is added after the loop. Three copies
        // at 0.25 s with a flight of 1 s complete after 1.75 s.
        co_await engine::WaitForSeconds {_delayBetweenCopy};
    }
    co_await engine::WaitForSeconds {Duration};
    _instances.clear();
    Complete();
}

void TweenPositionImageCopy::OnDestroy()
{
    TweenPosition::OnDestroy();
    DestroyPreparedCopies();
}

// --- TweenPositionInWorldSpace ---

engine::Routine TweenPositionInWorldSpace::AnimationCoroutine()
{
    auto* transform = uikit::Transform::Of(GetGameObject());
    if (!transform) {
        WarnCannotRun(*this, "A world-space move without a transform");
        Complete();
        co_return;
    }
    engine::Handle<uikit::Transform> element(transform);
    const engine::Vector3 start = transform->Position();
    // An axis without a curve returns its start at each step. Only the final write after the loop
    // takes it to the destination.
    auto axis = [](const std::optional<engine::AnimationCurve>& curve, float from, float to, float u) {
        return curve ? engine::LerpUnclamped(from, to, curve->Evaluate(u)) : from;
    };
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        if (auto* moved = element.Get())
            TransformExtensions::SetWorldPosition(*moved,
                {axis(_xPositionAnimationCurve, start.X, destination.X, u),
                    axis(_yPositionAnimationCurve, start.Y, destination.Y, u),
                    axis(_zPositionAnimationCurve, start.Z, destination.Z, u)});
        co_await engine::WaitForNextFrame {};
    }
    if (auto* moved = element.Get())
        TransformExtensions::SetWorldPosition(*moved, destination);
    Complete();
}

// --- TweenRectTransformAnchoredPosition ---

void TweenRectTransformAnchoredPosition::Awake()
{
    // InitialValue is read once, here, so ResetTween returns to the place the element had at this
    // moment and not to where a later run began.
    TweenAnimatable::Awake();
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    if (const auto* rect = _rectTransform.Get())
        InitialValue = rect->AnchoredPosition();
}

void TweenRectTransformAnchoredPosition::ResetTween()
{
    TweenAnimatable::ResetTween();
    if (auto* rect = _rectTransform.Get())
        rect->SetAnchoredPosition(InitialValue);
}

// Ends both a full run and an interrupted one. It writes both axes, which is how an axis that is
// not animated reaches its destination.
void TweenRectTransformAnchoredPosition::CompleteAnimation()
{
    if (auto* rect = _rectTransform.Get())
        rect->SetAnchoredPosition(DestinationValue);
    Complete();
}

engine::Routine TweenRectTransformAnchoredPosition::AnimationCoroutine()
{
    if (!_rectTransform) {
        WarnCannotRun(*this, "An anchored-position tween without a rect transform");
        Complete();
        co_return;
    }
    // The value is carried from step to step. From 0 to 80 with a linear curve and steps of a
    // quarter, it becomes 20, then 50, then 72.5: each step covers a growing share of a shrinking
    // distance.
    engine::Vector2 value = _rectTransform->AnchoredPosition();
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        // Each step starts from the previous one's value, not from the start.
        if (_animateX)
            value.X = engine::LerpUnclamped(value.X, DestinationValue.X, _animationCurveX.Evaluate(u));
        if (_animateY)
            value.Y = engine::LerpUnclamped(value.Y, DestinationValue.Y, _animationCurveY.Evaluate(u));
        if (auto* rect = _rectTransform.Get())
            rect->SetAnchoredPosition(value);
        co_await engine::WaitForNextFrame {};
    }
    CompleteAnimation();
}

} // namespace ruvo::ui
