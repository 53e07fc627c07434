/*
 * Finds an object's SkipRendering or adds one, so repeated calls share a single effect.
 */
#include "ui/widgets/SkipRendering.h"

#include "platform/engine/GameObject.h"

namespace ruvo::ui {

SkipRendering& SkipRendering::On(engine::GameObject& object)
{
    if (auto* existing = object.GetComponent<SkipRendering>())
        return *existing;
    return object.AddComponent<SkipRendering>();
}

} // namespace ruvo::ui
