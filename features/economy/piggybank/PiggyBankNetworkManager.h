#pragma once

// The piggy bank's two server routes (GET "me/piggy-bank" and GET "me/piggy-bank/{id}/balance", High priority, no
// body) and the small network manager that queues them and hands the caller the reply's data (none when the call
// failed). The manager is created by the service locator on first use. Main thread.

#include "core/economy/PiggyBankBalanceResponse.h"
#include "core/economy/PiggyBankResponse.h"
#include "services/network/NetworkRequestFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

class PiggyBankNetworkFactory : public NetworkRequestFactory {
public:
    static RouteRequest GetPiggyBank(Callback<PiggyBankResponse> callback);
    // The id is the server's; it is placed in the route escaped, so it cannot name another route.
    static RouteRequest GetPiggyBankBalance(const std::string& pbId, Callback<PiggyBankBalanceResponse> callback);
};

class PiggyBankNetworkManager {
public:
    void GetCurrentPiggyBank(std::function<void(std::shared_ptr<PiggyBankResponse>)> callback);
    void GetCurrentPiggyBankBalance(
        const std::string& pbId, std::function<void(std::shared_ptr<PiggyBankBalanceResponse>)> callback);

private:
    PiggyBankNetworkFactory _factory;
};

} // namespace ruvo::ui
