/*
 * Asks for notification permission as the component wakes, and keeps its service locator entry in
 * step with its own lifetime.
 */
#include "services/notifications/PushApprovalManager.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "services/app/AutomationConfigProvider.h"
#include "services/sdk/PellidorPlatform.h"

#include <exception>
#include <memory>

namespace ruvo {

void PushApprovalManager::Awake()
{
    // The aliasing constructor with an empty owner yields a pointer that never deletes this
    // component.
    CommonServiceFactory::Register<PushApprovalManager>(
        std::shared_ptr<PushApprovalManager>(std::shared_ptr<void>(), this));
    if (!AutomationConfigProvider::AutomationConfigUrl.empty())
        return;
    try {
        PellidorPlatform::Instance().TryToApproveNotifications(false);
    } catch (const std::exception& error) {
        engine::Console::LogWarning(std::string("Notification permission could not be asked: ") + error.what());
    }
}

void PushApprovalManager::OnDestroy()
{
    // Another instance may have taken the slot since; its registration is left alone.
    if (CommonServiceFactory::GetServiceIfExists<PushApprovalManager>() == this)
        CommonServiceFactory::Unregister<PushApprovalManager>();
}

} // namespace ruvo
