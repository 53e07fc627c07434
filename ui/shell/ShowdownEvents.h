#pragma once

// The domain events of Ruvo Master Showdown that other features hear. Only the fields they use so far; the
// showdown screens (features/showdown) complete them. Declared here, beside the push opt-in that counts them, because
// ui/ may not include features/. Main thread.

#include "core/competitive/Towers.h"
#include "core/games/PvEGameStatus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

// A showdown game has ended.
struct DMSGameOverEvent {
    // The tower the game was played in; none when unknown.
    std::shared_ptr<TowerInfoModel> Tower;
    // None while the game has no winner.
    std::optional<std::int32_t> WinningPlayerId;
    // The result of the tower game and the user id of the tower's master (empty when unknown).
    PvEGameStatus GameStatus = PvEGameStatus::NotStarted;
    std::string DMSOpponentId;
};

} // namespace ruvo::ui
