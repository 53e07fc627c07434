#pragma once

#include "core/live_events/GameEventType.h"

#include <memory>
#include <string>

namespace ruvo {

struct GameEventResponse;

// The companion data of an event game, with the fields the gameboard reads so far; the event-game
// services fill it when they open the board.
class GameEventData {
public:
    virtual ~GameEventData() = default;

    std::string EventId;
    GameEventType EventType = GameEventType::None;
    // The event server's last reply for the game; may be none.
    std::shared_ptr<ruvo::GameEventResponse> GameEventResponse;
};

} // namespace ruvo
