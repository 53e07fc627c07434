/*
 * Turns score change events into motion of one header total. OnScoreChanged filters each event,
 * then either places the value directly or pulses the text and starts a count through the
 * TweeningIntOverRichText found in Awake. Without that component the score methods do nothing.
 */
#include "features/presentation/ScoreAnimator.h"

#include "core/common/CommonServiceFactory.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <limits>

namespace ruvo::ui {

namespace {

// Totals are 64-bit but the counting text is fed 32-bit values: 3000000000 becomes 2147483647
// instead of wrapping to a negative number.
std::int32_t Clamped(std::int64_t score)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A missing gameboard service counts as no open board.
bool HasCurrentGameboard()
{
    const auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service && service->CurrentGameboard();
}

} // namespace

void ScoreAnimator::Register(engine::TypeRegistry& registry)
{
    // Creatable so that copies of the header's score texts (the end-of-game avatar flight copies them) can be made.
    registry.Define<ScoreAnimator, engine::Reflectable>("ScoreAnimator")
        .Creatable()
        .Setting("_isDevicePlayer", &ScoreAnimator::_isDevicePlayer)
        .Setting("_isTutorial", &ScoreAnimator::_isTutorial);
}

void ScoreAnimator::Awake()
{
    _tweeningText = GetGameObject().GetComponent<TweeningIntOverRichText>();
    _listeners.Listen<ScoreChangedEvent>([this](const ScoreChangedEvent& evt) { OnScoreChanged(evt); });
}

void ScoreAnimator::OnDestroy()
{
    // The listener captures this, so it is removed before the component goes away.
    _listeners.Clear();
    engine::Component::OnDestroy();
}

void ScoreAnimator::OnScoreChanged(const ScoreChangedEvent& evt)
{
    if (!IsActiveAndEnabled() || evt.IsDevicePlayer != _isDevicePlayer || evt.IsTutorial != _isTutorial)
        return;
    if (!evt.IsTutorial && !HasCurrentGameboard())
        return;
    if (!evt.Animate) {
        UpdateScore(evt.Score);
        return;
    }
    if (_isDevicePlayer && evt.ScoreIncrease > 0)
        PlayScaleAnimation(evt.ScoreIncrease);
    TweenScore(evt.Score);
}

void ScoreAnimator::PlayScaleAnimation(std::int64_t scoreDifference)
{
    auto* animator = _playerScoreTextAnimator.Get();
    if (!animator)
        return;
    // A gain of 10 gives 10 / 50 * 1.3 = 0.26; a gain of 50 gives 1.3 and is cut to 1. The
    // strength is set before the trigger that starts the pulse.
    animator->SetFloat(BlendParameter, std::min(static_cast<float>(scoreDifference) / 50.0f * 1.3f, 1.0f));
    animator->SetTrigger(ScaleTrigger);
}

void ScoreAnimator::TweenScore(std::int64_t newScore)
{
    if (!_tweeningText)
        return;
    // A count still running is stopped where it is, so the new one starts from the value on screen.
    if (!_tweeningText->IsComplete())
        _tweeningText->ResetTween();
    _tweeningText->SetTargetValue(Clamped(newScore));
    _tweeningText->StartTween();
}

void ScoreAnimator::UpdateScore(std::int64_t newScore)
{
    if (!_tweeningText)
        return;
    // The running count is stopped before target and current value are set to the same total,
    // leaving nothing to count.
    _tweeningText->ResetTween();
    _tweeningText->SetTargetValue(Clamped(newScore));
    _tweeningText->SetCurrentValue(Clamped(newScore));
}

} // namespace ruvo::ui
