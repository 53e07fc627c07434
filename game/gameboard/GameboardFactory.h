#pragma once

#include "game/gameboard/AbstractGameboardFactory.h"

namespace ruvo {

// The factory of the earlier gameboard services: the classic sheet (StaticGameboard) of a game without
// event data; a game data that is no head-to-head game reaches the board as none.
class GameboardFactory final : public AbstractGameboardFactory {
public:
    std::shared_ptr<Gameboard> CreateGameboard(std::shared_ptr<ruvo::GameData> gameData) override;
    // The event data is not used.
    std::shared_ptr<Gameboard> CreateGameboard(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData) override;
};

} // namespace ruvo
