/*
 * Forwards login events from the domain-event bus to the analytics service; the constructor
 * registers the static Track, and the destructor removes that same handler.
 */
#include "features/analytics/LoginFlowTracking.h"

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/LoginFlowEvent.h"
#include "services/core/DomainEvents.h"

namespace ruvo::ui {

LoginFlowTracking::LoginFlowTracking()
    : _handler(DomainEvents::RegisterDomainEventHandler<analytics::LoginFlowEvent>(
        std::function<void(const analytics::LoginFlowEvent&)>(&LoginFlowTracking::Track)))
{ }

LoginFlowTracking::~LoginFlowTracking()
{
    DomainEvents::UnregisterDomainEventHandler<analytics::LoginFlowEvent>(*_handler);
}

// Needs no instance, so the registered handler holds no pointer to the tracking object. The four
// values are passed on unchanged.
void LoginFlowTracking::Track(const analytics::LoginFlowEvent& event)
{
    analytics::AnalyticsService::Instance().TrackEvent(analytics::AnalyticsEventType::Game, EventName,
        analytics::AnalyticsEventPriority::Medium,
        {{"login_type", engine::Value(event.LoginType)}, {"action", engine::Value(event.Action)},
            {"initial_login", engine::Value(event.InitialLogin)}, {"error_code", engine::Value(event.ErrorCode)}});
}

} // namespace ruvo::ui
