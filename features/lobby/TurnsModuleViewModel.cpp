/*
 * Sorts the player's games into the lists that the lobby's turn cards bind to, and holds the gate
 * that blocks input in the lobby. The lists are computed from GamesManager whenever they are read,
 * so the module keeps no copies and only has to announce when to read again. A full announcement
 * waits for the cached summaries and afterwards runs on the one-second tick while a change is
 * pending; nudge and turn card events announce just the lists they touch. OnLoaded makes the
 * module findable as a service, Start subscribes, and OnDestroy undoes both and releases the gate.
 */
#include "features/lobby/TurnsModuleViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringExtensions.h"
#include "core/games/GameInfoDto.h"
#include "core/games/LocalGameData.h"
#include "features/lobby/TurnCardEvents.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/tutorial/ITutorialManager.h"
#include "game/manager/RematchListManager.h"
#include "game/model/GameSummaryHelpers.h"
#include "services/account/UserEvents.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/widgets/CentralTimer.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace ruvo::ui {

namespace {

using Summaries = TurnsModuleViewModel::Summaries;

// Copies the matching pointers in source order and drops null entries, so callers may dereference
// what they get. The games themselves are shared, not copied, and the manager's list is left as it
// was.
Summaries Where(const Summaries& source, const std::function<bool(const GameInfoDto&)>& keep)
{
    Summaries kept;
    for (const auto& game : source)
        if (game && keep(*game))
            kept.push_back(game);
    return kept;
}

// The presence of a tier is the only thing that separates wagering games from regular ones in the
// filters below.
bool HasWageringTier(const GameInfoDto& game)
{
    return static_cast<bool>(game.PvPWageringTier);
}

// The nudge interval of a wagering game's tier. The tier record carries only its key so far, so every tier takes the
// regular interval until the tiers' settings reach the client.
double WageringNudgeMinutes(const GameInfoDto& /*game*/)
{
    return TurnsModuleViewModel::RegularNudgeIntervalMinutes;
}

// Looked up on every use and null while no onboarding service is registered, so each caller has to
// check.
IOnboardingManager* Onboarding()
{
    return CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
}

} // namespace

// The names announced by AnnounceAllLists. Each must match a property name in Register letter for
// letter, because the value is fetched by that name; an unmatched name would be announced with an
// empty value.
const std::vector<std::string>& TurnsModuleViewModel::AllListNames()
{
    static const std::vector<std::string> names {"FastPlayGames", "TreeClimbGames", "TournamentGames",
        "TournamentsXGames", "YourDMSTurnGames", "YourZaveVirerTurnGames", "YourActiveWageringGames",
        "YourActiveRegularPvpGames", "YourChallengedWageringGames", "YourChallengedRegularPvpGames",
        "YourActiveVictoryRushGames", "FinishedWageringGames", "FinishedRegularPvpGames",
        "TheirTurnWageringGamesWithNudge", "TheirTurnRegularPvpGamesWithNudge", "TheirTurnWageringGamesWithoutNudge",
        "TheirTurnRegularPvpGamesWithoutNudge", "OnboardingPvpChallengeGames", "OnboardingDmsChallengeGames"};
    return names;
}

TurnsModuleViewModel::TurnsModuleViewModel() = default;
TurnsModuleViewModel::~TurnsModuleViewModel() = default;

