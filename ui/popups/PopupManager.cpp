/*
 * Admits popup requests from the event bus, shows one at a time and queues the rest. Alerts are
 * first turned into popup requests, so both kinds pass the same admission; ShowPopup then raises
 * an event for the alert view models or calls the presenter registered for the type. Every showing
 * has its own record, and a dismissal counts only once and only for the latest record. A counted
 * dismissal starts a coroutine that waits for the closing popup and then works through the queue.
 * Changes of the root view switch postponing on and off and also serve as dismissal notices.
 */
#include "ui/popups/PopupManager.h"

#include "core/common/LogManager.h"
#include "game/gameboard/EventGameTurnSubmitter.h"
#include "platform/engine/Console.h"
#include "platform/sdk/UrlOpener.h"
#include "services/network/DeviceInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/CountdownAlertViewModel.h"
#include "ui/popups/PopupPayloads.h"

#include <array>
#include <map>

namespace ruvo::ui {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("PopupManager");
    return *logger;
}

// Indexed by the enumerator's value, so the order must be that of PopupType, from 0 to 33. The
// size also tells ShowPopup which values are known types, so a new enumerator needs its name here.
constexpr std::array<const char*, 34> PopupTypeNames = {"Alert", "Confirmation", "Cycling", "StoreFront",
    "OnboardingDM", "FeaturedDazu", "FacebookConnect", "InterstitialPopup", "PushOptInPopup", "RivalryFtue",
    "RivalryBadgeEarnedOverlay", "CountdownAlert", "DailyTeamGoalGrandPrizePopup", "DailyTeamGoalPushPopup",
    "OnboardingTaskList", "VideoPopup", "TournamentXFtuePopup", "TransactionFailedPopup", "TransactionCancelledPopup",
    "ScratcherInfoPopup", "Pallos2Milestone", "Pallos2FbConnect", "TournamentUpdateRequired", "FamilyConfirmEmblem",
    "FamilyRequestAccepted", "VictoryRushRematch", "JackpotLeaderboard", "RoundPassRewards", "Buyback",
    "InAppMessageStandard", "InAppMessageConfirm", "RoundEnded", "GameEntryPopup", "PrizePassMoreInfoPopup"};

// A function-local static is built on first use, so presenters can be registered before a manager
// exists.
std::map<PopupType, std::shared_ptr<IPopupPresenter>>& Presenters()
{
    static std::map<PopupType, std::shared_ptr<IPopupPresenter>> presenters;
    return presenters;
}

RootViewStack* Stack()
{
    // Looked up on each call and null without a stack; callers have to check.
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

std::string LocalizedOr(const std::string& key, const std::string& english, const std::string& note, bool themed)
{
    return LocalizationManager::GetString(key, english, note, themed).value_or(english);
}

} // namespace

const char* ToString(PopupType type)
{
    // A negative value becomes a huge index in the cast and so fails the same test as one that is
    // too large: 15 gives "VideoPopup", 34 and -1 give "Unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < PopupTypeNames.size() ? PopupTypeNames[index] : "Unknown";
}

AlertEvent::AlertEvent()
    : ActionLabel(
        LocalizedOr("AlertDialogActionLabel", "OK", "Default button label to dismiss an alert dialog popup", false))
{ }

// --- Presenter table ---

void PopupManager::RegisterPopup(PopupType type, std::shared_ptr<IPopupPresenter> presenter)
{
    // A second registration for the same type replaces the first.
    Presenters()[type] = std::move(presenter);
}

void PopupManager::UnregisterPopup(PopupType type)
{
    Presenters().erase(type);
}

std::shared_ptr<IPopupPresenter> PopupManager::PresenterFor(PopupType type)
{
    const auto it = Presenters().find(type);
    // The caller gets a reference of its own, so a presenter stays alive while it presents even if
    // its type is unregistered meanwhile.
    return it == Presenters().end() ? nullptr : it->second;
}

// --- Lifecycle ---

void PopupManager::Awake()
{
    // A pointer without an owner: the locator does not keep the manager alive, so OnDestroy has to
    // take the entry out again.
    CommonServiceFactory::Register<PopupManager>(std::shared_ptr<PopupManager>(std::shared_ptr<void>(), this));
}

