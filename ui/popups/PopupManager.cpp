#include "ui/popups/PopupManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "ui/navigation/NavigationEvents.h"

#include <array>

namespace ruvo::ui {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("PopupManager");
    return *logger;
}

constexpr std::array<const char*, 34> PopupTypeNames = {"Alert", "Confirmation", "Cycling", "StoreFront",
    "OnboardingDM", "FeaturedDazu", "FacebookConnect", "InterstitialPopup", "PushOptInPopup", "RivalryFtue",
    "RivalryBadgeEarnedOverlay", "CountdownAlert", "DailyTeamGoalGrandPrizePopup", "DailyTeamGoalPushPopup",
    "OnboardingTaskList", "VideoPopup", "TournamentXFtuePopup", "TransactionFailedPopup", "TransactionCancelledPopup",
    "ScratcherInfoPopup", "Pallos2Milestone", "Pallos2FbConnect", "TournamentUpdateRequired", "FamilyConfirmEmblem",
    "FamilyRequestAccepted", "VictoryRushRematch", "JackpotLeaderboard", "RoundPassRewards", "Buyback",
    "InAppMessageStandard", "InAppMessageConfirm", "RoundEnded", "GameEntryPopup", "PrizePassMoreInfoPopup"};

} // namespace

const char* ToString(PopupType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < PopupTypeNames.size() ? PopupTypeNames[index] : "Unknown";
}

void PopupManager::Awake()
{
    CommonServiceFactory::Register<PopupManager>(std::shared_ptr<PopupManager>(std::shared_ptr<void>(), this));
}

void PopupManager::Start()
{
    _onAlert = DomainEvents::RegisterDomainEventHandler<AlertEvent>(
        [this](const AlertEvent& alert) { ProcessAlertEvent(alert); });
    _onPopup = DomainEvents::RegisterDomainEventHandler<PopupEvent>(
        [this](const PopupEvent& request) { ProcessEvent(request); });
}

void PopupManager::OnDestroy()
{
    if (_onAlert)
        DomainEvents::UnregisterDomainEventHandler<AlertEvent>(*_onAlert);
    if (_onPopup)
        DomainEvents::UnregisterDomainEventHandler<PopupEvent>(*_onPopup);
    if (CommonServiceFactory::GetServiceIfExists<PopupManager>() == this)
        CommonServiceFactory::Unregister<PopupManager>();
}

void PopupManager::ProcessEvent(const PopupEvent& request)
{
    const bool simultaneous = request.Data && request.Data->ShowSimultaneously;
    if (_current && !simultaneous) {
        _eventQueue.push_back(request);
        return;
    }
    ShowPopup(request);
}

void PopupManager::ProcessAlertEvent(const AlertEvent& alert)
{
    PopupEvent request;
    if (alert.IsConfirm) {
        auto dto = std::make_shared<ConfirmationPopupDto>();
        dto->OnAccept = alert.OnAccept;
        dto->ActionLabel = alert.ActionLabel;
        dto->DeclineLabel = alert.DeclineLabel;
        request.Type = PopupType::Confirmation;
        request.Data = dto;
    } else {
        auto dto = std::make_shared<StandardAlertDto>();
        dto->OnAccept = alert.OnAccept;
        dto->ButtonLabel = alert.ActionLabel;
        request.Type = PopupType::Alert;
        request.Data = dto;
    }
    request.Data->Title = alert.Title;
    request.Data->Message = alert.Message;
    request.Data->IsError = alert.IsError;
    request.Data->OnDismiss = alert.OnDismiss;
    ProcessEvent(request);
}

void PopupManager::ShowPopup(const PopupEvent& request)
{
    auto* presenter = CommonServiceFactory::GetServiceIfExists<IPopupPresenter>();
    if (!presenter) {
        Log().Warn(std::string("No popup screens to show a popup of type ") + ToString(request.Type));
        return;
    }
    _current = request;
    if (request.Data && request.Data->IsError)
        DomainEvents::Raise(ErrorAudioEvent::Instance());
    else
        DomainEvents::Raise(PopupAudioEvent::Instance());
    presenter->Present(request);
    if (request.Data)
        request.Data->OnShow.Invoke(nullptr);
}

void PopupManager::OnPopupDismiss()
{
    _current.reset();
    if (_eventQueue.empty())
        return;
    auto next = std::move(_eventQueue.front());
    _eventQueue.pop_front();
    ShowPopup(next);
}

} // namespace ruvo::ui
