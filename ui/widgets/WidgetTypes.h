#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the widget classes (tweens, sequenceable steps, flight targets and the other components of ui/widgets)
// with a type registry: their plain settings (numbers, flags, texts, colours, vectors, curves, handles) by name and
// the concrete ones Creatable, so that Instantiate copies templates of them. Classes already registered are left as
// they are. BindingLibraryTypes::Register calls it.
struct WidgetTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
