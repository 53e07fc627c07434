#pragma once

// The game-board splash as the gameboard services ask for it (IGameboardSplash, which start-up registers): the
// splash screen manager's ShowSplash with the board's VanityGameboardSplashScreenData, once the splash view exists.
// A host without the splash screen manager, or a splash view that never comes, loads the board without the splash
// (logged). Removing the splash also lifts the theme filter that the splash put on the board's screen. Main thread.

#include "game/gameboard/GameboardServiceCollaborators.h"

namespace ruvo::shell {

// Puts the gameboard service's screen under (FilterViewModelOnThemeChangeEvent::AddFilter) or out of (RemoveFilter)
// the theme filter: while a splash forces its theme, the board behind it keeps its own look.
void FilterGameboardOnThemeChange(int filterType);

class GameboardSplash final : public IGameboardSplash {
public:
    bool FakeGameboardDownload() const override;
    void ShowSplash(GameboardSplashRequest request, bool isPush) override;
    void RemoveSplashImmediately() override;
};

} // namespace ruvo::shell