void PopupManager::Start()
{
    // These handlers capture this object and stay on the bus until OnDestroy removes them.
    _onAlert = DomainEvents::RegisterDomainEventHandler<AlertEvent>(
        [this](const AlertEvent& alert) { ProcessAlertEvent(alert); });
    _onPopup = DomainEvents::RegisterDomainEventHandler<PopupEvent>(
        [this](const PopupEvent& request) { ProcessEvent(request); });
    _onRootViewChanged = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        [this](const RootViewChangedEvent& e) { OnRootViewChanged(e); });
    _onSurvivorRoundEnded
        = DomainEvents::RegisterDomainEventHandler<SurvivorRoundEndedEvent>([](const SurvivorRoundEndedEvent&) {
              auto popup = std::make_shared<SurvivorPopupDto>();
              popup->PopupType = PopupType::RoundEnded;
              // Raised on the bus instead of shown directly, so the round-ended popup waits its
              // turn like any other request.
              DomainEvents::Raise(PopupEvent {PopupType::RoundEnded, std::move(popup)});
          });
}

void PopupManager::OnDestroy()
{
    if (_onAlert)
        DomainEvents::UnregisterDomainEventHandler<AlertEvent>(*_onAlert);
    if (_onPopup)
        DomainEvents::UnregisterDomainEventHandler<PopupEvent>(*_onPopup);
    if (_onRootViewChanged)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_onRootViewChanged);
    if (_onSurvivorRoundEnded)
        DomainEvents::UnregisterDomainEventHandler<SurvivorRoundEndedEvent>(*_onSurvivorRoundEnded);
    // Only its own entry is removed; a manager registered later keeps its place.
    if (CommonServiceFactory::GetServiceIfExists<PopupManager>() == this)
        CommonServiceFactory::Unregister<PopupManager>();
}

// --- Queries ---

bool PopupManager::PopupVisible() const
{
    const ViewModel* current = CurrentViewModel();
    return current && current->IsVisible();
}

bool PopupManager::IsPopup(bool isIsolated, const ViewModel* view)
{
    // Isolated views count as popups, except the new-game overlay, which raises no show or hide
    // event.
    return isIsolated && view && IViewModelSceneLoader::ViewModelName(*view) != NewGameOverlayClass;
}

bool PopupManager::IsPostponingView(const ViewModel* view) const
{
    return view && ViewsToPostpone.contains(IViewModelSceneLoader::ViewModelName(*view));
}

// --- Admission ---

void PopupManager::ProcessAlertEvent(const AlertEvent& alert)
{
    ProcessEvent(ConvertAlertEventToPopupEvent(alert));
}

void PopupManager::ProcessEvent(const PopupEvent& request)
{
    // A request without data has no way to ask for an exception, so it is postponed like the
    // others.
    const bool postponed = _isInViewToPostpone && !(request.Data && request.Data->IgnorePostpone);
    if (!postponed) {
        auto* stack = Stack();
        // A store popup on top gives way to the request. This comes before the test of
        // _isShowingPopup below, so that test sees the state after the pop.
        if (ViewModel* top = stack ? stack->GetViewModelOnTop() : nullptr;
            top && IViewModelSceneLoader::ViewModelName(*top) == StorePopupClass)
            stack->Pop();
    }
    const bool simultaneous = request.Data && request.Data->ShowSimultaneously;
    // ShowSimultaneously lifts only the one-at-a-time rule. In a postponing view such a request
    // still waits unless it also sets IgnorePostpone.
    if (postponed || (_isShowingPopup && !simultaneous)) {
        _eventQueue.push_back(request);
        return;
    }
    ShowPopup(request);
}

// --- Dispatch ---

