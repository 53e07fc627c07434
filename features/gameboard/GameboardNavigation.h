#pragma once

// The navigation stack as the gameboard services and the game-entry paths see it: whether a board's screen is the
// view on top (a finished game's outcome, or an opponent's turn from a push, goes to the open board only then), and
// popping the top view. The other questions keep the interface's answers. Main thread.

#include "game/gameboard/GameboardServiceCollaborators.h"

namespace ruvo::ui {

class GameboardNavigation final : public IGameboardNavigation {
public:
    bool IsOnTop(const IGameboardScreen* screen) const override;
    void Pop() override;
};

} // namespace ruvo::ui
