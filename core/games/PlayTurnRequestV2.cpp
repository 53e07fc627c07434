/*
 * Keeps a turn's dice as rolls of five while the wire handles them one by one. For each die read,
 * DiceOnWire hands out the run so far and SetDiceFromWire takes it back one die longer.
 */
#include "core/games/PlayTurnRequestV2.h"

namespace ruvo {
namespace {

// The dice must pass IsWholeRolls first, or the last step would run past the end.
std::optional<std::vector<PlayTurnRequestV2::RollArray>> Regroup(const std::vector<Roll>& dice)
{
    std::vector<PlayTurnRequestV2::RollArray> rolls;
    for (std::size_t i = 0; i < dice.size(); i += PlayTurnRequestV2::DicePerRoll) {
        rolls.emplace_back(dice.begin() + static_cast<std::ptrdiff_t>(i),
            dice.begin() + static_cast<std::ptrdiff_t>(i + PlayTurnRequestV2::DicePerRoll));
    }
    return rolls;
}

bool IsWholeRolls(const std::vector<Roll>& dice)
{
    return !dice.empty() && dice.size() % PlayTurnRequestV2::DicePerRoll == 0;
}

} // namespace

std::optional<std::vector<Roll>> PlayTurnRequestV2::RollsFlattened() const
{
    if (!Rolls) {
        return std::nullopt;
    }
    std::vector<Roll> dice;
    for (const auto& roll : *Rolls) {
        dice.insert(dice.end(), roll.begin(), roll.end());
    }
    return dice;
}

void PlayTurnRequestV2::SetRollsFlattened(std::optional<std::vector<Roll>> dice)
{
    if (dice && IsWholeRolls(*dice)) {
        Rolls = Regroup(*dice);
    }
}

PlayTurnDiceRun PlayTurnRequestV2::DiceOnWire() const
{
    PlayTurnDiceRun run;
    run.Sent = RollsFlattened().value_or(std::vector<Roll> {});
    // Without a current run, reading continues from the dice already in Rolls.
    run.Received = _readRun && _readRun->RollsAfter == Rolls ? _readRun->Dice : run.Sent;
    return run;
}

void PlayTurnRequestV2::SetDiceFromWire(PlayTurnDiceRun run)
{
    if (!_readRun || _readRun->RollsAfter != Rolls) {
        _readRun = ReadRun {Rolls, Rolls, {}};
    }
    _readRun->Dice = std::move(run.Received);
    // Dice one to four leave the earlier rolls, the fifth gives one roll, the sixth brings the
    // earlier ones back, and the tenth gives two.
    Rolls = IsWholeRolls(_readRun->Dice) ? Regroup(_readRun->Dice) : _readRun->RollsBefore;
    _readRun->RollsAfter = Rolls;
}

RUVO_WIRE_DEFINE(766, PlayTurnRequestV2);

} // namespace ruvo