void PopupManager::ShowPopup(const PopupEvent& request)
{
    // The new record comes before the conversions, because DismissNoticeForCurrent ties its notice
    // to it. From here on, late notices of the previous popup no longer match.
    _showing = std::make_shared<Showing>();
    switch (request.Type) {
    case PopupType::Alert:
        if (auto alert = ConvertAlertPopupEventToAlertEvent(request))
            DomainEvents::Raise(*alert);
        break;
    case PopupType::Confirmation:
        if (auto alert = ConvertConfirmationPopupEventToAlertEvent(request))
            DomainEvents::Raise(*alert);
        break;
    case PopupType::CountdownAlert: {
        // Converted when the countdown popup is there: at once without a scene loader (it is in the scene).
        engine::Handle<engine::Component> self(this);
        auto raise = [self, request] {
            if (auto* manager = static_cast<PopupManager*>(self.Get()))
                if (auto alert = manager->ConvertCountdownAlertPopupEventToAlertEvent(request))
                    DomainEvents::Raise(*alert);
        };
        if (auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>()) {
            // Comes before the load request, since a callback could run inside that call and
            // EndLoading must not come first.
            BeginLoading();
            loader->LoadSceneForViewModel<CountdownAlertViewModel>(
                [self, raise](CountdownAlertViewModel&) {
                    if (auto* manager = static_cast<PopupManager*>(self.Get()))
                        manager->EndLoading(false);
                    raise();
                },
                IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
                [self] {
                    if (auto* manager = static_cast<PopupManager*>(self.Get()))
                        manager->EndLoading(true);
                });
        } else {
            raise();
        }
        break;
    }
    case PopupType::InAppMessageStandard:
    case PopupType::InAppMessageConfirm:
        // In-app message templates are not popup requests.
        Log().Warn("PopupManager: Unrecognized popup type!");
        break;
    default:
        if (auto presenter = PresenterFor(request.Type))
            presenter->Present(*this, request);
        else if (static_cast<std::size_t>(request.Type) < PopupTypeNames.size())
            Log().Warn(std::string("PopupManager: no popup is registered for popup type ") + ToString(request.Type));
        else
            Log().Warn("PopupManager: Unrecognized popup type!");
        break;
    }

    // The common tail. The flag follows what is on screen now (or still loading): a request that showed nothing
    // must not leave later ones waiting for a notice that never comes.
    auto* stack = Stack();
    // While a countdown scene loads, nothing is on the stack yet, but the load count of 1 keeps
    // the flag set and later requests queue. With no isolated view on top and a count of 0, the
    // flag drops and ShowPendingPopup moves on.
    _isShowingPopup = (stack && stack->IsIsolatedViewOnTop()) || _popupsLoading > 0;
    if (request.Data) {
        // Comes after the dispatch: an alert converted above has already copied the payload's
        // callbacks and chained the manager's own in front of them.
        request.Data->OnShow.Subscribe(OnShowCallback());
        if (request.Data->IsError)
            DomainEvents::Raise(ErrorAudioEvent::Instance());
        else
            DomainEvents::Raise(PopupAudioEvent::Instance());
    } else {
        DomainEvents::Raise(PopupAudioEvent::Instance());
    }
}

void PopupManager::OnShow(ViewModel* viewModel)
{
    ViewModel* current = CurrentViewModel();
    // A different popup still present only causes a warning; the new one takes over as current.
    // Being told of the same view model twice is harmless.
    if (current && current != viewModel)
        engine::Console::LogWarning("Trying to show new popup: " + (viewModel ? viewModel->Name() : std::string())
            + " while popup: " + current->Name() + " is still present");
    _currentVM = viewModel;
    // Only ever sets the flag. Clearing it is left to the dismissal and to the tail of ShowPopup.
    if (auto* stack = Stack(); stack && stack->IsIsolatedViewOnTop())
        _isShowingPopup = true;
}

std::function<void(ViewModel*)> PopupManager::OnShowCallback()
{
    engine::Handle<engine::Component> self(this);
    // Callbacks may outlive the manager, so they hold a handle and do nothing once it is gone.
    return [self](ViewModel* viewModel) {
        if (auto* manager = static_cast<PopupManager*>(self.Get()))
            manager->OnShow(viewModel);
    };
}

void PopupManager::DoPushView(
    const std::shared_ptr<PopupDtoBase>& data, ViewModel& viewModel, bool allowBack, bool pushWithTransition)
{
    // The data goes in before the object is activated and pushed, so the view has its content when
    // it first appears.
    viewModel.SetData(engine::Value::Boxed(data));
    viewModel.GetGameObject().SetActive(true);
    if (auto* stack = Stack()) {
        if (pushWithTransition)
            stack->Push(&viewModel, true, allowBack);
        else
            stack->PushWithoutTransition(&viewModel, allowBack, {}, true);
    }
    // Comes after the push, because OnShow looks for an isolated view on top of the stack.
    OnShow(&viewModel);
}

