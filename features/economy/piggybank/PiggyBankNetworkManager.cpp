/*
 * Builds the piggy bank's typed GET requests and queues them on the network service. The factory's
 * functions just describe a request; it is the manager's methods that queue it and reduce the
 * reply to a data pointer, null on failure.
 */
#include "features/economy/piggybank/PiggyBankNetworkManager.h"

#include "services/network/NetworkService.h"
#include "services/network/RouteBuilder.h"

namespace ruvo::ui {

PiggyBankNetworkFactory::RouteRequest PiggyBankNetworkFactory::GetPiggyBank(Callback<PiggyBankResponse> callback)
{
    return RouteBuilder(HttpMethod::Get, "me/piggy-bank").Typed<PiggyBankResponse>(std::move(callback));
}

PiggyBankNetworkFactory::RouteRequest PiggyBankNetworkFactory::GetPiggyBankBalance(
    const std::string& pbId, Callback<PiggyBankBalanceResponse> callback)
{
    // The id fills the {0} placeholder, so an id of "ab12" gives me/piggy-bank/ab12/balance.
    return RouteBuilder(HttpMethod::Get, "me/piggy-bank/{0}/balance")
        .Arg(pbId)
        .Typed<PiggyBankBalanceResponse>(std::move(callback));
}

void PiggyBankNetworkManager::GetCurrentPiggyBank(std::function<void(std::shared_ptr<PiggyBankResponse>)> callback)
{
    // The callback is moved into the reply handler because the reply comes after this method has
    // returned. An empty callback is allowed: the request is still queued and its reply dropped.
    NetworkService::QueueNetworkRequest(PiggyBankNetworkFactory::GetPiggyBank(
        [callback = std::move(callback)](const Response<PiggyBankResponse>& reply) {
            if (callback)
                callback(reply.Succeeded() ? reply.Data : nullptr);
        }));
}

void PiggyBankNetworkManager::GetCurrentPiggyBankBalance(
    const std::string& pbId, std::function<void(std::shared_ptr<PiggyBankBalanceResponse>)> callback)
{
    NetworkService::QueueNetworkRequest(PiggyBankNetworkFactory::GetPiggyBankBalance(
        pbId, [callback = std::move(callback)](const Response<PiggyBankBalanceResponse>& reply) {
            if (callback)
                callback(reply.Succeeded() ? reply.Data : nullptr);
        }));
}

} // namespace ruvo::ui
