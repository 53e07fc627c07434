/*
 * Totals a score sheet and converts its rolls and counter between the stored and the wire form.
 * GetScore draws on the upper and lower board views and on the cell sums, and the five-of-a-kind
 * bonus is taken out only for the threshold test. A sheet without a GameBoard scores 0.
 */
#include "core/games/ClientGameState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ruvo {

namespace {

constexpr std::size_t UpperCellCount = 6;
constexpr std::int32_t UpperBonusThreshold = 63;
constexpr std::int32_t UpperBonusAmount = 35;
constexpr std::int32_t FiveOfAKindBonus = 50;

std::int64_t SumScored(std::span<const std::int32_t> cells)
{
    std::int64_t sum = 0;
    for (std::int32_t cell : cells) {
        if (cell >= 0) {
            sum += cell;
        }
    }
    return sum;
}

} // namespace

ClientGameState ClientGameState::Initial()
{
    ClientGameState state;
    state.SetInitialValues();
    return state;
}

// Assigns only the members below; the others, such as TurnOver and Rolls, keep what they held.
void ClientGameState::SetInitialValues()
{
    TurnCount = 0;
    RollDazu = std::vector<bool>(5, false);
    Timestamp = std::vector<std::uint8_t>(8, 0);
    GameBoard = std::vector<std::int32_t>(13, -1);
    CurrentTurn = std::vector<std::int32_t>(5, 0);
}

// The span points into GameBoard, so it must not outlive the sheet or a change to that vector. A
// board of four cells gives all four here and an empty lower board.
std::span<const std::int32_t> ClientGameState::GetUpperBoard() const
{
    if (!GameBoard) {
        return {};
    }
    std::span<const std::int32_t> cells(*GameBoard);
    return cells.first(std::min(cells.size(), UpperCellCount));
}

std::span<const std::int32_t> ClientGameState::GetLowerBoard() const
{
    if (!GameBoard) {
        return {};
    }
    std::span<const std::int32_t> cells(*GameBoard);
    return cells.subspan(std::min(cells.size(), UpperCellCount));
}

std::int64_t ClientGameState::GetUpperScoreForBonus() const
{
    std::int64_t sum = 0;
    for (std::int32_t cell : GetUpperBoard()) {
        if (cell < 0) {
            continue;
        }
        // Five sixes stored as 80 (30 points and the bonus of 50) count as 30.
        sum += cell >= FiveOfAKindBonus ? std::int64_t {cell} - FiveOfAKindBonus : cell;
    }
    return sum;
}

std::int64_t ClientGameState::GetUpperScore() const
{
    return SumScored(GetUpperBoard());
}

std::int64_t ClientGameState::GetLowerScore() const
{
    return SumScored(GetLowerBoard());
}

std::int64_t ClientGameState::GetScore() const
{
    // Upper cells 3, 6, 9, 12, 15 and 80 count as 75 here, which earns the 35. The stored cells
    // then add 125, for 160 before the lower board.
    std::int64_t bonus = GetUpperScoreForBonus() >= UpperBonusThreshold ? UpperBonusAmount : 0;
    return bonus + GetUpperScore() + GetLowerScore();
}

int ClientGameState::GetScoreCount() const
{
    if (!GameBoard) {
        return 0;
    }
    // A cell scored 0 counts as filled.
    return static_cast<int>(
        std::count_if(GameBoard->begin(), GameBoard->end(), [](std::int32_t c) { return c != -1; }));
}

bool ClientGameState::AreIdentical(const ClientGameState& other) const
{
    return TurnCount == other.TurnCount && TurnOver == other.TurnOver && LastPlayed == other.LastPlayed
        && Move == other.Move && GameOver == other.GameOver && NeedsToPlay == other.NeedsToPlay
        && RollDazu == other.RollDazu && Timestamp == other.Timestamp && CurrentTurn == other.CurrentTurn
        && GameBoard == other.GameBoard;
}

std::map<std::int32_t, ClientGameState::RollList> ClientGameState::RollsContainer() const
{
    std::map<std::int32_t, RollList> container;
    if (Rolls) {
        for (std::size_t i = 0; i < Rolls->size(); ++i) {
            container.emplace(static_cast<std::int32_t>(i), (*Rolls)[i]);
        }
    }
    return container;
}

void ClientGameState::SetRollsContainer(const std::map<std::int32_t, RollList>& container)
{
    // Map keys are unique, so n keys that all lie in 0..n-1 fill each position once. Keys 0 and 2
    // give a size of 2, and key 2 throws. Rolls is replaced only after the loop, so a throw leaves
    // the old value.
    std::vector<RollList> rolls(container.size());
    for (const auto& [key, roll] : container) {
        if (key < 0 || static_cast<std::size_t>(key) >= rolls.size()) {
            throw std::out_of_range("Roll position " + std::to_string(key) + " is outside 0.."
                + std::to_string(static_cast<long long>(rolls.size()) - 1));
        }
        rolls[static_cast<std::size_t>(key)] = roll;
    }
    Rolls = std::move(rolls);
}

void ClientGameState::AppendTimestampFromWire(std::optional<std::vector<std::uint8_t>> read)
{
    if (!read) {
        return;
    }
    if (!Timestamp) {
        Timestamp = std::move(read);
        return;
    }
    // Two occurrences of four bytes each end up as eight bytes, in the order read.
    Timestamp->insert(Timestamp->end(), read->begin(), read->end());
}

RUVO_WIRE_DEFINE(706, ClientGameState);
// The entry type of the map that RollsContainer returns.
RUVO_WIRE_DEFINE(1322, KeyValuePair<std::int32_t, std::vector<Roll>>);

} // namespace ruvo
