#pragma once

#include <memory>

namespace ruvo {

class GameData;
class GameEventData;
class Gameboard;

// Turns the client data of one game into a ready gameboard wired with the rules, the dice queue and
// the turn submitter that its game type calls for.
class IGameboardFactory {
public:
    virtual ~IGameboardFactory() = default;
    virtual std::shared_ptr<Gameboard> CreateGameboard(std::shared_ptr<ruvo::GameData> gameData) = 0;
    // An event game; gameEventData may be none, which is the same as the one-argument form.
    virtual std::shared_ptr<Gameboard> CreateGameboard(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData)
        = 0;
};

} // namespace ruvo
