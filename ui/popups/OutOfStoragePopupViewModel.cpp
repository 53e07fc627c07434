/*
 * Publishes the popup in the service locator while it exists and closes it at most once per
 * activation. Dismiss takes the view off the root stack, if there is one, and then raises the
 * dismissed event.
 */
#include "ui/popups/OutOfStoragePopupViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/PopupPayloads.h"

namespace ruvo::ui {

void OutOfStoragePopupViewModel::Register(engine::TypeRegistry& registry)
{
    using P = OutOfStoragePopupViewModel;
    registry.Define<P, ViewModel>("OutOfStoragePopupViewModel")
        .Creatable()
        .Setting("title", &P::title)
        .Setting("subtitle", &P::subtitle)
        .Setting("message", &P::message)
        .Property("Title", &P::Title)
        .Property("Subtitle", &P::Subtitle)
        .Property("Message", &P::Message)
        .Method("Dismiss", &P::Dismiss);
}

void OutOfStoragePopupViewModel::Awake()
{
    // The pointer shares an empty owner, so the locator never deletes the component, which belongs
    // to its game object.
    CommonServiceFactory::Register<OutOfStoragePopupViewModel>(
        std::shared_ptr<OutOfStoragePopupViewModel>(std::shared_ptr<void>(), this));
    OnCreated();
}

void OutOfStoragePopupViewModel::Start()
{
    ViewModel::Start();
    GetGameObject().SetActive(false);
}

void OutOfStoragePopupViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Each activation allows one new dismissal.
    _isClosing = false;
}

void OutOfStoragePopupViewModel::OnDestroy()
{
    // Another instance may have registered since; its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<OutOfStoragePopupViewModel>() == this)
        CommonServiceFactory::Unregister<OutOfStoragePopupViewModel>();
    ViewModel::OnDestroy();
}

void OutOfStoragePopupViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    RaiseAllPropertiesChanged();
}

void OutOfStoragePopupViewModel::Dismiss()
{
    if (_isClosing)
        return;
    // Set before the removal and the event, so a handler that calls Dismiss again returns at once
    // and the event is raised once.
    _isClosing = true;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveIsolatedView(this);
    // Raised even without a stack, so listeners waiting for the dismissal still go on.
    DomainEvents::Raise(OutOfStoragePopUpDismissedEvent {});
}

} // namespace ruvo::ui
