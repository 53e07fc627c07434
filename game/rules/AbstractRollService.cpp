/*
 * Deals dice from a queue of issued values and remembers which queue position each die came from.
 * GetNextRoll draws through DrawDie, which records the position under the die object; DieIndex and
 * RollIndices read those records back. The SetRolledDazu methods restore a turn in progress by
 * going through Reset first and then assigning positions to the current roll's dice. The next
 * position is the issued count minus the count left, so both queues have to describe the same
 * turn.
 */
#include "game/rules/AbstractRollService.h"

#include "core/common/LogManager.h"

namespace ruvo {

std::shared_ptr<Die> AbstractRollService::DrawDie()
{
    if (DazuQueue.empty()) {
        throw DazuQueueEmptyError("No dice values are left in the issued queue");
    }
    auto die = std::make_shared<Die>(DazuQueue.front());
    DazuQueue.pop_front();
    // Recorded before the counter moves on: with 15 values issued and 10 left, this die gets
    // position 5 and the next one 6.
    _indexForDieDictionary[die] = _queueIndex;
    ++_queueIndex;
    return die;
}

// Without a last roll it draws the configured number of dice; otherwise the new roll has as many
// slots as the last. Held dice stay in their slots and the others, empty slots included, are drawn
// from left to right. If slots 0, 1 and 4 of five are held, two values leave the queue.
std::shared_ptr<RollData> AbstractRollService::GetNextRoll(const RollData* lastRoll)
{
    if (!lastRoll) {
        auto roll = std::make_shared<RollData>(_numberOfDazuToRoll);
        for (auto& slot : roll->Ruvo) {
            slot = DrawDie();
        }
        return roll;
    }
    auto roll = std::make_shared<RollData>(static_cast<int>(lastRoll->Ruvo.size()));
    for (std::size_t i = 0; i < lastRoll->Ruvo.size(); ++i) {
        const auto& old = lastRoll->Ruvo[i];
        if (old && old->isHeld) {
            // A copy, so later changes to this die do not alter the earlier roll. Positions are
            // looked up by object, so the copy needs its own entry.
            auto kept = std::make_shared<Die>(*old);
            if (auto found = _indexForDieDictionary.find(old); found != _indexForDieDictionary.end()) {
                _indexForDieDictionary[kept] = found->second;
            }
            roll->Ruvo[i] = std::move(kept);
        } else {
            roll->Ruvo[i] = DrawDie();
        }
    }
    return roll;
}

void AbstractRollService::InjectNextRoll(std::span<const std::int32_t> rollValues)
{
    if (DazuQueue.size() < rollValues.size()) {
        LogManager::Instance().GetLogger()->Warn("Insufficient roll values remaining to insert custom roll.");
        return;
    }
    std::deque<std::int32_t> queue(rollValues.begin(), rollValues.end());
    // Overwrites the next values instead of inserting before them, so the queue keeps its length:
    // 6, 6, 2, 3 with 1, 1 injected becomes 1, 1, 2, 3.
    queue.insert(queue.end(), DazuQueue.begin() + static_cast<std::ptrdiff_t>(rollValues.size()), DazuQueue.end());
    DazuQueue = std::move(queue);
    if (OriginalDazuQueue && OriginalDazuQueue->size() > DazuQueue.size()) {
        _queueIndex = static_cast<int>(OriginalDazuQueue->size() - DazuQueue.size());
    }
}

int AbstractRollService::StartingIndex() const
{
    // Also keeps the unsigned subtraction below from wrapping when more values are left than were
    // issued.
    if (!OriginalDazuQueue || DazuQueue.size() >= OriginalDazuQueue->size()) {
        return 0;
    }
    return static_cast<int>(OriginalDazuQueue->size() - DazuQueue.size());
}

void AbstractRollService::Reset(
    std::span<const std::int32_t> rolledDazuLeft, std::span<const std::int32_t> originalDazuQueue)
{
    DazuQueue.assign(rolledDazuLeft.begin(), rolledDazuLeft.end());
    OriginalDazuQueue.emplace(originalDazuQueue.begin(), originalDazuQueue.end());
    _indexForDieDictionary.clear();
    // Has to come last, as it is worked out from the two queues assigned above.
    _queueIndex = StartingIndex();
}

void AbstractRollService::SetRolledDazu(std::span<const std::int32_t> rolledDazuLeft,
    std::span<const std::int32_t> originalDazuQueue, const TurnData* turnData)
{
    Reset(rolledDazuLeft, originalDazuQueue);
    auto current = turnData ? turnData->CurrentRoll() : nullptr;
    if (!current) {
        return;
    }
    // The current roll's dice were the last values drawn before those that are left.
    int index = _queueIndex - static_cast<int>(current->Ruvo.size());
    for (const auto& die : current->Ruvo) {
        if (die) {
            _indexForDieDictionary[die] = index;
        }
        // An empty slot uses up a position too, which keeps the dice after it aligned.
        ++index;
    }
}

// Takes explicit positions because a roll with kept dice need not be one unbroken run of the
// queue, as with 0, 1, 5, 6, 4.
void AbstractRollService::SetRolledDazuWithTracking(std::span<const std::int32_t> rolledDazuLeft,
    std::span<const std::int32_t> originalDazuQueue, std::span<const std::int32_t> currentRollIndices,
    const TurnData* turnData)
{
    Reset(rolledDazuLeft, originalDazuQueue);
    auto current = turnData ? turnData->CurrentRoll() : nullptr;
    if (!current || currentRollIndices.size() != current->Ruvo.size()) {
        return;
    }
    for (std::size_t i = 0; i < current->Ruvo.size(); ++i) {
        if (current->Ruvo[i]) {
            _indexForDieDictionary[current->Ruvo[i]] = currentRollIndices[i];
        }
    }
}

std::vector<std::int32_t> AbstractRollService::GetRolledDazuLeft() const
{
    return {DazuQueue.begin(), DazuQueue.end()};
}

std::optional<int> AbstractRollService::DieIndex(const std::shared_ptr<Die>& die) const
{
    if (auto found = _indexForDieDictionary.find(die); die && found != _indexForDieDictionary.end()) {
        return found->second;
    }
    LogManager::Instance().GetLogger()->Warn("Die index could not be retrieved.");
    return std::nullopt;
}

std::optional<std::vector<std::int32_t>> AbstractRollService::RollIndices(const RollData* rollData) const
{
    if (!rollData) {
        return std::nullopt;
    }
    std::vector<std::int32_t> indices;
    indices.reserve(rollData->Ruvo.size());
    for (const auto& die : rollData->Ruvo) {
        // An unknown die is entered as 0 and DieIndex logs a warning, so the list still has one
        // entry for each slot.
        indices.push_back(DieIndex(die).value_or(0));
    }
    return indices;
}

TurnData AbstractRollService::RestoredTurnData(std::span<const std::int32_t> originalDazuQueue,
    std::span<const std::shared_ptr<RollIndicesDto>> rollIndicesList, bool hasUsedBonusRoll)
{
    std::vector<std::shared_ptr<RollData>> rolls;
    for (const auto& entry : rollIndicesList) {
        if (!entry) {
            continue;
        }
        // An entry without indices still becomes a roll, built from this empty span, whereas a
        // null entry is left out.
        std::span<const std::int32_t> indices;
        if (entry->Indices) {
            indices = *entry->Indices;
        }
        rolls.push_back(std::make_shared<RollData>(indices, originalDazuQueue));
    }
    return TurnData(std::move(rolls), hasUsedBonusRoll);
}

} // namespace ruvo
