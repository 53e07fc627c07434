#pragma once

// The domain events of the maze that other features hear. Only the fields they use so far; the maze screens
// (features/maze) complete them. Declared here, beside the push opt-in that counts them, because ui/ may not include
// features/. Main thread.

#include "platform/engine/Handle.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <string>

namespace ruvo::ui {

// The player explored a tile of a maze.
struct MazeTileExploredEvent {
    // The explored tile's view model; none for no tile.
    engine::Handle<ViewModel> TileVM;
    std::string MazeId;
};

// The player gained maze coins.
struct MazeCurrencyObtainedEvent {
    std::int32_t Quantity = 0;
};

} // namespace ruvo::ui
