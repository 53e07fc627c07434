/*
 * Returns the current engine world's persistent data folder as a string, and throws when there is
 * no world.
 */
#include "services/core/IOUtility.h"

#include "platform/engine/World.h"

#include <stdexcept>

namespace ruvo::IOUtility {

std::string PersistentDataPath()
{
    auto* world = engine::World::Current();
    if (!world) {
        throw std::logic_error("The application data folder needs a running world");
    }
    return world->GetApplication().PersistentDataPath().string();
}

} // namespace ruvo::IOUtility
