#pragma once

// One delayed change of a binding's state, waiting on the framework host (so it survives the binding's
// deactivation). A new change replaces the waiting one, and the owner stops it when the value changes back.

#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <functional>
#include <optional>
#include <string>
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
    // A binding's new on/off value: nothing when it repeats the last one; otherwise a waiting change is
    // dropped (the value changed back) and apply runs after the delay of that direction, or at once. A
    // delayed apply must check that its owner still exists.
    void Switch(bool state, float activateDelay, float deactivateDelay, std::function<void(bool)> apply)
    {
        const std::optional<bool> previous = _lastValue;
        _lastValue = state;
        if (previous && *previous == state)
            return;
        Stop();
        const float delay = state ? activateDelay : deactivateDelay;
        if (delay > 0) {
            Start(delay, [apply = std::move(apply), state] { apply(state); });
            return;
        }
        apply(state);
    }

private:
    static engine::Routine Wait(double delay, std::function<void()> change)
    {
        co_await engine::WaitForSeconds {delay};
        change();
    }

    std::string_view _name;
    engine::Coroutine _routine;
    std::optional<bool> _lastValue;
};

// Registers a binding class (a creatable PropertyBinding) with the settings every delayed, segue-aware switching
// binding has; the caller adds its own.
template<class B> engine::TypeBuilder<B> DefineSwitchingBinding(engine::TypeRegistry& registry, const std::string& name)
{
    return registry.Define<B, PropertyBinding>(name)
        .Creatable()
        .Setting("_inverse", static_cast<bool B::*>(&B::_inverse))
        .Setting("_activateDelaySeconds", static_cast<float B::*>(&B::_activateDelaySeconds))
        .Setting("_deactivateDelaySeconds", static_cast<float B::*>(&B::_deactivateDelaySeconds))
        .Setting("_useSegues", static_cast<bool B::*>(&B::_useSegues))
        .Setting("_onlySegueOut", static_cast<bool B::*>(&B::_onlySegueOut))
        .Setting("_onlySegueIn", static_cast<bool B::*>(&B::_onlySegueIn));
}

} // namespace ruvo::ui
