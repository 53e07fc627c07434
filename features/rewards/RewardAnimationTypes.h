#pragma once

// Registers the reward animations' classes (the flying end-of-game reward cells, the doober bursts and the reward
// shelf) for the scenes and copies that use them. Idempotent.

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

struct RewardAnimationTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
