#pragma once

// Game: the client model of a two-player game, a head-to-head record together with the end-of-game
// reward rules and rewards that came with it. It is a GameDto, so everything that reads a record reads
// a game; the writer takes only a plain GameDto, so a game is copied into one before it is sent or
// stored (ToGameDto). Main thread.

#include "core/games/EndGameRewardContext.h"
#include "core/games/EndGameRewardsDto.h"
#include "core/games/GameDto.h"
#include "core/games/PlayerDto.h"

#include <memory>

namespace ruvo {

struct GameGetResponse;

class Game : public GameDto {
public:
    Game() = default;
    // The reply's game (an empty game when it has none) with its reward rules and rewards.
    explicit Game(const GameGetResponse& response);
    // Any of the three may be none; a missing game gives an empty one.
    Game(const GameDto* game, std::shared_ptr<ruvo::EndGameRewardContext> context,
        std::shared_ptr<EndGameRewardsDto> rewards);

    // Replaces the record's fields with the game's and keeps the reward parts.
    void Init(const GameDto* game, std::shared_ptr<ruvo::EndGameRewardContext> context,
        std::shared_ptr<EndGameRewardsDto> rewards);

    // The logged-in user's player (Player2 when a user is known and is not Player1, else Player1).
    std::shared_ptr<PlayerDto> DevicePlayer() const;
    bool IsGameOver() const;
    // The id starts with "-".
    bool IsLocalGame() const;
    // A plain record of the game's fields, for the writer.
    std::shared_ptr<GameDto> ToGameDto() const { return std::make_shared<GameDto>(static_cast<const GameDto&>(*this)); }

    std::shared_ptr<ruvo::EndGameRewardContext> EndGameRewardContext;
    std::shared_ptr<EndGameRewardsDto> EndGameRewards;
};

} // namespace ruvo
