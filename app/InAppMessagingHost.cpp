/*
 * Creates the messaging service with the component, initialises it in Awake once the template
 * loader exists, and destroys both in OnDestroy.
 */
#include "app/InAppMessagingHost.h"

#include "features/messaging/ClientInAppMessagingService.h"
#include "features/messaging/InAppMessageLoader.h"
#include "services/sdk/PellidorPlatform.h"

namespace ruvo::app {

InAppMessagingHost::InAppMessagingHost()
    : _service(std::make_unique<ui::ClientInAppMessagingService>())
{ }

// Defaulted here, where the two owned types are complete; the header only forward-declares them.
InAppMessagingHost::~InAppMessagingHost() = default;

void InAppMessagingHost::Awake()
{
    _loader = std::make_unique<ui::InAppMessageLoader>();
    _service->Initialize(PellidorPlatform::Instance().GetPellidorMessagingPlatform());
}

void InAppMessagingHost::OnDestroy()
{
    // Reverse of creation: the loader goes first.
    _loader.reset();
    _service.reset();
}

} // namespace ruvo::app
