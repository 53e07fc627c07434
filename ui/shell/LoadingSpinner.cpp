/*
 * Tweening in and out share one coroutine, which gives two tweens found in Awake opposite end
 * values and starts them in turn. The caller's flag decides only whether it also waits for the
 * second one. Either tween may be missing, and that half is then skipped.
 */
#include "ui/shell/LoadingSpinner.h"

namespace ruvo::shell {

void SplashScreenV2LoadingSpinnerViewModel::Awake()
{
    ui::ViewModel::Awake();
    _scaleTween = engine::Handle<ui::TweenScale>(GetComponent<ui::TweenScale>());
    _alphaTween
        = engine::Handle<ui::TweenCanvasGroupAlphaInterpolated>(GetComponent<ui::TweenCanvasGroupAlphaInterpolated>());
}

engine::Routine SplashScreenV2LoadingSpinnerViewModel::TweenIn(bool waitForTween)
{
    return Tween(true, waitForTween);
}

engine::Routine SplashScreenV2LoadingSpinnerViewModel::TweenOut(bool waitForTween)
{
    return Tween(false, waitForTween);
}

engine::Routine SplashScreenV2LoadingSpinnerViewModel::Tween(bool in, bool waitForTween)
{
    auto scale = _scaleTween;
    auto alpha = _alphaTween;
    // The scale tween's duration sets all the timing: 0.5 seconds gives a 0.1 second wait, then
    // 0.4 seconds of alpha. Without a scale tween both waits and the alpha duration are zero.
    const float scaleSeconds = scale ? scale->Duration : 0.0F;
    if (scale) {
        scale->InitialValue = in ? engine::Vector3 {0, 0, 0} : engine::Vector3 {1, 1, 1};
        scale->FinalValue = in ? engine::Vector3 {1, 1, 1} : engine::Vector3 {0, 0, 0};
        scale->StartTween();
    }
    co_await engine::WaitForSeconds {scaleSeconds / 5.0F};
    const float alphaSeconds = scaleSeconds * 4.0F / 5.0F;
    if (alpha) {
        alpha->InitialValue = in ? 0.0F : 1.0F;
        alpha->FinalValue = in ? 1.0F : 0.0F;
        alpha->Duration = alphaSeconds;
        alpha->StartTween();
    }
    if (waitForTween)
        co_await engine::WaitForSeconds {alphaSeconds};
}

} // namespace ruvo::shell
