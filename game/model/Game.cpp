#include "game/model/Game.h"

#include "core/games/GameGetResponse.h"
#include "services/network/LoggedInUser.h"

namespace ruvo {
namespace {

bool HasUser(const std::shared_ptr<PlayerDto>& player, std::int32_t userId)
{
    return player && player->UserId == userId;
}

} // namespace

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
    if (!game) {
        return;
    }
    _endGameRewardContext = std::move(context);
    _endGameRewardDto = std::move(rewards);
    // Everything but the four fields that the game never takes from a record.
    auto phantomUserName = PhantomUserName;
    auto openChallengeClubId = OpenChallengeClubId;
    auto createdAnte = PlayerCreatedRankedPlayAnteRewards;
    auto player2Ante = Player2RankedPlayAnteRewards;
    static_cast<GameDto&>(*this) = *game;
    PhantomUserName = std::move(phantomUserName);
    OpenChallengeClubId = std::move(openChallengeClubId);
    PlayerCreatedRankedPlayAnteRewards = std::move(createdAnte);
    Player2RankedPlayAnteRewards = std::move(player2Ante);
}

void Game::RaisePropertyChanged(const std::string& propertyName) const
{
    for (const auto& listener : OnPropertyChanged) {
        if (listener) {
            listener(propertyName);
        }
    }
}

std::shared_ptr<PlayerDto> Game::DevicePlayer() const
{
    if (_isLocalGame) {
        if (HasUser(Player1, CurrentPlayerId)) {
            _devicePlayer = Player1;
        } else if (HasUser(Player2, CurrentPlayerId)) {
            _devicePlayer = Player2;
        }
        return _devicePlayer;
    }
    if (!_devicePlayer) {
        if (auto user = ILoggedInUser::Current()) {
            if (HasUser(Player1, *user)) {
                _devicePlayer = Player1;
            } else if (HasUser(Player2, *user)) {
                _devicePlayer = Player2;
            }
        }
    }
    return _devicePlayer;
}

void Game::SetDevicePlayer(std::shared_ptr<PlayerDto> player)
{
    _devicePlayer = std::move(player);
    _opponentPlayer = Player1 == _devicePlayer ? Player2 : Player1;
}

std::shared_ptr<PlayerDto> Game::OpponentPlayer() const
{
    if (_isLocalGame) {
        if (HasUser(Player1, CurrentPlayerId)) {
            if (!HasUser(Player2, CurrentPlayerId)) {
                _opponentPlayer = Player2;
            }
        } else {
            _opponentPlayer = Player1;
        }
        return _opponentPlayer;
    }
    if (!_opponentPlayer) {
        if (auto user = ILoggedInUser::Current()) {
            if (Player1 && Player1->UserId != *user) {
                _opponentPlayer = Player1;
            } else if (Player2 && Player2->UserId != *user) {
                _opponentPlayer = Player2;
            }
        } else if (_devicePlayer) {
            _opponentPlayer = Player1 == _devicePlayer ? Player2 : Player1;
        }
    }
    return _opponentPlayer;
}

void Game::SetOpponentPlayer(std::shared_ptr<PlayerDto> player)
{
    auto user = ILoggedInUser::Current();
    if (!user) {
        return;
    }
    if (!HasUser(Player2, *user)) {
        Player2 = std::move(player);
    } else {
        Player1 = std::move(player);
    }
}

bool Game::IsLocalGame() const
{
    return GameId && !GameId->empty() && GameId->front() == '-';
}

bool Game::IsGameOver() const
{
    switch (Status) {
    case GameStatus::Resigned:
    case GameStatus::Rejected:
    case GameStatus::Won:
    case GameStatus::Tied:
    case GameStatus::Finalizing:
        return true;
    default:
        return false;
    }
}

} // namespace ruvo