void PopupManager::EndLoading(bool failed)
{
    // The guard keeps the count from going below zero, which would hide a later load from the busy
    // test.
    if (_popupsLoading > 0)
        --_popupsLoading;
    // A popup whose scene could not be loaded shows nothing: let the next one through.
    if (failed)
        NoticeFor(_showing);
}

// --- Release ---

void PopupManager::NoticeFor(const std::shared_ptr<Showing>& showing)
{
    // One closing can be reported twice, by the alert's callback and by the root view change. The
    // first report marks the record and the second stops here, so the queue advances by one step.
    // A null record or one from an earlier showing is ignored too.
    if (!showing || showing != _showing || showing->Dismissed)
        return;
    showing->Dismissed = true;
    OnPopupDismiss();
}

std::function<void()> PopupManager::DismissNoticeForCurrent()
{
    engine::Handle<engine::Component> self(this);
    // Held weakly: once ShowPopup has replaced the record, an old notice normally locks to null
    // and does nothing.
    std::weak_ptr<Showing> showing = _showing;
    return [self, showing] {
        if (auto* manager = static_cast<PopupManager*>(self.Get()))
            manager->NoticeFor(showing.lock());
    };
}

void PopupManager::OnPopupDismiss()
{
    // With requests waiting, _isShowingPopup is left as it is. After a dismissal it is still set,
    // so a request that arrives before the coroutine runs joins the end of the queue instead of
    // overtaking it.
    if (!_eventQueue.empty() && !_isInViewToPostpone) {
        if (_pending.IsRunning())
            return; // already releasing the next request
        _pending = StartCoroutine(ShowPendingPopup());
        return;
    }
    // Reached with an empty queue or in a postponing view. In the second case the queue stays as
    // it is until that view is popped.
    _currentVM = nullptr;
    _isShowingPopup = false;
}

engine::Routine PopupManager::ShowPendingPopup()
{
    // At least a frame: the closing popup finishes its own callbacks before the next one opens.
    co_await engine::WaitForNextFrame {};
    while (true) {
        const ViewModel* current = CurrentViewModel();
        // Looks at the current view model afresh every frame; it may be gone, or inactive and past
        // its transition, before the next popup may open.
        if (!current || !(current->IsActiveAndEnabled() || current->IsTransitioning()))
            break;
        co_await engine::WaitForNextFrame {};
    }
    _currentVM = nullptr;
    // A request that shows nothing (no popup registered, a wrong payload) hands over to the next one at once, so
    // the queue never waits for a dismissal that cannot come.
    while (!_eventQueue.empty()) {
        // Taken off the queue before it is shown, because showing raises events whose handlers may
        // add requests to the same queue.
        PopupEvent next = std::move(_eventQueue.front());
        _eventQueue.pop_front();
        ShowPopup(next);
        // With A, B and C queued and no presenter for A, A is logged and dropped, B shows and ends
        // the loop, and C stays for the next dismissal.
        if (_isShowingPopup || _isInViewToPostpone)
            break;
    }
}

void PopupManager::OnRootViewChanged(const RootViewChangedEvent& e)
{
    // The popped view is handled before the new one. When one postponing view gives way to
    // another, the flag is cleared here and set again below.
    if (e.PoppedView) {
        if (IsPostponingView(e.PoppedView)) {
            _isInViewToPostpone = false;
            OnPopupDismiss();
        } else if (e.PoppedView == CurrentViewModel()) {
            // The popup left the stack without necessarily running its dismiss callback, so this
            // stands in for it; NoticeFor drops the duplicate if both arrive.
            NoticeFor(_showing);
        }
        if (IsPopup(e.WasPoppedViewIsolated, e.PoppedView))
            DomainEvents::Raise(HidePopupEvent {});
    }
    if (IsPostponingView(e.NewView))
        _isInViewToPostpone = true;
    else if (!e.IsNewViewIsolated)
        _isInViewToPostpone = false;
    if (IsPopup(e.IsNewViewIsolated, e.NewView))
        DomainEvents::Raise(ShowPopupEvent {});
}

// --- Conversions ---

