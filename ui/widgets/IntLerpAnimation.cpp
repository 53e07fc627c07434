/*
 * Drives counting texts with one coroutine per component. Each widget's ReceiveValue reduces the
 * bound value to an optional float and hands it to SetTarget, which stores it and calls Refresh.
 * OnEnable calls Refresh too, so a target bound while the object was inactive starts counting once
 * it is enabled. Refresh stops a running Count before it starts another, so two routines don't
 * write the same text. Count reaches the widgets through OnNumberShown, FinalText and
 * OnCountComplete.
 */
#include "ui/widgets/IntLerpAnimation.h"

#include "core/common/StringExtensions.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace ruvo::ui {

void LerpAnimationBase::Awake()
{
    _text = GetGameObject().GetComponent<uikit::Text>();
}

void LerpAnimationBase::OnEnable()
{
    Refresh();
}

void LerpAnimationBase::OnDisable()
{
    if (_count.IsRunning())
        StopCoroutine(_count);
    // _currentNumber is left alone here: after a count stopped midway it still holds the number
    // that count started from.
    _count = {};
}

void LerpAnimationBase::SetTarget(std::optional<float> target)
{
    _target = target;
    Refresh();
}

void LerpAnimationBase::Refresh()
{
    // Written before the check for an active object, so an inactive one already carries this text
    // when it appears.
    if (ShowsInactiveString())
        Show(inactiveString);
    if (alwaysStartFromStartingNumber)
        _currentNumber = StartingNumber();
    if (!GetGameObject().ActiveInHierarchy() || !_target)
        return;
    if (_count.IsRunning())
        StopCoroutine(_count);
    _count = StartCoroutine(Count(*_target));
}

void LerpAnimationBase::Show(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

std::string LerpAnimationBase::FinalText(float target) const
{
    // The cast drops any fraction. A float holds whole numbers exactly up to 16,777,216, so
    // integer targets within that range print unchanged.
    return std::to_string(static_cast<std::int32_t>(target));
}

engine::Routine LerpAnimationBase::Count(float target)
{
    const float start = _currentNumber;
    co_await engine::WaitForSeconds {initialTransitionDelay};
    // The end is inclusive: with frames of 0.25 s and a transitionTime of 1, t takes 0, 0.25, 0.5,
    // 0.75 and 1, so a count from 0 to 100 shows 0, 25, 50, 75, 100 and writes the final text one
    // frame later.
    for (float t = 0; t <= transitionTime;) {
        // The clamp keeps a curve that overshoots from showing numbers beyond the start or the
        // target.
        const float progress = std::clamp(animationCurve.Evaluate(t / transitionTime), 0.0f, 1.0f);
        const auto shown = static_cast<std::int32_t>(std::nearbyint(start + (target - start) * progress));
        Show(std::to_string(shown));
        OnNumberShown(shown);
        t += static_cast<float>(GetWorld().GetTime().DeltaTime());
        co_await engine::WaitForNextFrame {};
    }
    // Stored before OnCountComplete, so code run from there already finds the new number as the
    // base of the next count.
    _currentNumber = target;
    Show(FinalText(target));
    OnCountComplete();
}

void IntLerpAnimation::ReceiveValue(const engine::Value& value)
{
    PropertyBinding::ReceiveValue(value);
    const std::int32_t* number = value.TryGet<std::int32_t>();
    SetTarget(number ? std::optional<float>(static_cast<float>(*number)) : std::nullopt);
}

void IntLerpAnimationRichText::ReceiveValue(const engine::Value& value)
{
    PropertyBinding::ReceiveValue(value);
    std::optional<float> target;
    if (const std::int32_t* number = value.TryGet<std::int32_t>()) {
        target = static_cast<float>(*number);
        // A plain integer drops the milestone of an earlier binding, which would otherwise fire
        // during this count.
        _milestoneNumber.reset();
        _milestoneCallback = nullptr;
    } else if (const auto* data = value.TryGet<IntLerpDataWithMilestone>()) {
        target = static_cast<float>(data->CountTo);
        _milestoneNumber = data->FireCallbackAt;
        _milestoneCallback = data->Callback;
    }
    // Cleared ahead of the early return, so a value with the same target but another milestone can
    // still fire in the count in progress.
    _milestoneCallbackFired = false;
    if (onlyAnimateWhenTargetChanged && target == Target())
        return;
    SetTarget(target);
}

void IntLerpAnimationRichText::OnNumberShown(std::int32_t shown)
{
    // Compared by order, not equality, because a count skips numbers: with a milestone of 60 and
    // frames showing 50 and 75, it fires at 75.
    if (!_milestoneNumber || _milestoneCallbackFired || shown < *_milestoneNumber)
        return;
    if (_milestoneCallback)
        _milestoneCallback();
    _milestoneCallbackFired = true;
}

void IntLerpAnimationRichText::OnCountComplete()
{
    if (onCompleteCallback)
        onCompleteCallback();
}

void FloatLerpAnimationRichText::ReceiveValue(const engine::Value& value)
{
    PropertyBinding::ReceiveValue(value);
    const float* number = value.TryGet<float>();
    const std::optional<float> target = number ? std::optional<float>(*number) : std::nullopt;
    // Two empty targets are equal as well, so a repeated value of the wrong type does not refresh
    // the text.
    if (onlyAnimateWhenTargetChanged && target == Target())
        return;
    SetTarget(target);
}

std::string FloatLerpAnimationRichText::FinalText(float target) const
{
    return StringExtensions::GetValueString(target);
}

void CountingTextTypes::Register(engine::TypeRegistry& registry)
{
    // The base stands for the whole group, so a second call defines nothing twice. It is defined
    // first because the others name it as their parent, and it is not creatable since
    // StartingNumber is pure virtual.
    if (registry.Find(typeid(LerpAnimationBase)))
        return;
    registry.Define<LerpAnimationBase, PropertyBinding>("LerpAnimationBase")
        .Setting("transitionTime", &LerpAnimationBase::transitionTime)
        .Setting("initialTransitionDelay", &LerpAnimationBase::initialTransitionDelay)
        .Setting("alwaysStartFromStartingNumber", &LerpAnimationBase::alwaysStartFromStartingNumber)
        .Setting("inactiveString", &LerpAnimationBase::inactiveString)
        .Setting("animationCurve", &LerpAnimationBase::animationCurve);
    registry.Define<IntLerpAnimation, LerpAnimationBase>("IntLerpAnimation")
        .Creatable()
        .Setting("startingNumber", &IntLerpAnimation::startingNumber);
    registry.Define<IntLerpAnimationRichText, IntLerpAnimation>("IntLerpAnimationRichText")
        .Creatable()
        .Setting("useInactiveString", &IntLerpAnimationRichText::useInactiveString)
        .Setting("onlyAnimateWhenTargetChanged", &IntLerpAnimationRichText::onlyAnimateWhenTargetChanged);
    registry.Define<FloatLerpAnimationRichText, LerpAnimationBase>("FloatLerpAnimationRichText")
        .Creatable()
        .Setting("startingNumber", &FloatLerpAnimationRichText::startingNumber)
        .Setting("onlyAnimateWhenTargetChanged", &FloatLerpAnimationRichText::onlyAnimateWhenTargetChanged);
}

} // namespace ruvo::ui
