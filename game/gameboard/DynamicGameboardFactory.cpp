/*
 * Builds DynamicGameboard objects. Prepare supplies the rules, turn submitter and roll service for
 * the given data, and each method moves them into the new board together with that data. The two
 * methods differ in one constructor flag, skipGetGameTurnDto: false in the first, true in the
 * second.
 */
#include "game/gameboard/DynamicGameboardFactory.h"

#include "game/gameboard/DynamicGameboard.h"

namespace ruvo {

std::shared_ptr<Gameboard> DynamicGameboardFactory::CreateGameboard(
    std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData)
{
    // Must come before the moves below: Prepare still reads both pointers, which the constructor
    // call then gives away.
    auto made = Prepare(gameData, gameEventData);
    return std::make_shared<DynamicGameboard>(std::move(gameData), std::move(made.Rules), std::move(made.Submitter),
        std::move(made.Rolls), false, std::move(gameEventData));
}

std::shared_ptr<Gameboard> DynamicGameboardFactory::CreateGameboardWithoutGetGameTurnDto(
    std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData)
{
    auto made = Prepare(gameData, gameEventData);
    return std::make_shared<DynamicGameboard>(std::move(gameData), std::move(made.Rules), std::move(made.Submitter),
        std::move(made.Rolls), true, std::move(gameEventData));
}

} // namespace ruvo