PopupEvent PopupManager::ConvertAlertEventToPopupEvent(const AlertEvent& alert)
{
    PopupEvent request;
    // Typed as the shared base, so the fields common to both kinds are copied once, after the
    // branch.
    std::shared_ptr<AlertDto> payload;
    if (alert.IsConfirm) {
        auto confirmation = std::make_shared<ConfirmationPopupDto>();
        confirmation->ActionLabel = alert.ActionLabel;
        confirmation->OnAccept = alert.OnAccept;
        confirmation->DeclineLabel = alert.DeclineLabel;
        confirmation->OnDefaultDismiss = alert.OnDefaultDismiss;
        request.Type = PopupType::Confirmation;
        payload = confirmation;
    } else {
        auto standard = std::make_shared<StandardAlertDto>();
        standard->ActionLabel = alert.ActionLabel;
        standard->OnAccept = alert.OnAccept;
        request.Type = PopupType::Alert;
        payload = standard;
    }
    payload->DisableBackButtonDismiss = alert.DisableBackButtonDismiss;
    payload->Title = alert.Title;
    payload->Message = alert.Message;
    payload->IsError = alert.IsError;
    payload->DontUseDismissOnClose = alert.DontUseDismissOnClose;
    payload->OnDismiss = alert.OnDismiss;
    payload->OnClose = alert.OnClose;
    payload->CustomData = alert.CustomData;
    payload->IgnorePostpone = alert.IgnorePostpone;
    request.Data = payload;
    return request;
}

namespace {

// The manager's show notice first, then the payload's own callbacks as they are now.
std::function<void(ViewModel*)> ChainOnShow(
    std::function<void(ViewModel*)> managers, const engine::CallbackList<ViewModel*>& payloads)
{
    return [managers = std::move(managers), payloads](ViewModel* viewModel) {
        // The manager goes first, so it already knows the current popup when a payload callback
        // runs and perhaps asks for it.
        managers(viewModel);
        payloads.Invoke(viewModel);
    };
}

std::function<void()> ChainDismiss(std::function<void()> first, std::function<void()> notice)
{
    // Calling an empty std::function throws, so a payload without a callback gets the bare notice.
    if (!first)
        return notice;
    return [first = std::move(first), notice = std::move(notice)] {
        // The payload's callback finishes before the manager hears of the dismissal and may start
        // on the queue.
        first();
        notice();
    };
}

} // namespace

std::optional<AlertForVMEvent> PopupManager::ConvertAlertPopupEventToAlertEvent(const PopupEvent& request)
{
    // A dynamic_cast of a null pointer gives null, so missing data and data of another type take
    // the same way out.
    const auto* payload = dynamic_cast<const StandardAlertDto*>(request.Data.get());
    if (!payload) {
        Log().Warn("Null data or wrong type of data for Alert");
        return std::nullopt;
    }
    AlertForVMEvent alert;
    alert.DisableBackButtonDismiss = payload->DisableBackButtonDismiss;
    alert.Title = payload->Title;
    alert.Message = payload->Message;
    alert.IsError = payload->IsError;
    alert.ActionLabel = payload->ActionLabel;
    alert.DontUseDismissOnClose = payload->DontUseDismissOnClose;
    alert.OnClose = payload->OnClose;
    alert.OnAccept = payload->OnAccept;
    alert.OnDismiss = payload->OnDismiss;
    alert.CustomData = payload->CustomData;
    alert.IgnorePostpone = payload->IgnorePostpone;
    alert.ImageColor = payload->ImageColor;
    alert.Image = payload->Image;
    alert.ForegroundImage = payload->ForegroundImage;
    alert.NoButtons = payload->NoButton;
    alert.IsConfirm = false;
    alert.OnShow = ChainOnShow(OnShowCallback(), payload->OnShow);
    // The notice belongs to the record that is current now, so the conversion has to run after
    // ShowPopup has made the new one.
    alert.OnDefaultDismiss = ChainDismiss(payload->OnDefaultDismiss, DismissNoticeForCurrent());
    return alert;
}

