/*
 * Runs the endless and one-off motions of UI elements: bouncing, pulsing, spinning, scaling,
 * sliding and random placement. Most components run a coroutine that changes the element, waits a
 * frame and scales the next step by the frame's time. Bounce runs its routine on the application
 * instead, so it outlives a deactivated element, SimpleBounceTween works from Update, and
 * ScaleUpDown hands its work to a TweenScale. The routines look up their transform or rectangle
 * again as they go, as it may be missing. Register makes the classes known by name.
 */
#include "ui/widgets/LoopingMotion.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

namespace ruvo::ui {

namespace {

float FrameTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

// The result can be null, so the callers test it before use.
uikit::Transform* TransformOf(const engine::Component& component)
{
    return uikit::Transform::Of(component.GetGameObject());
}

} // namespace

// --- Bounce ---

void Bounce::Run()
{
    // A request made while the element is switched off is remembered, and OnEnable carries it out.
    if (!GetGameObject().ActiveSelf()) {
        _shouldQueueBounceAnimation = true;
        return;
    }
    if (!_isBouncing)
        StartRoutine();
}

void Bounce::StartRoutine()
{
    // Set before the routine starts, because the loop in BounceRoutine runs only while this is
    // true. It also makes Run ignore further requests during a bounce.
    _isBouncing = true;
    // On the framework host: deactivating the element does not end the bounce.
    _bounce = TandriApplication::StartApplicationCoroutine(BounceRoutine(this), "Bounce");
}

void Bounce::OnEnable()
{
    if (_runWithoutTrigger) {
        Run();
    } else {
        // A queued request starts a bounce only if none is running; either way it is used up and
        // does not start another at the next enabling.
        if (_shouldQueueBounceAnimation && !_isBouncing)
            StartRoutine();
        _shouldQueueBounceAnimation = false;
    }
}

void Bounce::OnDisable()
{
    if (uikit::Transform* transform = TransformOf(*this); transform && _origPos)
        ScrollGeometry::SetLocalPosition(*transform, *_origPos);
    // An empty _origPos means there is nothing to restore, so a later call does not move the
    // element back a second time.
    _origPos.reset();
}

void Bounce::Stop()
{
    // A request still waiting for the element to become active is cancelled too.
    _shouldQueueBounceAnimation = false;
    // The routine is stopped before the position is restored, so it cannot write over it in a
    // later frame.
    TandriApplication::StopApplicationCoroutine(_bounce, "Bounce");
    _bounce = {};
    _isBouncing = false;
    if (uikit::Transform* transform = TransformOf(*this); transform && _origPos)
        ScrollGeometry::SetLocalPosition(*transform, *_origPos);
    _origPos.reset();
}

// Ends the routine only; clearing the flag and restoring the position are left to Stop. The
// application is asked only while it is active.
void Bounce::StopBounce()
{
    if (TandriApplication::IsActive())
        TandriApplication::StopApplicationCoroutine(_bounce, "Bounce");
    _bounce = {};
}

// The routine belongs to the application and can outlive the component, so it holds a handle and
// checks it again after each wait.
engine::Routine Bounce::BounceRoutine(engine::Handle<Bounce> self)
{
    uikit::Transform* transform = self ? TransformOf(*self) : nullptr;
    if (!transform)
        co_return;
    uikit::Vector3 p = ScrollGeometry::LocalPosition(*transform);
    self->_origPos = p;
    // The amplitude is the whole travel, half on each side: 20 around a Y of 100 turns at 110 and
    // 90. The period covers both ways, so each takes half of it.
    const float high = p.Y + self->_amplitude * 0.5f, low = p.Y - self->_amplitude * 0.5f;
    const float half = self->_period * 0.5f;
    while (self && self->_isBouncing) {
        for (const float turn : {high, low}) {
            float elapsed = 0;
            while (self && self->_isBouncing && elapsed < half) {
                // Closes a growing share of the gap that is left, not of the whole way: nothing in
                // the first frame, half of the remaining gap at half time. The movement therefore
                // starts gently. Since p is kept here, position changes made from outside are
                // overwritten.
                p.Y = p.Y + (turn - p.Y) * (elapsed / half);
                if (uikit::Transform* alive = TransformOf(*self))
                    ScrollGeometry::SetLocalPosition(*alive, p);
                co_await engine::WaitForNextFrame();
                if (!self)
                    co_return;
                elapsed += FrameTime(*self);
            }
        }
    }
}

// The value itself doesn't matter, only that the trigger was raised. Without a Bounce on the same
// object nothing happens.
void BounceTriggerBinding::OnTriggerRaised(const engine::Value&)
{
    if (auto* bounce = GetComponent<Bounce>())
        bounce->Run();
}

void StopBounceTriggerBinding::OnTriggerRaised(const engine::Value&)
{
    if (auto* bounce = GetComponent<Bounce>())
        bounce->Stop();
}

// --- SimpleBounceTween ---

float SimpleBounceTween::GameTime() const
{
    return static_cast<float>(GetWorld().GetTime().ScaledTime());
}

// Fixes the two ends as local heights once, at creation; a negative distance travels downwards
// first. The clock starts here too.
void SimpleBounceTween::Awake()
{
    _startTime = GameTime();
    const uikit::Transform* transform = TransformOf(*this);
    _startYPosn = transform ? ScrollGeometry::LocalPosition(*transform).Y : 0;
    _endYPosn = _startYPosn + _travelDistance;
}

float SimpleBounceTween::NormalizedDeltaTime() const
{
    const float elapsed = GameTime() - _startTime;
    // Gives exactly 1 from the end of the time on, which Bounce relies on for its equality test. A
    // _time of 0 or less also gives 1, without a division.
    return elapsed < _time ? elapsed / _time : 1.0f;
}

float SimpleBounceTween::Linear(float t) const
{
    return _startYPosn + (_endYPosn - _startYPosn) * t;
}

float SimpleBounceTween::EaseIn(float t) const
{
    // Squaring t makes a slow start: at half the time a quarter of the distance is covered.
    return _startYPosn + (_endYPosn - _startYPosn) * t * t;
}

float SimpleBounceTween::Curve(float t) const
{
    // The curve's value is not clamped, so a curve can carry the element beyond either end.
    return _startYPosn + (_endYPosn - _startYPosn) * _animCurve.Evaluate(t);
}

void SimpleBounceTween::Bounce()
{
    if (NormalizedDeltaTime() != 1)
        return;
    // Swapping the ends reverses the direction: a move from 0 to 50 is followed by one from 50 to
    // 0. The new leg is timed from now, so time past the end of the last one is not carried over.
    std::swap(_startYPosn, _endYPosn);
    _startTime = GameTime();
}

void SimpleBounceTween::Update()
{
    uikit::Transform* transform = TransformOf(*this);
    // Without a positive time each frame would count as a finished leg and swap the ends; the
    // element stays where it is instead.
    if (_time <= 0 || !transform)
        return;
    const float t = NormalizedDeltaTime();
    const float y = tweenType == Tweens::EASE_IN ? EaseIn(t) : tweenType == Tweens::CURVE ? Curve(t) : Linear(t);
    uikit::Vector3 local = ScrollGeometry::LocalPosition(*transform);
    // Only Y is replaced, which leaves X and Z free for others to move.
    local.Y = y;
    ScrollGeometry::SetLocalPosition(*transform, local);
    // Called after the position is written, so the end of a leg is shown for one frame before the
    // way back begins.
    Bounce();
}

// --- Pulsate ---

void Pulsate::OnEnable()
{
    // The duration must be positive: both loops in Pulse would otherwise be skipped together with
    // their waits, and the routine would never give control back.
    if (_duration <= 0)
        _duration = 1;
    StartCoroutine(Pulse());
}

engine::Routine Pulsate::Pulse()
{
    auto* graphic = GetComponent<uikit::Graphic>();
    uikit::Color colour {0, 0, 0, 0};
    // The current speed of each channel, which SmoothDamp updates and needs again in the next
    // frame.
    std::array<float, 4> rates {0, 0, 0, 0};
    // The time left serves as the smoothing time, so the colour is drawn harder to its goal as the
    // end of the half cycle nears.
    auto glide = [&](const uikit::Color& to, float remaining) {
        const std::array<float, 4> target {to.R, to.G, to.B, to.A};
        std::array<float*, 4> channel {&colour.R, &colour.G, &colour.B, &colour.A};
        for (std::size_t i = 0; i < 4; ++i)
            *channel[i] = engine::SmoothDamp(*channel[i], target[i], rates[i], remaining, FrameTime(*this));
    };
    for (;;) {
        colour = _min;
        // The step runs after the wait, so it subtracts the time of the new frame.
        for (float remaining = _duration; remaining > 0; remaining -= FrameTime(*this)) {
            glide(_max, remaining);
            if (graphic)
                graphic->SetColor(colour);
            co_await engine::WaitForNextFrame();
        }
        // The glide need not land exactly on its goal, so the colour is set to it. With the speeds
        // at zero the way back starts from rest.
        colour = _max;
        rates = {0, 0, 0, 0};
        for (float remaining = _duration; remaining > 0; remaining -= FrameTime(*this)) {
            glide(_min, remaining);
            if (graphic)
                graphic->SetColor(colour);
            co_await engine::WaitForNextFrame();
        }
    }
}

// --- PulseTrigger ---

PulseTrigger::PulseTrigger()
    : _animationCurve(std::vector<engine::Keyframe> {{0, 1, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 0, 0}})
{ }

// The scale is taken before any pulse changes it; StopPulsing returns to it.
void PulseTrigger::Awake()
{
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    if (uikit::RectTransform* rect = _rectTransform.Get())
        _initialScale = rect->LocalScale();
}

void PulseTrigger::OnTriggerRaised(const engine::Value& data)
{
    // A value that isn't a bool leaves the pulse as it is.
    if (const bool* state = data.TryGet<bool>())
        HandleNewState(*state);
}

void PulseTrigger::StartPulsing()
{
    // Starting twice keeps the one routine, so the phase does not jump and the scale has a single
    // writer.
    if (!_pulse.IsRunning())
        _pulse = StartCoroutine(PulseRoutine());
}

void PulseTrigger::StopPulsing()
{
    // When no pulse is running the scale is left alone, so a scale set by others survives a
    // needless stop.
    if (!_pulse.IsRunning())
        return;
    StopCoroutine(_pulse);
    _pulse = {};
    if (uikit::RectTransform* rect = _rectTransform.Get())
        rect->SetLocalScale(_initialScale);
}

engine::Routine PulseTrigger::PulseRoutine()
{
    float phase = 0;
    for (;;) {
        // Counts pulses, not seconds: at 2 pulses per second, 0.25 s adds 0.5. With the curve set
        // in the constructor that is the smallest point, since it runs from 1 down to 0 and back
        // to 1.
        phase += FrameTime(*this) * _pulsePerSecond;
        // Keeps the fractional part, so 2.25 pulses read the curve at 0.25 and the pattern
        // repeats.
        const float c = _animationCurve.Evaluate(phase - std::floor(phase));
        if (uikit::RectTransform* rect = _rectTransform.Get())
            rect->SetLocalScale({_scaleMin.X + (_scaleMax.X - _scaleMin.X) * c,
                _scaleMin.Y + (_scaleMax.Y - _scaleMin.Y) * c, _scaleMin.Z + (_scaleMax.Z - _scaleMin.Z) * c});
        co_await engine::WaitForNextFrame();
    }
}

// --- Rotor and SimpleRotor ---

void Rotor::OnEnable()
{
    // A rotor switched off without stopping keeps its routine: starting another would spin it twice as fast.
    if (!_routine.IsRunning())
        _routine = StartCoroutine(Spin());
}

void Rotor::OnDisable()
{
    // Without _stopOnDisable the routine and its handle are kept, and OnEnable tells from the
    // handle that no new one is needed.
    if (_stopOnDisable && _routine.IsRunning()) {
        StopCoroutine(_routine);
        _routine = {};
    }
}

engine::Routine Rotor::Spin()
{
    // The frame in which the rotor is enabled does not turn it.
    co_await engine::WaitForNextFrame();
    for (;;) {
        if (uikit::Transform* transform = TransformOf(*this)) {
            const float dt = FrameTime(*this);
            // The small turn is multiplied on the right, so it goes around the element's own axes
            // as they stand now. At 90 degrees per second a frame of 0.02 s turns it by 1.8
            // degrees.
            transform->SetLocalRotation(transform->LocalRotation()
                * uikit::Quaternion::Euler(
                    {_localDegreesPerSecond.X * dt, _localDegreesPerSecond.Y * dt, _localDegreesPerSecond.Z * dt}));
        }
        co_await engine::WaitForNextFrame();
    }
}

void SimpleRotor::OnEnable()
{
    // Started without a check, because OnDisable always stops the routine and clears the handle.
    _routine = StartCoroutine(Spin());
}

void SimpleRotor::OnDisable()
{
    if (_routine.IsRunning())
        StopCoroutine(_routine);
    _routine = {};
}

engine::Routine SimpleRotor::Spin()
{
    auto turn = [this](float degrees) {
        if (uikit::Transform* transform = TransformOf(*this))
            transform->SetLocalRotation(transform->LocalRotation() * uikit::Quaternion::Euler({0, 0, degrees}));
    };
    // An angle other than 0 chooses turning in steps, like the hand of a clock; 0 chooses smooth
    // turning.
    if (_discreteAngle != 0) {
        // A step at speed 0 never comes: the hand stands still instead of waiting a division by zero.
        if (_degreesPerSecond == 0)
            co_return;
        for (;;) {
            // The wait makes the steps keep the average speed: 6 degrees at 3 degrees per second
            // is one step every 2 s. The direction comes from the sign of the angle alone.
            co_await engine::WaitForSeconds {std::fabs(_discreteAngle) / std::fabs(_degreesPerSecond)};
            turn(_discreteAngle);
        }
    }
    co_await engine::WaitForNextFrame();
    for (;;) {
        turn(_degreesPerSecond * FrameTime(*this));
        co_await engine::WaitForNextFrame();
    }
}

// --- ScaleUpDown ---

void ScaleUpDown::Awake()
{
    _tweenScale = GetComponent<ui::TweenScale>();
    if (uikit::Transform* transform = TransformOf(*this)) {
        // The scale must be remembered before the next line sets it to zero, or ScaleUp would have
        // nothing to grow to. The element stays invisible until it is scaled up.
        _originalScale = transform->LocalScale();
        transform->SetLocalScale({0, 0, 0});
    }
}

void ScaleUpDown::ScaleTo(uikit::Vector3 target)
{
    ui::TweenScale* tween = _tweenScale.Get();
    uikit::Transform* transform = TransformOf(*this);
    if (!tween || !transform)
        return;
    // A running tween is ended before its values are replaced. The start value is read after that,
    // so the new tween begins at whatever scale the element has then.
    if (tween->IsRunning())
        tween->Interrupt();
    tween->InitialValue = transform->LocalScale();
    tween->FinalValue = target;
    tween->StartTween();
}

void ScaleUpDown::ScaleDown()
{
    ScaleTo({0, 0, 0});
}

void ScaleUpDown::ScaleUp()
{
    ScaleTo(_originalScale);
}

void ScaleUpDown::SetScaleToZero()
{
    if (uikit::Transform* transform = TransformOf(*this))
        transform->SetLocalScale({0, 0, 0});
}

// --- LerpObjectAlongAxis ---

void LerpObjectAlongAxis::Start()
{
    if (!_targetObject) {
        LogManager::Instance().GetLogger()->Error(
            "LerpObjectAlongAxis component [" + GetGameObject().Name() + "] has no target.");
        return;
    }
    // With no reference set, the element's own rectangle gives the limits of the movement.
    if (!_referenceObject)
        _referenceObject = uikit::RectTransform::Of(GetGameObject());
}

// Called before each move, so the limits follow a reference that has been moved or resized since.
void LerpObjectAlongAxis::CalculateLimits()
{
    const uikit::RectTransform* reference = _referenceObject.Get();
    if (!reference)
        return;
    const uikit::Rect world = ScrollGeometry::WorldRect(*reference);
    _minPosition = {world.X, world.Y};
    _maxPosition = {world.XMax(), world.YMax()};
}

uikit::Vector3 LerpObjectAlongAxis::PointAt(float normalizedPosition) const
{
    // Starts from the target's own position, so the coordinate across the movement axis stays as
    // it is.
    uikit::Vector3 point = _targetObject ? _targetObject->Position() : uikit::Vector3 {0, 0, 0};
    // Values outside 0 to 1 end at the limits. Between X limits of 100 and 300, 0.25 gives 150.
    const float n = std::clamp(normalizedPosition, 0.0f, 1.0f);
    if (_movementAxis == Axis::Horizontal)
        point.X = _minPosition.X + (_maxPosition.X - _minPosition.X) * n;
    else
        point.Y = _minPosition.Y + (_maxPosition.Y - _minPosition.Y) * n;
    return point;
}

void LerpObjectAlongAxis::MoveToNormalizedPosition(float normalizedPosition)
{
    // Without a target (reported at start) later calls are ignored.
    uikit::RectTransform* target = _targetObject.Get();
    if (!target)
        return;
    CalculateLimits();
    ScrollGeometry::SetWorldPosition(*target, PointAt(normalizedPosition));
}

void LerpObjectAlongAxis::LerpToNormalizedPosition(float normalizedPosition)
{
    if (!_targetObject)
        return;
    CalculateLimits();
    const uikit::Vector3 point = PointAt(normalizedPosition);
    // Stored before the tween starts, because both AnimationCoroutine and OnInterrupted read the
    // destination from here.
    _destination = {point.X, point.Y};
    StartTween();
}

engine::Routine LerpObjectAlongAxis::AnimationCoroutine()
{
    uikit::RectTransform* target = _targetObject.Get();
    if (!target) {
        // Completion is reported even without a target, so the tween does not remain unfinished.
        Complete();
        co_return;
    }
    const int axis = _movementAxis == Axis::Horizontal ? 0 : 1;
    const float start = ScrollGeometry::At(target->Position(), axis);
    const float end = ScrollGeometry::At(_destination, axis);
    float time = 0;
    while (time < Duration) {
        // Time is added before the position is worked out, so the first frame already moves the
        // target.
        time += FrameTime(*this);
        const float f = Duration > 0 ? std::clamp(time / Duration, 0.0f, 1.0f) : 1.0f;
        const float eased = std::clamp(_animationCurve.Evaluate(f), 0.0f, 1.0f);
        if (uikit::RectTransform* alive = _targetObject.Get()) {
            // The position is read afresh in each frame and only one axis replaced, so movement
            // across it by others is kept.
            uikit::Vector3 point = alive->Position();
            ScrollGeometry::At(point, axis) = start + (end - start) * eased;
            ScrollGeometry::SetWorldPosition(*alive, point);
        }
        co_await engine::WaitForNextFrame();
    }
    if (uikit::RectTransform* alive = _targetObject.Get()) {
        uikit::Vector3 point = alive->Position();
        // Sets the exact end whatever the curve's last value is, and also serves a Duration of 0,
        // where the loop does not run.
        ScrollGeometry::At(point, axis) = end;
        ScrollGeometry::SetWorldPosition(*alive, point);
    }
    Complete();
}

// An interrupted move is not left halfway: the target jumps to its destination and the tween is
// completed.
void LerpObjectAlongAxis::OnInterrupted()
{
    if (uikit::RectTransform* target = _targetObject.Get())
        ScrollGeometry::SetWorldPosition(*target, {_destination.X, _destination.Y, 0});
    Complete();
}

// --- PositionRandomizer ---

void PositionRandomizer::Awake()
{
    if (_safeHorizontalLeftBorder > _safeHorizontalRightBorder || _safeVerticalBottomBorder > _safeVerticalTopBorder) {
        LogManager::Instance().GetLogger()->Warn(
            "PositionRandomizer on " + GetGameObject().Name() + " has crossed borders; they are put in order");
        // Each pair is put in order by itself, so that the lower border can serve as the lower
        // bound of the random draw.
        if (_safeHorizontalLeftBorder > _safeHorizontalRightBorder)
            std::swap(_safeHorizontalLeftBorder, _safeHorizontalRightBorder);
        if (_safeVerticalBottomBorder > _safeVerticalTopBorder)
            std::swap(_safeVerticalBottomBorder, _safeVerticalTopBorder);
    }
    // Both configured borders are inclusive.
    ++_safeHorizontalRightBorder;
    ++_safeVerticalTopBorder;
    const uikit::Camera* camera = shell::CameraManager::MainCamera(GetWorld());
    const uikit::Transform* transform = TransformOf(*this);
    // The depth is measured once, at creation, and used for each later position, so moves stay at
    // that distance. It is 0 without a camera or transform.
    _zDistanceFromCamera = camera && transform ? transform->Position().Z - camera->WorldPosition().Z : 0;
}

void PositionRandomizer::OnEnable()
{
    _routine = StartCoroutine(RandomizePositionWithinCameraFrustrum());
}

void PositionRandomizer::OnDisable()
{
    if (_routine.IsRunning())
        StopCoroutine(_routine);
    _routine = {};
}

uikit::Vector3 PositionRandomizer::GetRandomViewportCoordinate()
{
    RandomGenerator* shared = nullptr;
    if (IRandom* random = CommonServiceFactory::GetServiceIfExists<IRandom>())
        shared = &random->Random();
    // One generator shared by all randomizers, seeded from the clock at the first call; the mask
    // keeps the seed from being negative.
    static RandomGenerator fallback(
        static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    RandomGenerator& generator = shared ? *shared : fallback;
    // Next's upper bound is exclusive: the borders were raised by one at creation.
    const int x = generator.Next(_safeHorizontalLeftBorder, _safeHorizontalRightBorder);
    const int y = generator.Next(_safeVerticalBottomBorder, _safeVerticalTopBorder);
    // The borders are whole percentages of the view: a draw of 25 becomes 0.25.
    return {static_cast<float>(x) / 100, static_cast<float>(y) / 100, _zDistanceFromCamera};
}

engine::Routine PositionRandomizer::RandomizePositionWithinCameraFrustrum()
{
    for (;;) {
        const uikit::Vector3 viewport = GetRandomViewportCoordinate();
        // Looked up for each move, since the main camera may have changed during the delay.
        const uikit::Camera* camera = shell::CameraManager::MainCamera(GetWorld());
        uikit::Transform* transform = TransformOf(*this);
        if (camera && transform) {
            const uikit::Rect pixels = camera->PixelRect();
            // Turns the fraction into pixels within the camera's own rectangle: 0.25 of a width of
            // 1000 that starts at 200 is 450.
            const uikit::Vector2 screen {pixels.X + viewport.X * pixels.Width, pixels.Y + viewport.Y * pixels.Height};
            // When the point can't be converted the element stays where it is until the next
            // round.
            if (auto world = camera->ScreenToWorldPoint(screen, viewport.Z))
                ScrollGeometry::SetWorldPosition(*transform, *world);
        }
        // Outside the condition, so a round without a camera waits as well and tries again later.
        co_await engine::WaitForSeconds {_moveDelay};
    }
}

// --- registration ---

void LoopingMotionTypes::Register(engine::TypeRegistry& registry)
{
    // Bounce stands for the whole group: once it is known, a repeated call returns before anything
    // is defined twice.
    if (registry.Find(typeid(Bounce)))
        return;
    registry.Define<Bounce, engine::Reflectable>("Bounce")
        .Creatable()
        .Setting("_runWithoutTrigger", &Bounce::_runWithoutTrigger)
        .Setting("_amplitude", &Bounce::_amplitude)
        .Setting("_period", &Bounce::_period)
        .Method("Run", &Bounce::Run)
        .Method("Stop", &Bounce::Stop);
    registry.Define<BounceTriggerBinding, TriggerBinding>("BounceTriggerBinding").Creatable();
    registry.Define<StopBounceTriggerBinding, TriggerBinding>("StopBounceTriggerBinding").Creatable();
    registry.Define<SimpleBounceTween, engine::Reflectable>("SimpleBounceTween")
        .Creatable()
        .Setting("_time", &SimpleBounceTween::_time)
        .Setting("_travelDistance", &SimpleBounceTween::_travelDistance)
        .Setting("_animCurve", &SimpleBounceTween::_animCurve)
        .Setting("tweenType", &SimpleBounceTween::tweenType);
    registry.Define<Pulsate, engine::Reflectable>("Pulsate")
        .Creatable()
        .Setting("_min", &Pulsate::_min)
        .Setting("_max", &Pulsate::_max)
        .Setting("_duration", &Pulsate::_duration);
    registry.Define<PulseTrigger, TriggerBinding>("PulseTrigger")
        .Creatable()
        .Setting("_animationCurve", &PulseTrigger::_animationCurve)
        .Setting("_scaleMax", &PulseTrigger::_scaleMax)
        .Setting("_scaleMin", &PulseTrigger::_scaleMin)
        .Setting("_pulsePerSecond", &PulseTrigger::_pulsePerSecond);
    registry.Define<Rotor, engine::Reflectable>("Rotor")
        .Creatable()
        .Setting("_localDegreesPerSecond", &Rotor::_localDegreesPerSecond)
        .Setting("_stopOnDisable", &Rotor::_stopOnDisable);
    DefineSwitchingBinding<RotorEnableBinding>(registry, "RotorEnableBinding");
    registry.Define<SimpleRotor, engine::Reflectable>("SimpleRotor")
        .Creatable()
        .Setting("_degreesPerSecond", &SimpleRotor::_degreesPerSecond)
        .Setting("_discreteAngle", &SimpleRotor::_discreteAngle);
    // A pointer to an inherited member has the type of the class that declares it, which template
    // deduction does not convert. The casts name the binding's own class as the owner.
    DefineSwitchingBinding<IntComparisonSimpleRotorEnableBinding>(registry, "IntComparisonSimpleRotorEnableBinding")
        .Setting("_targetInt",
            static_cast<int IntComparisonSimpleRotorEnableBinding::*>(
                &IntComparisonSimpleRotorEnableBinding::_targetInt))
        .Setting("_comparison",
            static_cast<ComparisonType IntComparisonSimpleRotorEnableBinding::*>(
                &IntComparisonSimpleRotorEnableBinding::_comparison));
    // The three methods are registered by name beside the class; it has no settings, as its full
    // scale is read from the element in Awake.
    registry.Define<ScaleUpDown, engine::Reflectable>("ScaleUpDown")
        .Creatable()
        .Method("ScaleDown", &ScaleUpDown::ScaleDown)
        .Method("ScaleUp", &ScaleUpDown::ScaleUp)
        .Method("SetScaleToZero", &ScaleUpDown::SetScaleToZero);
    registry.Define<LerpObjectAlongAxis, TweenAnimatable>("LerpObjectAlongAxis")
        .Creatable()
        .Setting("_targetObject", &LerpObjectAlongAxis::_targetObject)
        .Setting("_referenceObject", &LerpObjectAlongAxis::_referenceObject)
        .Setting("_movementAxis", &LerpObjectAlongAxis::_movementAxis)
        .Setting("_animationCurve", &LerpObjectAlongAxis::_animationCurve);
    registry.Define<PositionRandomizer, engine::Reflectable>("PositionRandomizer")
        .Creatable()
        .Setting("_moveDelay", &PositionRandomizer::_moveDelay)
        .Setting("_safeHorizontalLeftBorder", &PositionRandomizer::_safeHorizontalLeftBorder)
        .Setting("_safeHorizontalRightBorder", &PositionRandomizer::_safeHorizontalRightBorder)
        .Setting("_safeVerticalBottomBorder", &PositionRandomizer::_safeVerticalBottomBorder)
        .Setting("_safeVerticalTopBorder", &PositionRandomizer::_safeVerticalTopBorder);
}

} // namespace ruvo::ui
