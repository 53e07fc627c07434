#pragma once

// One delayed change of a binding's state, waiting on the framework host (so it survives the binding's
// deactivation). A new change replaces the waiting one, and the owner stops it when the value changes back.

#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <functional>
#include <string_view>
#include <utility>

namespace ruvo::ui {

class PendingChange {
public:
    explicit PendingChange(std::string_view name)
        : _name(name)
    { }
    // Runs the change after delay seconds of game time, replacing a waiting one. The change must check that its
    // owner still exists.
    void Start(double delay, std::function<void()> change)
    {
        Stop();
        _routine = TandriApplication::StartApplicationCoroutine(Wait(delay, std::move(change)), _name);
    }
    void Stop()
    {
        if (_routine.IsRunning())
            TandriApplication::StopApplicationCoroutine(_routine, _name);
        _routine = {};
    }
    bool IsPending() const { return _routine.IsRunning(); }

private:
    static engine::Routine Wait(double delay, std::function<void()> change)
    {
        co_await engine::WaitForSeconds {delay};
        change();
    }

    std::string_view _name;
    engine::Coroutine _routine;
};

} // namespace ruvo::ui
