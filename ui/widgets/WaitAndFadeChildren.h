#pragma once

// Fades the graphics of an object and its descendants away after a pause: at its first start it records every
// graphic below (inactive ones too) with its colour and plays; every later enabling plays again. A play puts the
// recorded colours back, waits _waitTime (cut short at the next frame by SkipWait), fires the trigger bindings below
// tagged _fadeoutBindingTag (none when it is empty), then lowers to _fadeCurve(share of _fadeDuration) the alpha of
// each graphic whose recorded alpha is at least that value. Graphics added after the first start are not faded.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <vector>

namespace ruvo::ui {

class WaitAndFadeChildren : public engine::Component, public engine::Reflectable {
public:
    float _waitTime = 0;
    engine::AnimationCurve _fadeCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    float _fadeDuration = 0;
    std::string _fadeoutBindingTag;
    // Ends the current wait at the next frame; each play clears it.
    bool SkipWait = false;

    void PlayFade();
    // Stops the wait or fade and puts every recorded colour back.
    void Reset();
    void CacheVariables();
    void CacheOriginalColors();
    void RestoreOriginalColors();

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine WaitAndFade();

    struct Recorded {
        engine::Handle<uikit::Graphic> Graphic;
        uikit::Color Color;
    };
    std::vector<Recorded> _graphics;
    bool _variablesCached = false;
};

} // namespace ruvo::ui
