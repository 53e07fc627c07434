#pragma once

// CommodityServiceRegistry: every commodity service made in this process, so that the services'
// shut-down can shut them all down. A commodity service registers itself when it is made. Main thread.

#include <memory>
#include <vector>

namespace ruvo {

class ICommodityService {
public:
    virtual ~ICommodityService() = default;
    // Forgets the service's manifest.
    virtual void ShutDown() = 0;
};

class CommodityServiceRegistry {
public:
    CommodityServiceRegistry() = delete;

    static void Register(std::shared_ptr<ICommodityService> service);
    // Shuts every registered service down, then forgets them all; a service made afterwards registers again.
    static void ShutDownAll();
    static std::size_t Count() { return Services().size(); }

private:
    static std::vector<std::shared_ptr<ICommodityService>>& Services();
};

} // namespace ruvo
