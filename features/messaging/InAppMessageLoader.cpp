/*
 * Carries an in-app message event from the domain event bus to a template on screen. The loader
 * component subscribes while it lives, filters the events and passes the accepted ones to
 * whichever presenter is registered. The template presenter picks a view model class by popup type
 * and lets the scene loader find or load it.
 */
#include "features/messaging/InAppMessageLoader.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/messaging/InAppMessageTemplateViewModels.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"

#include <string>

namespace ruvo::ui {

namespace {

// Asked for at each use: the installed logger factory may change (tests install their own).
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("InAppMessageLoader");
}

template<class T> void LoadTemplate(IViewModelSceneLoader& loader, const std::shared_ptr<PopupDtoBase>& record)
{
    // The handler may run after this call has returned, so it holds its own share of the record.
    loader.LoadSceneForViewModel<T>(
        [record](T& view) {
            // The view gets its record before Show, so the showing routine starts with this
            // message's data.
            view.SetData(engine::Value::Boxed(record));
            view.Show();
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [] {
            Log()->Warn("The in-app message template " + IViewModelSceneLoader::ViewModelName<T>() + " did not load");
        });
}

} // namespace

void InAppMessageTemplatePresenter::Present(const InAppMessageEvent& message)
{
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader to show an in-app message template");
        return;
    }
    // Every type but the confirm one gets the standard template here; Show has already turned
    // other types away.
    if (message.Type == PopupType::InAppMessageConfirm)
        LoadTemplate<InAppMessageConfirmTemplateViewModel>(*loader, message.Data);
    else
        LoadTemplate<InAppMessageStandardTemplateViewModel>(*loader, message.Data);
}

void InAppMessageLoader::Awake()
{
    _onMessage = DomainEvents::RegisterDomainEventHandler<InAppMessageEvent>(
        [this](const InAppMessageEvent& message) { Show(message); });
}

void InAppMessageLoader::OnDestroy()
{
    // The handler captures this, so it must be gone before the component is.
    if (_onMessage)
        DomainEvents::UnregisterDomainEventHandler<InAppMessageEvent>(*_onMessage);
    _onMessage.reset();
}

void InAppMessageLoader::Show(const InAppMessageEvent& message)
{
    if (!message.Data)
        return;
    if (message.Type != PopupType::InAppMessageStandard && message.Type != PopupType::InAppMessageConfirm) {
        Log()->Warn(std::string("Popup type ") + ToString(message.Type) + " is not supported");
        return;
    }
    // Looked up for each event, so a presenter registered after Awake is still found.
    auto* presenter = CommonServiceFactory::GetSeam<IInAppMessagePresenter>();
    if (!presenter) {
        Log()->Warn(std::string("No template screens to show an in-app message of type ") + ToString(message.Type));
        return;
    }
    presenter->Present(message);
}

} // namespace ruvo::ui
