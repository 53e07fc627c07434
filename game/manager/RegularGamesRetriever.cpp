/*
 * Takes the games manager's your-turn list and narrows it by filter, then order, then limit, so
 * that the limit counts only games that passed and keeps the first of them.
 */
#include "game/manager/RegularGamesRetriever.h"

#include <algorithm>

namespace ruvo {

GamesManager::SummaryList RegularGamesRetriever::YourTurnGames() const
{
    return _gamesManager ? _gamesManager->YourTurnGames() : GamesManager::SummaryList {};
}

std::size_t RegularGamesRetriever::Retrieve(std::size_t maxCount)
{
    Games.clear();
    if (!_gamesManager) {
        return 0;
    }
    auto games = YourTurnGames();
    // Dropping null entries here lets the comparison below dereference freely; an empty filter
    // passes each game.
    std::erase_if(games, [this](const auto& game) { return !game || (_filter && !_filter(*game)); });
    if (_less) {
        const auto ordinary = [](const GameInfoDto& game) { return game.PvPWageringTier == nullptr; };
        std::stable_sort(games.begin(), games.end(), [this, &ordinary](const auto& x, const auto& y) {
            if (ordinary(*x) != ordinary(*y)) {
                // Descending puts ordinary games (true) first; ascending puts wagering games first.
                return _descending ? ordinary(*x) : ordinary(*y);
            }
            // Swapping the arguments, not negating the result, keeps equal keys equal, as
            // stable_sort requires.
            return _descending ? _less(*y, *x) : _less(*x, *y);
        });
    }
    if (games.size() > maxCount) {
        games.resize(maxCount);
    }
    Games = std::move(games);
    return Games.size();
}

} // namespace ruvo
