#pragma once

// What the tab bar uses of the showdown towers: their free entries, which the events tab counts, and the towers
// themselves, whose prizes the rewards tab advertises. Found in the
// service locator; until the towers are built nothing is registered and they count 0. Main thread.

#include "core/competitive/Towers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {

class ITowersManager {
public:
    virtual ~ITowersManager() = default;
    // The free passes held plus the playable towers without a challenge in progress.
    virtual std::int32_t GetFreeEntriesCount() const = 0;
    // What the new-game overlay waits for before it opens the towers' lobby: the towers are loaded and not being
    // updated; and the flag that makes that lobby pop the screen below it first.
    virtual bool IsUpdating() const { return false; }
    virtual bool TowersLoaded() const { return false; }
    virtual void SetPopBeforePushingLobby(bool /*pop*/) { }
    // The towers, in the manager's order (the rewards tab's prize cards read their rewards and tiers).
    virtual std::vector<std::shared_ptr<TowerInfoModel>> Towers() const { return {}; }
};

} // namespace ruvo::ui
