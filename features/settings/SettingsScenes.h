#pragma once

// The settings screen's scene, built in code: "Settings", loaded on demand for SettingsViewModelVeo. It holds the
// header with the back button, the account (user name, e-mail, password and its confirmation, the save button, the
// connection button of a guest), the device and server toggles, the shortcuts (store, blocked players, legal pages,
// push settings, cache wipe), the build line, the developer commands (developer builds), and the account-connection
// and e-mail prompts. It docks under the root's placement, hidden until pushed. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui::scenes {

struct SettingsScenes {
    static constexpr const char* SceneName = "Settings";

    static engine::GameObject& Build(engine::World& world);
    static void Register(engine::World& world);
    static void RegisterTypes(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui::scenes
