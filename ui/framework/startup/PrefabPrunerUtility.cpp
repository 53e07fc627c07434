/*
 * On a crippled device, destroys the particle system components in an object's whole hierarchy but
 * keeps the objects that carried them; on other devices it changes nothing.
 */
#include "ui/framework/startup/PrefabPrunerUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"
#include "services/device/DeviceQualityManager.h"

namespace ruvo::shell {

void PrefabPrunerUtility::StripParticleSystemsForCrippledDevices(engine::GameObject& object)
{
    if (!DeviceQualityManager::IsCrippledDevice())
        return;
    for (auto* particles : object.GetComponentsInChildren<engine::ParticleSystem>(true))
        object.GetWorld().Destroy(particles);
}

} // namespace ruvo::shell