std::optional<AlertForVMEvent> PopupManager::ConvertConfirmationPopupEventToAlertEvent(const PopupEvent& request)
{
    const auto* payload = dynamic_cast<const ConfirmationPopupDto*>(request.Data.get());
    if (!payload) {
        Log().Warn("Null data or wrong type of data for ConfirmationPopup");
        return std::nullopt;
    }
    AlertForVMEvent alert;
    alert.DisableBackButtonDismiss = payload->DisableBackButtonDismiss;
    alert.Title = payload->Title;
    alert.Message = payload->Message;
    alert.DontUseDismissOnClose = payload->DontUseDismissOnClose;
    alert.OnDismiss = payload->OnDismiss;
    alert.CustomData = payload->CustomData;
    alert.OnClose = payload->OnClose;
    alert.ActionLabel = payload->ActionLabel;
    alert.DeclineLabel = payload->DeclineLabel;
    alert.OnAccept = payload->OnAccept;
    alert.ImageColor = payload->ImageColor;
    alert.Image = payload->Image;
    alert.ForegroundImage = payload->ForegroundImage;
    alert.AcceptButtonColor = payload->AcceptButtonColor;
    alert.IgnorePostpone = payload->IgnorePostpone;
    alert.HasCost = payload->HasCost;
    alert.Cost = payload->Cost;
    alert.CostImage = payload->CostImage;
    // Marks the two-button form; a confirmation also carries the decline label and the cost, which
    // a plain alert does not set.
    alert.IsConfirm = true;
    alert.NoButtons = false;
    alert.OnShow = ChainOnShow(OnShowCallback(), payload->OnShow);
    alert.OnDefaultDismiss = ChainDismiss(payload->OnDefaultDismiss, DismissNoticeForCurrent());
    return alert;
}

std::optional<AlertForVMEvent> PopupManager::ConvertCountdownAlertPopupEventToAlertEvent(const PopupEvent& request)
{
    const auto* payload = dynamic_cast<const CountdownAlertPopupDto*>(request.Data.get());
    if (!payload) {
        Log().Warn("Null data or wrong type of data for CountdownAlertPopup");
        return std::nullopt;
    }
    AlertForVMEvent alert;
    alert.DisableBackButtonDismiss = payload->DisableBackButtonDismiss;
    alert.Title = payload->Title;
    alert.Message = payload->Message;
    alert.IsError = payload->IsError;
    alert.DontUseDismissOnClose = payload->DontUseDismissOnClose;
    alert.OnDismiss = payload->OnDismiss;
    alert.OnClose = payload->OnClose;
    alert.IgnorePostpone = payload->IgnorePostpone;
    alert.IsConfirm = false;
    // Without a target the key is still added, with an empty value. That keeps the data non-empty,
    // so CountdownAlertViewModel accepts the alert; it then finds no DateTime in it and shows an
    // empty countdown.
    engine::Value target;
    if (payload->DisplayedTimeCountdownTo)
        target = engine::Value::Boxed(*payload->DisplayedTimeCountdownTo);
    alert.CustomData = std::make_shared<CustomAlertPayload>(CustomAlertPayload::AlertType::CountdownAlert,
        std::map<std::string, engine::Value> {{CountdownAlertViewModel::TargetKey, target}});
    alert.OnShow = ChainOnShow(OnShowCallback(), payload->OnShow);
    alert.OnDefaultDismiss = DismissNoticeForCurrent();
    return alert;
}

// --- The update-required alert ---

void PopupManager::LaunchUpdateRequiredPopup()
{
    auto payload = std::make_shared<StandardAlertDto>();
    // Texts without an English default show their key when the table lacks them, as localized labels do.
    payload->Title = LocalizationManager::GetString("UpdateRequiredTitle").value_or("UpdateRequiredTitle");
    payload->Message = LocalizedOr("UpdateRequiredDescription",
        "It looks like this game mode requires the latest version of Ruvo Orvanta",
        "Description that appears when you try to enter on a tournament type not supported in your current game "
        "version",
        true);
    payload->ActionLabel = LocalizationManager::GetString("UpdateAppButtonLabel").value_or("UpdateAppButtonLabel");
    payload->DontUseDismissOnClose = true;
    payload->OnDismiss = [] {
        // Without a URL opener no store page is opened, but the input is still released below.
        if (auto* opener = CommonServiceFactory::GetServiceIfExists<sdk::IUrlOpener>()) {
            const auto device = DeviceInfo::Instance();
            opener->OpenURL("market://details?id=" + (device ? device->Bundle : std::string()));
        }
        DomainEvents::Raise(RootViewBlockInputEvent(false));
    };
    // Input has to be released on this way out as well, or the player could be left with a blocked
    // screen.
    payload->OnDefaultDismiss = [] { DomainEvents::Raise(RootViewBlockInputEvent(false)); };
    // Goes through the bus, so this alert can be queued or postponed like any other.
    DomainEvents::Raise(PopupEvent {PopupType::Alert, payload});
}

} // namespace ruvo::ui
