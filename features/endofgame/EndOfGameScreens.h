#pragma once

// The screens that the games manager's side opens, through the scene loader: the head-to-head end-of-game screen
// (its scene loaded on demand, input left on, no scrim), the rematch list (lazy scene "RematchList", the same way)
// and the bulk removal of stacked views; the games manager names the end-of-game screen's version (the second one
// behind its feature gate). Registered by the host as IGamesManagerScreens. Main thread.

#include "game/manager/GamesManagerCollaborators.h"

#include <functional>
#include <string>

namespace ruvo::ui {

class EndOfGameScreens final : public IGamesManagerScreens {
public:
    void LoadGameOverScreen(const std::string& viewModelName, std::function<void(IGameOverScreen&)> onReady) override;
    void LoadRematchListScreen(std::function<void(IRematchListScreen&)> onReady) override;
    void RemoveAllUnspecifiedViews() override;
};

} // namespace ruvo::ui
