#include "features/messaging/InAppMessageLoader.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"

namespace ruvo::ui {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("InAppMessageLoader");
    return *logger;
}

} // namespace

InAppMessageLoader::InAppMessageLoader()
    : _onMessage(DomainEvents::RegisterDomainEventHandler<InAppMessageEvent>(
        [this](const InAppMessageEvent& message) { Show(message); }))
{ }

InAppMessageLoader::~InAppMessageLoader()
{
    DomainEvents::UnregisterDomainEventHandler<InAppMessageEvent>(*_onMessage);
}

void InAppMessageLoader::Show(const InAppMessageEvent& message)
{
    if (message.Type != PopupType::InAppMessageStandard && message.Type != PopupType::InAppMessageConfirm) {
        Log().Warn(std::string("In-app message type ") + ToString(message.Type) + " is not supported");
        return;
    }
    auto* presenter = CommonServiceFactory::GetServiceIfExists<IInAppMessagePresenter>();
    if (!presenter) {
        Log().Warn(std::string("No template screens to show an in-app message of type ") + ToString(message.Type));
        return;
    }
    presenter->Present(message);
    if (message.Data)
        message.Data->OnShow.Invoke(nullptr);
}

} // namespace ruvo::ui
