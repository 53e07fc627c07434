#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the mesh and material effects of ui/widgets (gradients, tight and skewed meshes, glare, shimmer, the
// material animators, the line renderer) by name with their plain settings, Creatable, so that templates of them
// are copied. Idempotent. WidgetTypes::Register calls it.
struct MeshEffectTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