void TurnsModuleViewModel::Register(engine::TypeRegistry& registry)
{
    using T = TurnsModuleViewModel;
    // The strings are the contract with the bindings and with the RaisePropertyChanged calls
    // below. Nothing checks them at compile time, so a renamed property has to be changed in all
    // these places together.
    registry.Define<T, ViewModel>("TurnsModuleViewModel")
        .Creatable()
        .Property("YourTurnGames", &T::ListValue<&T::YourTurnGames>)
        .Property("YourTurnWageringGames", &T::ListValue<&T::YourTurnWageringGames>)
        .Property("FastPlayGames", &T::ListValue<&T::FastPlayGames>)
        .Property("TreeClimbGames", &T::ListValue<&T::TreeClimbGames>)
        .Property("TournamentGames", &T::ListValue<&T::TournamentGames>)
        .Property("TournamentsXGames", &T::EmptyList)
        .Property("YourActiveWageringGames", &T::ListValue<&T::YourActiveWageringGames>)
        .Property("YourChallengedWageringGames", &T::ListValue<&T::YourChallengedWageringGames>)
        .Property("YourActiveRegularPvpGames", &T::ListValue<&T::YourActiveRegularPvpGames>)
        .Property("YourChallengedRegularPvpGames", &T::ListValue<&T::YourChallengedRegularPvpGames>)
        .Property("FinishedWageringGames", &T::ListValue<&T::FinishedWageringGames>)
        .Property("FinishedRegularPvpGames", &T::ListValue<&T::FinishedRegularPvpGames>)
        .Property("TheirTurnWageringGamesWithNudge", &T::ListValue<&T::TheirTurnWageringGamesWithNudge>)
        .Property("TheirTurnWageringGamesWithoutNudge", &T::ListValue<&T::TheirTurnWageringGamesWithoutNudge>)
        .Property("TheirTurnRegularPvpGamesWithNudge", &T::ListValue<&T::TheirTurnRegularPvpGamesWithNudge>)
        .Property("TheirTurnRegularPvpGamesWithoutNudge", &T::ListValue<&T::TheirTurnRegularPvpGamesWithoutNudge>)
        .Property("TheirTurnGames", &T::ListValue<&T::TheirTurnGames>)
        .Property("PendingCompletedGames", &T::ListValue<&T::PendingCompletedGames>)
        .Property("FinishedGames", &T::ListValue<&T::FinishedGames>)
        .Property("GamesList", &T::GamesListValue)
        // The lists of the event modes and of the onboarding challenges read empty until their managers exist.
        .Property("YourZaveVirerTurnGames", &T::EmptyList)
        .Property("YourActiveVictoryRushGames", &T::EmptyList)
        .Property("YourSurvivorGames", &T::EmptyList)
        .Property("YourFeastGames", &T::EmptyList)
        .Property("YourGameNightGames", &T::EmptyList)
        .Property("OnboardingPvpChallengeGames", &T::EmptyList)
        .Property("OnboardingDmsChallengeGames", &T::EmptyList)
        .Property("YourDMSTurnGames", &T::NoValue)
        .Property("NumPendingCompletedGames", &T::CountOf<&T::PendingCompletedGames>)
        .Property("NumFinishedGames", &T::CountOf<&T::FinishedGames>)
        .Property("NumOnboardingPvpChallengeGames", &T::NoCount)
        .Property("NumOnboardingDmsChallengeGames", &T::NoCount)
        .Property("NumTheirTurnRegularPvpGamesWithNudge", &T::CountOf<&T::TheirTurnRegularPvpGamesWithNudge>)
        .Property("NumTheirTurnRegularPvpGamesWithoutNudge", &T::CountOf<&T::TheirTurnRegularPvpGamesWithoutNudge>)
        .Property("NumYourTurnWageringGames", &T::CountOf<&T::YourTurnWageringGames>)
        .Property("NumYourTurnGames", &T::CountOf<&T::YourTurnGames>)
        .Property("NumTheirTurnGames", &T::CountOf<&T::TheirTurnGames>)
        .Property("PendingCompletedGamesComparer", &T::GameComparer)
        .Property("FinishedGamesComparer", &T::GameComparer)
        .Property("YourTurnGamesComparer", &T::GameComparer)
        .Property("YourTurnWageringGamesComparer", &T::GameComparer)
        .Property("TheirTurnGamesComparer", &T::GameComparer)
        .Property("GamesListComparer", &T::GameComparer)
        .Property("TurnInfo", &T::TurnInfo)
        .Property("TurnsModuleTitle", &T::TurnsModuleTitle)
        .Property("IsInputBlocked", &T::IsInputBlocked)
        .Property("IsCatBotGameAvailable", &T::IsCatBotGameAvailable)
        .Property("IsCatBotGameOpenable", &T::IsCatBotGameOpenable)
        .Property("ShowRematchCard", &T::ShowRematchCard)
        .Property("ShouldShowButtonSparkles", &T::ShouldShowButtonSparkles)
        .Method("OpenPallos", &T::OpenPallos)
        .Method("OnBeginDrag", &T::OnBeginDrag)
        .Method("TurnCardSelected", &T::TurnCardSelected)
        .Method("OnLoaded", &T::OnLoaded);
}

