/*
 * Keeps the rolls of a turn in order and treats the last one as current. Holding dice changes the
 * shared Die objects in place, so whoever else refers to that roll sees the change. The
 * conversions walk the rolls from first to last, and a cached record should pass ValidTurnDataDto
 * before FromTurnDataDto, which drops missing parts without reporting them.
 */
#include "game/model/TurnData.h"

#include <stdexcept>

namespace ruvo {

std::shared_ptr<RollData> TurnData::CurrentRoll() const
{
    return _rolls.empty() ? nullptr : _rolls.back();
}

std::shared_ptr<RollData> TurnData::PreviousRoll() const
{
    // The size test also keeps the unsigned subtraction from wrapping when there are no rolls.
    return _rolls.size() < 2 ? nullptr : _rolls[_rolls.size() - 2];
}

int TurnData::HeldDazu() const
{
    auto roll = CurrentRoll();
    if (!roll || roll->Ruvo.size() < 5) {
        throw std::logic_error("HeldDazu needs a current roll of five dice");
    }
    int held = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        // An empty slot counts as not held, so a roll still waiting for its dice gives 0 instead
        // of throwing.
        if (roll->Ruvo[i] && roll->Ruvo[i]->isHeld) {
            ++held;
        }
    }
    return held;
}

void TurnData::HoldAllDazu()
{
    auto roll = CurrentRoll();
    if (!roll) {
        throw std::logic_error("HoldAllDazu needs a current roll");
    }
    for (const auto& die : roll->Ruvo) {
        if (die) {
            die->isHeld = true;
        }
    }
}

void TurnData::ToggleDieHeld(int index)
{
    auto roll = CurrentRoll();
    // The negative test comes before the cast, which would otherwise turn -1 into a huge index.
    if (!roll || index < 0 || static_cast<std::size_t>(index) >= roll->Ruvo.size()) {
        return;
    }
    if (const auto& die = roll->Ruvo[static_cast<std::size_t>(index)]) {
        die->isHeld = !die->isHeld;
    }
}

void TurnData::AddRollData(std::shared_ptr<RollData> rollData)
{
    _rolls.push_back(std::move(rollData));
}

std::optional<std::vector<std::vector<Roll>>> TurnData::ToRollsNestedList() const
{
    if (_rolls.empty()) {
        return std::nullopt;
    }
    return ToJaggedArray();
}

std::vector<std::vector<Roll>> TurnData::ToJaggedArray() const
{
    std::vector<std::vector<Roll>> rolls;
    rolls.reserve(_rolls.size());
    for (const auto& roll : _rolls) {
        // A null roll becomes an empty list so that later rolls keep their index, but a roll with
        // an empty die slot makes ToRollsList throw.
        rolls.push_back(roll ? roll->ToRollsList() : std::vector<Roll> {});
    }
    return rolls;
}

TurnDataDto TurnData::ToTurnDataDto() const
{
    std::vector<std::shared_ptr<RollDataDto>> rolls;
    rolls.reserve(_rolls.size());
    for (const auto& roll : _rolls) {
        rolls.push_back(std::make_shared<RollDataDto>(roll ? roll->ToRollDataDto() : RollDataDto {}));
    }
    return TurnDataDto(std::move(rolls), UsedBonusRoll);
}

TurnData TurnData::FromTurnDataDto(const TurnDataDto& turnDataDto)
{
    std::vector<std::shared_ptr<RollData>> rolls;
    if (turnDataDto.rollDataDtos) {
        for (const auto& rollDto : *turnDataDto.rollDataDtos) {
            if (rollDto) {
                rolls.push_back(RollData::FromRollDataDto(*rollDto));
            }
        }
    }
    return TurnData(std::move(rolls), turnDataDto.usedBonusRoll);
}

bool TurnData::ValidTurnDataDto(const TurnDataDto& turnDataDto)
{
    if (!turnDataDto.rollDataDtos) {
        return true;
    }
    for (const auto& rollDto : *turnDataDto.rollDataDtos) {
        // A null record fails here although FromTurnDataDto would skip it; skipping would shift
        // the later rolls and lower the roll count.
        if (!RollData::ValidRollDataDto(rollDto.get())) {
            return false;
        }
    }
    return true;
}

} // namespace ruvo
