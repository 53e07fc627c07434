#pragma once

#include "core/games/Roll.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

// One player's classic score sheet: thirteen cells indexed by the RollCategory value (Ones..Chance),
// the turn counter, the dice and rolls of the last submitted turn, and a few flags. It travels inside
// the player record and the turn submission request, so it is a plain record; the only behaviour is
// totalling, which has to agree with the server, so the threshold (63) and bonus (35) are fixed here
// rather than read from a rules service.
//
// A cell holds -1 while open; once scored it holds the points plus any five-of-a-kind bonus (0 or 50)
// earned with that turn. Totals count only cells of 0 or more. Cells come from the server, so totals
// are summed in 64 bits: a hostile sheet cannot overflow them.
struct ClientGameState {
    static constexpr std::string_view TURN_COUNT = "turnCount";
    static constexpr std::string_view ROLL_DAZU = "rollDazu";
    static constexpr std::string_view TIMESTAMP = "timestamp";
    static constexpr std::string_view TURN_OVER = "turnOver";
    static constexpr std::string_view LAST_PLAYED = "lastPlayed";
    static constexpr std::string_view CURRENT_TURN = "currentTurn";
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view GAME_OVER = "gameOver";
    static constexpr std::string_view GAMEBOARD = "gameboard";
    static constexpr std::string_view NEED_TO_PLAY = "needToPlay";

    using RollList = std::vector<Roll>;

    std::int32_t TurnCount = 0;
    std::optional<std::vector<bool>> RollDazu;
    // Eight bytes: an unsigned 64-bit little-endian counter raised by one per submitted turn.
    std::optional<std::vector<std::uint8_t>> Timestamp;
    bool TurnOver = false;
    std::optional<std::string> LastPlayed;
    std::optional<std::vector<std::int32_t>> CurrentTurn;
    std::int32_t Move = 0;
    bool GameOver = false;
    std::optional<std::vector<std::int32_t>> GameBoard;
    bool NeedsToPlay = false;
    std::optional<std::vector<RollList>> Rolls;

    // A fresh sheet: no turns, five unheld flags, a zero counter, thirteen open cells, five zero dice.
    static ClientGameState Initial();
    void SetInitialValues();

    std::int64_t GetScore() const;
    // Upper cells of 50 or more carry a five-of-a-kind bonus, which does not count toward the upper bonus.
    std::int64_t GetUpperScoreForBonus() const;
    std::int64_t GetUpperScore() const;
    std::int64_t GetLowerScore() const;
    std::span<const std::int32_t> GetUpperBoard() const;
    std::span<const std::int32_t> GetLowerBoard() const;
    int GetScoreCount() const;

    // Every field but Rolls, arrays element by element (absent equals only absent).
    bool AreIdentical(const ClientGameState& other) const;

    // The rolls keyed by their position, as the wire carries them.
    std::map<std::int32_t, RollList> RollsContainer() const;
    // Rebuilds Rolls from a map by position; the keys must be exactly 0..n-1 (std::out_of_range otherwise).
    void SetRollsContainer(const std::map<std::int32_t, RollList>& container);

    // The wire sees Rolls through RollsContainer; a container whose keys are not 0..n-1 fails the read.
    void SetRollsContainerFromWire(std::map<std::int32_t, RollList> container) { SetRollsContainer(container); }

    // The wire reads each occurrence of the counter's field on its own (a bytes field reads as a whole
    // value) and hands it here, where it is appended to the bytes already held.
    std::optional<std::vector<std::uint8_t>> TimestampOnWire() const { return Timestamp; }
    void AppendTimestampFromWire(std::optional<std::vector<std::uint8_t>> read);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = ClientGameState;
        return Fields(Field(1, &S::TurnCount), Field(2, &S::RollDazu),
            Property(3, &S::TimestampOnWire, &S::AppendTimestampFromWire), Field(4, &S::TurnOver),
            Field(5, &S::LastPlayed), Field(6, &S::CurrentTurn), Field(7, &S::Move), Field(8, &S::GameOver),
            Field(9, &S::GameBoard), Field(10, &S::NeedsToPlay),
            Property(11, &S::RollsContainer, &S::SetRollsContainerFromWire));
    }
};
RUVO_WIRE_DECLARE(706, ClientGameState);
RUVO_WIRE_DECLARE(1322, KeyValuePair<std::int32_t, std::vector<Roll>>);

} // namespace ruvo
