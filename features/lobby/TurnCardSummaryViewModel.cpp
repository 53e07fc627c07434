/*
 * Supplies the texts of one turn card from the game summary it was given. SetData stores the
 * summary and then raises all properties, after which the bindings read the getters again. Nothing
 * is cached: each getter works from the stored game and answers an empty string while there is
 * none.
 */
#include "features/lobby/TurnCardSummaryViewModel.h"

#include "core/games/GameInfoDto.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "game/model/GameSummaryHelpers.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

namespace {

std::string Text(const char* key, const char* english)
{
    // The English text serves twice, as the default passed to the lookup and as the result when
    // the lookup has no value.
    return LocalizationManager::GetString(key, std::string(english), std::string("Turn card of the main lobby"))
        .value_or(english);
}

} // namespace

void TurnCardSummaryViewModel::Register(engine::TypeRegistry& registry)
{
    using T = TurnCardSummaryViewModel;
    registry.Define<T, ViewModel>("TurnCardSummaryViewModel")
        .Creatable()
        .Property("OpponentName", &T::OpponentName)
        .Property("TurnText", &T::TurnText)
        .Property("GameId", &T::GameId);
}

void TurnCardSummaryViewModel::SetData(const engine::Value& data)
{
    // TryGet gives null when the value holds another type, so such data clears the card instead of
    // leaving the previous game on it.
    const auto* game = data.TryGet<std::shared_ptr<GameInfoDto>>();
    _game = game ? *game : nullptr;
    ViewModel::SetData(data);
    // Raised only after the game is stored, since listeners read the getters in response.
    RaiseAllPropertiesChanged();
}

std::string TurnCardSummaryViewModel::OpponentName() const
{
    if (!_game)
        return {};
    return GameInfoExtensions::OpponentPreferredName(*_game).value_or(std::string());
}

std::string TurnCardSummaryViewModel::TurnText() const
{
    if (!_game)
        return {};
    // The order decides the text: a finished game says "Game over" whatever its turn flag, and a
    // challenge says "Challenge" even when it is the player's turn.
    if (_game->IsGameOver())
        return Text("TurnCardGameOver", "Game over");
    if (TurnsModuleViewModel::IsChallenge(*_game))
        return Text("TurnCardChallenge", "Challenge");
    return _game->IsYourTurn ? Text("TurnCardYourTurn", "Your turn") : Text("TurnCardTheirTurn", "Their turn");
}

std::string TurnCardSummaryViewModel::GameId() const
{
    return _game ? _game->GameId.value_or(std::string()) : std::string();
}

} // namespace ruvo::ui
