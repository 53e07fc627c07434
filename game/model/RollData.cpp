/*
 * Builds the dice of one roll from a count, from positions in an issued queue or from a stored
 * record, and turns them back into values, wire rolls or records. The conversions share one slot
 * check that throws on an empty slot, so a roll made by count has to be filled before it is
 * converted. Restoring a record shortens the roll where a die is missing, so the validity check
 * has to come first.
 */
#include "game/model/RollData.h"

#include "core/common/LogManager.h"

#include <stdexcept>
#include <string>

namespace ruvo {

namespace {

const Die& Require(const std::shared_ptr<Die>& die)
{
    if (!die) {
        throw std::logic_error("The roll has an empty die slot");
    }
    return *die;
}

} // namespace

RollData::RollData(int numberOfDice)
{
    if (numberOfDice < 0) {
        throw std::out_of_range("A roll cannot have " + std::to_string(numberOfDice) + " dice");
    }
    // Each slot starts as a null pointer. A negative count is refused above because the cast would
    // turn it into a huge size.
    Ruvo.resize(static_cast<std::size_t>(numberOfDice));
}

RollData::RollData(std::span<const std::int32_t> rollIndices, std::span<const std::int32_t> originalDazuQueue)
{
    if (rollIndices.empty()) {
        return;
    }
    Ruvo.reserve(rollIndices.size());
    for (std::int32_t index : rollIndices) {
        // Tested before the cast below: -1 would become a huge unsigned number and pass for an
        // index past the end, giving a 0 die and a warning.
        if (index < 0) {
            throw std::out_of_range("roll index " + std::to_string(index) + " is negative");
        }
        std::int32_t value = 0;
        if (static_cast<std::size_t>(index) < originalDazuQueue.size()) {
            value = originalDazuQueue[static_cast<std::size_t>(index)];
        } else {
            LogManager::Instance().GetLogger()->Warn("roll index " + std::to_string(index)
                + " is beyond the dice list given from the server. The given dice list size is "
                + std::to_string(originalDazuQueue.size()) + ".");
        }
        Ruvo.push_back(std::make_shared<Die>(value));
    }
}

std::vector<Roll> RollData::ToRollsList() const
{
    std::vector<Roll> rolls;
    rolls.reserve(Ruvo.size());
    for (const auto& die : Ruvo) {
        rolls.push_back(Require(die).ToRoll());
    }
    return rolls;
}

RollDataDto RollData::ToRollDataDto() const
{
    std::vector<std::shared_ptr<DieDto>> dice;
    dice.reserve(Ruvo.size());
    for (const auto& die : Ruvo) {
        dice.push_back(std::make_shared<DieDto>(Require(die).ToDieDto()));
    }
    return RollDataDto(std::move(dice));
}

std::shared_ptr<RollData> RollData::FromRollDataDto(const RollDataDto& rollDataDto)
{
    auto roll = std::make_shared<RollData>();
    if (rollDataDto.dieDtos) {
        for (const auto& dieDto : *rollDataDto.dieDtos) {
            if (dieDto) {
                // Dice after a missing one move down a position: with a gap at position 2, the die
                // stored at 3 lands at 2.
                roll->Ruvo.push_back(Die::FromDieDto(*dieDto));
            }
        }
    }
    return roll;
}

bool RollData::ValidRollDataDto(const RollDataDto* rollDataDto)
{
    if (!rollDataDto || !rollDataDto->dieDtos || rollDataDto->dieDtos->size() != 5) {
        return false;
    }
    // A missing die would be dropped on restore, leaving a roll of four.
    for (const auto& dieDto : *rollDataDto->dieDtos) {
        if (!dieDto) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<std::int32_t>> RollData::RollIntArray() const
{
    if (Ruvo.empty()) {
        return std::nullopt;
    }
    std::vector<std::int32_t> values;
    values.reserve(Ruvo.size());
    for (const auto& die : Ruvo) {
        values.push_back(Require(die).Value);
    }
    return values;
}

} // namespace ruvo
