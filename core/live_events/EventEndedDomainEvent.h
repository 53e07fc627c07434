#pragma once

#include "core/live_events/GameEventResponse.h"
#include "core/live_events/GameEventType.h"

#include <memory>

namespace ruvo {

// A live event turned out to be over while one of its games was played (the reply that showed it).
struct EventEndedDomainEvent {
    GameEventType EventType = GameEventType::None;
    std::shared_ptr<GameEventResponse> EventResponse;
};

} // namespace ruvo
