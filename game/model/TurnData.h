#pragma once

#include "core/games/Roll.h"
#include "core/games/TurnDataDto.h"
#include "game/model/RollData.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The turn in progress: the rolls made so far, in order, and whether a roll beyond the free ones was
// made. The gameboard builds it roll by roll from the dice source, toggles held dice on the current
// roll, caches it between sessions and converts it into the wire's rolls when the turn is submitted.
// Rolls are shared: the gameboard and the dice source both refer to the current roll.
class TurnData {
public:
    TurnData() = default;
    TurnData(std::vector<std::shared_ptr<RollData>> rolls, bool usedBonusRoll)
        : UsedBonusRoll(usedBonusRoll)
        , _rolls(std::move(rolls))
    { }

    bool UsedBonusRoll = false;

    int CurrentRollSequence() const { return static_cast<int>(_rolls.size()); }
    std::shared_ptr<RollData> CurrentRoll() const;
    std::shared_ptr<RollData> PreviousRoll() const;
    const std::vector<std::shared_ptr<RollData>>& Rolls() const { return _rolls; }

    // How many of the dice at positions 0..4 of the current roll are held. Needs a current roll of at
    // least five dice (std::logic_error otherwise).
    int HeldDazu() const;
    // Needs a current roll (std::logic_error otherwise).
    void HoldAllDazu();
    // Does nothing without a current roll or a die at that position, negative positions included.
    void ToggleDieHeld(int index);
    void AddRollData(std::shared_ptr<RollData> rollData);

    // None when the turn has no rolls.
    std::optional<std::vector<std::vector<Roll>>> ToRollsNestedList() const;
    // Empty when the turn has no rolls.
    std::vector<std::vector<Roll>> ToJaggedArray() const;

    TurnDataDto ToTurnDataDto() const;
    // A missing roll list gives a turn without rolls; missing roll records are skipped.
    static TurnData FromTurnDataDto(const TurnDataDto& turnDataDto);
    // Every roll record holds exactly five dice. A missing roll list is valid: a turn without rolls is
    // written without the list, so that is how it reads back.
    static bool ValidTurnDataDto(const TurnDataDto& turnDataDto);

private:
    std::vector<std::shared_ptr<RollData>> _rolls;
};

} // namespace ruvo
