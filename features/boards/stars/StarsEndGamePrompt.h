#pragma once

// Opens the game-mode end-game prompt for a Stars game: loads its scene when needed (without scrim, input allowed)
// and shows it with the event, the player's Stars status (its price of more turns) and the given texts and actions.
// Nothing without game data; a prompt that cannot be loaded is logged. Main thread.

#include <functional>
#include <memory>
#include <string>

namespace ruvo {
class GameEventData;
class StarsGameData;
struct GameDtoV2;
} // namespace ruvo

namespace ruvo::ui {

void ShowStarsEndGamePrompt(const std::shared_ptr<ruvo::StarsGameData>& gameData,
    const std::shared_ptr<ruvo::GameEventData>& gameEventData, std::string promptTitle, std::string footerDescription,
    std::string customButtonTitle, std::function<void()> customButtonAction,
    std::function<void(std::shared_ptr<GameDtoV2>)> finishGameAction);

} // namespace ruvo::ui
