#pragma once

// Small helpers on engine components.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

#include <functional>

namespace ruvo::ui {

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // Stops the routine held in running (if any) and, when the component's object is active in the hierarchy,
    // starts the new one and keeps it there: at most one such routine runs.
    static void StartOrRestartCoroutine(
        engine::Component& component, engine::Coroutine& running, engine::Routine routine)
    {
        if (running.IsRunning())
            component.StopCoroutine(running);
        running = {};
        if (component.GetGameObject().ActiveInHierarchy())
            running = component.StartCoroutine(std::move(routine));
    }
    // The same, starting the new routine only when the object is active and the condition holds (the condition is
    // not asked while the object is inactive).
    static void StartOrRestartCoroutine(engine::Component& component, engine::Coroutine& running,
        engine::Routine routine, const std::function<bool()>& condition)
    {
        if (running.IsRunning())
            component.StopCoroutine(running);
        running = {};
        if (component.GetGameObject().ActiveInHierarchy() && condition && condition())
            running = component.StartCoroutine(std::move(routine));
    }
    // Stops the routine on the component when the handle holds one; the caller clears its own handle.
    static void NullSafeStop(const engine::Coroutine& routine, engine::Component& component)
    {
        if (routine.IsRunning())
            component.StopCoroutine(routine);
    }
};

} // namespace ruvo::ui
