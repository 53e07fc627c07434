#include "features/messaging/ClientInAppMessagingService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/core/DomainEvents.h"
#include "services/messaging/InAppMessagesService.h"
#include "services/messaging/PellidorMessagingPlatform.h"

namespace ruvo::ui {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("ClientInAppMessagingService");
    return *logger;
}

} // namespace

ClientInAppMessagingService::~ClientInAppMessagingService()
{
    if (_platform)
        _platform->OnTriggeredNewInAppMessage.Unsubscribe(_subscription);
}

void ClientInAppMessagingService::Initialize(PellidorMessagingPlatform& platform)
{
    if (_platform)
        _platform->OnTriggeredNewInAppMessage.Unsubscribe(_subscription);
    _platform = &platform;
    _subscription = platform.OnTriggeredNewInAppMessage.Subscribe(
        [this](const std::string& placement, const InAppMessage& message) {
            OnInAppMessageTriggered(placement, message);
        });
    platform.OnInAppMessagesRawServerFetched([](std::function<void(const std::string&)> callback) {
        if (auto* service = CommonServiceFactory::GetServiceIfExists<InAppMessagesService>())
            service->GetAllInAppMessages(std::move(callback));
    });
}

void ClientInAppMessagingService::TriggerPlacement(const std::string& placement)
{
    if (!_platform) {
        Log().Warn("Trying to access In App Messaging Service before the class is initialized");
        return;
    }
    _platform->TriggerInAppMessage(placement);
}

std::optional<PopupType> ClientInAppMessagingService::GetPopupType(const InAppMessage& message)
{
    if (message.TemplateId == "standard_interstitial" || message.TemplateId == "test_trigger_template")
        return PopupType::InAppMessageStandard;
    if (message.TemplateId == "confirm_interstitial")
        return PopupType::InAppMessageConfirm;
    return std::nullopt;
}

void ClientInAppMessagingService::OnInAppMessageTriggered(const std::string& placement, const InAppMessage& message)
{
    const auto type = GetPopupType(message);
    if (!type) {
        Log().Warn("In-app message " + message.Id + " has a template that is not supported");
        return;
    }
    auto dto = std::make_shared<InAppMessagePopupDto>();
    dto->Source = message;
    dto->Placement = placement;
    dto->Type = *type;
    dto->Title = message.TextProperty("title");
    dto->Message = message.TextProperty("message");
    const std::string screenName = ToString(*type);
    const std::string entityCategory = ruvo::ToString(message.Type);
    std::weak_ptr<bool> alive = _alive;
    auto* platform = _platform;
    dto->OnShow.Subscribe([=, id = message.Id](ViewModel*) {
        if (!alive.lock())
            return;
        DomainEvents::Raise(InAppMessageTransitionEvent {InAppMessageTransitionEvent::State::OnWillShow});
        platform->HandleImpression(id, placement, "0", screenName, entityCategory);
    });
    dto->OnButtonPressed = [=, id = message.Id](const std::string& buttonId) {
        if (!alive.lock())
            return;
        DomainEvents::Raise(InAppMessageTransitionEvent {InAppMessageTransitionEvent::State::OnWillDismiss});
        platform->HandleAction(id, placement, "0", screenName, buttonId, "", "", entityCategory);
    };
    DomainEvents::Raise(InAppMessageEvent {*type, dto});
}

} // namespace ruvo::ui
