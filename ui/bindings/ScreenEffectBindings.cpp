/*
 * Plays fades, canvas shakes and scale pops that last several frames. A fade runs as a routine of
 * the application, a shake as a routine of its binding, and a pop sets both ends of a tween on the
 * same object and starts it. The routines keep handles and look their targets up again after each
 * wait, because a binding or canvas may be destroyed between frames. Both shakes record the pose
 * first and compute each frame from that record, so offsets never add up and the pose can be put
 * back exactly.
 */
#include "ui/bindings/ScreenEffectBindings.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/transitions/ConcreteSegues.h"
#include "ui/transitions/VertexEffects.h"

#include <cmath>
#include <random>
#include <string>

namespace ruvo::ui {

namespace {

// The generator is seeded once, at the first call, and shared by later ones. The shakes use the
// result to choose where in the noise they begin.
float RandomUnit()
{
    static std::mt19937 random {std::random_device {}()};
    return std::uniform_real_distribution<float>(0, 1)(random);
}

// 2 P(x, y) - 1: noise centred on zero.
float Centred(float x, float y)
{
    return 2 * engine::PerlinNoise(x, y) - 1;
}

// The tilt by degrees about the first two axes on top of a starting rotation.
uikit::Quaternion Tilted(const uikit::Quaternion& start, float aboutX, float aboutY)
{
    return start * uikit::Quaternion::Euler({aboutX, aboutY, 0});
}

// Sets the alpha from the share of time passed: over 0.5 s with frames of 0.1 s, a fade out shows
// 1, 0.8, 0.6 and so on. The final alpha is set after the loop, as the last step need not land on
// the duration. A duration of 0 skips the loop, and with it the division. If the binding is
// destroyed the alpha jumps to its end; if the group is, nothing more is written.
engine::Routine Fade(
    engine::Handle<engine::Component> binding, engine::Handle<uikit::CanvasGroup> group, float duration, bool fadeIn)
{
    double t = 0;
    while (t < duration && binding) {
        auto* canvasGroup = group.Get();
        if (!canvasGroup)
            co_return;
        const float share = static_cast<float>(t / duration);
        canvasGroup->Alpha = fadeIn ? share : 1 - share;
        co_await engine::WaitForNextFrame {};
        // The binding may have gone during the wait, and the next line reads the time through it.
        if (!binding)
            break;
        t += binding->GetWorld().GetTime().DeltaTime();
    }
    if (auto* canvasGroup = group.Get())
        canvasGroup->Alpha = fadeIn ? 1.0f : 0.0f;
}

// The routine belongs to the application, so it can outlive the element; that is why Fade is given
// handles and not references.
void StartFade(TriggerBinding& binding, float duration, bool fadeIn)
{
    uikit::CanvasGroup& group = TransitionGeometry::GroupAlpha(binding.GetGameObject());
    TandriApplication::StartApplicationCoroutine(
        Fade(engine::Handle<engine::Component>(&binding), engine::Handle<uikit::CanvasGroup>(&group), duration, fadeIn),
        fadeIn ? "fade in" : "fade out");
}

} // namespace

void FadeInTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    StartFade(*this, _duration, true);
}

void FadeOutTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    StartFade(*this, _duration, false);
}

// --- Root canvas tilt ---

std::function<uikit::Canvas*()>& CameraShakeBinding::RootCanvasSource()
{
    static std::function<uikit::Canvas*()> source = []() -> uikit::Canvas* {
        auto* service = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
        return service ? service->RootCanvas() : nullptr;
    };
    return source;
}

void CameraShakeBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    StartCoroutine(Shake());
}

engine::Routine CameraShakeBinding::Shake()
{
    engine::Handle<engine::Component> self(this);
    uikit::Canvas* canvas = RootCanvasSource() ? RootCanvasSource()() : nullptr;
    if (!canvas)
        co_return;
    engine::Handle<uikit::Canvas> canvasHandle(canvas);
    // Kept before the switch to world space, for the end of the shake to put back when
    // _restoreRenderMode is set.
    const uikit::CanvasRenderMode formerMode = canvas->RenderMode;
    canvas->RenderMode = uikit::CanvasRenderMode::WorldSpace;
    auto* transform = uikit::Transform::Of(canvas->GetGameObject());
    if (!transform)
        co_return;
    engine::Handle<uikit::Transform> transformHandle(transform);
    const uikit::Quaternion start = transform->LocalRotation();
    const double s = GetWorld().GetTime().ScaledTime();
    float u = RandomUnit();
    float v = RandomUnit();
    while (true) {
        auto* me = static_cast<CameraShakeBinding*>(self.Get());
        auto* pose = transformHandle.Get();
        if (!me || !pose)
            co_return;
        const double now = me->GetWorld().GetTime().ScaledTime();
        // Tested before the pose is written, so the last frame sets the recorded rotation itself
        // and not a small remaining tilt. It also ends a run with a duration of 0 before the
        // division below.
        if (now >= s + me->_duration) {
            pose->SetLocalRotation(start);
            if (me->_restoreRenderMode)
                if (auto* shaken = canvasHandle.Get())
                    shaken->RenderMode = formerMode;
            co_return;
        }
        const float p = static_cast<float>((now - s) / me->_duration);
        // Rises from 0 to 1 at half time and falls back: p = 0.25 and p = 0.75 both give 0.5,
        // which scales a _maxRotation of 50 to 25 degrees.
        const float e = p < 0.5f ? 2 * p : 2 - 2 * p;
        // The second axis reads the noise 0.25 further along, so the two tilts do not move in
        // step.
        pose->SetLocalRotation(
            Tilted(start, e * me->_maxRotation * Centred(u, v), e * me->_maxRotation * Centred(u, v + 0.25f)));
        // Scaled by the frame time, so the walk through the noise covers _perlinSpeed units a
        // second at any frame rate.
        const float step = static_cast<float>(me->GetWorld().GetTime().DeltaTime()) * me->_perlinSpeed;
        u += step;
        v += step;
        co_await engine::WaitForNextFrame {};
    }
}

