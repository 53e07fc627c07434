#pragma once

// Whether a commodity's targeting records let it apply to a device: no records, or at least one record
// whose bundle, client version range, platform and store all admit the device. Without device facts only
// records that set no bound apply.

#include "core/content/TargetDto.h"
#include "core/economy/CommodityDto.h"

#include <memory>
#include <vector>

namespace ruvo {

class DeviceInfo;

class TargetDtoExtensions {
public:
    TargetDtoExtensions() = delete;
    // device none: this device's own facts.
    static bool AppliesToThisDevice(const std::vector<std::shared_ptr<TargetDto>>* targets,
        const std::shared_ptr<const DeviceInfo>& device = nullptr);
    static bool Applies(const TargetDto& target, const DeviceInfo* device);
};

class CommodityExtensions {
public:
    CommodityExtensions() = delete;
    static bool AppliesToThisDevice(
        const CommodityDto& commodity, const std::shared_ptr<const DeviceInfo>& device = nullptr)
    {
        return TargetDtoExtensions::AppliesToThisDevice(commodity.Targets ? &*commodity.Targets : nullptr, device);
    }
};

} // namespace ruvo
