/*
 * Turns a rival id given as text into a number and queues one statistics request for it, handing
 * the data to the callback only when the reply succeeds.
 */
#include "features/profile/RivalryManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace ruvo::ui {

void RivalryManager::GetRivalryStatsAsync(const std::string& rivalId, StatsCallback callback, bool /*force*/)
{
    std::int32_t id = 0;
    const auto* end = rivalId.data() + rivalId.size();
    // The whole text must be a number of at least 1: "42" passes, while "42x" stops short of the
    // end, "0" is too small and an overflowing value sets the error.
    if (auto [ptr, error] = std::from_chars(rivalId.data(), end, id); error != std::errc {} || ptr != end || id < 1) {
        LogManager::Instance().GetLogger("RivalryManager")->Warn("Not a rival id: " + rivalId);
        return;
    }
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    if (!routes) {
        LogManager::Instance().GetLogger("RivalryManager")->Warn("No routes: the rivalry statistics are not asked");
        return;
    }
    NetworkService::QueueNetworkRequest(
        routes->GetRivalryStats(id, [callback = std::move(callback)](const Response<RivalryStatsResponse>& reply) {
            if (reply.Succeeded() && reply.Data && callback)
                callback(reply.Data);
        }));
}

} // namespace ruvo::ui
