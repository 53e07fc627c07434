#pragma once

// What the tab bar uses of the showdown towers: their free entries, which the events tab counts. Found in the
// service locator; until the towers are built nothing is registered and they count 0. Main thread.

#include <cstdint>

namespace ruvo::ui {

class ITowersManager {
public:
    virtual ~ITowersManager() = default;
    // The free passes held plus the playable towers without a challenge in progress.
    virtual std::int32_t GetFreeEntriesCount() const = 0;
};

} // namespace ruvo::ui
