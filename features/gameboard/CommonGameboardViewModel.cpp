/*
 * Ties one refresh handler to the view model's lifetime: OnLoaded registers it, and OnDestroy or
 * the destructor, whichever comes first, removes it. Each refresh then has to pass the filter in
 * OnGameboardRefreshedHandler.
 */
#include "features/gameboard/CommonGameboardViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"

namespace ruvo::ui {

std::shared_ptr<ruvo::Gameboard> CommonGameboardViewModel::Gameboard() const
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? service->CurrentGameboard() : nullptr;
}

void CommonGameboardViewModel::OnLoaded()
{
    // A repeated OnLoaded must not register a second handler: refreshes would run twice, and the
    // pointer needed to unregister the first would be overwritten.
    if (_gameboardRefreshEventHandler)
        return;
    _gameboardRefreshEventHandler = DomainEvents::RegisterDomainEventHandler<GameboardRefreshEvent>(
        [this](const GameboardRefreshEvent& refresh) { OnGameboardRefreshedHandler(refresh); });
}

CommonGameboardViewModel::~CommonGameboardViewModel()
{
    UnregisterRefreshHandler();
}

void CommonGameboardViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    UnregisterRefreshHandler();
}

void CommonGameboardViewModel::UnregisterRefreshHandler()
{
    // The reset turns a second call into a no-op, as when the destructor follows OnDestroy. The
    // registered lambda captures this, so it must not outlive the object.
    if (_gameboardRefreshEventHandler) {
        DomainEvents::UnregisterDomainEventHandler<GameboardRefreshEvent>(*_gameboardRefreshEventHandler);
        _gameboardRefreshEventHandler.reset();
    }
}

void CommonGameboardViewModel::OnGameboardRefreshedHandler(const GameboardRefreshEvent& refresh)
{
    if (refresh.IsTutorial || !IsShownActive())
        return;
    OnGameboardRefreshed(refresh.UpdateContext);
    if (GameDataUpdateEvent::IsGameboardTurnUpdateProperty(refresh.UpdateContext))
        RefreshTurnProperties();
    else
        RefreshAllProperties();
}

} // namespace ruvo::ui
