#include "core/common/CommonServiceFactoryRegistry.h"

#include <algorithm>

namespace ruvo {

namespace {

std::mutex& ContainersLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<CommonServiceFactoryRegistry::SlotIdentity>& Containers()
{
    static std::vector<CommonServiceFactoryRegistry::SlotIdentity> containers;
    return containers;
}

} // namespace

void CommonServiceFactoryRegistry::Register(SlotIdentity slot)
{
    std::lock_guard lock(ContainersLock());
    auto& containers = Containers();
    if (std::find(containers.begin(), containers.end(), slot) == containers.end())
        containers.push_back(slot);
}

void CommonServiceFactoryRegistry::ShutDownAll()
{
    std::vector<SlotIdentity> slots;
    {
        std::lock_guard lock(ContainersLock());
        slots = Containers();
    }
    for (SlotIdentity clear : slots)
        clear();
}

} // namespace ruvo