// --- Own canvas shake ---

void ShakeCameraTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    StartCoroutine(Shake());
}

engine::Routine ShakeCameraTriggerBinding::Shake()
{
    engine::Handle<engine::Component> self(this);
    auto* canvas = GetComponentInParent<uikit::Canvas>(true);
    auto* rect = canvas ? uikit::RectTransform::Of(canvas->GetGameObject()) : nullptr;
    if (!rect)
        co_return;
    canvas->RenderMode = uikit::CanvasRenderMode::WorldSpace;
    engine::Handle<uikit::RectTransform> rectHandle(rect);
    // t sums the frame times; x is the place along the noise and advances 10 units a second.
    double t = 0;
    float x = 0;
    const float r1 = RandomUnit();
    const float r2 = RandomUnit();
    const uikit::Vector3 start = rect->Position();
    const uikit::Quaternion startRotation = rect->LocalRotation();
    while (true) {
        auto* me = static_cast<ShakeCameraTriggerBinding*>(self.Get());
        auto* pose = rectHandle.Get();
        if (!me || !pose)
            co_return;
        // Leaving by break leads to the code after the loop that puts the pose back. It also keeps
        // a duration of 0 away from the division below.
        if (t >= me->_duration)
            break;
        // The same triangle in another form: with a duration of 1.5, t = 0.375 gives 1 - 2 * 0.25
        // = 0.5 and t = 0.75 gives 1.
        const float k = 1 - 2 * std::abs(static_cast<float>(t / me->_duration) - 0.5f);
        engine::Console::Log("Time " + std::to_string(t) + " shakeAmount = " + std::to_string(k));
        // r1 and r2 stay fixed while x moves, so each axis follows its own line through the noise;
        // Z keeps its starting value.
        TransitionGeometry::SetWorldPosition(*pose,
            {start.X + k * me->_positionAmplitude * Centred(x, r1),
                start.Y + k * me->_positionAmplitude * Centred(x, r2), start.Z});
        // The first tilt uses the same sample as the X offset, so those two swing together; the
        // second is read 0.25 away from the Y offset's.
        pose->SetLocalRotation(Tilted(startRotation, k * me->_rotationAmplitude * Centred(x, r1),
            k * me->_rotationAmplitude * Centred(x, r2 + 0.25f)));
        const double delta = me->GetWorld().GetTime().DeltaTime();
        t += delta;
        x += static_cast<float>(10 * delta);
        co_await engine::WaitForNextFrame {};
    }
    if (auto* pose = rectHandle.Get()) {
        TransitionGeometry::SetWorldPosition(*pose, start);
        pose->SetLocalRotation(startRotation);
    }
}

// --- Scale up and down ---

void ScaleUpDownBinding::Awake()
{
    PropertyBinding::Awake();
    _tween = GetComponent<TweenScale>();
    if (auto* transform = uikit::Transform::Of(GetGameObject())) {
        // Read before the scale is zeroed: this is the size that later pops grow back to.
        _originalScale = transform->LocalScale();
        transform->SetLocalScale({0, 0, 0});
    }
}

void ScaleUpDownBinding::ReceiveValue(const engine::Value& value)
{
    const bool* flag = value.TryGet<bool>();
    TweenScale* tween = _tween.Get();
    auto* transform = uikit::Transform::Of(GetGameObject());
    // A dropped request leaves _state as it was, so the same value can be sent again once the
    // tween has ended.
    if (!flag || !tween || !transform || tween->IsRunning())
        return;
    const bool up = *flag != _inverse;
    // Repeats of the current state are ignored. In Unknown, a request to go down would also
    // compare equal, so the second test lets that first one through.
    if (up == (_state == State::Up) && _state != State::Unknown)
        return;
    _state = up ? State::Up : State::Down;
    // Going down starts from the scale the element has now, which avoids a jump if it is no longer
    // the original one.
    tween->InitialValue = up ? engine::Vector3 {0, 0, 0} : transform->LocalScale();
    tween->FinalValue = up ? _originalScale : engine::Vector3 {0, 0, 0};
    tween->StartTween();
}

} // namespace ruvo::ui