// ---- lists

GamesManager* TurnsModuleViewModel::Games() const
{
    // Null until the service is registered. The lists then read as empty, so bindings may read
    // them at any time during startup.
    return CommonServiceFactory::GetServiceIfExists<GamesManager>();
}

bool TurnsModuleViewModel::IsChallenge(const GameInfoDto& game)
{
    // A request counts as a challenge only once it carries a move date. A requested game without
    // one is sorted with the active games.
    return game.Status == GameStatus::Requested && game.LastMoveDate.has_value();
}

Summaries TurnsModuleViewModel::YourTurnGames() const
{
    const auto* games = Games();
    // This list is narrower than the manager's list of the same name. With five games there, two
    // of them with a tier, this one has three, YourTurnWageringGames has two, and TurnInfo still
    // counts five.
    return games ? Where(games->YourTurnGames(), [](const GameInfoDto& g) { return !HasWageringTier(g); })
                 : Summaries {};
}

Summaries TurnsModuleViewModel::YourTurnWageringGames() const
{
    const auto* games = Games();
    return games ? Where(games->YourTurnGames(), HasWageringTier) : Summaries {};
}

Summaries TurnsModuleViewModel::FastPlayGames() const
{
    const auto* games = Games();
    // Taken from all games on the player's turn, so a sit-and-go game without a tier is found in
    // YourTurnGames as well.
    return games ? Where(games->YourTurnGames(), GameInfoExtensions::IsSitAndGo) : Summaries {};
}

Summaries TurnsModuleViewModel::TreeClimbGames() const
{
    // Only while a tree climb is current and not expired; the client knows of no current climb until the tree-climb
    // manager exists, so the list reads empty.
    return {};
}

Summaries TurnsModuleViewModel::TournamentGames() const
{
    const auto* games = Games();
    if (!games)
        return {};
    // Where returns a new vector, so the sort below does not disturb the manager's order.
    auto tournaments = Where(games->YourTurnGames(), GameInfoExtensions::IsTournament);
    // A game without expiration counts as the largest date.
    std::stable_sort(tournaments.begin(), tournaments.end(), [](const auto& x, const auto& y) {
        // Reached when at least one date is missing: x comes first only if it alone has a date.
        // Two games without dates compare as equal and keep their order thanks to the stable sort.
        // Expirations of none, 5, none, 3 become 3, 5, none, none.
        if (!x->Expiration || !y->Expiration)
            return x->Expiration.has_value() && !y->Expiration.has_value();
        return *x->Expiration < *y->Expiration;
    });
    return tournaments;
}

Summaries TurnsModuleViewModel::YourActiveWageringGames() const
{
    const auto* games = Games();
    // Active and challenged lists split the same source with opposite tests, so a game is in
    // exactly one of the two. A change to IsChallenge moves games between them without losing one.
    return games ? Where(games->YourTurnWageringGames(), [](const GameInfoDto& g) { return !IsChallenge(g); })
                 : Summaries {};
}

Summaries TurnsModuleViewModel::YourChallengedWageringGames() const
{
    const auto* games = Games();
    return games ? Where(games->YourTurnWageringGames(), IsChallenge) : Summaries {};
}

Summaries TurnsModuleViewModel::YourActiveRegularPvpGames() const
{
    const auto* games = Games();
    return games ? Where(games->YourTurnRegularPvpGames(), [](const GameInfoDto& g) { return !IsChallenge(g); })
                 : Summaries {};
}

Summaries TurnsModuleViewModel::YourChallengedRegularPvpGames() const
{
    const auto* games = Games();
    return games ? Where(games->YourTurnRegularPvpGames(), IsChallenge) : Summaries {};
}

