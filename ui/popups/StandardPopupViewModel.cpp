/*
 * Queues incoming alerts and shows them one at a time as an isolated entry of RootViewStack. An
 * AlertForVMEvent that EventIsForMe takes joins _pendingAlerts, and a single coroutine waits until
 * the popup is idle before Present copies the alert into the bound properties. Accept and Dismiss
 * move the callbacks out of the members, remove the entry and then run them; Close runs OnClose
 * and goes on through Dismiss. The gift forfeit popup shares this path and differs in the alerts
 * it takes and the two flags it reads from their custom data.
 */
#include "ui/popups/StandardPopupViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/EventSoundPlayer.h"

namespace ruvo::ui {

void StandardPopupViewModel::Register(engine::TypeRegistry& registry)
{
    using P = StandardPopupViewModel;
    registry.Define<P, ViewModel>("StandardPopupViewModel")
        .Creatable()
        .Property("Message", &P::Message, &P::SetMessage)
        .Property("Title", &P::Title, &P::SetTitle)
        .Property("ActionLabel", &P::ActionLabel, &P::SetActionLabel)
        .Property("DeclineLabel", &P::DeclineLabel, &P::SetDeclineLabel)
        .Property("IsConfirm", &P::IsConfirm, &P::SetIsConfirm)
        .Property("ImageColor", &P::ImageColor, &P::SetImageColor)
        .Property("Image", &P::Image, &P::SetImage)
        .Property("ForegroundImage", &P::ForegroundImage, &P::SetForegroundImage)
        .Property("HasImage", &P::HasImage, &P::SetHasImage)
        .Property("HasButtons", &P::HasButtons, &P::SetHasButtons)
        .Property("AcceptButtonColor", &P::AcceptButtonColor, &P::SetAcceptButtonColor)
        .Property("HasCost", &P::HasCost, &P::SetHasCost)
        .Property("Cost", &P::Cost, &P::SetCost)
        .Property("CostImage", &P::CostImage, &P::SetCostImage)
        .Property("IsCostFree", &P::IsCostFree)
        .Property("IsCostPaid", &P::IsCostPaid)
        .Method("Accept", &P::Accept)
        // Buttons call the plain dismissal by name; the form that skips OnDismiss is for code only, so that a
        // command binding has one overload to call.
        .Method("Dismiss", static_cast<void (P::*)()>(&P::Dismiss))
        .Method("Close", &P::Close);
}

void StandardPopupViewModel::Awake()
{
    _onAlert = DomainEvents::RegisterDomainEventHandler<AlertForVMEvent>(
        [this](const AlertForVMEvent& alert) { ProcessEvent(alert); });
    // The flag is passed as dontCallOnDismiss: back still closes the popup when it is set, but
    // OnDismiss is skipped.
    _onBack = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>([this](const HardwareBackEvent&) {
        if (IsActiveAndOnTopOfViewStack())
            Dismiss(_disableBackButtonDismiss);
    });
    // Hidden until an alert arrives.
    GetGameObject().SetActive(false);
}

void StandardPopupViewModel::OnEnable()
{
    ViewModel::OnEnable();
    StartCoroutine(EventSoundPlayer::RaiseTriggerNextFrame(engine::Handle<engine::Component>(this), "DelayedOnEnable"));
}

void StandardPopupViewModel::OnDestroy()
{
    // Both handlers capture this, so they have to be unregistered before the object is gone. A
    // token is empty if Awake never ran.
    if (_onAlert)
        DomainEvents::UnregisterDomainEventHandler<AlertForVMEvent>(*_onAlert);
    if (_onBack)
        DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*_onBack);
    ViewModel::OnDestroy();
}

void StandardPopupViewModel::ProcessEvent(const AlertForVMEvent& alert)
{
    if (EventIsForMe(alert))
        Show(alert);
}

