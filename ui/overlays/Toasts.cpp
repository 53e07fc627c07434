/*
 * Collects incoming notifications in groups by type, shows them in a panel on the view stack and
 * removes them after a delay. HandleNotification fills two structures: _queue holds the arrival
 * order and limits the number, _data holds the groups that the bindings show. Each notification
 * gets its own AutoDismiss routine, which ends in DismissToast; when the last group goes, the
 * panel leaves the stack. Dragging pauses these timers, and a drop either closes the panel or lets
 * it slide back. The group and toast view models turn the same data into bindable values, and the
 * manager merely registers itself as a service.
 */
#include "ui/overlays/Toasts.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/IGoalsScreen.h"

#include <algorithm>

namespace ruvo::ui {

namespace {
// Null when no view stack is registered, so callers test the result.
RootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

const char* NotificationTypeName(NotificationType type)
{
    switch (type) {
    case NotificationType::None:
        return "None";
    case NotificationType::Goals:
        return "Goals";
    case NotificationType::Inbox:
        return "Inbox";
    case NotificationType::Game:
        return "Game";
    case NotificationType::Tournament:
        return "Tournament";
    }
    // Reached for a number that is no named enumerator.
    return "Unknown";
}

// The pointer shares ownership with an empty owner, so it never deletes the object. The service
// entry therefore does not keep the component alive and must be withdrawn in OnDestroy.
template<class T> void RegisterSelf(T* self)
{
    CommonServiceFactory::Register<T>(std::shared_ptr<T>(std::shared_ptr<void>(), self));
}
// Withdraws the entry only if it still points to this object; one registered later under the same
// type stays.
template<class T> void UnregisterSelf(T* self)
{
    if (CommonServiceFactory::GetServiceIfExists<T>() == self)
        CommonServiceFactory::Unregister<T>();
}
} // namespace

// --- ToasterViewModel ---

void ToasterViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<ToasterViewModel, ViewModel>("ToasterViewModel")
        .Creatable()
        .Property("ToastGroups", &ToasterViewModel::ToastGroupsValue)
        .Method("OnCollapseClicked", &ToasterViewModel::OnCollapseClicked)
        .Method("OnBackgroundClick", &ToasterViewModel::OnBackgroundClick)
        .Method("OnToasterDrag", &ToasterViewModel::OnToasterDrag)
        .Method("OnToasterDrop", &ToasterViewModel::OnToasterDrop)
        .Method("Dismiss", &ToasterViewModel::Dismiss)
        .Method("ClearAllToasts", &ToasterViewModel::ClearAllToasts);
}

std::vector<std::shared_ptr<NotificationGroup>> ToasterViewModel::ToastGroups() const
{
    std::vector<std::shared_ptr<NotificationGroup>> groups;
    for (const auto& [type, group] : _data)
        groups.push_back(group);
    return groups;
}

engine::Value ToasterViewModel::ToastGroupsValue() const
{
    engine::Sequence groups;
    for (const auto& [type, group] : _data)
        groups.push_back(engine::Value::Boxed(group));
    return engine::Value(std::move(groups));
}

void ToasterViewModel::Start()
{
    ViewModel::Start();
    RegisterSelf(this);
    // Kept for the panel's whole life: it is pushed when the first notification arrives.
    _handler = DomainEvents::RegisterDomainEventHandler<NotificationReceivedEvent>(
        [this](const NotificationReceivedEvent& received) { HandleNotification(received); });
    // The object has to be active once for Start to run; from here on it waits, inactive, for a
    // notification.
    GetGameObject().SetActive(false);
}

void ToasterViewModel::OnDisable()
{
    ViewModel::OnDisable();
    ClearAllToasts();
}

void ToasterViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<NotificationReceivedEvent>(*_handler);
    UnregisterSelf(this);
}

// Drops a group with its last notification, so no empty group is shown. It raises no change and
// does not close the panel; HandleNotification raises the change when it is done.
void ToasterViewModel::RemoveFromGroup(const std::shared_ptr<Notification>& notification)
{
    const auto found = _data.find(notification->NotificationType);
    if (found == _data.end())
        return;
    found->second->Remove(notification);
    if (found->second->Count() == 0)
        _data.erase(found);
}

void ToasterViewModel::HandleNotification(const NotificationReceivedEvent& received)
{
    const auto& notification = received.Notification;
    if (!notification)
        return;
    // Makes room for one more: with a limit of 3 and 3 in the queue, the oldest goes and 2 remain.
    // The notification is moved out first, because pop_front destroys the element and its group is
    // still to be found through it.
    while (_queue.size() > MaxToasts - 1) {
        const auto oldest = std::move(_queue.front());
        _queue.pop_front();
        RemoveFromGroup(oldest);
    }
    // The lookup creates an empty entry for a new type, which the next step fills.
    auto& group = _data[notification->NotificationType];
    if (!group)
        group = std::make_shared<NotificationGroup>(notification->NotificationType);
    if (!group->Contains(notification)) {
        group->Push(notification);
        _queue.push_back(notification);
    }
    TandriApplication::StartApplicationCoroutine(AutoDismiss(notification), "ToastAutoDismiss");
    RaisePropertyChanged("ToastGroups", ToastGroupsValue());
    // The groups are filled before the panel is pushed, so it has something to show when it
    // appears. A panel already showing just gets the change raised above.
    if (!IsActiveAndEnabled())
        if (auto* stack = Stack())
            stack->Push(this, true, true);
}