Summaries TurnsModuleViewModel::FinishedWageringGames() const
{
    const auto* games = Games();
    return games ? games->FinishedWageringGames() : Summaries {};
}

Summaries TurnsModuleViewModel::FinishedRegularPvpGames() const
{
    const auto* games = Games();
    // Rejected games are left out here, whereas the wagering list above passes the manager's games
    // on unfiltered.
    return games
        ? Where(games->FinishedRegularPvpGames(), [](const GameInfoDto& g) { return g.Status != GameStatus::Rejected; })
        : Summaries {};
}

Summaries TurnsModuleViewModel::TheirTurnWageringGamesWithNudge() const
{
    const auto* games = Games();
    // The lists with and without nudge apply the same test to the same source, one negated, so
    // each waiting game falls into one of them. Both must use the same interval, or a game could
    // show up twice or not at all.
    return games ? Where(games->TheirTurnWageringGames(),
               [games](const GameInfoDto& g) { return games->HasNudgeTimeElapsed(g, WageringNudgeMinutes(g)); })
                 : Summaries {};
}

Summaries TurnsModuleViewModel::TheirTurnWageringGamesWithoutNudge() const
{
    const auto* games = Games();
    return games ? Where(games->TheirTurnWageringGames(),
               [games](const GameInfoDto& g) { return !games->HasNudgeTimeElapsed(g, WageringNudgeMinutes(g)); })
                 : Summaries {};
}

Summaries TurnsModuleViewModel::TheirTurnRegularPvpGamesWithNudge() const
{
    const auto* games = Games();
    // Regular games follow the same split as the wagering ones, with the fixed interval in place
    // of the tier's.
    return games ? Where(games->TheirTurnRegularPvpGames(),
               [games](const GameInfoDto& g) { return games->HasNudgeTimeElapsed(g, RegularNudgeIntervalMinutes); })
                 : Summaries {};
}

Summaries TurnsModuleViewModel::TheirTurnRegularPvpGamesWithoutNudge() const
{
    const auto* games = Games();
    return games ? Where(games->TheirTurnRegularPvpGames(),
               [games](const GameInfoDto& g) { return !games->HasNudgeTimeElapsed(g, RegularNudgeIntervalMinutes); })
                 : Summaries {};
}

Summaries TurnsModuleViewModel::TheirTurnGames() const
{
    const auto* games = Games();
    return games ? games->TheirTurnGames() : Summaries {};
}

Summaries TurnsModuleViewModel::PendingCompletedGames() const
{
    const auto* games = Games();
    return games ? games->PendingCompletedGames() : Summaries {};
}

// Builds the list in three steps: regular finished games, then finished wagering games, then
// pending completed games not yet listed. With A and a tournament game B finished, C finished as a
// wagering game, and A and D pending, the result is A, C, D.
Summaries TurnsModuleViewModel::FinishedGames() const
{
    const auto* games = Games();
    if (!games)
        return {};
    // Wagering games are taken out here because the next step appends them from their own list;
    // without this test they could be listed twice.
    auto finished = Where(games->FinishedGames(), [](const GameInfoDto& g) {
        return !GameInfoExtensions::IsTournament(g) && !GameInfoExtensions::IsSitAndGo(g) && !HasWageringTier(g)
            && g.Status != GameStatus::Rejected && !GameInfoExtensions::IsLocalGame(g);
    });
    const auto wagering = games->FinishedWageringGames();
    finished.insert(finished.end(), wagering.begin(), wagering.end());
    // A set union: a game already listed keeps its first place.
    std::unordered_set<std::string> listed;
    // Seeds the set with the games already placed, so that the loop below adds only new ids.
    for (const auto& game : finished)
        listed.insert(game->GameId.value_or(std::string()));
    for (const auto& game : games->PendingCompletedGames()) {
        // The pending list comes straight from the manager, without the null check that Where
        // does, so it is made here.
        if (!game || GameInfoExtensions::IsTournament(*game) || GameInfoExtensions::IsSitAndGo(*game))
            continue;
        // The second member of insert's result is true only when the id was not in the set yet,
        // which makes this both the test and the record.
        if (listed.insert(game->GameId.value_or(std::string())).second)
            finished.push_back(game);
    }
    return finished;
}

