#pragma once

// The login scenes, in code: "LoginVeoV2" (the current generation, LoginViewModelVeo, with its login-options panel)
// and "Login" (the older one, LoginViewModel). Each holds the login buttons, the overlay background, the user-name
// dialog, the e-mail view and the list of accounts matched to the device (one AutoLoginItemViewModel entry per
// account, each with its avatar), and docks over the root screen and the overlays, below the popups. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui::scenes {

struct LoginScenes {
    LoginScenes() = delete;
    static void Register(engine::World& world);
    static void RegisterTypes(engine::TypeRegistry& registry);
    // Builds the scene's content (what Register adds under the scene's name); answers its root.
    static engine::GameObject& BuildCurrent(engine::World& world);
    static engine::GameObject& BuildOlder(engine::World& world);
};

} // namespace ruvo::ui::scenes
