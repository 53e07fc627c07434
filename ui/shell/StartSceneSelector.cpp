/*
 * Chooses the start scene by device class and loads it. The component's Start and the host both go
 * through the static Select, which works from its arguments alone and leaves its outcome in two
 * process-wide values, the texture limit and ScreenManager::ForceLandscape. Both are written
 * before LoadScene, so the scene being built already finds them in place.
 */
#include "ui/shell/StartSceneSelector.h"

#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/device/DeviceQualityManager.h"
#include "ui/framework/startup/ScreenManager.h"

namespace ruvo::shell {

namespace {

auto Log()
{
    return LogManager::Instance().GetLogger("StartSceneSelector");
}

} // namespace

void StartSceneSelector::Register(engine::TypeRegistry& registry)
{
    registry.Define<StartSceneSelector, engine::Reflectable>("StartSceneSelector")
        .Creatable()
        .Setting("_startSceneIpad", &StartSceneSelector::_startSceneIpad)
        .Setting("_startSceneDefault", &StartSceneSelector::_startSceneDefault);
}

void StartSceneSelector::Start()
{
    Select(GetWorld(), _startSceneIpad, _startSceneDefault);
}

std::string StartSceneSelector::Select(
    engine::World& world, const std::string& startSceneIpad, const std::string& startSceneDefault)
{
    // Independent of the tablet check below: a device that passes both gets limit 1 as well as the
    // tablet scene.
    if (DeviceQualityManager::IsCrippledDevice()) {
        _globalTextureLimit = 1;
        Log()->Info("StartSceneSelector: texture limit " + std::to_string(_globalTextureLimit));
    }
    if (DeviceQualityManager::IsIPad()) {
        Log()->Info("StartSceneSelector: Loading " + startSceneIpad);
        ScreenManager::ForceLandscape = true;
        world.LoadScene(startSceneIpad);
        return startSceneIpad;
    }
    Log()->Info("StartSceneSelector: Loading " + startSceneDefault);
    world.LoadScene(startSceneDefault);
    return startSceneDefault;
}

} // namespace ruvo::shell