Summaries TurnsModuleViewModel::GamesList() const
{
    const auto* games = Games();
    if (!games)
        return {};
    // Pending completed games come first, then the player's turns, then the opponents'. The lists
    // are joined as they are, wagering games included, and no duplicates are removed.
    auto list = games->PendingCompletedGames();
    const auto yourTurn = games->YourTurnGames();
    const auto theirTurn = games->TheirTurnGames();
    list.insert(list.end(), yourTurn.begin(), yourTurn.end());
    list.insert(list.end(), theirTurn.begin(), theirTurn.end());
    return list;
}

// Reading this property has a side effect: each read also raises TurnInfo. A listener of TurnInfo
// must therefore not read GamesList in response, or the two would call each other without end.
engine::Value TurnsModuleViewModel::GamesListValue() const
{
    auto value = ToValue(GamesList());
    // The binding's read is what the turn count follows.
    const_cast<TurnsModuleViewModel*>(this)->RaisePropertyChanged("TurnInfo", TurnInfo());
    return value;
}

// Boxes each game as a shared_ptr to GameInfoDto. SameGame and TurnCardSummaryViewModel::SetData
// unbox exactly this type, and a mismatch would not fail loudly: they would just see null.
engine::Value TurnsModuleViewModel::ToValue(const Summaries& games)
{
    engine::Sequence elements;
    elements.reserve(games.size());
    for (const auto& game : games)
        elements.push_back(engine::Value::Boxed(game));
    return engine::Value(std::move(elements));
}

bool TurnsModuleViewModel::SameGame(const engine::Value& a, const engine::Value& b)
{
    const auto* x = a.TryGet<std::shared_ptr<GameInfoDto>>();
    const auto* y = b.TryGet<std::shared_ptr<GameInfoDto>>();
    // A value of another type is passed to the comparer as a null game rather than being
    // dereferenced.
    return GameInfoComparer().Equals(x ? x->get() : nullptr, y ? y->get() : nullptr);
}

// All the comparer properties share this one comparison of games. It lets a collection binding
// match old and new elements by game although every read boxes them anew.
engine::Value TurnsModuleViewModel::GameComparer() const
{
    return engine::Value::Boxed(ValueEqualityComparer(&TurnsModuleViewModel::SameGame));
}

// ---- other properties

std::string TurnsModuleViewModel::TurnInfo() const
{
    const auto text = LocalizationManager::GetString(
        "TurnsCount", std::string("Turns: ~"), std::string("The number of active turns the player has to play"));
    const auto* games = Games();
    // Counts the manager's full list, wagering games included, and gives zero while there is no
    // manager.
    const auto count = games ? games->YourTurnGames().size() : std::size_t {0};
    return StringExtensions::LeanFormatValues(text.value_or("Turns: ~"), static_cast<std::int32_t>(count));
}

std::string TurnsModuleViewModel::TurnsModuleTitle() const
{
    return LocalizationManager::GetString(
        "Turns", std::string("turns"), std::string("Generic text when you want to use the word turns in game"))
        .value_or("turns");
}

bool TurnsModuleViewModel::IsCatBotGameAvailable() const
{
    const auto* tutorial = CommonServiceFactory::GetServiceIfExists<ITutorialManager>();
    // The state can be missing even when the service exists, so both are checked; in either case
    // the game counts as not available.
    const auto state = tutorial ? tutorial->CachedCatBotGameState() : nullptr;
    return state && state->IsActive;
}

bool TurnsModuleViewModel::IsCatBotGameOpenable() const
{
    const auto* onboarding = Onboarding();
    // Independent of IsCatBotGameAvailable: this one asks only whether the core loop phase is
    // completed, and answers false without an onboarding service.
    return onboarding && onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop);
}

bool TurnsModuleViewModel::ShowRematchCard() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShowRematchCard();
}

// ---- the gate

void TurnsModuleViewModel::StartIndeterminateOperation()
{
    // The gate is not counted. A start while it is held does nothing, so a single end releases it
    // however many starts came before.
    if (_operation)
        return;
    IndeterminateOperation::Start(_operation, std::string(), true);
    RaisePropertyChanged("IsInputBlocked", true);
}

