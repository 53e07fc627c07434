#pragma once

#include "core/games/GameDto.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {

struct EndGameRewardContext;
struct EndGameRewardsDto;
struct GameGetResponse;

// A head-to-head game record as the games list, the chat and the end-of-game flows use it: the
// record's fields, the device player and opponent (worked out on first read and kept; in a
// pass-and-play game they follow whose turn it is on every read), the game's reward records and two
// flags. Every look-up is safe on a record that lacks a player. Main thread only.
class Game : public GameDto {
public:
    Game() = default;
    explicit Game(const GameGetResponse& response);
    Game(const GameDto* game, std::shared_ptr<ruvo::EndGameRewardContext> context,
        std::shared_ptr<EndGameRewardsDto> rewards);

    // Listeners of property changes, called with the property's name.
    std::vector<std::function<void(const std::string&)>> OnPropertyChanged;

    // Takes the record's fields (players and nested records shared) and the reward records; a null
    // record leaves the game as it was. The phantom name, the open club challenge and the ranked-play
    // ante rewards are not taken.
    void Init(const GameDto* game, std::shared_ptr<ruvo::EndGameRewardContext> context,
        std::shared_ptr<EndGameRewardsDto> rewards);

    const std::shared_ptr<ruvo::EndGameRewardContext>& EndGameReward() const { return _endGameRewardContext; }
    const std::shared_ptr<EndGameRewardsDto>& RewardsDto() const { return _endGameRewardDto; }
    void SetLocalStatus(bool isLocalGame) { _isLocalGame = isLocalGame; }
    void RaisePropertyChanged(const std::string& propertyName) const;

    // Pass-and-play: the player whose turn it is. Otherwise the player of the logged-in user, found
    // once; none while nobody is logged in and nothing was found before.
    std::shared_ptr<PlayerDto> DevicePlayer() const;
    // Also sets the opponent to the other player.
    void SetDevicePlayer(std::shared_ptr<PlayerDto> player);
    // Pass-and-play: the player whose turn it is not. Otherwise the player who is not the logged-in
    // user, found once (with nobody logged in, the other one of a known device player).
    std::shared_ptr<PlayerDto> OpponentPlayer() const;
    // Only while a user is logged in: replaces the record's player that is not the device user's (the
    // second one when it is not); the known opponent stays.
    void SetOpponentPlayer(std::shared_ptr<PlayerDto> player);

    // The id of a game kept on this device starts with "-".
    bool IsLocalGame() const;
    bool IsGameOver() const;
    bool IsDms() const { return _isDms; }
    bool IsTournament() const { return TournamentId.has_value(); }
    bool IsFastPlay() const { return SitAndGoTierId && *SitAndGoTierId != -1; }
    bool IsWagering() const { return PvPWageringTier != nullptr; }
    // A plain record of the game's fields, for the writer (which takes only a plain GameDto).
    std::shared_ptr<GameDto> ToGameDto() const { return std::make_shared<GameDto>(static_cast<const GameDto&>(*this)); }

private:
    mutable std::shared_ptr<PlayerDto> _devicePlayer;
    mutable std::shared_ptr<PlayerDto> _opponentPlayer;
    std::shared_ptr<ruvo::EndGameRewardContext> _endGameRewardContext;
    std::shared_ptr<EndGameRewardsDto> _endGameRewardDto;
    bool _isLocalGame = false;
    bool _isDms = false;
};

} // namespace ruvo
