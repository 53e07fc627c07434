/*
 * Passes the requests of a game entry on to the UI: alerts and root input blocks leave as domain
 * events, while waits are counted as reservations on one shared spinner. Each BeginBusy needs its
 * own EndBusy, or the spinner stays up.
 */
#include "features/lobby/GameEntryPresenter.h"

#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

void GameEntryPresenter::ShowAlert(GameEntryAlert alert)
{
    AlertEvent request;
    // The alert is this method's own copy, so its texts and callbacks can be moved out.
    request.Title = std::move(alert.Title);
    request.Message = std::move(alert.Message);
    // An alert without a label keeps the localized default of alert buttons.
    if (!alert.ActionLabel.empty())
        request.ActionLabel = std::move(alert.ActionLabel);
    request.DeclineLabel = std::move(alert.DeclineLabel);
    request.IsConfirm = alert.IsConfirm;
    request.IsError = alert.IsError;
    request.DisableBackButtonDismiss = alert.DisableBackButtonDismiss;
    request.DontUseDismissOnClose = alert.DontUseDismissOnClose;
    request.OnAccept = std::move(alert.OnAccept);
    request.OnDismiss = std::move(alert.OnDismiss);
    request.OnClose = std::move(alert.OnClose);
    DomainEvents::Raise(request);
}

void GameEntryPresenter::BeginBusy()
{
    _busy.AddReservation();
}

void GameEntryPresenter::EndBusy()
{
    _busy.ReleaseReservation();
}

void GameEntryPresenter::BlockRootInput(bool block)
{
    DomainEvents::Raise(RootViewBlockInputEvent(block));
}

std::string GameEntryPresenter::GetString(const std::string& key, const std::string& defaultText) const
{
    // The default applies when the lookup gives no value; a text that is found but empty is
    // returned as it is.
    return LocalizationManager::GetString(key).value_or(defaultText);
}

} // namespace ruvo::ui
