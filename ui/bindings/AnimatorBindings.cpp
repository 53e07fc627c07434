/*
 * Turns values and triggers handed over by the binding base classes into calls on the element's
 * animator, and keyframe calls into calls on the audio manager. The animator is kept as a handle
 * that is tested at each use, because the component can be destroyed while a binding still refers
 * to it. Waiting for an element or animator to become ready is done by coroutines that poll once
 * per frame and reach their binding through a handle, ending when it is gone. The state binding
 * splits this over two routines joined by one flag: the first sets it, the second waits for it
 * before playing.
 */
#include "ui/bindings/AnimatorBindings.h"

#include "ui/bindings/NumericValues.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "services/app/AppConfig.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/AudioManager.h"

#include <cmath>
#include <stdexcept>

namespace ruvo::ui {

namespace {

using Kind = engine::Value::Kind;

// The test is a range over the enumeration, so it relies on the order in which Kind declares its
// values; a kind inserted between Bool and Double would pass as well.
bool IsPrimitive(const engine::Value& value)
{
    const Kind kind = value.GetKind();
    return kind >= Kind::Bool && kind <= Kind::Double;
}

// Callers check IsPrimitive first, since the result of NumberOf is dereferenced without a test.
double Number(const engine::Value& value)
{
    return *NumberOf(value);
}

// Booleans only: a number delivered to a boolean parameter is a scene mistake, reported by the base.
bool Boolean(const engine::Value& value)
{
    if (const bool* flag = value.TryGet<bool>())
        return *flag;
    throw std::invalid_argument("cannot read a " + value.TypeName() + " as a boolean");
}

// The slot is filled by reference, so an assigned animator wins and a successful lookup is reused
// by later calls. While nothing is found the lookup is repeated on each call, and the result is
// null.
engine::Animator* OwnAnimator(engine::Handle<engine::Animator>& slot, const engine::Component& binding)
{
    if (!slot)
        slot = binding.GetComponent<engine::Animator>();
    return slot.Get();
}

} // namespace

// --- Bool ---

void AnimatorBoolParameterBinding::Start()
{
    // The lookup comes before the base's Start, so a value delivered from within that call would
    // already find the animator.
    _animator = GetComponent<engine::Animator>();
    PropertyBinding::Start();
}

void AnimatorBoolParameterBinding::ReceiveValue(const engine::Value& value)
{
    if (!IsPrimitive(value))
        return;
    // Converted before the activity check, so a number throws even when the element is inactive
    // and the value would have been dropped.
    const bool flag = Boolean(value);
    if (GetGameObject().ActiveInHierarchy()) {
        Apply(flag);
        return;
    }
    if (!_waitUntilSceneObjectIsActive)
        return;
    // The earlier wait carries an older value. Left running, both would write once the element is
    // active, and the result would depend on their order.
    if (_waitUntilActiveCoroutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_waitUntilActiveCoroutine);
    engine::Handle<engine::Component> self(this);
    // The handle and the flag are passed as parameters, not captured: a coroutine copies its
    // parameters into its frame, whereas captures live in the lambda object, which is gone after
    // this statement while the routine is still waiting.
    _waitUntilActiveCoroutine = TandriApplication::StartApplicationCoroutine(
        [](engine::Handle<engine::Component> self, bool flag) -> engine::Routine {
            while (true) {
                // Resolved again on every pass, because the binding can be destroyed between two
                // frames.
                auto* me = static_cast<AnimatorBoolParameterBinding*>(self.Get());
                if (!me)
                    co_return;
                if (me->GetGameObject().ActiveInHierarchy()) {
                    me->Apply(flag);
                    co_return;
                }
                co_await engine::WaitForNextFrame {};
            }
        }(self, flag),
        "animator bool parameter");
}

void AnimatorBoolParameterBinding::Apply(bool value)
{
    // Filtering at the point of writing covers both the immediate path and the delayed one.
    if (value && _onlyListenForFalseValues)
        return;
    if (auto* animator = _animator.Get())
        animator->SetBool(_animatorPropertyId, value);
}

// --- Float and int ---

void AnimatorFloatParameterBinding::Start()
{
    _animator = GetComponent<engine::Animator>();
    PropertyBinding::Start();
}

void AnimatorFloatParameterBinding::ReceiveValue(const engine::Value& value)
{
    if (!GetGameObject().ActiveInHierarchy() || !IsPrimitive(value))
        return;
    if (auto* animator = _animator.Get())
        animator->SetFloat(_animatorPropertyId, static_cast<float>(Number(value)));
}

void AnimatorIntParameterBinding::Start()
{
    _animator = GetComponent<engine::Animator>();
    PropertyBinding::Start();
}

void AnimatorIntParameterBinding::ReceiveValue(const engine::Value& value)
{
    if (!GetGameObject().ActiveInHierarchy() || !IsPrimitive(value))
        return;
    const double number = Number(value);
    // The check has to precede the conversion, which has no defined result for NaN or numbers
    // outside the range. 2147483647 passes, while -2147483648 is refused because its magnitude is
    // one above the limit. Accepted halves round away from zero, so 2.5 becomes 3 and -2.5 becomes
    // -3.
    if (!std::isfinite(number) || std::abs(number) > 2147483647.0)
        throw std::out_of_range("value does not fit an integer parameter");
    if (auto* animator = _animator.Get())
        animator->SetInteger(_animatorPropertyId, static_cast<int>(std::lround(number)));
}

// --- Triggers ---

engine::Animator* AnimatorTriggerBinding::Resolve()
{
    return OwnAnimator(animator, *this);
}

void AnimatorTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    engine::Animator* target = Resolve();
    if (verbose)
        engine::Console::Log("OnTriggerRaised " + bindingTag);
    if (target)
        target->SetTrigger(triggerName);
}

