#pragma once

#include "core/common/messages/Response.h"
#include "core/live_events/GameEventType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class ClientPlayerData;
class TurnData;
struct GameDtoV2;
struct GameEventResponse;

// The game modes manager as the event-game turn submitter uses it: the turn, do-over and forfeit of a
// game played inside a live event. Each callback runs once, with the reply as it came, or with null
// when nothing was sent (a do-over the player cannot pay for); the reply is valid during the call only.
class IEventGameModes {
public:
    using EventReplyCallback = std::function<void(const Response<GameEventResponse>* reply)>;

    virtual ~IEventGameModes() = default;
    virtual void EventGameSubmitTurn(GameEventType eventType, const std::string& eventId, const TurnData& turnData,
        int cellId, const std::shared_ptr<GameDtoV2>& game, EventReplyCallback callback, bool disableRollValidation,
        std::optional<std::vector<std::int32_t>> submittedIndices)
        = 0;
    virtual void DoOver(GameEventType eventType, const std::string& eventId,
        const std::shared_ptr<ClientPlayerData>& devicePlayer, EventReplyCallback callback)
        = 0;
    virtual void Forfeit(GameEventType eventType, const std::string& eventId, EventReplyCallback callback) = 0;
};

} // namespace ruvo
