#pragma once

#include <cstdint>
#include <memory>

namespace ruvo {

class GameData;
class GameEventData;

// Why a game's data changed.
enum class GameDataUpdateContext : std::int32_t {
    Unknown = 0,
    GameDataRefresh = 1,
    OpenNewGameboard = 2,
    PreTurnSubmitted = 3,
    TurnSubmitted = 4,
    NewOpponentTurn = 5,
    TripleReplay = 6,
    Forfeit = 7,
    StarsRespin = 8,
    StarsNudge = 9,
    FeastClearBusts = 10,
};

// The announcement of changed game data: the new model of the game (and its event data, if any).
struct GameDataUpdateEvent {
    GameDataUpdateEvent(std::shared_ptr<ruvo::GameData> gameData, GameDataUpdateContext context)
        : GameData(std::move(gameData))
        , UpdateContext(context)
    { }
    GameDataUpdateEvent(std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> eventData,
        GameDataUpdateContext context)
        : GameData(std::move(gameData))
        , GameEventData(std::move(eventData))
        , UpdateContext(context)
    { }

    std::shared_ptr<ruvo::GameData> GameData;
    std::shared_ptr<ruvo::GameEventData> GameEventData;
    GameDataUpdateContext UpdateContext = GameDataUpdateContext::Unknown;
    bool GameModeGameOver = false;
};

} // namespace ruvo
