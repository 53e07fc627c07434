/*
 * Works out whose side of a head-to-head game the device is on, tests the game's state and totals
 * its scratch cards. The two player look-ups share one test and pick opposite players, so they
 * cannot both name the same slot. Nothing here changes the game or keeps state.
 */
#include "core/games/GameExtensions.h"

#include <algorithm>
#include <limits>

namespace ruvo::GameExtensions {
namespace {

bool DiffersFromPlayer1(const GameDto& game, std::optional<std::int32_t> loggedInUserId)
{
    // With Player1 7 and Player2 9, user 9 gives true and user 7 false. An id matching neither
    // also gives true, so such a user is treated as Player2.
    return loggedInUserId && (!game.Player1 || game.Player1->UserId != *loggedInUserId);
}

} // namespace

std::shared_ptr<PlayerDto> GetDevicePlayer(const GameDto* game, std::optional<std::int32_t> loggedInUserId)
{
    if (game == nullptr) {
        return nullptr;
    }
    return DiffersFromPlayer1(*game, loggedInUserId) ? game->Player2 : game->Player1;
}

std::shared_ptr<PlayerDto> GetOpponentPlayer(const GameDto* game, std::optional<std::int32_t> loggedInUserId)
{
    if (game == nullptr) {
        return nullptr;
    }
    return DiffersFromPlayer1(*game, loggedInUserId) ? game->Player1 : game->Player2;
}

bool IsLocalGame(const GameDto& game)
{
    return game.GameId && game.GameId->starts_with('-');
}

bool IsGameOver(const GameDto& game)
{
    switch (game.Status) {
    case GameStatus::Resigned:
    case GameStatus::Rejected:
    case GameStatus::Won:
    case GameStatus::Tied:
    case GameStatus::Finalizing:
        return true;
    // Any status not listed, unknown numbers included, counts as still running, whereas
    // GameInfoDto::IsGameOver treats unknown numbers as over.
    default:
        return false;
    }
}

bool CanShowAcceptPvpWageringGamePopUp(const GameDto& game, std::optional<std::int32_t> loggedInUserId)
{
    return game.PvPWageringTier != nullptr && game.Status == GameStatus::Requested && game.Player2
        && game.Player2->UserId == loggedInUserId.value_or(0) && !game.IsRandom;
}

std::int32_t ComputeScratchersRewardAmount(const EndGameRewardContext* context)
{
    if (context == nullptr || !context->Scratchers || !context->Scratchers->Adjustments
        || context->Scratchers->Adjustments->empty()) {
        return 0;
    }
    const auto& items = *context->Scratchers->Adjustments;
    if (items.size() == 1) {
        return items.front() ? items.front()->Quantity : 0;
    }
    // Summed in 64 bits and clamped: the quantities come from the server.
    std::int64_t total = 0;
    for (const auto& item : items) {
        // Null places and items without a key are skipped before the key is searched.
        if (item && item->CommodityKey && item->CommodityKey->find("Scratcher") != std::string::npos) {
            total += item->Quantity;
        }
    }
    // Two matching items of 2,000,000,000 total 4,000,000,000 and return 2,147,483,647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace ruvo::GameExtensions
