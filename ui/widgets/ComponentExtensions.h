#pragma once

// Small helpers on engine components.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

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
};

} // namespace ruvo::ui
