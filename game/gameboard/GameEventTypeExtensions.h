#pragma once

#include "core/games/GameType.h"
#include "core/wire/WireEnum.h"
#include "game/gameboard/GameEventData.h"

#include <string>

namespace ruvo::GameEventTypeExtensions {

// The route segment of an event type ("TournamentsX", "VictoryRush" ...); empty for None and for a
// number that names no event.
inline std::string AsString(GameEventType eventType)
{
    if (eventType == GameEventType::None)
        return {};
    return std::string(wire::EnumTraitsOf<GameEventType>.NameOf(eventType));
}

// The event type's route segment, or the game type's name when the game belongs to no event.
inline std::string AsString(GameEventType eventType, GameType gameType)
{
    return eventType == GameEventType::None ? wire::EnumToString(gameType) : AsString(eventType);
}

// True when the target names an event and equals the value.
inline bool IsType(GameEventType value, GameEventType target)
{
    return target != GameEventType::None && value == target;
}

} // namespace ruvo::GameEventTypeExtensions
