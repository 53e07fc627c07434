/*
 * Shows a simple alert as an isolated entry of RootViewStack and reports the outcome through
 * stored callbacks. Show pushes the entry, fills the bound fields and keeps the callbacks. Accept
 * runs its own callback and removes the entry, while Dismiss merely removes it; the dismiss
 * callbacks wait for OnWillTransitionOut.
 */
#include "ui/popups/StandardAlertViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

void StandardAlertViewModel::Register(engine::TypeRegistry& registry)
{
    using P = StandardAlertViewModel;
    registry.Define<P, ViewModel>("StandardAlertViewModel")
        .Creatable()
        .Method("Accept", &P::Accept)
        .Method("Dismiss", &P::Dismiss)
        .Method("Close", &P::Close);
}

void StandardAlertViewModel::Show(std::string title, std::string message, std::string actionLabel,
    std::function<void()> onDismiss, std::function<void()> onDefaultDismiss, bool isConfirm,
    std::string /*declineLabel*/, std::function<void()> onAccept, bool /*useBigDialog*/, bool dontUseDismissOnClose,
    bool disableBackButtonDismiss, bool isError, std::shared_ptr<CustomAlertPayload> /*customData*/,
    std::function<void(ViewModel*)> onShow)
{
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Push(this, true, true);
    Message = std::move(message);
    Title = std::move(title);
    ActionLabel = std::move(actionLabel);
    IsConfirm = isConfirm;
    DontUseDimissOnClose = dontUseDismissOnClose;
    DisableBackButtonDismiss = disableBackButtonDismiss;
    IsError = isError;
    // These are plain fields without setters, so bindings learn of new values only through these
    // calls.
    RaisePropertyChanged("Message", engine::Value(Message));
    RaisePropertyChanged("Title", engine::Value(Title));
    RaisePropertyChanged("ActionLabel", engine::Value(ActionLabel));
    RaisePropertyChanged("IsError", engine::Value(IsError));
    _onAccept = std::move(onAccept);
    _onDismiss = std::move(onDismiss);
    _onDefaultDismiss = std::move(onDefaultDismiss);
    // Runs after the fields and callbacks are in place, so it sees this alert's values and may
    // still change them.
    if (onShow)
        onShow(this);
    DomainEvents::Raise(ModalActiveEvent {true});
}

void StandardAlertViewModel::RemoveEntry()
{
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveIsolatedView(this);
}

void StandardAlertViewModel::Accept()
{
    if (!IsShownAndActive())
        return;
    // The member is emptied before the call, so a second press, even from inside the callback,
    // finds nothing to run.
    if (auto onAccept = std::exchange(_onAccept, nullptr))
        onAccept();
    RemoveEntry();
    DomainEvents::Raise(ModalActiveEvent {false});
}

void StandardAlertViewModel::Dismiss()
{
    // An alert already on its way out keeps its entry removal to the one under way.
    if (!IsShownAndActive() || IsTransitioningOut())
        return;
    RemoveEntry();
}

void StandardAlertViewModel::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    // OnDismiss runs only alongside OnDefaultDismiss. With both set and DontUseDimissOnClose true,
    // just OnDefaultDismiss is called.
    if (auto onDefaultDismiss = std::exchange(_onDefaultDismiss, nullptr)) {
        auto onDismiss = std::exchange(_onDismiss, nullptr);
        onDefaultDismiss();
        if (onDismiss && !DontUseDimissOnClose)
            onDismiss();
    }
    DomainEvents::Raise(ModalActiveEvent {false});
}

} // namespace ruvo::ui
