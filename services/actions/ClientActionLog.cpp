#include "services/actions/ClientActionLog.h"

#include "services/account/UserLoggedOutEvent.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"

namespace ruvo {

void ClientActionLog::Initialize(engine::Handle<engine::Component> routineRunner)
{
    _routineRunner = std::move(routineRunner);
    _hasPendingClientActionsToSend = false;
    // A logged-out player's actions are not sent on behalf of the next one.
    _onLoggedOut = DomainEvents::RegisterDomainEventHandler<UserLoggedOutEvent>(
        [](const UserLoggedOutEvent&) { _hasPendingClientActionsToSend = false; });
    _onShutDown = DomainEvents::RegisterDomainEventHandler<ShutDownEvent>(
        [](const ShutDownEvent&) { _routineRunner = nullptr; });
}

} // namespace ruvo
