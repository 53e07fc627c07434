#pragma once

// What the route catalogues read of the logged-in user when they build a request. The user service
// registers itself in the service locator under ILoggedInUser; with nothing registered, nobody is
// logged in. Main thread.

#include "core/common/CommonServiceFactory.h"

#include <cstdint>
#include <optional>

namespace ruvo {

class ILoggedInUser {
public:
    virtual ~ILoggedInUser() = default;
    // The id of the logged-in user; none while nobody is logged in.
    virtual std::optional<std::int32_t> LoggedInUserId() const = 0;

    static std::optional<std::int32_t> Current()
    {
        const auto* user = CommonServiceFactory::GetServiceIfExists<ILoggedInUser>();
        return user ? user->LoggedInUserId() : std::nullopt;
    }
};

} // namespace ruvo
