/*
 * Defines the live events and the strict table that checks them on the wire.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The live event a game belongs to. Checked on the wire.
enum class GameEventType : std::int32_t {
    // The default of GameEventResponse::EventType; being in the table, it is written as 20 00 in a
    // fresh reply.
    None = 0,
    TournamentsX = 1,
    FamilyFeast = 2,
    VictoryRush = 3,
    ZaveVirerLobby = 4,
    ZaveVirerPtr = 5,
    Survivor = 6,
    FamilyGames = 7,
};

// Add a row here with each new enumerator, or a record holding it fails to write.
constexpr auto RuvoWireEnum(GameEventType)
{
    using enum GameEventType;
    return wire::MakeEnumTable<GameEventType>(wire::EnumMode::Strict,
        {{None, "None"}, {TournamentsX, "TournamentsX"}, {FamilyFeast, "FamilyFeast"}, {VictoryRush, "VictoryRush"},
            {ZaveVirerLobby, "ZaveVirerLobby"}, {ZaveVirerPtr, "ZaveVirerPtr"}, {Survivor, "Survivor"},
            {FamilyGames, "FamilyGames"}});
}
RUVO_WIRE_DECLARE(1123, GameEventType);

} // namespace ruvo
