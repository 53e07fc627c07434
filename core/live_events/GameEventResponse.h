#pragma once

#include "core/common/messages/Response.h"
#include "core/games/GameDtoV2.h"
#include "core/live_events/GameEventType.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The reply of every event-game route: the event, its game and whether the event is over. The modes'
// own parts (fields 5 to 9) are added by their owners.
struct GameEventResponse {
    std::optional<std::string> EventId;
    std::shared_ptr<GameDtoV2> Game;
    bool EventHasEnded = false;
    GameEventType EventType = GameEventType::None;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameEventResponse;
        return Fields(Field(1, &R::EventId), Field(2, &R::Game), Field(3, &R::EventHasEnded), Field(4, &R::EventType));
    }
};
RUVO_WIRE_DECLARE(1120, GameEventResponse);
RUVO_WIRE_DECLARE(1121, Response<GameEventResponse>);

} // namespace ruvo
