#pragma once

#include "game/gameboard/AbstractGameboardFactory.h"

namespace ruvo {

// The factory of the current gameboard service: every board is a DynamicGameboard.
class DynamicGameboardFactory final : public AbstractGameboardFactory {
public:
    using AbstractGameboardFactory::CreateGameboard;
    std::shared_ptr<Gameboard> CreateGameboard(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData) override;
    std::shared_ptr<Gameboard> CreateGameboardWithoutGetGameTurnDto(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData) override;
};

} // namespace ruvo
