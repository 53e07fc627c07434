#pragma once

// AbstractGameboardFactory: the base of the gameboard factories (DynamicGameboardFactory,
// GameboardFactory) and the one place where a game's type decides how it is scored (the rules),
// where its dice come from (the roll service), where its turns go (the turn submitter) and, for a game
// played inside a live event, how the end of the game waits for the board (the submission flow). The
// concrete factories make the board itself; the base makes none.
//
// The classic rules, the local roll service and the inert submitter are each one instance per factory,
// made on first use and kept: every board of a game type without its own gets the very same objects,
// so what one board leaves in the shared roll service is what the next one finds (the gameboard service
// disposes a board before it asks for the next). Main thread only.

#include "core/games/GameType.h"
#include "core/live_events/GameEventType.h"
#include "game/gameboard/IGameboardFactory.h"

#include <memory>

namespace ruvo {

class DefaultTurnSubmitter;
class DefaultRulesService;
class EventGameTurnSubmitter;
class IGameTypeTurnSubmissionFlow;
class IRollService;
class IRulesService;
class ITurnSubmitter;
class LocalRollService;

class AbstractGameboardFactory : public IGameboardFactory {
public:
    // What a board is built with.
    struct Collaborators {
        std::shared_ptr<IRulesService> Rules;
        std::shared_ptr<ITurnSubmitter> Submitter;
        std::shared_ptr<IRollService> Rolls;
    };

    AbstractGameboardFactory();
    ~AbstractGameboardFactory() override;

    std::shared_ptr<Gameboard> CreateGameboard(std::shared_ptr<ruvo::GameData> gameData) override;
    std::shared_ptr<Gameboard> CreateGameboard(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData) override;
    // A board that does not ask the games manager for the cached half-played turn.
    virtual std::shared_ptr<Gameboard> CreateGameboardWithoutGetGameTurnDto(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData);

    // The board-variant rules for the variant types, the shared classic rules otherwise; none without
    // game data.
    virtual std::shared_ptr<IRulesService> GetRulesServiceForGameMode(const std::shared_ptr<ruvo::GameData>& gameData);
    // An online roll service for the online head-to-head types and the Ruvo World events, the shared
    // local one otherwise.
    virtual std::shared_ptr<IRollService> GetRollServiceForGameMode(GameType gameType, GameEventType eventType);
    // The event submitter for any game with event data, else the submitter of the game type.
    std::shared_ptr<ITurnSubmitter> GetTurnSubmitterForGameMode(const std::shared_ptr<ruvo::GameData>& gameData,
        const std::shared_ptr<IRulesService>& rulesService, const std::shared_ptr<ruvo::GameEventData>& gameEventData);
    std::shared_ptr<EventGameTurnSubmitter> CreateEventGameTurnSubmitter(
        const std::shared_ptr<ruvo::GameData>& gameData, const std::shared_ptr<ruvo::GameEventData>& gameEventData);
    static std::shared_ptr<IGameTypeTurnSubmissionFlow> GetGameTypeTurnSubmissionFlow(const ruvo::GameData* gameData);

    const std::shared_ptr<ruvo::DefaultRulesService>& DefaultRulesService();
    const std::shared_ptr<LocalRollService>& DefaultRollService();
    const std::shared_ptr<ruvo::DefaultTurnSubmitter>& DefaultTurnSubmitter();

protected:
    // Rules, submitter and roll service in that order, the roll service rolling as many dice as the rules use.
    Collaborators Prepare(
        const std::shared_ptr<ruvo::GameData>& gameData, const std::shared_ptr<ruvo::GameEventData>& gameEventData);

private:
    std::shared_ptr<ruvo::DefaultRulesService> _defaultRulesService;
    std::shared_ptr<LocalRollService> _defaultRollService;
    std::shared_ptr<ruvo::DefaultTurnSubmitter> _defaultTurnSubmitter;
};

} // namespace ruvo
