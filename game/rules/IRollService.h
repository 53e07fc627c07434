#pragma once

#include "core/games/RollIndicesDto.h"
#include "game/model/Die.h"
#include "game/model/RollData.h"
#include "game/model/TurnData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ruvo {

// The source of a game's die values. Values are never drawn at roll time: each turn's values are
// issued in advance as a queue (by the server, or drawn on the device for local games), and the
// service hands them out as the player rolls, remembering for every die the position of its value in
// the issued queue so the server can check the turn.
class IRollService {
public:
    virtual ~IRollService() = default;

    virtual int NumberOfDazuToRoll() const = 0;
    virtual void NumberOfDazuToRoll(int value) = 0;
    // The roll after lastRoll (none for the first roll of a turn): held dice keep their values and
    // positions, every other die draws the next value, in position order.
    virtual std::shared_ptr<RollData> GetNextRoll(const RollData* lastRoll) = 0;
    // Forces the next values drawn (developer commands).
    virtual void InjectNextRoll(std::span<const std::int32_t> rollValues) = 0;
    virtual void SetRolledDazu(std::span<const std::int32_t> rolledDazuLeft,
        std::span<const std::int32_t> originalDazuQueue, const TurnData* turnData)
        = 0;
    virtual void SetRolledDazuWithTracking(std::span<const std::int32_t> rolledDazuLeft,
        std::span<const std::int32_t> originalDazuQueue, std::span<const std::int32_t> currentRollIndices,
        const TurnData* turnData)
        = 0;
    virtual std::vector<std::int32_t> GetRolledDazuLeft() const = 0;
    virtual std::optional<int> DieIndex(const std::shared_ptr<Die>& die) const = 0;
    // None for a missing roll; a die without a known position reports 0.
    virtual std::optional<std::vector<std::int32_t>> RollIndices(const RollData* rollData) const = 0;
    virtual TurnData RestoredTurnData(std::span<const std::int32_t> originalDazuQueue,
        std::span<const std::shared_ptr<RollIndicesDto>> rollIndicesList, bool hasUsedBonusRoll)
        = 0;
};

} // namespace ruvo
