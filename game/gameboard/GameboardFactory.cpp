/*
 * Builds the classic board from the rules, submitter and rolls that Prepare supplies, moved into a
 * StaticGameboard with the cast game data; the form with event data delegates to the form without.
 */
#include "game/gameboard/GameboardFactory.h"

#include "game/gameboard/StaticGameboard.h"
#include "game/model/GameData.h"

namespace ruvo {

std::shared_ptr<Gameboard> GameboardFactory::CreateGameboard(std::shared_ptr<ruvo::GameData> gameData)
{
    // Prepare gets the data before the cast, so it sees the real game even when the sheet then
    // receives null.
    auto made = Prepare(gameData, nullptr);
    // The classic sheet reads head-to-head games only.
    return std::make_shared<StaticGameboard>(std::dynamic_pointer_cast<DefaultGameData>(gameData),
        std::move(made.Rules), std::move(made.Submitter), std::move(made.Rolls));
}

std::shared_ptr<Gameboard> GameboardFactory::CreateGameboard(
    std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> /*gameEventData*/)
{
    return CreateGameboard(std::move(gameData));
}

} // namespace ruvo
