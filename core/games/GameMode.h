/*
 * Pairs the GameMode numbers with their text names in a table built at compile time. A new mode
 * needs an entry in both the enum and the table.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The kind of a head-to-head game. Unchecked on the wire.
enum class GameMode : std::int32_t {
    Unknown = 0,
    PvP = 1,
    Tournament = 2,
    MasterShowdown = 3,
    SitAndGo = 4,
    BossChallenge = 5,
    TreeClimb = 6,
    TournamentsX = 7,
    FamilyFeast = 8,
    VictoryRush = 9,
    ZaveVirer = 10,
    Survivor = 11,
    FamilyGames = 12,
};

// The unnamed parameter only selects the overload by type; its value is not used.
constexpr auto RuvoWireEnum(GameMode)
{
    using enum GameMode;
    // With PassThrough a number outside the table, such as 13, is let through, so a switch over a
    // received mode needs a default.
    return wire::MakeEnumTable<GameMode>(wire::EnumMode::PassThrough,
        {{Unknown, "Unknown"}, {PvP, "PvP"}, {Tournament, "Tournament"}, {MasterShowdown, "MasterShowdown"},
            {SitAndGo, "SitAndGo"}, {BossChallenge, "BossChallenge"}, {TreeClimb, "TreeClimb"},
            {TournamentsX, "TournamentsX"}, {FamilyFeast, "FamilyFeast"}, {VictoryRush, "VictoryRush"},
            {ZaveVirer, "ZaveVirer"}, {Survivor, "Survivor"}, {FamilyGames, "FamilyGames"}});
}
RUVO_WIRE_DECLARE(211, GameMode);

} // namespace ruvo
