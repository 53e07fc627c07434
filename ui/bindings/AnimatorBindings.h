#pragma once

// Bindings that let a view model drive the animation state machine of its element: a property becomes an animator
// parameter, a trigger sets, clears or plays an animator state, and keyframes of the element's clips play sounds.
// Each looks its animator up on its own object; a missing animator is not reported (the binding then does nothing).

#include "platform/engine/Animator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <string>

namespace ruvo::ui {

// Sets a boolean parameter. With _onlyListenForFalseValues true values are ignored; with
// _waitUntilSceneObjectIsActive a value that arrives while the element is inactive is written once it is active
// (only the last one; the wait runs on the framework host), else such a value is dropped.
class AnimatorBoolParameterBinding : public PropertyBinding {
public:
    std::string _animatorPropertyId;
    bool _onlyListenForFalseValues = false;
    bool _waitUntilSceneObjectIsActive = false;

    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    void Apply(bool value);
    engine::Coroutine _waitUntilActiveCoroutine;
    engine::Handle<engine::Animator> _animator;
};

// Sets a float parameter while the element is active; values of other kinds or arriving while inactive are dropped.
class AnimatorFloatParameterBinding : public PropertyBinding {
public:
    std::string _animatorPropertyId;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<engine::Animator> _animator;
};

// Sets an integer parameter while the element is active.
class AnimatorIntParameterBinding : public PropertyBinding {
public:
    std::string _animatorPropertyId;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<engine::Animator> _animator;
};

// Sets the animator trigger triggerName while active; a reset of the view model's trigger clears it again, so a
// trigger the state machine has not used yet does not fire later.
class AnimatorTriggerBinding : public TriggerBinding {
public:
    engine::Handle<engine::Animator> animator; // the own object's when not assigned
    std::string triggerName;
    bool verbose = false;

    void ResetTrigger() override;

protected:
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Animator* Resolve();
};

// Clears the animator trigger triggerName while active.
class AnimatorResetTriggerBinding : public TriggerBinding {
public:
    engine::Handle<engine::Animator> animator;
    std::string triggerName;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

// Plays stateName from its start on whichever layer holds it, once the animator has been active and enabled (a
// trigger before that waits on the framework host and plays as soon as it is ready).
class AnimatorStateBinding : public TriggerBinding {
public:
    std::string stateName;
    bool verbose = false;

    bool HasAnimatorInitialised() const { return _hasAnimatorInitialised; }

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine WaitForAnimator();
    engine::Routine PlayWhenReady();
    engine::Handle<engine::Animator> _animator;
    int _animationHash = 0;
    bool _hasAnimatorInitialised = false;
};

// Called by the keyframes of the clips that play on its element, each naming its operation and passing a tag: a
// sound, or music started or stopped with the element's object as the caller. Nothing plays (and nothing is warned
// about) while the player's sound setting is off or the component is not active and enabled.
class AnimationAudioBinding final : public engine::Component, public engine::Reflectable {
public:
    void PlayAnimationAudio(std::string tag);
    void PlayAnimationMusic(std::string tag);
    void StopAnimationMusic(std::string tag);

private:
    bool CanPlay() const;
};

} // namespace ruvo::ui
