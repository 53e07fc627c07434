#pragma once

#include "core/economy/ICommodityReward.h"
#include "core/live_events/GameEventType.h"

#include <memory>
#include <string>
#include <vector>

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
    // What winning the event game grants, as the event service that opened it knows; may be empty.
    std::vector<std::shared_ptr<ICommodityReward>> Rewards;

    virtual std::vector<std::shared_ptr<ICommodityReward>> GetRewards() const { return Rewards; }
};

} // namespace ruvo
