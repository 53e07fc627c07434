#pragma once

#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/IGameboardFactory.h"
#include "game/gameboard/IGameboardService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace ruvo {

struct GameDto;

// What every gameboard service shares: replacing the current board through the factory, the challenge
// confirmation (its alert, accepting, declining and the list of games already asked about), sending a
// finished head-to-head game to game over, and checking the outcome of the open game. Its own requests
// answer false and do nothing; a subclass overrides what it supports.
//
// A component on the long-lived singletons object: its routines outlive the screens that asked, and
// Awake registers it in the service locator as the IGameboardService. Main thread only.
class GameboardServiceBase : public engine::Component, public IGameboardService {
public:
    static constexpr const char* GameIdsShownConfirmationKey = "Pellidor.GameIdsShownConfirmation";
    static constexpr std::size_t MaxConfirmationEntries = 10;
    // Every wait of a show gives up after this long: a screen or service that never arrives, or a
    // pre-game transition that never puts the board up, must not leave the input blocked.
    static constexpr double WaitTimeoutSeconds = 10.0;

    explicit GameboardServiceBase(std::shared_ptr<IGameboardFactory> factory);
    ~GameboardServiceBase() override;

    // The concrete factory is given at start-up; without one no board can be prepared.
    void SetFactory(std::shared_ptr<IGameboardFactory> factory) { _factory = std::move(factory); }

    std::shared_ptr<Gameboard> CurrentGameboard() const override { return _currentGameboard; }
    IGameboardScreen* GameboardViewModel() const override { return nullptr; }
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>& response,
        engine::Handle<engine::GameObject> initiatedFrom, bool skipConfirmation) override;
    bool RequestGameboard(const std::shared_ptr<LocalGameData>& localGame) override;
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>& response) override;
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>& response) override;
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>& response) override;
    bool RequestOnboardingTutorialGameboard(std::function<void()> /*onLoaded*/) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>& response) override;
    void PopBackToGameboard() override { }

    // A head-to-head challenge to the device player that it has not been asked about yet.
    bool GameNeedsConfirmation(const GameDto& game) const;
    bool HasSeenConfirmationForGame(const std::string& gameId) const;
    // Appends the id to the list of games asked about (the ten newest entries are kept).
    void MarkGameShownConfirmation(const std::string& gameId);
    void AcceptGameRequest(GameDto& game);
    // The pre-game animation service is playing an intro (the board cells wait for its end).
    static bool IsPreGameAnimationInProgress();

protected:
    void Awake() override;
    void OnDestroy() override;

    // Replaces the current board with the factory's board for the game, or refreshes the board when it
    // already shows that game. Nothing changes while a pre-game transition runs. True when the current
    // board is the game's board afterwards.
    bool PrepareGameboard(std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> eventData);

    // Asks the player to accept the challenge; onAccepted runs after an accept.
    void ShowGameRequestAlert(const std::shared_ptr<GameGetResponse>& response,
        engine::Handle<engine::GameObject> initiatedFrom, std::function<void()> onAccepted);
    void DeclineGameRequest(
        const std::shared_ptr<GameGetResponse>& response, engine::Handle<engine::GameObject> initiatedFrom);
    // The end-of-game screen of a finished head-to-head game.
    static void RaiseHeadToHeadGameOver(const std::shared_ptr<GameGetResponse>& response,
        engine::Handle<engine::GameObject> initiatedFrom, bool unblockInputWhenHandled);
    static void ReleaseRootInput();
    // The bot game of onboarding on its own screen, through the pre-game transition; refused while a
    // transition runs or without the tutorial. A tutorial that never loads clears the transitioning
    // flag after WaitTimeoutSeconds.
    bool OpenOnboardingTutorial(std::function<void()> onLoaded);
    static IPregameAnimationService* PregameAnimationService();
    // Runs the pre-game transition with a show action that calls push once. When the intro has not
    // put the board up within WaitTimeoutSeconds, its transitioning flag is cleared and the input
    // released.
    // Gives the flag that turns true once the intro has revealed the board (its show action ran, or it was given
    // up on).
    std::shared_ptr<const bool> StartPregameTransition(IPregameAnimationService& pregame, PregameTransition transition,
        std::function<void(bool didShowPregameAnim, bool skipSnapshot)> push);

    static IGameboardSplash* GameboardSplash();
    // Shows the game-board splash for the board and runs load once the splash reports its download and transition
    // complete. A splash that never does is given up on after WaitTimeoutSeconds (logged): the board then loads
    // all the same, so the player is never left behind it.
    void ShowSplashThenLoad(const Gameboard& gameboard, bool isPush, std::function<void()> load);
    // Removes the splash once the board is revealed (at most WaitTimeoutSeconds later).
    engine::Routine HideSplashWhenRevealed(std::shared_ptr<const bool> revealed, std::string gameId);

    // Replies and alerts that come back after the service is gone do nothing.
    std::weak_ptr<bool> AliveToken() const { return _alive; }

private:
    engine::Routine WatchPregameTransition(std::shared_ptr<bool> pushed, std::string gameId);
    engine::Routine WatchTutorialLoad(std::shared_ptr<bool> loaded);
    engine::Routine LoadIfSplashNeverCompletes(
        std::shared_ptr<const bool> started, std::function<void()> start, std::string gameId);

    std::shared_ptr<IGameboardFactory> _factory;
    std::shared_ptr<Gameboard> _currentGameboard;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
