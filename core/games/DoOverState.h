#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo {

// The do-overs and bonus rolls of one game: the limits that the game's do-over configuration sets and,
// per turn number (from 0), how many were used. The counting operations grow the per-turn arrays as
// needed, so any turn number at or above 0 can be counted; a negative turn number is a caller error.
// Sums are 64-bit because the entries come from the server.
struct DoOverState {
    static constexpr int DefaultNumberOfTurns = 13;

    std::int32_t GameLimit = 0;
    std::int32_t TurnLimit = 0;
    std::int32_t FreeLimit = 0;
    std::optional<std::vector<std::int32_t>> PaidUsedByTurn;
    std::optional<std::vector<std::int32_t>> FreeUsedByTurn;
    std::optional<std::vector<std::int32_t>> BonusRollsUsedByTurn;
    std::optional<std::vector<std::int32_t>> BonusRollsSpentByTurn;
    // Carried for the server; nothing here sets them.
    std::int32_t GlobalFreeUsed = 0;
    std::optional<std::vector<std::int32_t>> GlobalFreeByTurn;

    DoOverState() = default;
    // From the limits of a do-over configuration: every per-turn array starts as zeros, one per turn.
    DoOverState(std::int32_t gameLimit, std::int32_t turnLimit, std::int32_t freeLimit,
        std::optional<int> numberOfTurns = std::nullopt);

    // Gives each missing bonus-roll array zeros, one per turn; arrays already present are kept.
    void InitBonusRollTracking(std::optional<int> numberOfTurns = std::nullopt);

    // An absent array sums to 0.
    std::int64_t GetPaidUsed() const;
    std::int64_t GetFreeUsed() const;
    std::int64_t GetNumberUsed() const;
    // Paid plus free on that turn; a negative turn or an entry past an array's end counts 0.
    std::int64_t GetUsedOnTurn(int turn) const;
    bool HasFree() const;

    // Add to the turn's entry, lengthening the array to turnNumber + 5 entries first when it is too
    // short. std::out_of_range for a negative turn number; std::overflow_error when the entry would
    // leave the 32-bit range (it is a wire field).
    void SafeIncrementPaidUsedByTurn(int turnNumber, int incrementAmount);
    void SafeIncrementFreeUsedByTurn(int turnNumber, int incrementAmount);
    void SafeIncrementBonusRollsUsedByTurn(int turnNumber, int incrementAmount);
    void SafeIncrementBonusRollsSpentByTurn(int turnNumber, int incrementAmount);

    friend bool operator==(const DoOverState&, const DoOverState&) = default;

    // Each list read appends its values (packed or not) after those its array already holds.
    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = DoOverState;
        return Fields(Field(1, &S::GameLimit), Field(2, &S::TurnLimit), Field(3, &S::FreeLimit),
            Field(4, &S::PaidUsedByTurn), Field(5, &S::FreeUsedByTurn), Field(6, &S::BonusRollsUsedByTurn),
            Field(7, &S::BonusRollsSpentByTurn), Field(8, &S::GlobalFreeUsed), Field(9, &S::GlobalFreeByTurn));
    }
};
RUVO_WIRE_DECLARE(641, DoOverState);

} // namespace ruvo
