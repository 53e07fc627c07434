/*
 * Turns a pass-and-play game into a stored record and back. A new game is built with two fresh
 * players and handed to the games manager, while Create flattens a game into a LocalGameData. From
 * that record come either a full game or a short summary for lists. The turn is not stored as a
 * field: ParseGameboards counts the filled cells, and both rebuilding paths rely on it. Player 1's
 * identity is not in the record either, so it is taken from whoever is signed in at the time of
 * the call.
 */
#include "game/manager/LocalGameDataExtensions.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/LogManager.h"
#include "core/common/RandomGenerator.h"
#include "core/games/GameExtensions.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/Game.h"
#include "services/account/UserService.h"
#include "services/network/ServerDateTime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ruvo::LocalGameDataExtensions {
namespace {

constexpr const char* VanityDazuKey = "VanityDazu";

// Null both when there is no user service and when the service has no user, so callers must check
// the result before reading it.
std::shared_ptr<DeviceUserDto> SignedInUser()
{
    auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    return users ? users->User() : nullptr;
}

std::vector<std::int32_t> FreshGameboard()
{
    // The parentheses matter: they ask for GameboardCells cells of -1, while braces would make a
    // list of two numbers. -1 marks an unfilled cell, because a scored cell may hold 0.
    return std::vector<std::int32_t>(LocalGameData::GameboardCells, -1);
}

std::vector<std::int32_t> NewRolledDazu()
{
    auto& random = CommonServiceFactory::GetService<IRandom>().Random();
    // Parentheses again, for 20 values; braces would give one element holding 20.
    std::vector<std::int32_t> values(RolledDazuCount);
    for (auto& value : values) {
        // The upper bound is exclusive, so the values run from 1 to 6.
        value = random.Next(1, 7);
    }
    return values;
}

std::shared_ptr<EquippedVanityItems> DeviceUserVanityDie()
{
    auto items = std::make_shared<EquippedVanityItems>();
    // Creates the map inside the optional before it is indexed below. Without an equipped die the
    // player therefore carries an empty map, not a missing one.
    items->Items.emplace();
    if (auto die = GetEquippedVanityItem()) {
        (*items->Items)[VanityDazuKey] = die->CommodityKey;
        items->VanityDazuCopiesOwned = die->Quantity;
    }
    return items;
}

// A player of a local game with a fresh sheet, a new dice queue and the device user's die.
std::shared_ptr<PlayerDto> MakePlayer(bool isPlayer1, const std::shared_ptr<DeviceUserDto>& user)
{
    auto player = std::make_shared<PlayerDto>();
    // Player 1 takes the identity of the signed-in user. With no user these fields keep the
    // defaults of PlayerDto, and the game can still be built.
    if (isPlayer1) {
        if (user) {
            player->UserId = user->Id;
            player->Name = user->Name;
            player->DisplayName = user->DisplayName;
            player->PlayerType = user->PlayerType;
            if (user->UserPicture) {
                player->PictureUrlSmall = user->UserPicture->Small;
                player->PictureUrlMedium = user->UserPicture->Medium;
                player->PictureUrlLarge = user->UserPicture->Large;
            }
        }
    } else {
        player->UserId = Player2UserId;
        player->Name = Player2Name;
        player->DisplayName = Player2Name;
    }
    // Each player gets a separate dice queue and state object, so changing one player's grid
    // leaves the other's alone.
    player->RolledDazu = NewRolledDazu();
    player->State = std::make_shared<ClientGameState>();
    player->State->GameBoard = FreshGameboard();
    player->EquippedVanityItems = DeviceUserVanityDie();
    player->GameBonusRollCount = 1;
    return player;
}

// Counts the turns a player has taken. A cell of 0 is a scored turn and counts, while -1 does not:
// 20, 0, -1 gives 2. A missing grid counts as no turns.
std::int32_t CountScored(const std::optional<std::vector<std::int32_t>>& gameboard)
{
    if (!gameboard) {
        return 0;
    }
    return static_cast<std::int32_t>(
        std::count_if(gameboard->begin(), gameboard->end(), [](auto cell) { return cell >= 0; }));
}

// The first 13 cells of a grid; a missing or shorter grid (a damaged record) reads as a fresh one.
std::vector<std::int32_t> Cells(const std::optional<std::vector<std::int32_t>>& gameboard, const char* whose)
{
    // A longer grid is accepted too and cut to its leading cells.
    if (gameboard && gameboard->size() >= LocalGameData::GameboardCells) {
        return {gameboard->begin(), gameboard->begin() + LocalGameData::GameboardCells};
    }
    // Only a grid that is present but too short is logged; a missing one becomes a fresh grid
    // silently.
    if (gameboard) {
        LogManager::Instance()
            .GetLogger("LocalGameDataExtensions")
            ->Warn(
                std::string("A local game's ") + whose + " grid has fewer than 13 cells; it is read as a fresh grid");
    }
    return FreshGameboard();
}

// Returns a pointer into the player's own state, so it is valid only while that state lives. Null
// means no player or no state; a non-null pointer may still lead to an empty optional.
const std::optional<std::vector<std::int32_t>>* GridOf(const std::shared_ptr<PlayerDto>& player)
{
    return player && player->State ? &player->State->GameBoard : nullptr;
}

} // namespace