void AnimatorTriggerBinding::ResetTrigger()
{
    // The base's reset runs even for an inactive element; just the animator's part is skipped
    // then.
    TriggerBinding::ResetTrigger();
    if (!GetGameObject().ActiveInHierarchy())
        return;
    engine::Animator* target = Resolve();
    if (verbose)
        engine::Console::Log("OnResetTriggerRaised " + bindingTag);
    if (target)
        target->ResetTrigger(triggerName);
}

void AnimatorResetTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (engine::Animator* target = OwnAnimator(animator, *this))
        target->ResetTrigger(triggerName);
}

// --- State ---

void AnimatorStateBinding::Awake()
{
    TriggerBinding::Awake();
    // This is the one lookup. If it finds no animator, the flag stays false and later triggers
    // keep waiting.
    _animator = GetComponent<engine::Animator>();
}

void AnimatorStateBinding::Start()
{
    TriggerBinding::Start();
    StartCoroutine(WaitForAnimator());
}

// Polls until the animator is active and enabled, then sets the flag for good: disabling the
// animator later does not make new triggers wait again.
engine::Routine AnimatorStateBinding::WaitForAnimator()
{
    // Taken while this is still valid; after a suspension the members are reached through the
    // handle alone.
    engine::Handle<engine::Component> self(this);
    while (true) {
        auto* me = static_cast<AnimatorStateBinding*>(self.Get());
        if (!me)
            co_return;
        engine::Animator* animator = me->_animator.Get();
        if (animator && animator->IsActiveAndEnabled()) {
            me->_animationHash = engine::Animator::StringToHash(me->stateName);
            me->_hasAnimatorInitialised = true;
            co_return;
        }
        co_await engine::WaitForNextFrame {};
    }
}

void AnimatorStateBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    // Each trigger starts its own routine and cancels none, so several triggers before the
    // animator is ready each lead to a Play call.
    TandriApplication::StartApplicationCoroutine(PlayWhenReady(), "animator state");
}

engine::Routine AnimatorStateBinding::PlayWhenReady()
{
    engine::Handle<engine::Component> self(this);
    while (true) {
        auto* me = static_cast<AnimatorStateBinding*>(self.Get());
        if (!me)
            co_return;
        if (me->_hasAnimatorInitialised)
            break;
        co_await engine::WaitForNextFrame {};
    }
    // There is no suspension between leaving the loop and this line, so the handle still resolves
    // to the binding.
    auto* me = static_cast<AnimatorStateBinding*>(self.Get());
    engine::Animator* animator = me->_animator.Get();
    // The flag outlives the animator, which may have been destroyed since it was set.
    if (!animator)
        co_return;
    if (me->verbose)
        engine::Console::Log("OnTriggerRaised " + me->bindingTag);
    // The engine plays states by name; the hash is kept for the state's identity in logs and scene data.
    animator->Play(me->stateName, -1, 0.0f);
}

// ---- AnimationAudioBinding ----

bool AnimationAudioBinding::CanPlay() const
{
    return AppConfig::IsAudioEnabled() && IsActiveAndEnabled();
}

void AnimationAudioBinding::PlayAnimationAudio(std::string tag)
{
    if (!CanPlay())
        return;
    if (tag.empty()) {
        engine::Console::LogWarning(
            "AnimationAudioBinding has no clip name specified so no sound will play even though it was triggered");
        return;
    }
    // The manager is looked up on each call, and without one the keyframe passes silently.
    if (auto* audio = CommonServiceFactory::GetServiceIfExists<AudioManager>())
        audio->Play(tag);
}

void AnimationAudioBinding::PlayAnimationMusic(std::string tag)
{
    if (!CanPlay())
        return;
    if (tag.empty()) {
        engine::Console::LogWarning(
            "AnimationMusicBinding has no clip name specified so no music will play even though it was called");
        return;
    }
    // Start and stop both pass this element's object along with the tag, so the two calls name the
    // same caller.
    if (auto* audio = CommonServiceFactory::GetServiceIfExists<AudioManager>())
        audio->PlayMusic(tag, &GetGameObject());
}

void AnimationAudioBinding::StopAnimationMusic(std::string tag)
{
    if (!CanPlay())
        return;
    if (tag.empty()) {
        engine::Console::LogWarning(
            "AnimationMusicBinding has no clip name specified so no music will play even though it was called");
        return;
    }
    if (auto* audio = CommonServiceFactory::GetServiceIfExists<AudioManager>())
        audio->StopMusic(tag, &GetGameObject());
}

} // namespace ruvo::ui
