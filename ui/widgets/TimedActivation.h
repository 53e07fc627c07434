#pragma once

// Small components that show, hide, destroy or re-animate their own object or its children on a timer or when they
// are enabled, without code in the screen's view model. Waits are in game time and run as the component's own
// routines, so they stop without acting when the object is deactivated or destroyed first. Main thread only.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

#include <string>

namespace ruvo::ui {

// Destroys its object _secondsToLive after it first starts; deactivating the object before then cancels it for good.
class DestroyLater : public engine::Component, public engine::Reflectable {
public:
    float _secondsToLive = 0;

protected:
    void Start() override;

private:
    engine::Routine DestroyAfterDelay();
};

// Deactivates its object _disableAfterSeconds after each enabling.
class DisableAfter : public engine::Component, public engine::Reflectable {
public:
    float _disableAfterSeconds = 0;

protected:
    void OnEnable() override;

private:
    engine::Coroutine _wait;
};

// Deactivates its object _delaySeconds after each enabling (as DisableAfter).
class DeactivateWithDelay : public engine::Component, public engine::Reflectable {
public:
    float _delaySeconds = 0;

protected:
    void OnEnable() override;

private:
    engine::Coroutine _wait;
};

// On each enabling hides its direct children, and shows them all (last first) delaySeconds later.
class ActivateChildrenWithDelay : public engine::Component, public engine::Reflectable {
public:
    float delaySeconds = 0;

protected:
    void OnEnable() override;

private:
    engine::Routine ShowChildren();
    engine::Coroutine _wait;
};

// On each enabling hides its direct children and shows them one every periodSeconds (the first one period after
// the enabling; last to first with reverseOrder).
class SequencedChildActivate : public engine::Component, public engine::Reflectable {
public:
    float periodSeconds = 0.25f;
    bool reverseOrder = false;

protected:
    void OnEnable() override;

private:
    engine::Routine ShowChildren();
    engine::Coroutine _wait;
};

// Switches the state machine on its object off when the object is hidden, so the animation does not play again.
class OneShotAnimator : public engine::Component, public engine::Reflectable {
protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Animator> _animator;
};

// Sets the trigger "OnEnable" on the state machine of its object at each enabling.
class EnableAnimatorTrigger : public engine::Component, public engine::Reflectable {
protected:
    void OnEnable() override;
};

// Plays stateName from its start (first layer that has it) on the state machine of its object at each enabling.
class ReanimateOnEnable : public engine::Component, public engine::Reflectable {
public:
    std::string stateName;

protected:
    void OnEnable() override;
};

// A domain event without fields; nothing raises or handles it yet.
struct TapToSkipEvent { };

} // namespace ruvo::ui
