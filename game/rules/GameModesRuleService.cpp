/*
 * Takes the upper threshold and bonus from the game's layout source when it supplies them, and the
 * inherited classic numbers otherwise. Scoring by RollData unwraps the dice and hands them to the
 * span overload, which is the single place where a refused roll is logged and becomes -1.
 */
#include "game/rules/GameModesRuleService.h"

#include "core/common/LogManager.h"
#include "game/model/RollData.h"

#include <stdexcept>
#include <string>

namespace ruvo {

GameModesRuleService::GameModesRuleService(std::shared_ptr<const IUpperBonusSource> gameData)
    : _gameData(std::move(gameData))
{ }

int GameModesRuleService::UpperScoreNeededForBonus() const
{
    if (_gameData) {
        // Threshold and points are asked for separately, so a layout may set one and leave the
        // other classic. The test is on the optional, not on its number, so a threshold of 0 still
        // counts as set.
        if (auto threshold = _gameData->LeftColumnBonusThreshhold()) {
            return *threshold;
        }
    }
    return AbstractRulesService::UpperScoreNeededForBonus();
}

int GameModesRuleService::UpperScoreBonus() const
{
    if (_gameData) {
        if (auto points = _gameData->LeftColumnBonusPoints()) {
            return *points;
        }
    }
    return AbstractRulesService::UpperScoreBonus();
}

int GameModesRuleService::ScoreRollForCategory(const RollData* rollData, RollCategory category) const
{
    if (!rollData) {
        return 0;
    }
    // A roll without dice scores nothing; it is not a refused roll.
    auto values = rollData->RollIntArray();
    if (!values) {
        return 0;
    }
    return ScoreRollForCategory(std::span<const std::int32_t>(*values), category);
}

int GameModesRuleService::ScoreRollForCategory(std::span<const std::int32_t> rollData, RollCategory category) const
{
    // Only std::out_of_range becomes -1; an exception of another type still reaches the caller.
    try {
        return AbstractRulesService::ScoreRollForCategory(rollData, category);
    } catch (const std::out_of_range& error) {
        std::string message = "Caught IndexOutOfRangeException ";
        message += error.what();
        message += ", when creating DazuRoll, dazuRoll: ";
        for (std::int32_t value : rollData) {
            message += std::to_string(value);
            message += ',';
        }
        LogManager::Instance().GetLogger()->Error(message);
        return -1;
    }
}

} // namespace ruvo
