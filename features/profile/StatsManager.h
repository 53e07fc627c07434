#pragma once

// The head-to-head statistics of two players, as the end-of-game screens ask for them. StatsManager is the
// least form of the statistics service: it always asks the server (GET "stats/pvp") and keeps nothing; the
// per-pair file cache comes with the profile screens. Registered by the host as IStatsManager. Main thread.

#include "core/social/DazuPvPStatisticsDocument.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {

class IStatsManager {
public:
    using StatsCallback = std::function<void(const std::shared_ptr<DazuPvPStatisticsDocument>&)>;
    virtual ~IStatsManager() = default;
    // userIds: [player, opponent]; fewer than two ids: nothing. The callback runs only with statistics.
    virtual void FetchPvPStats(const std::vector<std::int32_t>& userIds, bool force, StatsCallback callback) = 0;
};

class StatsManager final : public IStatsManager {
public:
    void FetchPvPStats(const std::vector<std::int32_t>& userIds, bool force, StatsCallback callback) override;
};

} // namespace ruvo::ui
