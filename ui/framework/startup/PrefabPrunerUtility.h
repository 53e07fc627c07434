#pragma once

// PrefabPrunerUtility: strips particle systems from content on crippled devices. Start-up's docking and feature
// gates (ui/shell) and the framework's collection binding run it on the content they instantiate. Main thread.

namespace ruvo::engine {
class GameObject;
}

namespace ruvo::shell {

class PrefabPrunerUtility {
public:
    PrefabPrunerUtility() = delete;
    // On a crippled device destroys every particle system at or below the object, inactive ones included.
    static void StripParticleSystemsForCrippledDevices(engine::GameObject& object);
};

} // namespace ruvo::shell
