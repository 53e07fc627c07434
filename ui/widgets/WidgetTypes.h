#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the scroll and layout widgets (ui/widgets/scroll, ui/widgets/layout) with their settings, the concrete
// ones Creatable, so that templates holding them can be copied. Classes already registered are left as they are.
// Call after uikit::ToolkitTypes::Register and FrameworkTypes::Register (the widgets derive from their classes).
struct WidgetTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
