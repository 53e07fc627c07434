/*
 * Builds the events that announce a finished game and its acceptance, each carrying what its
 * receivers need to know about the result. Every kind of game has its own constructor, which fills
 * only the fields that kind uses; the others keep the defaults of their declarations. A receiver
 * should therefore check a payload pointer before using it. Payloads are moved in and shared, not
 * copied, so a change to a game object elsewhere also shows in the event.
 */
#include "game/manager/GameOverEvents.h"

#include "core/competitive/Towers.h"
#include "core/games/GameDtoV2.h"
#include "core/progression/GrantedRewardDto.h"
#include "core/social/RivalryDto.h"
#include "game/gameboard/GameEventTypeExtensions.h"

#include <utility>

namespace ruvo {

// The parameter types are written with ruvo:: because members such as GameDto and RivalryDto have
// the same names and would hide the types inside the class. The event type is not set here.
GameOverEvent::GameOverEvent(std::shared_ptr<ruvo::GameDto> game, std::shared_ptr<EndGameRewardContext> rewardContext,
    std::shared_ptr<EndGameRewardsDto> rewards, ruvo::GameType gameType,
    engine::Handle<engine::GameObject> initiatedFrom, std::shared_ptr<ruvo::RivalryDto> rivalry,
    std::function<void()> eventHandledCallback, bool isForfeit)
    : GameType(gameType)
    , InitiatedFrom(std::move(initiatedFrom))
    , EventHandledCallback(std::move(eventHandledCallback))
    , IsForfeit(isForfeit)
    , GameDto(std::move(game))
    , EndGameReward(std::move(rewardContext))
    , RewardsDto(std::move(rewards))
    , RivalryDto(std::move(rivalry))
{ }

// GameType::DMS still names the enum although a member is called GameType, since a name before ::
// is looked up among types and namespaces only.
GameOverEvent::GameOverEvent(
    std::shared_ptr<ruvo::DmsGameData> dmsGameData, std::vector<GrantedRewardDto> grantedRewards)
    : GameType(GameType::DMS)
    , DmsGameData(std::move(dmsGameData))
    , DmsGrantedRewards(std::move(grantedRewards))
{ }

// Sets the event type but no game type, so EventTypeAsString works with the default game type for
// this event.
GameOverEvent::GameOverEvent(std::shared_ptr<ruvo::GameDtoV2> game, std::string entityId, GameEventType eventType)
    : EventType(eventType)
    , GameDtoV2(std::move(game))
    , EntityId(std::move(entityId))
{ }

GameOverEvent::GameOverEvent(std::shared_ptr<ruvo::GameDtoV2> game, std::shared_ptr<GameEventResponse> response,
    GameEventType eventType, bool isForfeit, bool isEndGamePromptGameEnd)
    : EventType(eventType)
    , IsForfeit(isForfeit)
    , IsEndGamePromptGameEnd(isEndGamePromptGameEnd)
    , GameDtoV2(std::move(game))
    , GameResponse(std::move(response))
{ }

GameOverEvent::GameOverEvent(std::shared_ptr<ruvo::GameDtoV2> game, std::shared_ptr<GameEventResponse> response,
    std::string entityId, GameEventType eventType, bool isForfeit, bool isEndGamePromptGameEnd)
    : GameOverEvent(std::move(game), std::move(response), eventType, isForfeit, isEndGamePromptGameEnd)
{
    // Assigned in the body because a delegating constructor may not initialize members as well.
    EntityId = std::move(entityId);
}

// Sets both the game type and the event type, unlike the other constructors of this event.
GameOverEvent::GameOverEvent(std::shared_ptr<ruvo::FeastGameData> feastGameData, ruvo::GameType gameType,
    GameEventType eventType, std::shared_ptr<ruvo::GameDtoV2> game, std::string entityId,
    std::int32_t dismissDestination)
    : GameType(gameType)
    , EventType(eventType)
    , GameDtoV2(std::move(game))
    , EntityId(std::move(entityId))
    , FeastGameData(std::move(feastGameData))
    , DismissDestination(dismissDestination)
{ }

std::string GameOverEvent::EventTypeAsString() const
{
    // The text depends on both fields, so changing either one after construction changes the
    // answer.
    return GameEventTypeExtensions::AsString(EventType, GameType);
}

GameOverAcceptedEvent::GameOverAcceptedEvent(
    ruvo::GameType gameType, ruvo::GameStatus gameStatus, std::optional<std::int32_t> winningPlayerId)
    : GameType(gameType)
    , GameStatus(gameStatus)
    , WinningPlayerId(winningPlayerId)
{ }

// Differs from the constructor above only in the enum passed first: that one leaves the event type
// at its default, this one the game type.
GameOverAcceptedEvent::GameOverAcceptedEvent(
    GameEventType eventType, ruvo::GameStatus gameStatus, std::optional<std::int32_t> winningPlayerId)
    : EventType(eventType)
    , GameStatus(gameStatus)
    , WinningPlayerId(winningPlayerId)
{ }

// The opponent is given by a text id here, apart from the optional numeric id of the winner.
GameOverAcceptedEvent::GameOverAcceptedEvent(std::shared_ptr<TowerInfoModel> tower, ruvo::GameStatus gameStatus,
    std::optional<std::int32_t> winningPlayerId, std::string opponentId)
    : GameType(GameType::DMS)
    , GameStatus(gameStatus)
    , WinningPlayerId(winningPlayerId)
    , DMSTower(std::move(tower))
    , DMSOpponentId(std::move(opponentId))
{ }

} // namespace ruvo
