#pragma once

// The loading spinner of the splash family, used by the preloader while it waits: a scale tween and a canvas-group
// alpha tween on its own object, taken when it is created. Tweening in or out runs the scale tween first; the alpha
// tween starts after a fifth of the scale tween's duration and takes the remaining four fifths, so the spinner has
// some size before it shows and keeps it until it has faded. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/ScaleTweens.h"

namespace ruvo::shell {

class SplashScreenV2LoadingSpinnerViewModel final : public ui::ViewModel {
public:
    // With waitForTween the routine ends when the alpha tween has run its course, else as soon as it started.
    engine::Routine TweenIn(bool waitForTween);
    engine::Routine TweenOut(bool waitForTween);

protected:
    void Awake() override;

private:
    engine::Routine Tween(bool in, bool waitForTween);

    engine::Handle<ui::TweenScale> _scaleTween;
    engine::Handle<ui::TweenCanvasGroupAlphaInterpolated> _alphaTween;
};

} // namespace ruvo::shell
