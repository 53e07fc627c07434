#pragma once

// The base of the gameboard screen's view models. It holds no game of its own: Gameboard() reads the gameboard
// service's current board on every use. Once the screen's scene has loaded (OnLoaded) it hears GameboardRefreshEvent
// and, for a refresh that is not the tutorial's and arrives while it is active, enabled and visible in its hierarchy,
// runs OnGameboardRefreshed with the refresh's context and then RefreshTurnProperties for a turn update or
// RefreshAllProperties for any other context (both announce every property unless overridden). The event's game id
// is not compared with the current board. Main thread only.

#include "game/model/GameDataUpdateEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>

namespace ruvo {
class Gameboard;
struct GameboardRefreshEvent;
} // namespace ruvo

namespace ruvo::ui {

class CommonGameboardViewModel : public ViewModel {
public:
    // A component that never woke gets no OnDestroy: its handlers go with it here.
    ~CommonGameboardViewModel() override;

    // The board of the open game (none when no game is open or no gameboard service is registered).
    std::shared_ptr<ruvo::Gameboard> Gameboard() const;

    virtual void OnLoaded();
    virtual void RefreshAllProperties() { RaiseAllPropertiesChanged(); }
    virtual void RefreshTurnProperties() { RaiseAllPropertiesChanged(); }
    virtual void OnGameboardRefreshed(GameDataUpdateContext /*context*/) { }

    // Hooks of the classic screen's command handlers; nothing to do here.
    void RegisterChildViewModelsCommandHandlers() { }
    void UnregisterChildViewModelsCommandHandlers() { }

protected:
    void OnDestroy() override;
    // Active, enabled and visible in its hierarchy: the condition of most handlers.
    bool IsShownActive() const { return IsActiveAndEnabled() && IsVisibleInHierarchy(); }

private:
    void UnregisterRefreshHandler();
    void OnGameboardRefreshedHandler(const GameboardRefreshEvent& refresh);

    std::shared_ptr<GenericHandler<GameboardRefreshEvent>> _gameboardRefreshEventHandler;
};

} // namespace ruvo::ui
