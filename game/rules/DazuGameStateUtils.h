#pragma once

#include "core/games/ClientGameState.h"
#include "core/games/RollCategory.h"

#include <map>
#include <optional>

namespace ruvo {

// Constants of the classic game and helpers that read or compare classic score sheets.
struct DazuGameStateUtils {
    static constexpr int UpperBonusThreshold = 63;
    static constexpr int UpperBonusAmount = 35;
    static constexpr int Multi5OfKindBonus = 50;
    static constexpr int NumTurnsInGame = 13;
    static constexpr int MaximumGameScore = 880;
    static constexpr int MinimumGameScore = 5;
    static constexpr int NumFreeRollsInTurn = 3;

    static const std::map<int, RollCategory>& IndexToCategoryMapping();

    // The first cell that is scored in newState and open (or absent, when oldState is null) in oldState.
    // std::out_of_range when oldState's grid is shorter than newState's.
    static std::optional<int> TryGetIndexOfLastCategoryPlayed(
        const ClientGameState& newState, const ClientGameState* oldState);
    // As above; std::invalid_argument when no cell was filled.
    static int GetIndexOfLastCategoryPlayed(const ClientGameState& newState, const ClientGameState* oldState);

    static bool IsUpperCategory(int gameBoardIndex) { return gameBoardIndex < 6; }
    // std::out_of_range for an index outside 0..12.
    static RollCategory GetRollCategoryForIndex(int gameBoardIndex);
    // Whether a cell value means real points: a cell of exactly 50 outside the five-of-a-kind category
    // holds the five-of-a-kind bonus alone.
    static bool ScoredPointsForACategory(RollCategory rollCategory, int score);
};

} // namespace ruvo
