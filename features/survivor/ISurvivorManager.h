#pragma once

// What the tab bar uses of survivor: its free entries, which the events tab counts. Found in the service locator;
// until survivor is built nothing is registered and it counts 0. Main thread.

#include "core/competitive/survivor/SurvivorPlayerStatus.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo::ui {

class ISurvivorManager {
public:
    virtual ~ISurvivorManager() = default;
    // The free-entry items held plus the free entries of every survivor event state.
    virtual std::int32_t GetTotalFreeEntries() const = 0;
    // The survivor tickets held ("SurvivorTicket"), 0 without inventory.
    virtual std::int32_t SurvivorTicketBalance() const { return 0; }
    // The player's status in the survivor event of that id; none (with a warning) when the event is not held.
    virtual std::optional<SurvivorPlayerStatus> GetPlayerStatusFromEventId(const std::string& /*eventId*/) const
    {
        return std::nullopt;
    }
};

} // namespace ruvo::ui