// Takes alerts without custom data and the two types named here. GiftForfeit alerts are left to
// the subclass, so one alert does not open both popups.
bool StandardPopupViewModel::EventIsForMe(const AlertForVMEvent& alert) const
{
    using Type = CustomAlertPayload::AlertType;
    return !alert.CustomData || alert.CustomData->Type == Type::Default
        || alert.CustomData->Type == Type::UnusualActivityDetected;
}

void StandardPopupViewModel::Show(const AlertForVMEvent& alert)
{
    _pendingAlerts.push_back(alert);
    if (_deferring)
        return;
    // One coroutine drains the whole queue: three alerts in a row start it once and are shown in
    // the order they came.
    _deferring = true;
    // On the framework host: the popup's own object is inactive while it waits.
    TandriApplication::StartApplicationCoroutine(
        ShowDeferred(engine::Handle<engine::Component>(this)), "StandardPopupViewModel.ShowDeferred");
}

// An entry still in the stack counts as busy even while its object is inactive.
bool StandardPopupViewModel::IsBusy() const
{
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    return IsActiveAndEnabled() || IsTransitioning() || (stack && stack->IsViewInStack(this));
}

engine::Routine StandardPopupViewModel::ShowDeferred(engine::Handle<engine::Component> handle)
{
    while (true) {
        // Resolved anew on each pass, because the popup may be destroyed during the wait; the
        // coroutine then ends without touching it.
        auto* popup = static_cast<StandardPopupViewModel*>(handle.Get());
        if (!popup)
            co_return;
        if (popup->_pendingAlerts.empty()) {
            // Nothing is awaited between the empty check and this reset, so a later alert finds
            // the flag cleared and starts a new coroutine.
            popup->_deferring = false;
            co_return;
        }
        // The alert on screen (or still on its way in or out) is finished first.
        if (popup->IsBusy()) {
            co_await engine::WaitForNextFrame {};
            continue;
        }
        // Taken off the queue before it is presented, so an alert raised by one of its callbacks
        // simply lines up behind the others.
        AlertForVMEvent alert = std::move(popup->_pendingAlerts.front());
        popup->_pendingAlerts.pop_front();
        popup->Present(alert);
    }
}

void StandardPopupViewModel::Present(const AlertForVMEvent& alert)
{
    // Comes before the push, so a subclass has its flags ready when the popup appears.
    ApplyCustomData(alert);
    // The callbacks are in place before the push: a hook of the push may already close the popup.
    _dontUseDismissOnClose = alert.DontUseDismissOnClose;
    _disableBackButtonDismiss = alert.DisableBackButtonDismiss;
    _onDismiss = alert.OnDismiss;
    _onDefaultDismiss = alert.OnDefaultDismiss;
    _onAccept = alert.OnAccept;
    _onClose = alert.OnClose;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Push(this, true, true);
    SetMessage(alert.Message);
    SetTitle(alert.Title);
    SetHasButtons(!alert.NoButtons);
    SetIsConfirm(alert.IsConfirm);
    SetActionLabel(alert.ActionLabel);
    SetDeclineLabel(alert.DeclineLabel);
    // Either picture alone is enough to turn the image area on.
    SetHasImage(alert.Image || alert.ForegroundImage);
    SetImageColor(alert.ImageColor);
    SetImage(alert.Image);
    SetForegroundImage(alert.ForegroundImage);
    // The same popup object serves every alert, so one without a colour must restore the original
    // or it would keep the previous alert's.
    SetAcceptButtonColor(alert.AcceptButtonColor.value_or(_originalAcceptButtonColor));
    SetHasCost(alert.HasCost);
    SetCost(alert.Cost);
    SetCostImage(alert.CostImage);
    // Called after all properties are set, so whatever it changes on the popup is not overwritten.
    if (alert.OnShow)
        alert.OnShow(this);
    DomainEvents::Raise(ModalActiveEvent {true});
}

void StandardPopupViewModel::RemoveEntry()
{
    if (IsTransitioningOut())
        return;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveIsolatedView(this);
}

