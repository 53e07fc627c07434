#pragma once

#include "core/games/RollCategory.h"
#include "game/rules/IRulesService.h"

#include <cstdint>
#include <span>
#include <string>

namespace ruvo {

class RollData;

// The scoring hooks that the gameboard in play offers to its score sheets and cells. The gameboard
// implements them with the rules in GameboardScoringRules below, over its own rules service, turn and
// game data.
class IGameboardScoring {
public:
    virtual ~IGameboardScoring() = default;

    virtual int ScoreRollForCategory(std::span<const std::int32_t> dice, RollCategory category) const = 0;
    virtual int ScoreRollForCategoryWithQuintara(std::span<const std::int32_t> dice, RollCategory category) const = 0;
    virtual int ScoreRollForCategoryWithQuintaraIfDevicePlayerHasPendingQuintaraBonus(
        int cellId, std::span<const std::int32_t> dice, RollCategory category) const = 0;
    virtual int DevicePlayerUpperSectionBonusScore() const = 0;
    virtual int GetReRollCostAmount() const = 0;
    virtual std::string GetReRollCostCommodity() const = 0;
    // Whether the device player has scored the cell, and its points there with the five-of-a-kind
    // bonus. A board without player scores answers no score.
    virtual bool HasDevicePlayerScore(int /*cellId*/) const { return false; }
    virtual std::int64_t GetDevicePlayerScoreWithQuintaraBonus(int /*cellId*/) const { return 0; }
    // The position, in the device player's (or the opponent's) list of played turns, of the first turn
    // scored in the cell; -1 when that player has not played it or keeps no such list.
    virtual int GetCellTurnPlayedIndex(int /*cellId*/, bool /*isPlayer*/) const { return -1; }
};

// The rules behind those hooks, over a rules service that may be missing (a board that is not set up
// yet scores 0).
struct GameboardScoringRules {
    // The rules' score; 0 without rules.
    static int ScoreRollForCategory(
        const IRulesService* rules, std::span<const std::int32_t> dice, RollCategory category);
    // A five of a kind that scores 0 in another category scores the five-of-a-kind bonus there instead.
    static int ScoreRollForCategoryWithQuintara(
        const IRulesService* rules, std::span<const std::int32_t> dice, RollCategory category);

    // What the gameboard knows when a cell asks for its score while a five-of-a-kind bonus may be pending.
    struct PendingQuintaraBonus {
        bool TurnHasRoll = false;
        bool DevicePlayerQualifiesForQuintaraBonus = false;
        bool IsSelectedCell = false;
        RollCategory SelectedCellCategory = RollCategory::Ones;
        const RollData* CurrentRoll = nullptr;
    };
    // The score with the five-of-a-kind bonus only for the selected cell of a turn whose current roll is
    // a five of a kind, when the device player qualifies and the cell is not the five-of-a-kind cell.
    static int ScoreRollForCategoryWithPendingQuintaraBonus(const IRulesService* rules,
        const PendingQuintaraBonus& pending, std::span<const std::int32_t> dice, RollCategory category);

    // The rules' upper bonus once the upper score reaches the rules' threshold; else 0.
    static int UpperSectionBonusScore(const IRulesService& rules, std::int64_t upperScoreForBonus);
    // A roll whose sequence number exceeds the rules' free rolls is a bonus roll.
    static bool IsBonusRoll(const IRulesService& rules, int rollCount);
    // A roll costs the rules' price once the free rolls are used up and no game bonus roll is left.
    static int ReRollCostAmount(const IRulesService& rules, int currentRollSequence, int gameBonusRollsLeft);
};

} // namespace ruvo
