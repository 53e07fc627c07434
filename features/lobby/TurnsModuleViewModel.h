#pragma once

// TurnsModuleViewModel: the main lobby's list of the player's games as turn cards, and the lobby-wide input gate.
//
// It owns no games. Every list is derived from the games manager (and the managers of the modes) at the moment it is
// read, never stored: filters keep the order of their source, sorts are stable. A change of the games manager, a
// login or OrderTurnCardUpdate only marks the lists stale; the central timer's one-second tick announces them all
// while the module is active, enabled and not in a transition, so many changes within a second cost one
// announcement and a covered lobby announces nothing until it is shown again. The comparers it publishes beside
// its lists let the collection bindings keep a game's cell across a refresh.
//
// The gate: a card that opens a game reads IsInputBlocked, starts the module's one busy operation (input blocked, no
// spinner drawn) and ends it with a delay when its opening has answered; two cards never open games at once.
//
// Registered in the service locator under its own type once its scene is loaded, until it is destroyed; the
// delayed end of the gate and every subscription go with it. Main thread only.

#include "game/manager/GamesManager.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

struct IndeterminateOperation;

class TurnsModuleViewModel : public ViewModel {
public:
    using Summaries = GamesManager::SummaryList;

    static constexpr int MaxVRGamesToRetrieve = 1;
    static constexpr int MaxDWGamesToRetrieve = 4;
    static constexpr int MaxSurvivorGamesToRetrieve = 1;
    static constexpr int MaxFeastGamesToRetrieve = 1;
    static constexpr int MaxGameNightGamesToReceive = 4;
    static constexpr int MaxDMSGamesToRetrieve = 4;
    // Minutes after the last move before a regular game waiting for the opponent offers a nudge.
    static constexpr double RegularNudgeIntervalMinutes = 1440;

    // The lists announced together, in this order, whenever the stale lists are announced.
    static const std::vector<std::string>& AllListNames();

    TurnsModuleViewModel();
    ~TurnsModuleViewModel() override;

    static void Register(engine::TypeRegistry& registry);

    // ---- lists (computed on every read; empty without a games manager)
    Summaries YourTurnGames() const;
    Summaries YourTurnWageringGames() const;
    Summaries FastPlayGames() const;
    Summaries TreeClimbGames() const;
    Summaries TournamentGames() const;
    Summaries YourActiveWageringGames() const;
    Summaries YourChallengedWageringGames() const;
    Summaries YourActiveRegularPvpGames() const;
    Summaries YourChallengedRegularPvpGames() const;
    Summaries FinishedWageringGames() const;
    Summaries FinishedRegularPvpGames() const;
    Summaries TheirTurnWageringGamesWithNudge() const;
    Summaries TheirTurnWageringGamesWithoutNudge() const;
    Summaries TheirTurnRegularPvpGamesWithNudge() const;
    Summaries TheirTurnRegularPvpGamesWithoutNudge() const;
    Summaries TheirTurnGames() const;
    Summaries PendingCompletedGames() const;
    Summaries FinishedGames() const;
    // Reading it through the bindings also announces TurnInfo.
    Summaries GamesList() const;

    // A game is a challenge when it was requested and has a last move; every other game is active.
    static bool IsChallenge(const GameInfoDto& game);
    // The list as the bindings see it: one boxed summary per element.
    static engine::Value ToValue(const Summaries& games);
    // Two boxed summaries are the same game when their game ids are equal.
    static bool SameGame(const engine::Value& a, const engine::Value& b);

    // ---- other bindable properties
    std::string TurnInfo() const;
    std::string TurnsModuleTitle() const;
    bool IsInputBlocked() const { return static_cast<bool>(_operation); }
    bool IsCatBotGameAvailable() const;
    bool IsCatBotGameOpenable() const;
    bool ShowRematchCard() const;
    bool ShouldShowButtonSparkles() const { return false; }

    // ---- the gate and the refresh, for the cells and the lobby
    // Starts the busy operation unless one is held.
    void StartIndeterminateOperation();
    // Ends a held operation after the delay (seconds of game time); nothing when none is held when it begins.
    void EndIndeterminateOperation(float delay);
    // Marks every list stale: they are announced at the next one-second tick.
    void OrderTurnCardUpdate() { _isGamesManagerChangePending = true; }
    bool IsGamesManagerChangePending() const { return _isGamesManagerChangePending; }

    // ---- commands
    void OpenPallos();
    void OnBeginDrag() { RaiseTrigger("DragBegun"); }
    void TurnCardSelected() { RaiseTrigger("TurnCardsInteractedWith"); }

    // The scene's docking announces that the scene is in.
    void OnLoaded();
    // Announces every list of AllListNames.
    void AnnounceAllLists();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    template<Summaries (TurnsModuleViewModel::*List)() const> engine::Value ListValue() const
    {
        return ToValue((this->*List)());
    }
    engine::Value EmptyList() const { return ToValue({}); }
    engine::Value NoValue() const { return {}; }
    engine::Value GamesListValue() const;
    engine::Value GameComparer() const;
    template<Summaries (TurnsModuleViewModel::*List)() const> std::int32_t CountOf() const
    {
        return static_cast<std::int32_t>((this->*List)().size());
    }
    std::int32_t NoCount() const { return 0; }

    GamesManager* Games() const;
    engine::Routine WaitForCachedSummariesThenAnnounce();
    static engine::Routine EndAfter(engine::Handle<engine::Component> module, float delay);
    void OnEachSecondElapsed();
    void SubscribeToOnboarding();
    void SubscribeToTutorial();
    void RegisterHandlers();

    bool _isGamesManagerChangePending = false;
    std::shared_ptr<IndeterminateOperation> _operation;
    engine::Handle<engine::Component> _tickTimer; // the CentralTimer subscribed to
    std::uint64_t _gamesManagerToken = 0;
    engine::Handle<engine::Component> _gamesManager;
    std::uint64_t _onboardingToken = 0;
    bool _onboardingSubscribed = false;
    std::uint64_t _tutorialToken = 0;
    bool _tutorialSubscribed = false;
    bool _registered = false;
    std::vector<std::function<void()>> _unregisterHandlers;
    // Late callbacks (service waits) do nothing once the module is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
