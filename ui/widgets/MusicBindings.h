#pragma once

// Music that follows its screen: MusicActiveBinding plays its track a frame after its object becomes active (when it
// still is) and stops it when the object goes, but only if this object started the track playing; the trigger
// bindings play or stop the track when their trigger is raised, while sound is on and they are active and enabled.
// All go through the AudioManager of the service locator. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <string>

namespace ruvo::ui {

class MusicActiveBinding final : public engine::Component, public engine::Reflectable {
public:
    std::string _musicName;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PlayNextFrame();
};

class MusicPlayTriggerBinding final : public TriggerBinding {
public:
    std::string _musicName;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

class MusicStopTriggerBinding final : public TriggerBinding {
public:
    std::string _musicName;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

struct MusicBindingTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
