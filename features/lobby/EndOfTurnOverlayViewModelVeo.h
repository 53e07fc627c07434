#pragma once

// EndOfTurnOverlayViewModelVeo: the overlay that slides up over a game once the player's turn has been submitted:
// a strip of the other games waiting for the player, filled against a budget of GameCellCap cards in a fixed order
// of kinds, with buttons back to the lobby and to the friends list. It decides itself when it shows: at once, or,
// while the board's submission animation runs, behind the scoreboard's spin ("WaitForScoreboardSpinAnimation") on
// the gameboard's main queue; a spin that never comes ends the wait after SpinWaitLimitSeconds. Main thread.

#include "features/lobby/EndOfTurnScrimEvents.h"
#include "features/lobby/GameCellCollectionViewModel.h"

#include <cstdint>
#include <memory>

namespace ruvo {
class Gameboard;
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

struct UpdateEotoVisibilityEvent;

class EndOfTurnOverlayViewModelVeo : public GameCellCollectionViewModel {
public:
    static constexpr int GameCellCap = 8;
    static constexpr double SpinWaitLimitSeconds = 3;
    static constexpr const char* ShowEotoActionName = "ShowEoto";
    static constexpr const char* SpinActionName = "WaitForScoreboardSpinAnimation";

    static void Register(engine::TypeRegistry& registry);

    std::shared_ptr<ruvo::Gameboard> Gameboard() const;
    // A board is open, it is not the player's turn and the board's screen is up.
    bool IsEndOfTurn() const;
    virtual bool ShouldShowEoto() const;
    bool IsRematchAvailable() const;
    bool IsShowing() const { return _isShowingEoto; }
    bool IsSlideInTriggered() const { return _slideInTriggered; }

    void UpdateEotoVisibility(bool skipWaitForAdvert);
    void GoToHomeScreen();
    void OpenPallos();
    void TriggerEndOfTurnOverlayScrimShownEvent();
    void SetupScrollRect(bool onboarding);
    void OnLoaded();

    void DefineRetrievers() override;
    void RetrieveAllGames() override;
    // The retrievers in the order the strip asks them.
    const std::vector<std::shared_ptr<GamesRetriever>>& Retrievers() const { return _gamesRetrievers; }
    // Every card of the strip, in the retrievers' order.
    engine::Value StripGames() const;

    // Scene settings.
    engine::Handle<engine::GameObject> gameCardsContainer;
    engine::Handle<engine::GameObject> newGameCard;

protected:
    void OnDestroy() override;

private:
    bool ShowAction();
    bool CoreLoopOnboardingInProgress() const;

    bool _isShowingEoto = false;
    bool _slideInTriggered = false;
    engine::Handle<engine::Component> _animator;
    std::shared_ptr<GenericHandler<UpdateEotoVisibilityEvent>> _onVisibility;
    std::vector<std::function<void()>> _unsubscribe;
};

} // namespace ruvo::ui
