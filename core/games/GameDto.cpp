/*
 * Answers questions about a two-player game from its stored members, chiefly which player has the
 * turn. The lookups match user ids through HasUserId, trying Player1 first, and end in FailNeither
 * when no player matches.
 */
#include "core/games/GameDto.h"

#include <stdexcept>
#include <string>

namespace ruvo {
namespace {

// A missing player matches no id, so the lookups need no null checks of their own.
bool HasUserId(const std::shared_ptr<PlayerDto>& player, std::int32_t userId)
{
    return player && player->UserId == userId;
}

std::string IdText(const std::shared_ptr<PlayerDto>& player)
{
    return player ? std::to_string(player->UserId) : std::string();
}

// Being noreturn, this lets the lookups end without a return statement.
[[noreturn]] void FailNeither(const char* what, std::int32_t id, const GameDto& game)
{
    throw std::logic_error(std::string(what) + std::to_string(id) + " is neither " + IdText(game.Player1) + " or "
        + IdText(game.Player2) + ". GameId: " + game.GameId.value_or(""));
}

} // namespace

bool GameDto::IsPhantom() const
{
    return PhantomUserType.has_value() && PhantomUserId.has_value() && !PhantomUserId->empty();
}

bool GameDto::IsGiftingGame() const
{
    // Unlike GetCurrentPlayer this does not throw: when neither player has the turn, Player2Gift
    // decides.
    return HasUserId(Player1, CurrentPlayerId) ? Player1Gift != nullptr : Player2Gift != nullptr;
}

std::shared_ptr<PlayerDto> GameDto::GetCurrentPlayer() const
{
    if (HasUserId(Player1, CurrentPlayerId)) {
        return Player1;
    }
    if (HasUserId(Player2, CurrentPlayerId)) {
        return Player2;
    }
    FailNeither("Current Player ", CurrentPlayerId, *this);
}

std::shared_ptr<PlayerDto> GameDto::GetNonCurrentPlayer() const
{
    // The result can be null here, since only the player with the turn is known to be present.
    if (HasUserId(Player1, CurrentPlayerId)) {
        return Player2;
    }
    if (HasUserId(Player2, CurrentPlayerId)) {
        return Player1;
    }
    FailNeither("Current Player ", CurrentPlayerId, *this);
}

std::shared_ptr<PlayerDto> GameDto::GetPlayer(std::int32_t userId) const
{
    if (HasUserId(Player1, userId)) {
        return Player1;
    }
    if (HasUserId(Player2, userId)) {
        return Player2;
    }
    FailNeither("Player ", userId, *this);
}

RUVO_WIRE_DEFINE(725, GameDto);

} // namespace ruvo