void TurnsModuleViewModel::EndIndeterminateOperation(float delay)
{
    // On the framework's host, so that a lobby hidden during the delay (its routines stop) does not keep input
    // blocked; the routine does nothing once the module is gone, whose destruction ends the operation itself.
    TandriApplication::StartApplicationCoroutine(
        EndAfter(engine::Handle<engine::Component>(this), delay), "TurnsModuleViewModel.EndIndeterminateOperation");
}

// Takes a handle instead of using this, because the module can be destroyed while the routine
// waits; the handle then no longer leads to it.
engine::Routine TurnsModuleViewModel::EndAfter(engine::Handle<engine::Component> module, float delay)
{
    auto* self = dynamic_cast<TurnsModuleViewModel*>(module.Get());
    // With no operation held there is nothing to end, so the routine finishes without waiting.
    if (!self || !self->_operation)
        co_return;
    co_await engine::WaitForSeconds {delay};
    // The pointer from before the wait may be stale by now, so it is fetched again. The operation
    // is checked again too, since it may have been ended during the delay.
    self = dynamic_cast<TurnsModuleViewModel*>(module.Get());
    if (!self || !self->_operation)
        co_return;
    IndeterminateOperation::End(self->_operation);
    self->RaisePropertyChanged("IsInputBlocked", false);
}

// ---- life cycle

void TurnsModuleViewModel::OnLoaded()
{
    // The service holds a shared pointer to the module, through which other view models find it.
    // The flag tells OnDestroy that there is a registration to take back.
    CommonServiceFactory::Register<TurnsModuleViewModel>(
        std::static_pointer_cast<TurnsModuleViewModel>(shared_from_this()));
    _registered = true;
}

void TurnsModuleViewModel::Start()
{
    ViewModel::Start();
    StartCoroutine(WaitForCachedSummariesThenAnnounce());
    // The manager may be registered later than the lobby starts, so the subscription is made once
    // it exists.
    shell::ServiceUtility::WaitForService<GamesManager>([this, alive = std::weak_ptr<bool>(_alive)](
                                                            GamesManager& games) {
        if (alive.expired())
            return;
        // The handle and the token are kept for OnDestroy, which has to unsubscribe only if the
        // manager is still there.
        _gamesManager = engine::Handle<engine::Component>(&games);
        // The property name is ignored: a change of any manager property orders an update of the
        // cards.
        _gamesManagerToken = games.OnPropertyChanged.Subscribe([this](const std::string&) { OrderTurnCardUpdate(); });
    });
    // The event modes (tree climb aside, which the lists ask directly) have no managers yet: their lists read empty.
    SubscribeToOnboarding();
    SubscribeToTutorial();
    // The subscriptions report only later changes, so the bindings get their first values here.
    RaisePropertyChanged("IsCatBotGameAvailable", IsCatBotGameAvailable());
    RaisePropertyChanged("IsCatBotGameOpenable", IsCatBotGameOpenable());
    RegisterHandlers();
}

void TurnsModuleViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Announced on every enable, so that a lobby shown again does not keep a value from before it
    // was hidden.
    RaisePropertyChanged("IsCatBotGameOpenable", IsCatBotGameOpenable());
}

engine::Routine TurnsModuleViewModel::WaitForCachedSummariesThenAnnounce()
{
    // Waits for three things: the manager, its cached summaries, and the central timer. Announcing
    // earlier would show empty lists as though the player had no games.
    co_await engine::WaitUntil([] {
        const auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
        return games && games->HasLoadedCachedSummaries()
            && CommonServiceFactory::GetServiceIfExists<CentralTimer>() != nullptr;
    });
    AnnounceAllLists();
    // The wait above ended with the timer present and nothing has suspended since, so the pointer
    // is used without a check.
    auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>();
    _tickTimer = engine::Handle<engine::Component>(timer);
    // Ticks start only after the first full announcement. The subscription is keyed by this, which
    // is what OnDestroy unsubscribes with.
    timer->OnOneSecondTick.Subscribe(this, [this] { OnEachSecondElapsed(); });
}

