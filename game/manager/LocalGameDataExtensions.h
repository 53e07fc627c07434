#pragma once

// LocalGameDataExtensions: a pass-and-play game (two people on one device; never on the server) and its
// stored record. Player 1 is the signed-in user, player 2 the placeholder "Player 2" (user id -1). Whose
// turn it is follows from the score grids (player 1 moves first); dice queues, turn counts, status and
// outcome are rebuilt on every load. Outcomes are told from player 1's side. Main thread.

#include "core/economy/VanityItems.h"
#include "core/games/GameDto.h"
#include "core/games/GameInfoDto.h"
#include "core/games/LocalGameData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace ruvo {

class Game;
class GamesManager;

namespace LocalGameDataExtensions {

constexpr std::int32_t Player2UserId = -1;
constexpr const char* Player2Name = "Player 2";
constexpr const char* LocalMatchName = "Local Match";
constexpr std::size_t RolledDazuCount = 20;

struct Gameboards {
    std::int32_t Player1TurnCount = 0;
    std::int32_t Player2TurnCount = 0;
    bool IsPlayer1Turn = true;
};

// A fresh game with a new local id, stored through the games manager before it is returned.
GameDto PrepareLocalGame(GamesManager& gamesManager);
// The same with the games manager of the service locator.
GameDto PrepareLocalGame();
// The record to store for a game. A grid that is missing or shorter than 13 cells is stored as a fresh
// grid, so a damaged game can still be stored and played on.
std::shared_ptr<LocalGameData> Create(const GameDto& game);
std::shared_ptr<LocalGameData> Create(std::string gameId, std::span<const std::int32_t> player1Gameboard,
    std::span<const std::int32_t> player2Gameboard, std::shared_ptr<LastRollDto> player1LastRoll,
    std::shared_ptr<LastRollDto> player2LastRoll, bool isGameOver, std::string lastMove, std::int32_t player1Score,
    std::int32_t player2Score);
GameDto GenerateLocalGameDtoFromData(const LocalGameData& data);
std::shared_ptr<Game> GenerateLocalGameFromData(const LocalGameData& data);
std::shared_ptr<GameInfoDto> GenerateGameSummary(const LocalGameData& data);
Gameboards ParseGameboards(const LocalGameData& data);
// The device user's equipped die (else the classic one); none without a vanity manager or item.
std::optional<VanityItem> GetEquippedVanityItem();

} // namespace LocalGameDataExtensions
} // namespace ruvo
