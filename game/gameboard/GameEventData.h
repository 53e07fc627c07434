#pragma once

#include <cstdint>
#include <string>

namespace ruvo {

// The live event a game belongs to.
enum class GameEventType : std::int32_t {
    None = 0,
    TournamentsX = 1,
    FamilyFeast = 2,
    VictoryRush = 3,
    ZaveVirerLobby = 4,
    ZaveVirerPtr = 5,
    Survivor = 6,
    FamilyGames = 7,
};

// The companion data of an event game, with the fields the gameboard reads so far; the event-game
// services fill it when they open the board.
class GameEventData {
public:
    virtual ~GameEventData() = default;

    std::string EventId;
    GameEventType EventType = GameEventType::None;
};

} // namespace ruvo