void StandardPopupViewModel::Accept()
{
    // Without an accept callback the action button counts as a plain dismissal, OnDismiss
    // included.
    if (!_onAccept) {
        Dismiss(false);
        return;
    }
    if (!IsActiveAndEnabled())
        return;
    // Taken before the entry goes: removing it may already bring in the next alert, with its own callbacks.
    auto onAccept = std::exchange(_onAccept, nullptr);
    // OnDefaultDismiss follows acceptance as well as dismissal, after OnAccept. OnDismiss and
    // OnClose are dropped here, since the player did not decline.
    auto onDefaultDismiss = std::exchange(_onDefaultDismiss, nullptr);
    _onDismiss = nullptr;
    _onClose = nullptr;
    RemoveEntry();
    onAccept();
    if (onDefaultDismiss)
        onDefaultDismiss();
    DomainEvents::Raise(ModalActiveEvent {false});
}

void StandardPopupViewModel::Dismiss(bool dontCallOnDismiss)
{
    if (!IsActiveAndEnabled())
        return;
    // Moved to locals for the same reason as in Accept: the members may belong to the next alert
    // once the entry is removed.
    auto onDefaultDismiss = std::exchange(_onDefaultDismiss, nullptr);
    auto onDismiss = std::exchange(_onDismiss, nullptr);
    _onAccept = nullptr;
    _onClose = nullptr;
    RemoveEntry();
    // OnDismiss depends on OnDefaultDismiss being set. With both set, dontCallOnDismiss false runs
    // the two in this order, and true runs only the first.
    if (onDefaultDismiss) {
        onDefaultDismiss();
        if (onDismiss && !dontCallOnDismiss)
            onDismiss();
    }
    DomainEvents::Raise(ModalActiveEvent {false});
}

void StandardPopupViewModel::Close()
{
    if (!IsActiveAndEnabled())
        return;
    // Has to run before Dismiss, which clears _onClose. If the callback closes the popup itself,
    // the activity check in Dismiss ends the call below.
    if (auto onClose = std::exchange(_onClose, nullptr))
        onClose();
    Dismiss(_dontUseDismissOnClose);
}

// --- Gift forfeit ---

void GiftForfeitPopupViewModel::Register(engine::TypeRegistry& registry)
{
    using P = GiftForfeitPopupViewModel;
    // Builds on the base definition and adds two properties without setters; their values come
    // from ApplyCustomData.
    registry.Define<P, StandardPopupViewModel>("GiftForfeitPopupViewModel")
        .Creatable()
        .Property("IsGiftGameForfeit", &P::IsGiftGameForfeit)
        .Property("IsGiftGameRecipientPlayer", &P::IsGiftGameRecipientPlayer);
}

// Custom data is required here, and ApplyCustomData relies on that when it reads the pointer
// unchecked.
bool GiftForfeitPopupViewModel::EventIsForMe(const AlertForVMEvent& alert) const
{
    return alert.CustomData && alert.CustomData->Type == CustomAlertPayload::AlertType::GiftForfeit;
}

void GiftForfeitPopupViewModel::ApplyCustomData(const AlertForVMEvent& alert)
{
    // A missing key and a value that is not a bool both read as false, so no flag carries over
    // from an earlier alert.
    auto flag = [&](const char* key) {
        const auto it = alert.CustomData->Data.find(key);
        const bool* value = it == alert.CustomData->Data.end() ? nullptr : it->second.TryGet<bool>();
        return value && *value;
    };
    _isGiftGameForfeit = flag("IsGiftGameForfeit");
    _isGiftGameRecipientPlayer = flag("IsGiftGameRecipientPlayer");
    // Raised by hand because the flags are written directly, and raised even if the value stayed
    // the same.
    RaisePropertyChanged("IsGiftGameForfeit", engine::Value(_isGiftGameForfeit));
    RaisePropertyChanged("IsGiftGameRecipientPlayer", engine::Value(_isGiftGameRecipientPlayer));
}

} // namespace ruvo::ui
