#pragma once

// Where the player returns to on leaving the dynamic gameboard screen (its back button, the back key,
// or the dismissal of a submission error): the screen the game was reached from, found in the
// navigation stack, or the main lobby when that screen is no longer there. One behaviour per kind of
// game (Create chooses it from the game and event types); it announces the departure, then rearranges
// the stack so that the screen of origin is on top. The Victory Rush behaviour keeps a screenshot of
// the board, taken at the end of the frame before the stack changes, which the screen shows while it
// transitions out and then releases. Main thread only.

#include "core/games/GameType.h"
#include "core/live_events/GameEventType.h"
#include "game/gameboard/GameboardCollaborators.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ruvo {

class GameboardNavigateBackBehaviour {
public:
    using ViewId = IGameboardViewStack::ViewId;
    using Callback = std::function<void()>;

    // The view-model class names of the screens of origin.
    static constexpr const char* FamiliesLobby = "FamiliesLobbyViewModel";
    // The onboarding step that the first departure from a board completes.
    static constexpr int RecommendedGamesGuidePlayerToLobby = 10;

    GameboardNavigateBackBehaviour() = default;
    virtual ~GameboardNavigateBackBehaviour() = default;

    // The behaviour for a board: by event type first, then by game type (head-to-head otherwise).
    static std::shared_ptr<GameboardNavigateBackBehaviour> Create(GameType gameType, GameEventType eventType);

    // Hides the new-game overlay, announces the departure (DynamicGameboardBackNavigateEvent), completes
    // the core-loop onboarding when it waits for it, then rearranges the stack.
    void NavigateBack(Callback onFinished);
    virtual void UpdateViews(Callback onFinished) = 0;
    // Keeps the screen of origin and keepViewModels, removes the other views below the current one and
    // pops to the screen of origin; without it in the stack, the main lobby. onFinished runs at once.
    virtual void TransitionTo(std::optional<ViewId> popToViewModel, std::optional<std::set<ViewId>> keepViewModels,
        Callback onFinished, bool transitionOut);
    // The families lobby when it is in the stack.
    std::optional<std::set<ViewId>> FamilyLobbyHashset() const;
    // The class name of the screen of origin.
    virtual const char* OriginViewModel() const = 0;

protected:
    // UpdateViews of every behaviour: the screen of origin, the families lobby kept when asked.
    void UpdateViewsTo(bool keepFamiliesLobby, Callback onFinished);
    // The navigation stack of the service locator, looked up at each use (it may go before a behaviour).
    static IGameboardViewStack* RootViewStack();
    // Adds the screen of origin to the kept views.
    static std::set<ViewId> Kept(ViewId popTo, std::optional<std::set<ViewId>> keep);
};

// A behaviour that shows a screenshot of the board while the screen transitions out.
class GameboardNavigateBackBehaviourWithSnapshot : public GameboardNavigateBackBehaviour {
public:
    ~GameboardNavigateBackBehaviourWithSnapshot() override;

    // The stack changes once the end-of-frame screenshot has arrived; onFinished runs then.
    void TransitionTo(std::optional<ViewId> popToViewModel, std::optional<std::set<ViewId>> keepViewModels,
        Callback onFinished, bool transitionOut) override;

    const std::shared_ptr<uikit::Sprite>& FakeSnapshot() const { return _fakeSnapshot; }
    // Keeps a sprite; none releases the one kept.
    void SetFakeSnapshot(std::shared_ptr<uikit::Sprite> sprite);
    void ReleaseFakeSnapshot() { SetFakeSnapshot(nullptr); }

private:
    std::shared_ptr<uikit::Sprite> _fakeSnapshot;
    // Screenshots that arrive after the behaviour is gone are given back.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

#define RUVO_BACK_BEHAVIOUR(Name, Base, Origin, KeepFamilies)                                                          \
    class Name final : public Base {                                                                                   \
    public:                                                                                                            \
        void UpdateViews(Callback onFinished) override { UpdateViewsTo(KeepFamilies, std::move(onFinished)); }         \
        const char* OriginViewModel() const override { return Origin; }                                                \
    }

RUVO_BACK_BEHAVIOUR(
    GameboardNavigateBackBehaviourTournamentX, GameboardNavigateBackBehaviour, "TournamentsXLobbyViewModel", false);
RUVO_BACK_BEHAVIOUR(GameboardNavigateBackBehaviourVictoryRush, GameboardNavigateBackBehaviourWithSnapshot,
    "VictoryRushViewModel", false);
RUVO_BACK_BEHAVIOUR(
    GameboardNavigateBackBehaviourGameNight, GameboardNavigateBackBehaviour, "GameNightLobbyViewModel", true);
RUVO_BACK_BEHAVIOUR(
    GameboardNavigateBackBehaviourZaveVirer, GameboardNavigateBackBehaviour, "ZaveVirerBaseLobbyViewModel", false);
RUVO_BACK_BEHAVIOUR(GameboardNavigateBackBehaviourPvp, GameboardNavigateBackBehaviour, "MazeViewModelVeo", false);
RUVO_BACK_BEHAVIOUR(GameboardNavigateBackBehaviourDms, GameboardNavigateBackBehaviour, "DMSTowerViewModel", false);
RUVO_BACK_BEHAVIOUR(GameboardNavigateBackBehaviourTreeClimb, GameboardNavigateBackBehaviour,
    "TreeClimbV2LobbyContainerViewModel", false);
RUVO_BACK_BEHAVIOUR(
    GameboardNavigateBackBehaviourFeast, GameboardNavigateBackBehaviour, "FeastLeaderboardViewModel", true);

#undef RUVO_BACK_BEHAVIOUR

} // namespace ruvo