void TurnsModuleViewModel::OnEachSecondElapsed()
{
    // While the lobby is in transition or inactive the pending flag stays set, so the update is
    // put off to a later tick and not lost. However many changes fall between two ticks, they cost
    // one announcement.
    if (!_isGamesManagerChangePending || IsTransitioningInHierarchy() || !IsActiveAndEnabled())
        return;
    // Cleared before announcing, so that a change arriving during the announcement sets it again
    // and is handled on the next tick.
    _isGamesManagerChangePending = false;
    AnnounceAllLists();
}

void TurnsModuleViewModel::AnnounceAllLists()
{
    auto* type = engine::TypeRegistry::Shared().Find(typeid(TurnsModuleViewModel));
    for (const auto& name : AllListNames()) {
        // The value comes from the registered getter, the same one a binding reads, so announced
        // and read values cannot differ in how they are built.
        const auto* property = type ? type->FindProperty(name) : nullptr;
        RaisePropertyChanged(name, property ? property->Get(*this) : engine::Value {});
    }
}

void TurnsModuleViewModel::SubscribeToOnboarding()
{
    auto* onboarding = CommonServiceFactory::GetSeam<IOnboardingManager>();
    // Tried once, from Start. Without an onboarding service at that moment the module gets no
    // onboarding updates later.
    if (!onboarding)
        return;
    RaisePropertyChanged("ShowRematchCard", ShowRematchCard());
    _onboardingToken = onboarding->SubscribePropertyChanged([this](const std::string& name) {
        // A step of the core loop can change what may be opened, the rematch card and both
        // challenge lists, so all four are announced; the other name concerns the challenge lists
        // alone.
        if (name == "CoreLoopOnboardingStartNextStep") {
            RaisePropertyChanged("IsCatBotGameOpenable", IsCatBotGameOpenable());
            RaisePropertyChanged("ShowRematchCard", ShowRematchCard());
            RaisePropertyChanged("OnboardingPvpChallengeGames", EmptyList());
            RaisePropertyChanged("OnboardingDmsChallengeGames", EmptyList());
        } else if (name == "TurnsModuleOnboardingBotsUpdated") {
            RaisePropertyChanged("OnboardingPvpChallengeGames", EmptyList());
            RaisePropertyChanged("OnboardingDmsChallengeGames", EmptyList());
        }
    });
    // Marks the token as real. OnDestroy looks the service up again and could find one that this
    // module never subscribed to.
    _onboardingSubscribed = true;
}

void TurnsModuleViewModel::SubscribeToTutorial()
{
    auto* tutorial = CommonServiceFactory::GetServiceIfExists<ITutorialManager>();
    if (!tutorial)
        return;
    // Only the availability of the cat bot game depends on the tutorial; whether it can be opened
    // comes from the onboarding.
    _tutorialToken = tutorial->OnCachedCatBotGameStateChanged.Subscribe(
        [this] { RaisePropertyChanged("IsCatBotGameAvailable", IsCatBotGameAvailable()); });
    _tutorialSubscribed = true;
}