// The notification is taken by value, so the routine keeps it alive while it waits. After a wait,
// members may be reached only through the handle, since the panel can be destroyed in the
// meantime; the routine then ends.
engine::Routine ToasterViewModel::AutoDismiss(std::shared_ptr<Notification> notification)
{
    // A host routine: it keeps counting while the panel is inactive, and finds the panel through a handle.
    const engine::Handle<engine::Component> self(this);
    double countdown = AutoDismissDelay;
    // The first wait keeps the time of the frame in which the notification arrived out of the
    // countdown.
    co_await engine::WaitForNextFrame {};
    while (true) {
        auto* panel = static_cast<ToasterViewModel*>(self.Get());
        if (!panel)
            co_return;
        // A drag stops the countdown without resetting it: with 2 seconds left at the start of a
        // drag, 2 seconds are left at its end.
        if (!panel->_isDragging)
            countdown -= panel->GetWorld().GetTime().DeltaTime();
        if (countdown <= 0) {
            panel->DismissToast(notification);
            co_return;
        }
        co_await engine::WaitForNextFrame {};
    }
}

// Dismisses just the oldest notification in the queue. The timer of one that was already pushed
// out by the limit finds another at the front, or an empty queue, and does nothing.
void ToasterViewModel::DismissToast(const std::shared_ptr<Notification>& notification)
{
    if (_queue.empty() || _queue.front() != notification)
        return;
    _queue.pop_front();
    // The group can be absent although the notification was queued, because ClearAllToasts empties
    // _data and leaves _queue alone.
    if (const auto found = _data.find(notification->NotificationType); found != _data.end()) {
        found->second->Remove(notification);
        if (found->second->Count() == 0)
            _data.erase(found);
        if (_data.empty())
            OnCollapseClicked();
    }
    RaisePropertyChanged("ToastGroups", ToastGroupsValue());
}

// Must run before anything else moves or closes the panel, or the routine would go on setting its
// position. Does nothing when no slide is running.
void ToasterViewModel::StopSnapBack()
{
    if (_transitionCoroutine.IsRunning())
        StopCoroutine(_transitionCoroutine);
    _transitionCoroutine = {};
}

void ToasterViewModel::OnCollapseClicked()
{
    StopSnapBack();
    Dismiss();
}

// Ignored during a transition. A panel on top is popped; one that lies under another view, or is
// not active, is taken out of the stack without touching the view on top.
void ToasterViewModel::Dismiss()
{
    if (IsTransitioning())
        return;
    auto* stack = Stack();
    if (!stack)
        return;
    if (IsActiveAndOnTopOfViewStack())
        stack->Pop();
    else
        stack->RemoveAndTransitionOut(this, true);
}

void ToasterViewModel::ClearAllToasts()
{
    _data.clear();
}

// The offset is set as the new height and not added, so it must be measured from the resting
// place. Downward and zero offsets leave the panel where it is, and X is kept.
void ToasterViewModel::OnToasterDrag(engine::Vector2 offset)
{
    StopSnapBack();
    _isDragging = true;
    if (offset.Y > 0)
        if (auto* rect = Rect())
            rect->SetAnchoredPosition({rect->AnchoredPosition().X, offset.Y});
}

void ToasterViewModel::OnToasterDrop()
{
    _isDragging = false;
    auto* rect = Rect();
    if (!rect)
        return;
    // The limit is a tenth of the screen height: at 1920 it is 192, so 193 closes the panel while
    // 192 still slides back.
    if (rect->AnchoredPosition().Y > static_cast<float>(uikit::Screen::Height()) / 10.0f) {
        OnCollapseClicked();
        return;
    }
    StopSnapBack();
    // The slide runs on the panel itself, so it is started only while the panel is active.
    if (IsActiveAndEnabled())
        _transitionCoroutine = StartCoroutine(SnapBack(rect->AnchoredPosition(), {0, 0}, 0.1f));
}

engine::Routine ToasterViewModel::SnapBack(engine::Vector2 from, engine::Vector2 to, float duration)
{
    // The lower limit keeps the division below from dividing by zero.
    duration = std::max(duration, 0.01f);
    double elapsed = 0;
    // Moves in a straight line over time: from Y 100 to 0 in 0.1 seconds, the panel is at 50 after
    // 0.05 seconds.
    while (elapsed <= duration) {
        const float t = static_cast<float>(elapsed / duration);
        if (auto* rect = Rect())
            rect->SetAnchoredPosition({from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t});
        co_await engine::WaitForNextFrame {};
        elapsed += GetWorld().GetTime().DeltaTime();
    }
    // The loop can end without ever reaching t = 1, so the target is set exactly here.
    if (auto* rect = Rect())
        rect->SetAnchoredPosition(to);
    _transitionCoroutine = {};
}

void ToasterViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    // A panel closed by a drag keeps its raised position; this puts it back at rest when it is on
    // top again.
    if (IsActiveAndOnTopOfViewStack())
        if (auto* rect = Rect())
            rect->SetAnchoredPosition({0, 0});
}

// --- ToastGroupViewModel ---

void ToastGroupViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<ToastGroupViewModel, ViewModel>("ToastGroupViewModel")
        .Creatable()
        .Property("ToastMessages", &ToastGroupViewModel::ToastMessages)
        .Property("IsGoal", &ToastGroupViewModel::IsGoal)
        .Property("IsInbox", &ToastGroupViewModel::IsInbox)
        .Property("IsGame", &ToastGroupViewModel::IsGame)
        .Property("IsTournament", &ToastGroupViewModel::IsTournament)
        .Property("GoalBadge", &ToastGroupViewModel::GoalBadge)
        .Property("InboxBadge", &ToastGroupViewModel::InboxBadge)
        .Property("GameBadge", &ToastGroupViewModel::GameBadge)
        .Property("TournamentBadge", &ToastGroupViewModel::TournamentBadge);
}

// The model is replaced before the properties are raised, because the getters read it. Data of
// another type clears it, which empties the message list.
void ToastGroupViewModel::SetData(const engine::Value& data)
{
    const auto* group = data.TryGet<std::shared_ptr<NotificationGroup>>();
    _model = group ? *group : nullptr;
    ViewModel::SetData(data);
    RaiseAllPropertiesChanged();
}

engine::Value ToastGroupViewModel::ToastMessages() const
{
    engine::Sequence messages;
    if (_model)
        for (const auto& notification : _model->Notifications)
            messages.push_back(engine::Value::Boxed(notification));
    return engine::Value(std::move(messages));
}

// Gives the count for the group's own type and an empty text for the others, so at most one of the
// four badges is filled. IsKind must be false without a model, as the model is dereferenced after
// it.
std::string ToastGroupViewModel::Badge(NotificationType type) const
{
    return IsKind(type) ? std::to_string(_model->Count()) : std::string();
}

// --- ToastViewModel and ToastViewModelVeo ---

void ToastViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<ToastViewModel, ViewModel>("ToastViewModel")
        .Creatable()
        .Property("Text", &ToastViewModel::Text, &ToastViewModel::SetText)
        .Setting("text", &ToastViewModel::text);
}

// Raises the change as well; writing the text field directly would not.
void ToastViewModel::SetText(std::string value)
{
    text = std::move(value);
    RaisePropertyChanged("Text", Text());
}

void ToastViewModelVeo::Register(engine::TypeRegistry& registry)
{
    registry.Define<ToastViewModelVeo, ToastViewModel>("ToastViewModelVeo")
        .Creatable()
        .Method("OnMessageClick", &ToastViewModelVeo::OnMessageClick);
}

void ToastViewModelVeo::SetData(const engine::Value& data)
{
    const auto* notification = data.TryGet<std::shared_ptr<Notification>>();
    _notification = notification ? *notification : nullptr;
    ViewModel::SetData(data);
}

// Builds three lines: title, name and description. Without a notification the markup remains
// around empty texts.
std::string ToastViewModelVeo::Text() const
{
    // The texts come from the server: escaped, so that they show as written inside our own markup.
    const std::string title = _notification ? uikit::RichText::Escape(_notification->Title) : std::string();
    const std::string name = _notification ? uikit::RichText::Escape(_notification->Name) : std::string();
    const std::string description = _notification ? uikit::RichText::Escape(_notification->Description) : std::string();
    return "<size=110%><b>" + title + "</b></size>\n<b>" + name + "</b>\n<size=80%><color=#5b0906>" + description
        + "</color>";
}

// Inbox, game and tournament toasts do nothing on a click, and a goals toast opens the goals
// screen if one is registered. A missing notification counts as None, which like an unknown type
// logs a warning and pops the top view.
void ToastViewModelVeo::OnMessageClick()
{
    const auto type = _notification ? _notification->NotificationType : NotificationType::None;
    switch (type) {
    case NotificationType::Inbox:
    case NotificationType::Game:
    case NotificationType::Tournament:
        return;
    case NotificationType::Goals:
        if (auto* stack = Stack()) {
            if (auto* goals = CommonServiceFactory::GetServiceIfExists<IGoalsScreen>())
                stack->Push(&goals->GoalsView(), false, true);
            else
                engine::Console::LogWarning("A goals notification opens nothing: no goals screen is registered");
        }
        return;
    default:
        break;
    }
    engine::Console::LogWarning(std::string("Unrecognized NotificationType: ") + NotificationTypeName(type));
    if (auto* stack = Stack())
        stack->Pop();
}

// --- ToasterManager ---

void ToasterManager::Start()
{
    // Puts the manager in the service registry for as long as it exists; OnDestroy takes it out
    // again.
    RegisterSelf(this);
}

void ToasterManager::OnDestroy()
{
    UnregisterSelf(this);
}

} // namespace ruvo::ui
