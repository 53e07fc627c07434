#pragma once

#include "core/common/messages/users/UserInfo.h"
#include "core/games/LastRollDto.h"
#include "core/games/PlayerDto.h"
#include "core/wire/Record.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ruvo {

// Records the client keeps in its own files between sessions; none travels to the server. A score grid
// is a classic score sheet: one cell per category Ones..Chance, -1 while open, else the points plus the
// five-of-a-kind bonus earned with that turn. Field names follow the stored format.

// One pass-and-play game played on this device (local ids begin with "-"). The scores are the totals
// of the players' game records when the record was made; the record computes nothing itself.
struct LocalGameData {
    static constexpr std::size_t GameboardCells = 13;

    std::optional<std::string> gameIdString = std::string("-1");
    std::optional<std::vector<std::int32_t>> player1Gameboard = std::vector<std::int32_t> {};
    std::optional<std::vector<std::int32_t>> player2Gameboard = std::vector<std::int32_t> {};
    std::shared_ptr<LastRollDto> player1LastRoll = std::make_shared<LastRollDto>();
    std::shared_ptr<LastRollDto> player2LastRoll = std::make_shared<LastRollDto>();
    bool isGameOver = false;
    std::optional<std::string> lastMove = std::string();
    std::int32_t player1Score = 0;
    std::int32_t player2Score = 0;
    bool wasForfiet = false;
    // The resigning player was player 1, the device user.
    bool player1Forfiet = false;

    // Replace the player's grid with a copy of the first 13 cells of `gameboard`; later cells are not
    // kept. A shorter grid is refused with std::invalid_argument naming "gameboard" (never read past
    // its end, never padded) and the record is left as it was.
    void SetPlayer1Gameboard(std::span<const std::int32_t> gameboard);
    void SetPlayer2Gameboard(std::span<const std::int32_t> gameboard);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = LocalGameData;
        return Fields(Field(1, &R::gameIdString), Field(2, &R::player1Gameboard), Field(3, &R::player2Gameboard),
            Field(4, &R::player1LastRoll), Field(5, &R::player2LastRoll), Field(6, &R::isGameOver),
            Field(7, &R::lastMove), Field(8, &R::player1Score), Field(9, &R::player2Score), Field(10, &R::wasForfiet),
            Field(11, &R::player1Forfiet));
    }
};
RUVO_WIRE_DECLARE(593, LocalGameData);

// The roll in progress of a game on the scripted first-game board, so that a half-played turn survives
// a restart. The arrays hold one entry per die, in die order.
struct GameRollData {
    std::optional<std::string> gameId;
    std::int32_t currentRollSequence = 0;
    bool didUseBonusRoll = false;
    // The device player's game record at that moment; the game restores its rolls and sheet from it.
    std::shared_ptr<PlayerDto> player;
    std::optional<std::vector<std::int32_t>> heldDazu;
    std::optional<std::vector<std::int32_t>> currentValues;
    std::optional<std::vector<bool>> heldCountedDazu;
    // How many values of the game's dice queue the turn has used.
    std::int32_t numDieUsed = 0;

    GameRollData() = default;
    GameRollData(std::optional<std::string> gameId, std::int32_t currentRollSequence, bool didUseBonusRoll,
        std::shared_ptr<PlayerDto> player, std::optional<std::vector<std::int32_t>> heldDazu,
        std::optional<std::vector<std::int32_t>> currentValues, std::optional<std::vector<bool>> heldCountedDazu,
        std::int32_t numDieUsed);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameRollData;
        return Fields(Field(1, &R::gameId), Field(2, &R::currentRollSequence), Field(3, &R::didUseBonusRoll),
            Field(4, &R::player), Field(5, &R::heldDazu), Field(6, &R::currentValues), Field(7, &R::heldCountedDazu),
            Field(8, &R::numDieUsed));
    }
};
RUVO_WIRE_DECLARE(592, GameRollData);

// The onboarding bot game, resumable while IsActive; its scores and turn counts come from the grids.
struct CatBotGameState {
    using Gameboard = std::optional<std::vector<std::int32_t>>;

    Gameboard PlayerGameboard;
    Gameboard OpponentGameboard;
    bool IsActive = false;

    std::int32_t DevicePlayerScore() const { return GetPlayerScoreFromGameboardState(PlayerGameboard); }
    std::int32_t OpponentPlayerScore() const { return GetPlayerScoreFromGameboardState(OpponentGameboard); }
    std::int32_t DevicePlayerLastTurnIndex() const { return GetLastTurnIndexFromGameboardState(PlayerGameboard); }
    std::int32_t OpponentPlayerLastTurnIndex() const { return GetLastTurnIndexFromGameboardState(OpponentGameboard); }

    // The grid's total: every cell of 1 or more, plus 35 when the upper six cells (each without a
    // stored five-of-a-kind bonus, that is less 50 when above 50) reach 63. 0 for a missing or empty
    // grid. Summed in 64 bits and clamped to the 32-bit range, since the cells come from a file.
    static std::int32_t GetPlayerScoreFromGameboardState(const Gameboard& gameboardState);
    // The number of scored cells (0 or more): the turns played on a classic grid.
    static std::int32_t GetLastTurnIndexFromGameboardState(const Gameboard& gameboardState);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = CatBotGameState;
        return Fields(Field(1, &R::PlayerGameboard), Field(2, &R::OpponentGameboard), Field(3, &R::IsActive));
    }
};
RUVO_WIRE_DECLARE(589, CatBotGameState);

// The computer opponents that onboarding offers: in the friends list and as challenges in the games list.
struct OnboardingBotsCache {
    using Bots = std::optional<std::vector<std::shared_ptr<UserInfo>>>;

    Bots PalloListOnboardingBots = std::vector<std::shared_ptr<UserInfo>> {};
    Bots TurnsModuleOnboardingBots = std::vector<std::shared_ptr<UserInfo>> {};

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &OnboardingBotsCache::PalloListOnboardingBots),
            Field(2, &OnboardingBotsCache::TurnsModuleOnboardingBots));
    }
};
RUVO_WIRE_DECLARE(594, OnboardingBotsCache);

// One bar of a chart on the player statistics screen. Memory only.
struct StatsBarDto {
    std::string BarHeader;
    std::int32_t CurrentValue = 0;
    std::int32_t MaxValue = 0;
    bool IsPercent = false;
};

} // namespace ruvo
