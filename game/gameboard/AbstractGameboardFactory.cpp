/*
 * Turns a game's type, and its event data when there is some, into the rules, turn submitter and
 * roll service a board is built with. Prepare ties the choices together: the rules come first
 * because the choice of submitter takes them, and the roll service comes last and gets its dice
 * count from the rules. Missing game data is read as GameType::None, except by the rules choice,
 * which then gives null. The fallback objects are made on first use and kept in members; the
 * others are new on each call.
 */
#include "game/gameboard/AbstractGameboardFactory.h"

#include "game/gameboard/AbstractTurnSubmitter.h"
#include "game/gameboard/DefaultOnlineTurnSubmitter.h"
#include "game/gameboard/EventGameTurnSubmitter.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/IGameTypeTurnSubmissionFlow.h"
#include "game/gameboard/LocalTurnSubmitter.h"
#include "game/model/GameData.h"
#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/GameModesRuleService.h"
#include "game/rules/LocalRollService.h"

namespace ruvo {

AbstractGameboardFactory::AbstractGameboardFactory() = default;
AbstractGameboardFactory::~AbstractGameboardFactory() = default;

// The three creation methods are hooks for derived factories. One that is not overridden hands its
// caller null, so callers of the base must expect no board.
std::shared_ptr<Gameboard> AbstractGameboardFactory::CreateGameboard(std::shared_ptr<ruvo::GameData> /*gameData*/)
{
    return nullptr;
}

std::shared_ptr<Gameboard> AbstractGameboardFactory::CreateGameboard(
    std::shared_ptr<ruvo::GameData> /*gameData*/, std::shared_ptr<ruvo::GameEventData> /*gameEventData*/)
{
    return nullptr;
}

std::shared_ptr<Gameboard> AbstractGameboardFactory::CreateGameboardWithoutGetGameTurnDto(
    std::shared_ptr<ruvo::GameData> /*gameData*/, std::shared_ptr<ruvo::GameEventData> /*gameEventData*/)
{
    return nullptr;
}

// The type needs its ruvo:: prefix here because inside the class the plain name means this method.
// The result refers to the factory's own member, so copy the pointer if it must outlive the
// factory.
const std::shared_ptr<ruvo::DefaultRulesService>& AbstractGameboardFactory::DefaultRulesService()
{
    if (!_defaultRulesService)
        _defaultRulesService = std::make_shared<ruvo::DefaultRulesService>();
    return _defaultRulesService;
}

const std::shared_ptr<LocalRollService>& AbstractGameboardFactory::DefaultRollService()
{
    if (!_defaultRollService)
        _defaultRollService = std::make_shared<LocalRollService>();
    return _defaultRollService;
}

const std::shared_ptr<ruvo::DefaultTurnSubmitter>& AbstractGameboardFactory::DefaultTurnSubmitter()
{
    if (!_defaultTurnSubmitter)
        _defaultTurnSubmitter = std::make_shared<ruvo::DefaultTurnSubmitter>();
    return _defaultTurnSubmitter;
}

// Variant rules are bound to one game's data, so they are made anew for each call, whereas the
// shared classic rules are built without any.
std::shared_ptr<IRulesService> AbstractGameboardFactory::GetRulesServiceForGameMode(
    const std::shared_ptr<ruvo::GameData>& gameData)
{
    if (!gameData)
        return nullptr;
    switch (gameData->GameType()) {
    case GameType::Columns:
    case GameType::Bingo:
    case GameType::Solitaire:
    case GameType::Stars:
    case GameType::Puzzles:
    case GameType::Harvest:
        return std::make_shared<GameModesRuleService>(gameData);
    default:
        return DefaultRulesService();
    }
}

// Either argument alone can select online rolls: Solitaire inside ZaveVirerLobby gets a new online
// service, while PvPRanked with GameEventType::None gets the shared local one.
std::shared_ptr<IRollService> AbstractGameboardFactory::GetRollServiceForGameMode(
    GameType gameType, GameEventType eventType)
{
    // A ranked game, although it goes to the online submitter, rolls on the shared local service.
    const bool online = gameType == GameType::PvP || gameType == GameType::PvPWagering
        || gameType == GameType::TreeClimb || gameType == GameType::DMS || eventType == GameEventType::ZaveVirerLobby
        || eventType == GameEventType::ZaveVirerPtr;
    if (online)
        return std::make_shared<OnlineGameRollService>();
    return DefaultRollService();
}

std::shared_ptr<ITurnSubmitter> AbstractGameboardFactory::GetTurnSubmitterForGameMode(
    const std::shared_ptr<ruvo::GameData>& gameData, const std::shared_ptr<IRulesService>& rulesService,
    const std::shared_ptr<ruvo::GameEventData>& gameEventData)
{
    // Event data outranks the game type: a PvP game with event data gets the event submitter and
    // does not reach the switch.
    if (gameEventData)
        return CreateEventGameTurnSubmitter(gameData, gameEventData);
    switch (gameData ? gameData->GameType() : GameType::None) {
    case GameType::PvP:
    case GameType::PvPWagering:
    case GameType::PvPRanked:
    case GameType::TreeClimb:
        // The cast yields null when the data is not a DefaultGameData, and that null is then what
        // the submitter receives.
        return std::make_shared<DefaultOnlineTurnSubmitter>(std::dynamic_pointer_cast<DefaultGameData>(gameData));
    case GameType::Local:
        // This is the one branch that uses rulesService, so the rules must be chosen before this
        // method is called.
        return std::make_shared<LocalTurnSubmitter>(gameData, rulesService);
    // The showdown and family-feast submitters come with their features; until then these games get
    // the inert submitter, which tells the player that the turn was not sent.
    case GameType::DMS:
    case GameType::FamilyFeast:
    // Missing game data and the variant types, such as Bingo played without event data, end here
    // too.
    default:
        return DefaultTurnSubmitter();
    }
}

std::shared_ptr<EventGameTurnSubmitter> AbstractGameboardFactory::CreateEventGameTurnSubmitter(
    const std::shared_ptr<ruvo::GameData>& gameData, const std::shared_ptr<ruvo::GameEventData>& gameEventData)
{
    auto submitter = std::make_shared<EventGameTurnSubmitter>(gameData, gameEventData);
    // The flow is set after construction, so anyone building an event submitter elsewhere has to
    // assign it as well.
    submitter->GameTypeTurnSubmissionFlow = GetGameTypeTurnSubmissionFlow(gameData.get());
    return submitter;
}

std::shared_ptr<IGameTypeTurnSubmissionFlow> AbstractGameboardFactory::GetGameTypeTurnSubmissionFlow(
    const ruvo::GameData* gameData)
{
    switch (gameData ? gameData->GameType() : GameType::None) {
    case GameType::Solitaire:
        return std::make_shared<SolitaireTurnSubmissionFlow>();
    case GameType::Stars:
        return std::make_shared<StarsTurnSubmissionFlow>();
    case GameType::Harvest:
        return std::make_shared<HarvestTurnSubmissionFlow>();
    // Bingo, Columns and Puzzles share this flow with the classic types and with missing game
    // data.
    default:
        return std::make_shared<DefaultTurnSubmissionFlow>();
    }
}

AbstractGameboardFactory::Collaborators AbstractGameboardFactory::Prepare(
    const std::shared_ptr<ruvo::GameData>& gameData, const std::shared_ptr<ruvo::GameEventData>& gameEventData)
{
    const auto eventType = gameEventData ? gameEventData->EventType : GameEventType::None;
    Collaborators made;
    made.Rules = GetRulesServiceForGameMode(gameData);
    made.Submitter = GetTurnSubmitterForGameMode(gameData, made.Rules, gameEventData);
    made.Rolls = GetRollServiceForGameMode(gameData ? gameData->GameType() : GameType::None, eventType);
    // Without rules the roll service keeps the dice count it had. With rules the count is set on
    // every call, which matters for the shared local service: it may still carry the count of an
    // earlier board, and a board still holding it sees the new count too.
    if (made.Rules)
        made.Rolls->NumberOfDazuToRoll(made.Rules->DazuQuantity());
    return made;
}

} // namespace ruvo
