#pragma once

// What the analytics reads of Victory Rush: the tickets held. Found in the service locator; until Victory Rush is
// built nothing is registered and the balance counts 0. Main thread.

#include <cstdint>

namespace ruvo::ui {

class IVictoryRushManager {
public:
    virtual ~IVictoryRushManager() = default;
    // The held quantity of "VictoryRushTicket", 0 without inventory.
    virtual std::int32_t VictoryRushTicketBalance() const = 0;
};

} // namespace ruvo::ui
