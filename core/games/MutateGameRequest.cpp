/*
 * Converts the dice of a turn between the flat list that travels and one array per roll, and
 * defines the wire support of the tower game requests.
 */
#include "core/games/MutateGameRequest.h"

#include <utility>

namespace ruvo {

std::optional<std::vector<PlayTurnRequest::RollArray>> PlayTurnRequest::Rolls() const
{
    // The remainder check also keeps the loop below valid: steps of five land exactly on the end,
    // as ten dice give two rolls.
    if (!RollsFlattened || RollsFlattened->empty() || RollsFlattened->size() % DicePerRoll != 0) {
        return std::nullopt;
    }
    std::vector<RollArray> rolls;
    rolls.reserve(RollsFlattened->size() / DicePerRoll);
    for (auto first = RollsFlattened->begin(); first != RollsFlattened->end(); first += DicePerRoll) {
        rolls.emplace_back(first, first + DicePerRoll);
    }
    return rolls;
}

// Roll sizes are not checked here: rolls of five and two dice are stored as seven, for which
// Rolls() returns none.
void PlayTurnRequest::SetRolls(const std::optional<std::vector<RollArray>>& rolls)
{
    if (!rolls) {
        RollsFlattened.reset();
        return;
    }
    std::vector<Roll> flat;
    for (const auto& roll : *rolls) {
        flat.insert(flat.end(), roll.begin(), roll.end());
    }
    RollsFlattened = std::move(flat);
}

RUVO_WIRE_DEFINE(815, MutateGameRequest);
RUVO_WIRE_DEFINE(800, FinalizeGameRequest);
RUVO_WIRE_DEFINE(803, ForfeitGameRequest);
RUVO_WIRE_DEFINE(825, RewindGameRequest);
RUVO_WIRE_DEFINE(818, PayAheadRequest);
RUVO_WIRE_DEFINE(819, PlayTurnRequest);
RUVO_WIRE_DEFINE(823, ResetExpirationRequest);
RUVO_WIRE_DEFINE(798, DoOverMutateGameRequest);

} // namespace ruvo
