#pragma once

#include "platform/engine/World.h"

namespace ruvo::app {

// Registers on the world every scene and template the client builds in code, and installs the load-time check of
// their bindings (ui::InstallBindingCheck): each scene is checked when it loads and each template at its first copy,
// so a binding that names nothing fails a developer build and every test that loads it. A new screen's scene or
// template is registered here, never from a feature. The host calls this once, after RegisterUiTypes.
void InstallUiContent(engine::World& world);

} // namespace ruvo::app
