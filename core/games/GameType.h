#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The kind of a game-mode game; it selects the rules, dice source, turn submitter and layout.
// Checked on the wire: only these nineteen numbers are written or read.
enum class GameType : std::int32_t {
    None = 0,
    Columns = 1,
    Bingo = 2,
    Solitaire = 3,
    Stars = 4,
    FamilyFeast = 5,
    Puzzles = 6,
    Survivor = 7,
    Harvest = 8,
    Tutorial = 1000,
    PvP = 1001,
    PvPWagering = 1002,
    PvPRanked = 1003,
    Tournament = 1004,
    DMS = 1005,
    FastPlay = 1006,
    LuckyDazu = 1007,
    TreeClimb = 1008,
    Local = 1009,
};

constexpr auto RuvoWireEnum(GameType)
{
    using enum GameType;
    return wire::MakeEnumTable<GameType>(wire::EnumMode::Strict,
        {{None, "None"}, {Columns, "Columns"}, {Bingo, "Bingo"}, {Solitaire, "Solitaire"}, {Stars, "Stars"},
            {FamilyFeast, "FamilyFeast"}, {Puzzles, "Puzzles"}, {Survivor, "Survivor"}, {Harvest, "Harvest"},
            {Tutorial, "Tutorial"}, {PvP, "PvP"}, {PvPWagering, "PvPWagering"}, {PvPRanked, "PvPRanked"},
            {Tournament, "Tournament"}, {DMS, "DMS"}, {FastPlay, "FastPlay"}, {LuckyDazu, "LuckyDazu"},
            {TreeClimb, "TreeClimb"}, {Local, "Local"}});
}
RUVO_WIRE_DECLARE(1124, GameType);

} // namespace ruvo
