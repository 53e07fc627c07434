#pragma once

// MultipleCallbackCompletionHandler: one action when a group of callbacks has all run. Each Add hands back a
// wrapper to pass wherever the callback would have gone; the started action runs at the first Add of the
// handler's life, the all-complete action each time the count of wrappers not yet run returns to 0 (adding after
// completion starts a new cycle). A wrapper that runs twice counts down twice.
//
// Main thread only: the count is a plain integer.

#include <functional>
#include <memory>
#include <utility>

namespace ruvo {

class MultipleCallbackCompletionHandler {
public:
    MultipleCallbackCompletionHandler(
        std::function<void()> onCallbacksStarted, std::function<void()> onAllCallbacksComplete)
        : _state(std::make_shared<State>())
    {
        _state->OnCallbacksStarted = std::move(onCallbacksStarted);
        _state->OnAllCallbacksComplete = std::move(onAllCallbacksComplete);
    }

    std::function<void()> Add(std::function<void()> callback)
    {
        Started();
        return [state = _state, callback = std::move(callback)] {
            if (callback)
                callback();
            state->Completed();
        };
    }

    template<class A> std::function<void(A)> Add(std::function<void(A)> callback)
    {
        Started();
        return [state = _state, callback = std::move(callback)](A argument) {
            if (callback)
                callback(std::forward<A>(argument));
            state->Completed();
        };
    }

    int Count() const { return _state->Count; }

private:
    // Shared with the wrappers, which may outlive the handler.
    struct State {
        std::function<void()> OnCallbacksStarted;
        std::function<void()> OnAllCallbacksComplete;
        int Count = 0;
        bool IsInitialized = false;
        void Completed()
        {
            if (--Count == 0 && OnAllCallbacksComplete)
                OnAllCallbacksComplete();
        }
    };

    void Started()
    {
        if (++_state->Count == 1 && !_state->IsInitialized) {
            _state->IsInitialized = true;
            if (_state->OnCallbacksStarted)
                _state->OnCallbacksStarted();
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace ruvo