void TurnsModuleViewModel::RegisterHandlers()
{
    // The handlers capture this, so each registration needs its matching entry in
    // _unregisterHandlers at the end of this method.
    auto nudge = DomainEvents::RegisterDomainEventHandler<NudgeTurnCardEvent>(
        std::function<void(const NudgeTurnCardEvent&)>([this](const NudgeTurnCardEvent& event) {
            // A nudge can move a game from one list of the pair to the other, so both are
            // announced. Announcing only one could leave the card in two places or in none.
            if (event.IsWageringGame) {
                RaisePropertyChanged("TheirTurnWageringGamesWithNudge", ToValue(TheirTurnWageringGamesWithNudge()));
                RaisePropertyChanged(
                    "TheirTurnWageringGamesWithoutNudge", ToValue(TheirTurnWageringGamesWithoutNudge()));
            } else {
                RaisePropertyChanged("TheirTurnRegularPvpGamesWithNudge", ToValue(TheirTurnRegularPvpGamesWithNudge()));
                RaisePropertyChanged(
                    "TheirTurnRegularPvpGamesWithoutNudge", ToValue(TheirTurnRegularPvpGamesWithoutNudge()));
            }
        }));
    auto update = DomainEvents::RegisterDomainEventHandler<TurnCardUpdateEvent>(
        std::function<void(const TurnCardUpdateEvent&)>([this](const TurnCardUpdateEvent& event) {
            // The list is only read again; no retriever runs.
            switch (event.GameMode) {
            case GameMode::Tournament:
                RaisePropertyChanged("TournamentGames", ToValue(TournamentGames()));
                break;
            case GameMode::TournamentsX:
                RaisePropertyChanged("TournamentsXGames", EmptyList());
                break;
            // YourFeastGames, like YourGameNightGames below, is not among AllListNames, so this
            // event is the only thing here that announces it.
            case GameMode::FamilyFeast:
                RaisePropertyChanged("YourFeastGames", EmptyList());
                break;
            case GameMode::VictoryRush:
                RaisePropertyChanged("YourActiveVictoryRushGames", EmptyList());
                break;
            case GameMode::ZaveVirer:
                RaisePropertyChanged("YourZaveVirerTurnGames", EmptyList());
                break;
            case GameMode::FamilyGames:
                RaisePropertyChanged("YourGameNightGames", EmptyList());
                break;
            // Modes without a list of their own in this module need no announcement.
            default:
                break;
            }
        }));
    // A login takes the same path as a change in the manager, through OrderTurnCardUpdate, and
    // does not announce the lists itself.
    auto login = DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>(
        std::function<void(const UserLoggedInEvent&)>([this](const UserLoggedInEvent&) { OrderTurnCardUpdate(); }));
    // Each closure keeps its own copy of the handler and knows the event type, so OnDestroy can
    // run the list without knowing either.
    _unregisterHandlers.push_back([nudge] { DomainEvents::UnregisterDomainEventHandler<NudgeTurnCardEvent>(*nudge); });
    _unregisterHandlers.push_back(
        [update] { DomainEvents::UnregisterDomainEventHandler<TurnCardUpdateEvent>(*update); });
    _unregisterHandlers.push_back([login] { DomainEvents::UnregisterDomainEventHandler<UserLoggedInEvent>(*login); });
}

void TurnsModuleViewModel::OpenPallos()
{
    // Does nothing while the rematch manager is not registered.
    if (auto* rematch = CommonServiceFactory::GetServiceIfExists<RematchListManager>())
        rematch->OpenRematchPallos(nullptr, false);
}

void TurnsModuleViewModel::OnDestroy()
{
    *_alive = false;
    // The list is swapped out before it runs, so the member is already empty and no handler is
    // unregistered twice.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
    // The handle gives null if the timer is gone or the module was destroyed before it ever
    // subscribed; both cases skip the unsubscribe. The manager below is treated the same way.
    if (auto* timer = dynamic_cast<CentralTimer*>(_tickTimer.Get()))
        timer->OnOneSecondTick.Unsubscribe(this);
    if (auto* games = dynamic_cast<GamesManager*>(_gamesManager.Get()))
        games->OnPropertyChanged.Unsubscribe(_gamesManagerToken);
    if (auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
        onboarding && _onboardingSubscribed)
        onboarding->UnsubscribePropertyChanged(_onboardingToken);
    if (auto* tutorial = CommonServiceFactory::GetServiceIfExists<ITutorialManager>(); tutorial && _tutorialSubscribed)
        tutorial->OnCachedCatBotGameStateChanged.Unsubscribe(_tutorialToken);
    // A held gate goes with the module, so that input is never left blocked.
    IndeterminateOperation::End(_operation);
    // Takes the registration back only if it still points to this module. If a newly loaded lobby
    // has registered its own module in the meantime, that one must stay.
    if (_registered && CommonServiceFactory::GetServiceIfExists<TurnsModuleViewModel>() == this)
        CommonServiceFactory::Unregister<TurnsModuleViewModel>();
    // The base class goes last, after the module's own subscriptions and registration are undone.
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
