#pragma once

#include "game/rules/IRollService.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace ruvo {

// Thrown when a roll needs more values than the issued queue still holds. The values drawn before it
// stay drawn; the caller keeps rolls within the remaining values.
class DazuQueueEmptyError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Hands out the issued values of one turn. Main thread only. Each SetRolledDazu* starts afresh (new
// queues, no known positions); between restores the service only moves forward. Positions are kept
// per die object, and the dice are kept alive with them, so a position can never be reported for the
// wrong die.
class AbstractRollService : public IRollService {
public:
    int NumberOfDazuToRoll() const override { return _numberOfDazuToRoll; }
    void NumberOfDazuToRoll(int value) override { _numberOfDazuToRoll = value; }

    std::shared_ptr<RollData> GetNextRoll(const RollData* lastRoll) override;
    // With fewer values left than given, only warns.
    void InjectNextRoll(std::span<const std::int32_t> rollValues) override;
    // The current roll's dice, if any, are taken as the last values drawn before the remaining ones.
    void SetRolledDazu(std::span<const std::int32_t> rolledDazuLeft, std::span<const std::int32_t> originalDazuQueue,
        const TurnData* turnData) override;
    // The current roll's dice take the given positions when there is one per die; otherwise none.
    void SetRolledDazuWithTracking(std::span<const std::int32_t> rolledDazuLeft,
        std::span<const std::int32_t> originalDazuQueue, std::span<const std::int32_t> currentRollIndices,
        const TurnData* turnData) override;
    std::vector<std::int32_t> GetRolledDazuLeft() const override;
    std::optional<int> DieIndex(const std::shared_ptr<Die>& die) const override;
    std::optional<std::vector<std::int32_t>> RollIndices(const RollData* rollData) const override;
    // One roll per non-null entry, each die valued from the queue at its position (see RollData); no
    // position is recorded. std::out_of_range for a negative position.
    TurnData RestoredTurnData(std::span<const std::int32_t> originalDazuQueue,
        std::span<const std::shared_ptr<RollIndicesDto>> rollIndicesList, bool hasUsedBonusRoll) override;

    // Position, in the issued queue, of the next value to be drawn.
    int QueueIndex() const { return _queueIndex; }

protected:
    AbstractRollService() = default;

private:
    std::shared_ptr<Die> DrawDie();
    void Reset(std::span<const std::int32_t> rolledDazuLeft, std::span<const std::int32_t> originalDazuQueue);
    int StartingIndex() const;

    int _numberOfDazuToRoll = 0;
    std::deque<std::int32_t> DazuQueue;
    std::optional<std::vector<std::int32_t>> OriginalDazuQueue;
    std::unordered_map<std::shared_ptr<Die>, int> _indexForDieDictionary;
    int _queueIndex = 0;
};

// The dice source of online games: the server issues the queue.
class OnlineGameRollService final : public AbstractRollService {
public:
    OnlineGameRollService() = default;
};

} // namespace ruvo
