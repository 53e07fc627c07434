#pragma once

// The domain events that mark the end of a game: it ended (its end-of-game screen should show), the
// player dismissed that screen, and the rematch button was tapped. Plain records raised on
// DomainEvents, main thread. Each constructor sets exactly the fields its raisers know; every other
// field keeps its default (none, false, 0).

#include "core/games/EndGameRewardContext.h"
#include "core/games/EndGameRewardsDto.h"
#include "core/games/GameDto.h"
#include "core/games/GameStatus.h"
#include "core/games/GameType.h"
#include "core/progression/GrantedRewardDto.h"
#include "game/gameboard/GameEventData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class DmsGameData;
class FeastGameData;
struct GameDtoV2;
struct GameEventResponse;
struct RivalryDto;
struct TowerInfoModel;

// A game has ended and its end-of-game screen should show.
class GameOverEvent {
public:
    GameOverEvent() = default;
    // A head-to-head game (the raisers always give PvP as the type). rewardContext, rewards and rivalry
    // may be none.
    GameOverEvent(std::shared_ptr<ruvo::GameDto> game, std::shared_ptr<EndGameRewardContext> rewardContext,
        std::shared_ptr<EndGameRewardsDto> rewards, ruvo::GameType gameType,
        engine::Handle<engine::GameObject> initiatedFrom, std::shared_ptr<ruvo::RivalryDto> rivalry,
        std::function<void()> eventHandledCallback, bool isForfeit);
    // A Ruvo Master Showdown game.
    GameOverEvent(std::shared_ptr<ruvo::DmsGameData> dmsGameData, std::vector<GrantedRewardDto> grantedRewards);
    // An event game known only by its record and event.
    GameOverEvent(std::shared_ptr<ruvo::GameDtoV2> game, std::string entityId, GameEventType eventType);
    // An event or board game ended by the event server's reply.
    GameOverEvent(std::shared_ptr<ruvo::GameDtoV2> game, std::shared_ptr<GameEventResponse> response,
        GameEventType eventType, bool isForfeit, bool isEndGamePromptGameEnd);
    GameOverEvent(std::shared_ptr<ruvo::GameDtoV2> game, std::shared_ptr<GameEventResponse> response,
        std::string entityId, GameEventType eventType, bool isForfeit, bool isEndGamePromptGameEnd);
    // A Family Feast game: type, event, record and event id come from the game data.
    GameOverEvent(std::shared_ptr<ruvo::FeastGameData> feastGameData, ruvo::GameType gameType, GameEventType eventType,
        std::shared_ptr<ruvo::GameDtoV2> game, std::string entityId, std::int32_t dismissDestination);

    // The event type's route segment, or the game type's name when the game belongs to no event.
    std::string EventTypeAsString() const;

    ruvo::GameType GameType = GameType::None;
    GameEventType EventType = GameEventType::None;
    engine::Handle<engine::GameObject> InitiatedFrom;
    std::function<void()> EventHandledCallback;
    bool IsForfeit = false;
    // Ended from the out-of-turns prompt of a Stars or Solitaire board.
    bool IsEndGamePromptGameEnd = false;
    std::shared_ptr<ruvo::GameDto> GameDto;
    std::shared_ptr<EndGameRewardContext> EndGameReward;
    std::shared_ptr<EndGameRewardsDto> RewardsDto;
    std::shared_ptr<ruvo::RivalryDto> RivalryDto;
    std::shared_ptr<ruvo::DmsGameData> DmsGameData;
    std::vector<GrantedRewardDto> DmsGrantedRewards;
    std::shared_ptr<ruvo::GameDtoV2> GameDtoV2;
    std::string EntityId;
    std::shared_ptr<ruvo::FeastGameData> FeastGameData;
    // The feast result screen's destination value; its enumeration comes with the feast screens.
    std::int32_t DismissDestination = 0;
    std::shared_ptr<GameEventResponse> GameResponse;
};

// The player dismissed an end-of-game screen.
class GameOverAcceptedEvent {
public:
    GameOverAcceptedEvent(
        ruvo::GameType gameType, ruvo::GameStatus gameStatus, std::optional<std::int32_t> winningPlayerId);
    GameOverAcceptedEvent(
        GameEventType eventType, ruvo::GameStatus gameStatus, std::optional<std::int32_t> winningPlayerId);
    GameOverAcceptedEvent(std::shared_ptr<TowerInfoModel> tower, ruvo::GameStatus gameStatus,
        std::optional<std::int32_t> winningPlayerId, std::string opponentId);

    ruvo::GameType GameType = GameType::None;
    GameEventType EventType = GameEventType::None;
    ruvo::GameStatus GameStatus {};
    std::optional<std::int32_t> WinningPlayerId;
    // No raiser sets it.
    std::shared_ptr<ruvo::GameDto> GameDto;
    std::shared_ptr<TowerInfoModel> DMSTower;
    std::string DMSOpponentId;
};

// The rematch button of the end-of-game overlay was tapped. Carries nothing.
struct RematchEndOfGameEvent { };

} // namespace ruvo
