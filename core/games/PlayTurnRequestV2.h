#pragma once

#include "core/common/messages/Request.h"
#include "core/games/Roll.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The dice of a turn as the wire sees them: what writing sends (every die of Rolls) and, while a
// message is being read, the dice read so far in the run.
struct PlayTurnDiceRun {
    std::vector<Roll> Sent;
    std::vector<Roll> Received;
};

} // namespace ruvo

namespace ruvo::wire {

// Field 4 of the turn request: each die sent as its own nested Roll; each die read is added to the run.
template<> struct Codec<PlayTurnDiceRun> {
    static constexpr bool Packable = false;
    static bool ShouldWrite(const PlayTurnDiceRun& run) { return !run.Sent.empty(); }
    static void Write(ProtoWriter& writer, std::uint32_t field, const PlayTurnDiceRun& run, FieldOptions options)
    {
        Codec<std::vector<Roll>>::Write(writer, field, run.Sent, options);
    }
    static void Read(ProtoReader& reader, PlayTurnDiceRun& run, std::uint32_t field, FieldOptions options)
    {
        Codec<std::vector<Roll>>::Read(reader, run.Received, field, options);
    }
};

} // namespace ruvo::wire

namespace ruvo {

// Submits one finished turn of an event or family-feast game: the game, the turn number, the cell
// scored, every roll with its held dice and, when index tracking is on, the dice-queue positions of
// the scored dice.
struct PlayTurnRequestV2 : Request {
    using RollArray = std::vector<Roll>;
    static constexpr std::size_t DicePerRoll = 5;

    std::optional<std::string> GameId;
    // The number of turns played before this one.
    std::int32_t TurnNumber = 0;
    std::int32_t GameCellId = 0;
    // Set when the dice were not all drawn from the player's dice queue.
    bool DisableRollValidation = false;
    std::optional<std::vector<std::int32_t>> SubmittedIndices;
    // The turn's rolls, five dice each; what senders set. Not a wire field: it travels flattened.
    std::optional<std::vector<RollArray>> Rolls;

    // Every die of Rolls, roll after roll; missing when Rolls is missing.
    std::optional<std::vector<Roll>> RollsFlattened() const;
    // Regroups by five: a positive multiple of five dice becomes Rolls; otherwise Rolls is left as it was.
    void SetRollsFlattened(std::optional<std::vector<Roll>> dice);

    PlayTurnDiceRun DiceOnWire() const;
    void SetDiceFromWire(PlayTurnDiceRun run);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PlayTurnRequestV2;
        return Fields(Field(1, &R::GameId), Field(2, &R::TurnNumber), Field(3, &R::GameCellId),
            Property(4, &R::DiceOnWire, &R::SetDiceFromWire), Field(5, &R::DisableRollValidation),
            Field(6, &R::SubmittedIndices));
    }

private:
    // A run of dice is regrouped as a whole: the rolls are those of all dice read when they add up to
    // whole rolls, else what Rolls held before the run. The reader hands over one die at a time, so
    // the run is kept here until Rolls is changed by anything but the reader.
    struct ReadRun {
        std::optional<std::vector<RollArray>> RollsBefore;
        std::optional<std::vector<RollArray>> RollsAfter;
        std::vector<Roll> Dice;
    };
    std::optional<ReadRun> _readRun;
};
RUVO_WIRE_DECLARE(766, PlayTurnRequestV2);

} // namespace ruvo
