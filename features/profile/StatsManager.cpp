/*
 * Queues a head-to-head statistics request for the first two user ids and passes the document to
 * the callback when the reply succeeds with data.
 */
#include "features/profile/StatsManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <utility>

namespace ruvo::ui {

void StatsManager::FetchPvPStats(const std::vector<std::int32_t>& userIds, bool /*force*/, StatsCallback callback)
{
    // Ids past the second are ignored; with fewer than two the callback is dropped without a log
    // line.
    if (userIds.size() < 2)
        return;
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    if (!routes) {
        LogManager::Instance().GetLogger("StatsManager")->Warn("No routes: the head-to-head statistics are not asked");
        return;
    }
    NetworkService::QueueNetworkRequest(routes->GetPvPStatsForUsers(
        userIds[0], userIds[1], [callback = std::move(callback)](const Response<DazuPvPStatisticsDocument>& reply) {
            // A failed or empty reply ends here with a warning, so the callback never receives
            // null.
            if (!reply.Succeeded() || !reply.Data) {
                LogManager::Instance().GetLogger("StatsManager")->Warn("Could not fetch the head-to-head statistics");
                return;
            }
            if (callback)
                callback(reply.Data);
        }));
}

} // namespace ruvo::ui
