#include "services/notifications/Notification.h"

#include "core/common/CommonServiceFactory.h"

namespace ruvo {

void NotificationManager::Start()
{
    // The locator does not own a component: the slot is cleared again when this one goes.
    CommonServiceFactory::Register<NotificationManager>(
        std::shared_ptr<NotificationManager>(this, [](NotificationManager*) {}));
}

void NotificationManager::OnDestroy()
{
    if (CommonServiceFactory::GetServiceIfExists<NotificationManager>() == this)
        CommonServiceFactory::Unregister<NotificationManager>();
}

} // namespace ruvo
