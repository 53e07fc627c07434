#pragma once

// What the tab bar uses of survivor: its free entries, which the events tab counts. Found in the service locator;
// until survivor is built nothing is registered and it counts 0. Main thread.

#include <cstdint>

namespace ruvo::ui {

class ISurvivorManager {
public:
    virtual ~ISurvivorManager() = default;
    // The free-entry items held plus the free entries of every survivor event state.
    virtual std::int32_t GetTotalFreeEntries() const = 0;
};

} // namespace ruvo::ui
