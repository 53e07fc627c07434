#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the widget classes of ui/widgets (tweens, sequenceable steps, flight targets, the scroll and layout
// widgets and the other components) with a type registry: their plain settings (numbers, flags, texts, colours,
// vectors, curves, handles) by name and the concrete ones Creatable, so that Instantiate copies templates of them.
// Registers the toolkit's and the framework's classes first when they are missing (widgets derive from them).
// Classes already registered are left as they are. BindingLibraryTypes::Register calls it.
struct WidgetTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
