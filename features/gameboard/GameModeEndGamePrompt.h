#pragma once

// Opens the game-mode end-game prompt over a Solitaire board out of moves or a Stars board out of turns: loads the
// prompt's scene when needed (no scrim, input allowed) and shows it with the game's event, the player's status of
// that board (Solitaire draws, Stars turns) and the given texts and actions. Nothing without game data; a game of
// another board only logs that it has no such prompt. Main thread.

#include <functional>
#include <memory>
#include <string>

namespace ruvo {
class GameData;
class GameEventData;
struct GameDtoV2;
} // namespace ruvo

namespace ruvo::ui {

void ShowGameModeEndGamePrompt(const std::shared_ptr<GameData>& gameData,
    const std::shared_ptr<GameEventData>& gameEventData, std::string promptTitle, std::string footerDescription,
    std::string customButtonTitle, std::function<void()> customButtonAction,
    std::function<void(std::shared_ptr<GameDtoV2>)> finishGameAction);

} // namespace ruvo::ui
