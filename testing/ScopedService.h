#pragma once

#include "core/common/CommonServiceFactory.h"

#include <memory>
#include <utility>

namespace ruvo::testing {

// Holds an implementation of Interface in the service locator while it lives.
template<class Interface> class ScopedService {
public:
    explicit ScopedService(std::shared_ptr<Interface> service)
    {
        CommonServiceFactory::Register<Interface>(std::move(service));
    }
    ~ScopedService() { CommonServiceFactory::Unregister<Interface>(); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;
};

} // namespace ruvo::testing
