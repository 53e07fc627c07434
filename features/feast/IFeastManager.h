#pragma once

// What the analytics reads of Family Feast: the tickets held. Found in the service locator; until the feast is built
// nothing is registered and the balance counts 0. Main thread.

#include <cstdint>

namespace ruvo::ui {

class IFeastManager {
public:
    virtual ~IFeastManager() = default;
    // The held quantity of "FamilyFeastTicket", 0 without inventory.
    virtual std::int32_t FeastTicketBalance() const = 0;
};

} // namespace ruvo::ui
