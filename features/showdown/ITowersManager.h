#pragma once

// What the screens use of the showdown towers: their free entries, which the events tab counts; the towers, whose
// prizes the rewards tab advertises; and the opening of a tower's screen, which the end-of-turn tower card uses. Found
// in the service locator; until the towers are built nothing is registered: they count 0 and no card advertises one.
// Main thread.

#include "core/competitive/Towers.h"
#include "core/games/StartContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    // The towers of the last reply in the manager's order, each with the player's status in it.
    virtual std::vector<std::shared_ptr<TowerInfoModel>> Towers() const { return {}; }
    // Opens the tower's screen (landscape), or swaps the towers' view to it (portrait).
    virtual void PushDMSTower(
        const std::shared_ptr<TowerInfoModel>& /*tower*/, std::optional<ruvo::StartContext> /*startContext*/)
    { }
    virtual void SwapDMSTowerView(const std::shared_ptr<TowerInfoModel>& /*tower*/) { }
};

} // namespace ruvo::ui
