/*
 * Fills a head-to-head game from a response, or from a record and its reward parts, both through
 * Init, and answers questions about it by handing its own record to the GameExtensions helpers.
 */
#include "game/model/Game.h"

#include "core/games/GameExtensions.h"
#include "core/games/GameGetResponse.h"
#include "services/network/LoggedInUser.h"

#include <utility>

namespace ruvo {

Game::Game(const GameGetResponse& response)
{
    Init(response.Game.get(), response.EndGameRewardContext, response.EndGameRewards);
}

Game::Game(const GameDto* game, std::shared_ptr<ruvo::EndGameRewardContext> context,
    std::shared_ptr<EndGameRewardsDto> rewards)
{
    Init(game, std::move(context), std::move(rewards));
}

void Game::Init(const GameDto* game, std::shared_ptr<ruvo::EndGameRewardContext> context,
    std::shared_ptr<EndGameRewardsDto> rewards)
{
    // The cast limits the assignment to the GameDto base part, so the members that Game adds are
    // not touched by it.
    static_cast<GameDto&>(*this) = game ? *game : GameDto();
    EndGameRewardContext = std::move(context);
    EndGameRewards = std::move(rewards);
}

std::shared_ptr<PlayerDto> Game::DevicePlayer() const
{
    return GameExtensions::GetDevicePlayer(this, ILoggedInUser::Current());
}

bool Game::IsGameOver() const
{
    return GameExtensions::IsGameOver(*this);
}

bool Game::IsLocalGame() const
{
    return GameExtensions::IsLocalGame(*this);
}

} // namespace ruvo
