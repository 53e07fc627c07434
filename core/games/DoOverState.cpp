/*
 * Counts the do-overs and bonus rolls of one game by turn and answers how many are used or still
 * free. The four counting methods share one helper that lengthens the array and checks the range
 * before it stores. The bonus-roll pair first creates missing arrays, since a state read from the
 * wire may lack them. The totals cover paid and free do-overs, not bonus rolls.
 */
#include "core/games/DoOverState.h"

#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace ruvo {

namespace {

// No number gives 13 zeros, and 0 gives an empty array. A negative number is refused before the
// cast, which would turn it into a huge size.
std::vector<std::int32_t> Zeros(std::optional<int> numberOfTurns)
{
    int count = numberOfTurns.value_or(DoOverState::DefaultNumberOfTurns);
    if (count < 0) {
        throw std::out_of_range("A game cannot have " + std::to_string(count) + " turns");
    }
    return std::vector<std::int32_t>(static_cast<std::size_t>(count), 0);
}

std::int64_t Sum(const std::optional<std::vector<std::int32_t>>& values)
{
    if (!values) {
        return 0;
    }
    // The type of the start value decides the type of the running sum. With a plain 0 it would add
    // in int, and two entries of 2147483647 would overflow.
    return std::accumulate(values->begin(), values->end(), std::int64_t {0});
}

std::int64_t EntryOrZero(const std::optional<std::vector<std::int32_t>>& values, int turn)
{
    if (!values || static_cast<std::size_t>(turn) >= values->size()) {
        return 0;
    }
    return (*values)[static_cast<std::size_t>(turn)];
}

// A throw leaves the array as it was. A negative turn is refused first, and overflow needs an
// entry that was already there, because a new entry starts at 0 and the increment itself fits. A
// negative increment is accepted and lowers the entry.
void SafeIncrement(std::optional<std::vector<std::int32_t>>& values, int turnNumber, int incrementAmount)
{
    if (turnNumber < 0) {
        throw std::out_of_range("Turn number " + std::to_string(turnNumber) + " is negative");
    }
    if (!values) {
        values.emplace();
    }
    auto turn = static_cast<std::size_t>(turnNumber);
    if (turn >= values->size()) {
        // Leaves four spare entries after the one needed: turn 15 in an array of 13 makes it 20
        // long, with indexes 0 to 19.
        values->resize(turn + 5, 0);
    }
    // Widened before the addition, so the sum cannot overflow and the check below sees its true
    // value.
    std::int64_t next = std::int64_t {(*values)[turn]} + incrementAmount;
    if (next < std::numeric_limits<std::int32_t>::min() || next > std::numeric_limits<std::int32_t>::max()) {
        throw std::overflow_error("Do-over count of turn " + std::to_string(turnNumber) + " leaves the 32-bit range");
    }
    (*values)[turn] = static_cast<std::int32_t>(next);
}

} // namespace

DoOverState::DoOverState(
    std::int32_t gameLimit, std::int32_t turnLimit, std::int32_t freeLimit, std::optional<int> numberOfTurns)
    : GameLimit(gameLimit)
    , TurnLimit(turnLimit)
    , FreeLimit(freeLimit)
    , PaidUsedByTurn(Zeros(numberOfTurns))
    , FreeUsedByTurn(Zeros(numberOfTurns))
{
    // Both bonus-roll arrays are still absent at this point, so both are filled.
    InitBonusRollTracking(numberOfTurns);
}

void DoOverState::InitBonusRollTracking(std::optional<int> numberOfTurns)
{
    if (!BonusRollsUsedByTurn) {
        BonusRollsUsedByTurn = Zeros(numberOfTurns);
    }
    if (!BonusRollsSpentByTurn) {
        BonusRollsSpentByTurn = Zeros(numberOfTurns);
    }
}

std::int64_t DoOverState::GetPaidUsed() const
{
    return Sum(PaidUsedByTurn);
}

std::int64_t DoOverState::GetFreeUsed() const
{
    return Sum(FreeUsedByTurn);
}

std::int64_t DoOverState::GetNumberUsed() const
{
    return GetPaidUsed() + GetFreeUsed();
}

std::int64_t DoOverState::GetUsedOnTurn(int turn) const
{
    if (turn < 0) {
        return 0;
    }
    return EntryOrZero(PaidUsedByTurn, turn) + EntryOrZero(FreeUsedByTurn, turn);
}

bool DoOverState::HasFree() const
{
    // With a limit of 1 and one used, the difference is 0 and nothing is free. Use beyond the
    // limit makes it negative, which also gives false.
    return std::int64_t {FreeLimit} - GetFreeUsed() > 0;
}

void DoOverState::SafeIncrementPaidUsedByTurn(int turnNumber, int incrementAmount)
{
    SafeIncrement(PaidUsedByTurn, turnNumber, incrementAmount);
}

void DoOverState::SafeIncrementFreeUsedByTurn(int turnNumber, int incrementAmount)
{
    SafeIncrement(FreeUsedByTurn, turnNumber, incrementAmount);
}

void DoOverState::SafeIncrementBonusRollsUsedByTurn(int turnNumber, int incrementAmount)
{
    if (!BonusRollsUsedByTurn || !BonusRollsSpentByTurn) {
        // The state does not store its number of turns, so a missing array gets the default 13
        // entries even in a shorter game. Counting one kind also creates the other kind's array.
        InitBonusRollTracking();
    }
    SafeIncrement(BonusRollsUsedByTurn, turnNumber, incrementAmount);
}

void DoOverState::SafeIncrementBonusRollsSpentByTurn(int turnNumber, int incrementAmount)
{
    if (!BonusRollsUsedByTurn || !BonusRollsSpentByTurn) {
        InitBonusRollTracking();
    }
    SafeIncrement(BonusRollsSpentByTurn, turnNumber, incrementAmount);
}

RUVO_WIRE_DEFINE(641, DoOverState);

} // namespace ruvo
