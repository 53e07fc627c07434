#pragma once

// The rivalry statistics with one rival, as the end-of-game screens ask for them. RivalryManager is the least
// form of the rivalry service: it asks the server (GET "me/rivalries/{0}/stats") every time and keeps nothing;
// the rivalry cache file comes with the profile screens. Registered by the host as IRivalryManager. Main thread.

#include "core/social/Messaging.h"
#include "core/social/RivalryDto.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

class IRivalryManager {
public:
    using StatsCallback = std::function<void(const std::shared_ptr<RivalryStatsResponse>&)>;
    virtual ~IRivalryManager() = default;
    // rivalId: the rival's user id in decimal. The callback runs only with statistics (no answer: never).
    virtual void GetRivalryStatsAsync(const std::string& rivalId, StatsCallback callback, bool force) = 0;
    // The rivalry with that rival (level and track), for the rematch list's status line. The callback runs once,
    // with none when there is no rivalry data; this least service keeps no rivalries, so it always answers none.
    using RivalryCallback = std::function<void(const std::shared_ptr<RivalryDto>&)>;
    virtual void GetRivalryDataAsync(const std::string& rivalId, RivalryCallback callback)
    {
        (void)rivalId;
        if (callback)
            callback(nullptr);
    }
};

class RivalryManager final : public IRivalryManager {
public:
    void GetRivalryStatsAsync(const std::string& rivalId, StatsCallback callback, bool force) override;
};

} // namespace ruvo::ui
