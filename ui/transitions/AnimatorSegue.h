#pragma once

// The segue that lets each view's own authored animation perform the change: it fires the view's animator trigger
// ("In" or "Out"), stretches the authored clip over the segue time (playback speed 1 / segue time) and waits for the
// completion call (OnSegueComplete, made by the authored animation or the scene). A completion that never comes
// would hold the navigation for ever, so the wait gives up after completionTimeoutSeconds with a warning.

#include "platform/engine/Animator.h"
#include "platform/ui/Graphic.h"
#include "ui/transitions/ConcreteSegues.h"

#include <utility>
#include <vector>

namespace ruvo::ui {

class AnimatorAnimation : public TandriAnimation {
public:
    float SegueTime = 1;
    bool IsAnimationComplete = false;
    // Game seconds past the segue time after which a missing completion call ends the animation.
    float completionTimeoutSeconds = 10;

    engine::Routine Run() override;
    void DisableGraphics();
    void RestoreGraphics();

private:
    // The enabled state of each graphic hidden at the start of an incoming run.
    std::vector<std::pair<engine::Handle<uikit::Graphic>, bool>> _origGraphicsEnabled;
};

class AnimationSegue : public Segue {
public:
    float completionTimeoutSeconds = 10;

    void Begin() override;
    // Marks every animator animation of the segue complete.
    void OnSegueComplete();

protected:
    void OnDisable() override;
};

} // namespace ruvo::ui
