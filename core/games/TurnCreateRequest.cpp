/*
 * Validates a turn submission and converts two of its members: the state version from text to a
 * number, and the rolls between a list and a map keyed by position. The wire definition uses the
 * map form through the property declared in the header, so writing calls RollsContainer and
 * reading ends in SetRollsContainer.
 */
#include "core/games/TurnCreateRequest.h"

#include <charconv>
#include <stdexcept>

namespace ruvo {

ValidationResult TurnCreateRequest::IsValid() const
{
    // Errors accumulate on top of the base's result, so one call can report both.
    ValidationResult result = Request::IsValid();
    if (!State && !Declined && !Resigned) {
        result.AddError("ClientGameState cannot be null when the  turn is not a resign or decline.");
    }
    if (!GameId || GameId->empty()) {
        result.AddError("GameId is required");
    }
    return result;
}

std::optional<std::uint64_t> TurnCreateRequest::GetStateVersion() const
{
    if (!StateVersion || StateVersion->empty()) {
        return std::nullopt;
    }
    const std::string& text = *StateVersion;
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit without failing, so "1 " is caught only by the end
    // check; a value above 64 bits sets the error.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("Input string was not in a correct format.");
    }
    return value;
}

std::optional<std::map<std::int32_t, TurnCreateRequest::RollList>> TurnCreateRequest::RollsContainer() const
{
    if (!Rolls || Rolls->empty()) {
        return std::nullopt;
    }
    std::map<std::int32_t, RollList> container;
    for (std::size_t i = 0; i < Rolls->size(); ++i) {
        container.emplace(static_cast<std::int32_t>(i), (*Rolls)[i]);
    }
    return container;
}

void TurnCreateRequest::SetRollsContainer(std::optional<std::map<std::int32_t, RollList>> container)
{
    if (!container || container->empty()) {
        Rolls = std::nullopt;
        return;
    }
    std::vector<RollList> rolls(container->size());
    for (auto& [key, roll] : *container) {
        // Map keys are unique, so n keys all within 0..n-1 fill each place exactly once. Keys {0,
        // 2} give n = 2, and 2 is refused. Rolls is assigned only after the loop, so a throw
        // leaves it unchanged.
        if (key < 0 || static_cast<std::size_t>(key) >= rolls.size()) {
            throw std::out_of_range(
                "Roll position " + std::to_string(key) + " is outside 0.." + std::to_string(rolls.size() - 1));
        }
        rolls[static_cast<std::size_t>(key)] = std::move(roll);
    }
    Rolls = std::move(rolls);
}

RUVO_WIRE_DEFINE(743, TurnCreateRequest);

} // namespace ruvo
