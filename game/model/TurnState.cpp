/*
 * Works out which values the next roll must show and accepts a roll that matches. The number of
 * issued values already used follows from the stored rolls, so no separate draw counter has to be
 * kept in step. TryUpdate appends the accepted roll, and its Kept flags then decide which
 * positions draw next time.
 */
#include "game/model/TurnState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ruvo {

namespace {

// Produces the values that the next roll must show, one position at a time, so that a comparison can
// stop at the first mismatch before the issued values would run out.
class CurrentDazu {
public:
    CurrentDazu(const std::vector<Roll>& lastRoll, std::vector<std::int32_t> unused)
        : _lastRoll(lastRoll)
        , _unused(std::move(unused))
    { }

    std::size_t Size() const { return _lastRoll.size(); }

    // Call once per position in ascending order: each unkept position consumes the next unused
    // value, so repeating or reordering calls would change the results.
    std::int32_t At(std::size_t position)
    {
        const Roll& previous = _lastRoll[position];
        if (previous.Kept) {
            return previous.Die;
        }
        if (_next >= _unused.size()) {
            throw std::logic_error("This shouldn't happen.");
        }
        return _unused[_next++];
    }

private:
    const std::vector<Roll>& _lastRoll;
    std::vector<std::int32_t> _unused;
    std::size_t _next = 0;
};

} // namespace

const std::vector<Roll>& TurnState::FirstRoll()
{
    // Static because CurrentDazu stores a reference to the roll it is given. The die value 1 is
    // not read while Kept is false.
    static const std::vector<Roll> first(DazuPerRoll, Roll {1, false});
    return first;
}

bool TurnState::IsValid() const
{
    if (Rolls.size() > static_cast<std::size_t>(MaxRolls) || !GameId || GameId->empty() || PlayerId < 0) {
        return false;
    }
    return std::all_of(Rolls.begin(), Rolls.end(), [](const std::vector<Roll>& roll) {
        return roll.size() == static_cast<std::size_t>(DazuPerRoll)
            && std::all_of(roll.begin(), roll.end(), [](const Roll& die) { return die.Die >= 1 && die.Die <= 6; });
    });
}

std::vector<std::int32_t> TurnState::GetUnusedDazu(std::span<const std::int32_t> dazu) const
{
    std::int64_t used = std::int64_t {DazuPerRoll} * static_cast<std::int64_t>(Rolls.size());
    for (std::size_t i = 0; i + 1 < Rolls.size(); ++i) {
        // Kept dice in a roll save draws in the roll after it, so the last roll's are left out.
        // With two rolls and two dice kept in the first, 5 * 2 - 2 = 8 values are used.
        used -= std::count_if(Rolls[i].begin(), Rolls[i].end(), [](const Roll& die) { return die.Kept; });
    }
    // If fewer values were issued than the rolls used, nothing is left, and At throws as soon as
    // an unkept position asks for a value.
    auto skip = static_cast<std::size_t>(std::clamp<std::int64_t>(used, 0, static_cast<std::int64_t>(dazu.size())));
    return {dazu.begin() + static_cast<std::ptrdiff_t>(skip), dazu.end()};
}

std::vector<std::int32_t> TurnState::GetCurrentDazu(std::span<const std::int32_t> dazu) const
{
    CurrentDazu current(Rolls.empty() ? FirstRoll() : Rolls.back(), GetUnusedDazu(dazu));
    std::vector<std::int32_t> values;
    values.reserve(current.Size());
    for (std::size_t i = 0; i < current.Size(); ++i) {
        values.push_back(current.At(i));
    }
    return values;
}

bool TurnState::TryUpdate(std::span<const std::int32_t> dazu, std::span<const Roll> newRoll)
{
    if (Rolls.size() >= static_cast<std::size_t>(MaxRolls)) {
        throw std::logic_error(
            "Rolls.Length must be less than " + std::to_string(MaxRolls) + " to perform another update.");
    }
    CurrentDazu current(Rolls.empty() ? FirstRoll() : Rolls.back(), GetUnusedDazu(dazu));
    for (std::size_t i = 0; i < current.Size(); ++i) {
        // The length test comes first, so a short roll is refused before At draws a value for a
        // position it lacks. Kept flags are not compared.
        if (i >= newRoll.size() || current.At(i) != newRoll[i].Die) {
            return false;
        }
    }
    if (newRoll.size() != current.Size()) {
        return false;
    }
    // May reallocate Rolls and invalidate the reference held by current, so current must not be
    // used after this.
    Rolls.emplace_back(newRoll.begin(), newRoll.end());
    return true;
}

RUVO_WIRE_DEFINE(886, TurnState);

} // namespace ruvo
