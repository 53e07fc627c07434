#pragma once

#include "platform/engine/Animator.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::testing {

// A trigger of a TriggerController and the state it leads to from any state.
struct TriggerEdge {
    std::string Trigger;
    std::string Destination;
};

// A one-layer state machine of states that animate nothing (the first is the default), where each trigger leads
// from any state into its destination at once: for tests that watch which state a component drives it to.
inline std::shared_ptr<engine::AnimatorController> TriggerController(
    const std::vector<std::string>& states, const std::vector<TriggerEdge>& edges)
{
    auto controller = std::make_shared<engine::AnimatorController>("Triggers");
    engine::AnimatorControllerLayer layer;
    layer.Name = "Base";
    for (const auto& name : states) {
        engine::AnimatorState state;
        state.Name = name;
        layer.States.push_back(std::move(state));
    }
    for (const auto& edge : edges) {
        controller->Parameters.push_back({edge.Trigger, engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorStateTransition transition;
        transition.Destination = edge.Destination;
        transition.Conditions.push_back({engine::AnimatorConditionMode::If, edge.Trigger});
        layer.AnyStateTransitions.push_back(std::move(transition));
    }
    controller->Layers.push_back(std::move(layer));
    return controller;
}

} // namespace ruvo::testing
