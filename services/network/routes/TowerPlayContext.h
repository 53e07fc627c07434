#pragma once

// What the tower routes read of the showdown play when they build a request: the start context
// recorded for the player's current tower play. The towers manager registers itself in the service
// locator under ITowerPlayContext. Main thread.

#include "core/common/CommonServiceFactory.h"
#include "core/games/StartContext.h"

#include <optional>

namespace ruvo {

class ITowerPlayContext {
public:
    virtual ~ITowerPlayContext() = default;
    virtual ruvo::StartContext StartContext() const = 0;

    // None while no towers manager is registered.
    static std::optional<ruvo::StartContext> Current()
    {
        const auto* towers = CommonServiceFactory::GetSeam<ITowerPlayContext>();
        return towers ? std::optional<ruvo::StartContext>(towers->StartContext()) : std::nullopt;
    }
};

} // namespace ruvo
