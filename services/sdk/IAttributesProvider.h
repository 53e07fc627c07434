#pragma once

// The player attributes that the platform SDK's targeting rules read, by name. The game supplies the provider at
// start-up; without one every attribute is absent. Main thread.

#include "platform/engine/Value.h"

#include <string>

namespace ruvo {

class IAttributesProvider {
public:
    virtual ~IAttributesProvider() = default;
    // The attribute's value; none when the player has no such attribute.
    virtual engine::Value Get(const std::string& name) const = 0;
};

} // namespace ruvo
