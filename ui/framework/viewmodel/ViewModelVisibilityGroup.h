#pragma once

// ViewModelVisibilityGroup keeps exactly one of the view models on its direct children visible, like a stack of
// pages where one is always shown: making one child visible hides the others at once, and one frame after any
// change a check shows the previous visible child (or the first active one) when none is visible.
//
// OccludeChildren marks the view models of all but the topmost few direct children as occluded, so that covered
// cards or panels know they are covered. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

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
