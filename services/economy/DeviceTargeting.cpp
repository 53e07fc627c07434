/*
 * Walks the targeting records until one admits the device, using the process-wide device facts
 * when the caller gives none.
 */
#include "services/economy/DeviceTargeting.h"

#include "services/network/DeviceInfo.h"

namespace ruvo {

bool TargetDtoExtensions::AppliesToThisDevice(
    const std::vector<std::shared_ptr<TargetDto>>* targets, const std::shared_ptr<const DeviceInfo>& device)
{
    if (!targets || targets->empty())
        return true;
    std::shared_ptr<const DeviceInfo> facts = device ? device : DeviceInfo::Instance();
    for (const auto& target : *targets)
        if (target && Applies(*target, facts.get()))
            return true;
    // A list that holds only null records ends here too, unlike an empty one.
    return false;
}

// Each set bound can only refuse, and with a null device it does.
bool TargetDtoExtensions::Applies(const TargetDto& target, const DeviceInfo* device)
{
    if (target.MinimumClientVersion && !(device && *target.MinimumClientVersion <= device->ClientVersion))
        return false;
    // The maximum is exclusive: minimum 1.0.0 with maximum 2.0.0 admits 1.9.9 but not 2.0.0.
    if (target.MaximumClientVersion && !(device && *target.MaximumClientVersion > device->ClientVersion))
        return false;
    if (target.Bundle && *target.Bundle != "Unknown" && !(device && *target.Bundle == device->Bundle))
        return false;
    if (target.Platform != Platform::Unknown && target.Platform != Platform::All
        && !(device && target.Platform == device->Platform))
        return false;
    if (target.Store != PlatformStore::Unknown && !(device && target.Store == device->PlatformStore))
        return false;
    return true;
}

} // namespace ruvo
