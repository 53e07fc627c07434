#pragma once

// What an animation clip or a sequence reports through the animation-event relay: the engine object whose
// animation started or ended, the animation's name and the clip's context text. Listeners match on the name (a
// sequence step on its own object too).

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <optional>
#include <string>

namespace ruvo::ui {

struct AnimationEndedEvent {
    AnimationEndedEvent(engine::Handle<engine::GameObject> sourceObject, std::string animationName,
        std::optional<std::string> context = std::nullopt)
        : SourceObject(std::move(sourceObject))
        , AnimationName(std::move(animationName))
        , Context(std::move(context))
    { }
    engine::Handle<engine::GameObject> SourceObject;
    std::string AnimationName;
    // None when the raiser has no context.
    std::optional<std::string> Context;
};

struct AnimationStartedEvent {
    AnimationStartedEvent(engine::Handle<engine::GameObject> sourceObject, std::string animationName,
        std::optional<std::string> context = std::nullopt)
        : SourceObject(std::move(sourceObject))
        , AnimationName(std::move(animationName))
        , Context(std::move(context))
    { }
    engine::Handle<engine::GameObject> SourceObject;
    std::string AnimationName;
    // None when the raiser has no context.
    std::optional<std::string> Context;
};

} // namespace ruvo::ui
