#pragma once

// StandardAlertViewModel: the older, simpler one-button alert, kept as the base of popups derived from it (they
// receive their texts through SetData from the popup manager). Show pushes it as an isolated entry; the action
// button runs OnAccept once and closes it; dismiss and close only close it. Whatever closes it, its transition out
// runs OnDefaultDismiss and then OnDismiss (unless DontUseDimissOnClose), once. Main thread.

#include "platform/engine/Reflection.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

class StandardAlertViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::string Message;
    std::string Title;
    std::string ActionLabel;
    bool IsConfirm = false;
    bool DisableBackButtonDismiss = false;
    bool DontUseDimissOnClose = false;
    bool IsError = false;

    // declineLabel, useBigDialog and customData are accepted and not used.
    virtual void Show(std::string title, std::string message, std::string actionLabel, std::function<void()> onDismiss,
        std::function<void()> onDefaultDismiss, bool isConfirm, std::string declineLabel,
        std::function<void()> onAccept, bool useBigDialog, bool dontUseDismissOnClose, bool disableBackButtonDismiss,
        bool isError, std::shared_ptr<CustomAlertPayload> customData, std::function<void(ViewModel*)> onShow);

    void Accept();
    void Dismiss();
    void Close() { Dismiss(); }

    void OnWillTransitionOut() override;
    bool HandlesDebugCommandsWhileInactive() const override { return true; }

protected:
    std::function<void()> _onAccept;
    std::function<void()> _onDismiss;
    std::function<void()> _onDefaultDismiss;

private:
    bool IsShownAndActive() const { return IsVisible() && GetGameObject().ActiveInHierarchy(); }
    void RemoveEntry();
};

} // namespace ruvo::ui
