#pragma once

// Test support of the board variants: the gameboard's scoring hooks over the classic rules, with the
// device player's scores and the played-turn positions set by the test.

#include "game/rules/DefaultRulesService.h"
#include "game/rules/GameboardScoring.h"

#include <map>
#include <utility>

namespace ruvo::testing {

class ScoringBoard final : public IGameboardScoring {
public:
    // The device player's points by cell id (with the five-of-a-kind bonus).
    std::map<int, int> Scores;
    // (cell id, device player?) to the position of the turn that scored the cell.
    std::map<std::pair<int, bool>, int> TurnPlayedIndex;

    int ScoreRollForCategory(std::span<const std::int32_t> dice, RollCategory category) const override
    {
        return GameboardScoringRules::ScoreRollForCategory(&_rules, dice, category);
    }
    int ScoreRollForCategoryWithQuintara(std::span<const std::int32_t> dice, RollCategory category) const override
    {
        return GameboardScoringRules::ScoreRollForCategoryWithQuintara(&_rules, dice, category);
    }
    int ScoreRollForCategoryWithQuintaraIfDevicePlayerHasPendingQuintaraBonus(
        int, std::span<const std::int32_t> dice, RollCategory category) const override
    {
        return ScoreRollForCategoryWithQuintara(dice, category);
    }
    int DevicePlayerUpperSectionBonusScore() const override { return 0; }
    int GetReRollCostAmount() const override { return 0; }
    std::string GetReRollCostCommodity() const override { return {}; }
    bool HasDevicePlayerScore(int cellId) const override { return Scores.contains(cellId); }
    std::int64_t GetDevicePlayerScoreWithQuintaraBonus(int cellId) const override
    {
        auto found = Scores.find(cellId);
        return found == Scores.end() ? 0 : found->second;
    }
    int GetCellTurnPlayedIndex(int cellId, bool isPlayer) const override
    {
        auto found = TurnPlayedIndex.find({cellId, isPlayer});
        return found == TurnPlayedIndex.end() ? -1 : found->second;
    }

    const IRulesService& Rules() const { return _rules; }

private:
    DefaultRulesService _rules;
};

} // namespace ruvo::testing
