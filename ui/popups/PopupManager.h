#pragma once

// PopupManager: the single gate through which popups are shown. It hears PopupEvent and AlertEvent (turned
// into an Alert or Confirmation request) on the domain-event bus, shows one request at a
// time and keeps later ones in a first-in first-out queue; a request whose payload says ShowSimultaneously
// opens beside the current one. Showing means handing the request to the IPopupPresenter of the service
// locator (the popup screens; none: the request is logged and dropped, nothing waits for it) and running the
// payload's OnShow; OnPopupDismiss ends the current popup and shows the next.
//
// Built so far: the queue and the hand-over. Postponing behind end-of-game screens, dispatch by type to the
// popup view models, the show and hide notices and the level-up overlay come with the popup screens.
// In-app messages are not popup requests: ui/messaging's InAppMessageLoader shows them.
//
// A registered singleton: it registers itself in the service locator when it wakes and its handlers when it
// starts. Main thread.

#include "platform/engine/Component.h"
#include "services/core/DomainEvents.h"
#include "ui/popups/PopupEvents.h"

#include <deque>
#include <memory>
#include <optional>

namespace ruvo::ui {

class IPopupPresenter {
public:
    virtual ~IPopupPresenter() = default;
    virtual void Present(const PopupEvent& request) = 0;
};

class PopupManager final : public engine::Component {
public:
    void ProcessEvent(const PopupEvent& request);
    void ProcessAlertEvent(const AlertEvent& alert);
    void OnPopupDismiss();

    bool HasPopup() const { return _current.has_value(); }
    bool AnyPopupsQueued() const { return !_eventQueue.empty(); }
    const std::optional<PopupEvent>& Current() const { return _current; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPopup(const PopupEvent& request);

    std::deque<PopupEvent> _eventQueue;
    std::optional<PopupEvent> _current;
    std::shared_ptr<GenericHandler<AlertEvent>> _onAlert;
    std::shared_ptr<GenericHandler<PopupEvent>> _onPopup;
};

} // namespace ruvo::ui
