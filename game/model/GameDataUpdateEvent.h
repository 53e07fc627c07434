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

// Announces on the domain event bus that a game's data changed; the gameboard screens refresh on it.
class GameDataUpdateEvent {
public:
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

    // Whether the change came from a turn, so that the screens refresh only their turn properties.
    static bool IsGameboardTurnUpdateProperty(GameDataUpdateContext context);

    std::shared_ptr<ruvo::GameData> GameData;
    // The game's live-event companion, when the game belongs to an event.
    std::shared_ptr<ruvo::GameEventData> GameEventData;
    GameDataUpdateContext UpdateContext = GameDataUpdateContext::Unknown;
    // Set by the raiser when a game-mode game ended with this change.
    bool GameModeGameOver = false;
};

} // namespace ruvo
