#pragma once

// StartSceneSelector: the one component of the very first scene. When it starts it chooses the start scene (the
// scene of the start-up component) by device, and applies the one graphics restriction that must hold before any
// texture loads: a crippled device would draw its textures at half resolution. A tablet of the iPad kind gets its own
// start scene in forced landscape; every other device the default one. On this platform both device checks answer
// false, so the default start scene is loaded, in the platform's orientation, with full-resolution textures.
//
// The host runs the same choice (Select) before its start-up steps, which need the start scene's camera at once.
// Main thread; runs once.

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace ruvo::engine {
class World;
}

namespace ruvo::shell {

class StartSceneSelector final : public engine::Component, public engine::Reflectable {
public:
    // Settings (scene data): the start scene of iPad-kind tablets and of every other device.
    std::string _startSceneIpad;
    std::string _startSceneDefault;

    static void Register(engine::TypeRegistry& registry);

    // The texture limit asked for (0: full resolution, 1: half); the software renderer draws every texture at full
    // resolution whatever is asked, so the value is only kept and logged.
    static int GlobalTextureLimit() { return _globalTextureLimit; }
    static void ResetGlobalTextureLimit() { _globalTextureLimit = 0; }

    // Applies the device's graphics restriction and loads the chosen start scene as the only scene; answers its name.
    static std::string Select(
        engine::World& world, const std::string& startSceneIpad, const std::string& startSceneDefault);

protected:
    void Start() override;

private:
    static inline int _globalTextureLimit = 0;
};

} // namespace ruvo::shell
