#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the overlay view models and bindings (toasts, tactile feedback, busy spinner, tooltips, stack view,
// cycling and video popups, the service-wait and first Showdown game overlays) with a type registry; classes already
// registered are left as they are. Call after FrameworkTypes::Register.
struct OverlayTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
