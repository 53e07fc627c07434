/*
 * Backs the client's stored game records: it copies score grids into a local game, fills a saved
 * roll, and works out the score and turn count of a bot game from its grid. Both grid setters go
 * through FirstCells and so share one length rule, while the two calculations only read the grid
 * they are given.
 */
#include "core/games/LocalGameData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace ruvo {
namespace {

// The length check has to come first, because it keeps the iterator addition inside the span. The
// result is a new vector, so a throw happens before the setter assigns anything.
std::vector<std::int32_t> FirstCells(std::span<const std::int32_t> gameboard)
{
    if (gameboard.size() < LocalGameData::GameboardCells) {
        throw std::invalid_argument("A score grid needs " + std::to_string(LocalGameData::GameboardCells)
            + " cells, got " + std::to_string(gameboard.size()) + " (Parameter 'gameboard')");
    }
    return {gameboard.begin(), gameboard.begin() + LocalGameData::GameboardCells};
}

} // namespace

void LocalGameData::SetPlayer1Gameboard(std::span<const std::int32_t> gameboard)
{
    player1Gameboard = FirstCells(gameboard);
}

void LocalGameData::SetPlayer2Gameboard(std::span<const std::int32_t> gameboard)
{
    player2Gameboard = FirstCells(gameboard);
}

GameRollData::GameRollData(std::optional<std::string> gameId, std::int32_t currentRollSequence, bool didUseBonusRoll,
    std::shared_ptr<PlayerDto> player, std::optional<std::vector<std::int32_t>> heldDazu,
    std::optional<std::vector<std::int32_t>> currentValues, std::optional<std::vector<bool>> heldCountedDazu,
    std::int32_t numDieUsed)
    : gameId(std::move(gameId))
    , currentRollSequence(currentRollSequence)
    , didUseBonusRoll(didUseBonusRoll)
    , player(std::move(player))
    , heldDazu(std::move(heldDazu))
    , currentValues(std::move(currentValues))
    , heldCountedDazu(std::move(heldCountedDazu))
    , numDieUsed(numDieUsed)
{ }

std::int32_t CatBotGameState::GetPlayerScoreFromGameboardState(const Gameboard& gameboardState)
{
    if (!gameboardState || gameboardState->empty()) {
        return 0;
    }
    constexpr std::size_t UpperCells = 6;
    std::int64_t total = 0;
    std::int64_t upper = 0;
    for (std::size_t i = 0; i < gameboardState->size(); ++i) {
        const std::int64_t cell = (*gameboardState)[i];
        if (cell < 1) {
            continue;
        }
        total += cell;
        if (i < UpperCells) {
            // A 65 in the fives cell counts as 15 here but in full in total. With 3, 6, 9, 12, 65
            // and 18 on an otherwise open grid, upper is 63, so the total of 113 becomes 148.
            upper += cell > 50 ? cell - 50 : cell;
        }
    }
    if (upper > 62) {
        total += 35;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A scored zero counts as a turn although it adds no points: {3, 0, -1} gives 2 turns and a score
// of 3.
std::int32_t CatBotGameState::GetLastTurnIndexFromGameboardState(const Gameboard& gameboardState)
{
    if (!gameboardState) {
        return 0;
    }
    return static_cast<std::int32_t>(
        std::count_if(gameboardState->begin(), gameboardState->end(), [](std::int32_t cell) { return cell >= 0; }));
}

RUVO_WIRE_DEFINE(593, LocalGameData);
RUVO_WIRE_DEFINE(592, GameRollData);
RUVO_WIRE_DEFINE(589, CatBotGameState);
RUVO_WIRE_DEFINE(594, OnboardingBotsCache);

} // namespace ruvo
