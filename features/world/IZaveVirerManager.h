#pragma once

// What the tab bar uses of the dice world: whether it runs, and its free entries, which the events tab counts in
// place of the showdown towers'. Found in the service locator; until the dice world is built nothing is registered
// and it counts 0. Main thread.

#include <cstdint>

namespace ruvo::ui {

class IZaveVirerManager {
public:
    virtual ~IZaveVirerManager() = default;
    // The feature is on, the manager registered and its game-config switch on.
    virtual bool IsFeatureActive() const = 0;
    // The free passes held plus the free entries of every event state.
    virtual std::int32_t GetTotalFreeEntries() const = 0;
};

} // namespace ruvo::ui
