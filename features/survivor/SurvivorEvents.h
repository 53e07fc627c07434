#pragma once

// A survivor player's round succeeded, failed or was bought back (raised by the survivor round screen; the overlay
// gameboard shows the current user's result). Main thread.

#include "core/competitive/SurvivorPlayerDto.h"

#include <memory>

namespace ruvo::ui {

struct SurvivorSucceedOpponentEvent {
    std::shared_ptr<SurvivorPlayerDto> Player;
};
struct SurvivorFailOpponentEvent {
    std::shared_ptr<SurvivorPlayerDto> Player;
};
struct SurvivorBuybackOpponentEvent {
    std::shared_ptr<SurvivorPlayerDto> Player;
};

// What the survivor round screen is to the overlay gameboard above it (the round screen implements it): while one is
// in the navigation stack the overlay board is active.
class ISurvivorRoundScreen {
public:
    virtual ~ISurvivorRoundScreen() = default;
};

} // namespace ruvo::ui