GameDto PrepareLocalGame(GamesManager& gamesManager)
{
    const auto user = SignedInUser();
    GameDto game;
    game.GameId = gamesManager.GetNextLocalGameID();
    game.Player1 = MakePlayer(true, user);
    game.Player2 = MakePlayer(false, user);
    // Player 1 opens, which agrees with ParseGameboards: two empty grids count 0 and 0, and that
    // is player 1's turn.
    game.CurrentPlayerId = game.Player1->UserId;
    game.Status = GameStatus::Playing;
    game.Outcome = GameOutcome::Unknown;
    gamesManager.UpdateCachedLocalGame(game, false);
    return game;
}

GameDto PrepareLocalGame()
{
    return PrepareLocalGame(CommonServiceFactory::GetService<GamesManager>());
}

std::shared_ptr<LocalGameData> Create(const GameDto& game)
{
    // A named empty grid lets the conditionals below choose between two lvalues of one type, so a
    // reference reaches Cells and no grid is copied on the way.
    static const std::optional<std::vector<std::int32_t>> none;
    const auto* grid1 = GridOf(game.Player1);
    const auto* grid2 = GridOf(game.Player2);
    const auto user = SignedInUser();
    // The vectors returned by Cells are temporaries that live until this whole statement ends, so
    // the spans made from them stay valid during the call.
    auto data = Create(game.GameId.value_or(""), Cells(grid1 ? *grid1 : none, "player 1"),
        Cells(grid2 ? *grid2 : none, "player 2"), game.Player1 ? game.Player1->LastRoll : nullptr,
        game.Player2 ? game.Player2->LastRoll : nullptr, GameExtensions::IsGameOver(game), game.LastMove.value_or(""),
        game.Player1 ? game.Player1->Score : 0, game.Player2 ? game.Player2->Score : 0);
    data->wasForfiet = game.Status == GameStatus::Resigned;
    // The record keeps which side gave up, not the user id. Rebuilding maps the flag back to an
    // id, so a resigning id must equal the signed-in user's to count as player 1's forfeit.
    data->player1Forfiet = game.ResigningPlayerId.has_value() && user && *game.ResigningPlayerId == user->Id;
    return data;
}

// Takes the grids as they are, without the length check of the other overload. The forfeit flags
// are not parameters; a caller that stores a forfeit sets them on the returned record.
std::shared_ptr<LocalGameData> Create(std::string gameId, std::span<const std::int32_t> player1Gameboard,
    std::span<const std::int32_t> player2Gameboard, std::shared_ptr<LastRollDto> player1LastRoll,
    std::shared_ptr<LastRollDto> player2LastRoll, bool isGameOver, std::string lastMove, std::int32_t player1Score,
    std::int32_t player2Score)
{
    auto data = std::make_shared<LocalGameData>();
    data->gameIdString = std::move(gameId);
    data->SetPlayer1Gameboard(player1Gameboard);
    data->SetPlayer2Gameboard(player2Gameboard);
    data->player1LastRoll = std::move(player1LastRoll);
    data->player2LastRoll = std::move(player2LastRoll);
    data->isGameOver = isGameOver;
    data->lastMove = std::move(lastMove);
    data->player1Score = player1Score;
    data->player2Score = player2Score;
    return data;
}

Gameboards ParseGameboards(const LocalGameData& data)
{
    Gameboards result;
    result.Player1TurnCount = CountScored(data.player1Gameboard);
    result.Player2TurnCount = CountScored(data.player2Gameboard);
    // Player 1 moves when the counts are level and player 2 when player 1 is ahead: 3 and 3 is
    // player 1's turn, 4 and 3 is player 2's. A full board of 13 and 13 also gives true, so this
    // does not tell whether the game is over.
    result.IsPlayer1Turn = result.Player2TurnCount >= result.Player1TurnCount;
    return result;
}

