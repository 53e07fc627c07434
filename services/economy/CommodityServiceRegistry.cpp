#include "services/economy/CommodityServiceRegistry.h"

#include <algorithm>
#include <utility>

namespace ruvo {

std::vector<std::shared_ptr<ICommodityService>>& CommodityServiceRegistry::Services()
{
    static std::vector<std::shared_ptr<ICommodityService>> services;
    return services;
}

void CommodityServiceRegistry::Register(std::shared_ptr<ICommodityService> service)
{
    auto& services = Services();
    if (service && std::find(services.begin(), services.end(), service) == services.end())
        services.push_back(std::move(service));
}

void CommodityServiceRegistry::ShutDownAll()
{
    // Taken out first, so that a service that registers during its shut-down is not lost or visited twice.
    auto services = std::exchange(Services(), {});
    for (const auto& service : services)
        service->ShutDown();
}

} // namespace ruvo
