#pragma once

#include "core/games/EndGameRewardContext.h"
#include "core/games/GameDto.h"
#include "core/games/PlayerDto.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ruvo {

// Tests and look-ups on a head-to-head game record that the rest of the client uses. The logged-in
// user's id is passed in (none when no user is known); a missing game or player never throws.
namespace GameExtensions {

// Player2 when a user is known whose id differs from Player1's (a missing Player1 differs), otherwise
// Player1. Null for a null game.
std::shared_ptr<PlayerDto> GetDevicePlayer(const GameDto* game, std::optional<std::int32_t> loggedInUserId);
// The mirror of GetDevicePlayer.
std::shared_ptr<PlayerDto> GetOpponentPlayer(const GameDto* game, std::optional<std::int32_t> loggedInUserId);
// The game id starts with "-".
bool IsLocalGame(const GameDto& game);
// Resigned, Rejected, Won, Tied or Finalizing. Expired is not over here (unlike the games-list summary).
bool IsGameOver(const GameDto& game);
// A wagering game offered to the logged-in user (0 when logged out) as Player2, still requested and not
// random. False when Player2 is missing.
bool CanShowAcceptPvpWageringGamePopUp(const GameDto& game, std::optional<std::int32_t> loggedInUserId);

// The scratch cards of a context: none gives 0, a single line item its quantity whatever its key,
// several the sum of those whose key contains "Scratcher" (case-sensitive).
std::int32_t ComputeScratchersRewardAmount(const EndGameRewardContext* context);

} // namespace GameExtensions

} // namespace ruvo