GameDto GenerateLocalGameDtoFromData(const LocalGameData& data)
{
    const auto boards = ParseGameboards(data);
    const auto user = SignedInUser();
    GameDto game;
    game.GameId = data.gameIdString;
    // Starts from a newly made player and overwrites what the record knows: score, grid, turn
    // count and last roll. Everything else, such as the dice queue, is made anew.
    const auto restore = [&](bool isPlayer1, std::int32_t score, const std::optional<std::vector<std::int32_t>>& grid,
                             std::int32_t turnCount, std::shared_ptr<LastRollDto> lastRoll) {
        auto player = MakePlayer(isPlayer1, user);
        player->Score = score;
        player->State->GameBoard = Cells(grid, isPlayer1 ? "player 1" : "player 2");
        player->State->GameOver = data.isGameOver;
        player->State->TurnCount = turnCount;
        player->LastRoll = std::move(lastRoll);
        return player;
    };
    game.Player1
        = restore(true, data.player1Score, data.player1Gameboard, boards.Player1TurnCount, data.player1LastRoll);
    game.Player2
        = restore(false, data.player2Score, data.player2Gameboard, boards.Player2TurnCount, data.player2LastRoll);
    game.CurrentPlayerId = boards.IsPlayer1Turn ? game.Player1->UserId : Player2UserId;
    game.LastMove = data.lastMove;
    // A game in progress returns here, before an end date, a winner or a resigning player is set.
    if (!data.isGameOver) {
        game.Status = GameStatus::Playing;
        game.Outcome = GameOutcome::Unknown;
        return game;
    }
    // The record supplies no end date, so the approximate server time of this call is used.
    game.GameOverDate = ServerClock::ApproximateServerTime().UtcNow();
    const std::int32_t userId = game.Player1->UserId;
    // Checked before the scores, because the player who gives up may be ahead: at 90 to 10 with
    // player 1 forfeiting, player 2 wins.
    if (data.wasForfiet) {
        game.Status = GameStatus::Resigned;
        game.ResigningPlayerId = data.player1Forfiet ? userId : Player2UserId;
        game.WinningPlayerId = data.player1Forfiet ? Player2UserId : userId;
        game.Outcome = data.player1Forfiet ? GameOutcome::Resigned : GameOutcome::OpponentResigned;
    } else if (data.player1Score == data.player2Score) {
        game.Status = GameStatus::Tied;
        game.Outcome = GameOutcome::Tied;
    } else {
        const bool player1Won = data.player1Score > data.player2Score;
        game.Status = GameStatus::Won;
        game.WinningPlayerId = player1Won ? userId : Player2UserId;
        game.Outcome = player1Won ? GameOutcome::Won : GameOutcome::Lost;
    }
    return game;
}

std::shared_ptr<Game> GenerateLocalGameFromData(const LocalGameData& data)
{
    const auto game = GenerateLocalGameDtoFromData(data);
    // The DTO is a local that dies on return, so the constructor has to take what it needs and
    // must not keep the pointer.
    return std::make_shared<Game>(&game, nullptr, nullptr);
}

// Follows the same order of cases as GenerateLocalGameDtoFromData: in progress, forfeit, tie, win.
// Change both together, or the list and the opened game will disagree about the result.
std::shared_ptr<GameInfoDto> GenerateGameSummary(const LocalGameData& data)
{
    const auto boards = ParseGameboards(data);
    const auto user = SignedInUser();
    // Without a signed-in user, player 1's id stays empty wherever it would be the winner or the
    // resigning player.
    const std::optional<std::int32_t> userId = user ? std::optional(user->Id) : std::nullopt;
    auto summary = std::make_shared<GameInfoDto>();
    summary->GameId = data.gameIdString;
    // The last roll comes from the player whose turn it is, not from the one who moved last.
    summary->LastRoll = boards.IsPlayer1Turn ? data.player1LastRoll : data.player2LastRoll;
    summary->LastMove = data.lastMove;
    summary->IsYourTurn = boards.IsPlayer1Turn;
    summary->OpponentDisplayName = LocalMatchName;
    summary->OpponentName = LocalMatchName;
    summary->OpponentUserId = Player2UserId;
    if (!data.isGameOver) {
        summary->Status = GameStatus::Playing;
    } else if (data.wasForfiet) {
        summary->Status = GameStatus::Resigned;
        summary->ResigningPlayerId = data.player1Forfiet ? userId : std::optional(Player2UserId);
        summary->WinningPlayerId = data.player1Forfiet ? std::optional(Player2UserId) : userId;
    } else if (data.player1Score == data.player2Score) {
        summary->Status = GameStatus::Tied;
    } else {
        summary->Status = GameStatus::Won;
        summary->WinningPlayerId = data.player1Score > data.player2Score ? userId : std::optional(Player2UserId);
    }
    return summary;
}

std::optional<VanityItem> GetEquippedVanityItem()
{
    const auto* vanity = CommonServiceFactory::GetSeam<IVanityItemManager>();
    return vanity ? vanity->GetEquippedVanityItem(VanityItemType::VanityDazu) : std::nullopt;
}

} // namespace ruvo::LocalGameDataExtensions
