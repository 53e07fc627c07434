#pragma once

// What an animation clip tells through the animation-event relay. Fields known so far.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <string>

namespace ruvo::ui {

struct AnimationEndedEvent {
    std::string AnimationName;
    std::string Context;
    engine::Handle<engine::GameObject> Element; // whose animation ended
};

} // namespace ruvo::ui
