#pragma once

// ViewModelVisibilityGroup keeps exactly one of the view models on its direct children visible, like a stack of
// pages where one is always shown: making one child visible hides the others at once, and one frame after any
// change a check shows the previous visible child (or the first active one) when none is visible.
//
// ViewModelVisibility makes the visuals below it that a view model's group does not cover (the particle systems:
// their renderer and their emission) follow the visibility of every view model above it, or, with
// _disableVisualOnTransitions, their transitions.
//
// OccludeChildren marks the view models of all but the topmost few direct children as occluded, so that covered
// cards or panels know they are covered. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <vector>

namespace ruvo::ui {

class ViewModel;

class ViewModelVisibilityGroup : public engine::Component {
public:
    void HandleChildViewModelVisible(ViewModel* visibleChild, bool isVisible);
    void HandleChildAdded(engine::GameObject* object);
    bool IsCheckPending() const { return _ensuring; }

private:
    void ScheduleCheck();
    engine::Routine CheckNextFrame();
    void EnsureOneVisible();

    engine::Handle<engine::Component> _previousVisibleChild;
    bool _ensuring = false;
};

class ViewModelVisibility : public engine::Component {
public:
    bool _disableVisualOnTransitions = false;
    engine::CallbackList<> WillTransitionIn;
    engine::CallbackList<> WillTransitionOut;

    bool IsVisible() const { return _visible; }
    void SetIsVisible(bool visible);
    // Visible when every view model above is visible.
    void DetermineInitialVisibilityState();
    void DisableVisuals() { SetAll(false); }
    void EnableVisuals() { SetAll(true); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Recorded {
        engine::Handle<engine::Component> System; // a ParticleSystem
        bool Renderer = true;
        bool Emission = true;
    };
    struct Subscription {
        engine::Handle<engine::Component> ViewModel;
        std::uint64_t Visibility = 0;
        std::uint64_t In = 0;
        std::uint64_t Out = 0;
    };
    void SetAll(bool on);

    std::vector<engine::Handle<engine::Component>> _viewModels;
    std::vector<engine::Handle<engine::Component>> _systems;
    std::vector<Recorded> _recorded;
    std::vector<Subscription> _subscriptions;
    bool _visible = true;
    bool _started = false;
};

class OccludeChildren : public engine::Component {
public:
    int _numTopmostActive = 1;

    int NumTopmostActive() const { return _numTopmostActive; }
    void SetNumTopmostActiveSetting(int value) { _numTopmostActive = value; }
    // Forces a re-evaluation at the next late update.
    void SetDirty() { _lastChildCount = 0; }
    void IncrementAnimatingChildren() { ++_animatingCount; }
    void DecrementAnimatingChildren()
    {
        if (_animatingCount > 0)
            --_animatingCount;
    }
    void SetNumTopMostActive(int numActive);
    void SetNumTopMostActiveEndOfFrame(int numActive);
    void SetNumTopMostActiveDelayed(int numActive, double delayTime);
    void StopAnyActiveDeferredSetCoroutine(int numActive);

protected:
    void LateUpdate() override;

private:
    engine::Routine DeferredSet(bool endOfFrame, double delayTime);

    int _animatingCount = 0;
    int _deferredCount = 1;
    engine::Coroutine _deferred;
    std::size_t _lastChildCount = 0;
    int _lastTopmost = 0;
    int _lastAnimating = 0;
};

} // namespace ruvo::ui
