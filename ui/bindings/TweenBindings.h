#pragma once

// Bindings that start the tween widgets of their element from a tween description of the view model (each ignores
// other values and does nothing without its tween), cut short a staged fade of the children, or play a sound tag.

#include "platform/engine/Handle.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/PositionTweens.h"
#include "ui/widgets/TweenTargets.h"
#include "ui/widgets/WaitAndFadeChildren.h"

#include <string>

namespace ruvo::ui {

// A TweenTargetData retargets the element's TweenTarget (kind and identifier), which registers again under them.
class TweenBinding : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<TweenTarget> _target;
};

// A TweenAlphaData sets the canvas-group alpha tween's values and duration and starts it.
class TweenAlphaBinding : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<TweenCanvasGroupAlphaInterpolated> _tween;
};

// A TweenColorGraphicData sets the graphic colour tween's colours and duration and starts it.
class TweenColorGraphicBinding : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<TweenColorGraphic> _tween;
};

// A TweenPositionData sets the position tween's destination and duration and starts it.
class TweenPositionBinding : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<TweenPosition> _tween;
};

// A trigger makes the staged fade of the children skip the rest of its wait.
class SkipWaitAndFadeTriggerBinding : public TriggerBinding {
protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Handle<WaitAndFadeChildren> _waitAndFade;
};

// A trigger plays _clipName through the audio manager (while sound is on and the binding active and enabled).
// Without a name, the clip of an audio source on the element names the sound, with a warning, and is kept.
class AudioTriggerBinding : public TriggerBinding {
public:
    std::string _clipName;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

} // namespace ruvo::ui
