#pragma once

// Toasts: short, self-dismissing messages over the current screen that leave the navigation where it is.
// - ToasterViewModel: the notification panel; one group per kind with a badge, each notification leaves three
//   seconds after it arrived (dragging the panel pauses every countdown), swiped up or tapped away.
// - ToastGroupViewModel and ToastViewModelVeo: its group and notification items.
// - ToastViewModel: the plain text toast on the framework toaster's "Tandri.Toast" template.
// - Toast records and ToasterManager, the manager feature code hands toasts to; it accepts them and shows none.
// Nothing in the client raises NotificationReceivedEvent yet, so the panel has no source of content.
// Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "services/core/IDomainEventHandler.h"
#include "services/notifications/Notification.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class ToasterViewModel : public ViewModel {
public:
    static constexpr int MaxToasts = 5;
    static constexpr float AutoDismissDelay = 3.0f;

    static void Register(engine::TypeRegistry& registry);

    // The groups in the order of their kinds.
    std::vector<std::shared_ptr<NotificationGroup>> ToastGroups() const;
    engine::Value ToastGroupsValue() const;
    std::size_t QueuedNotifications() const { return _queue.size(); }
    bool IsDragging() const { return _isDragging; }

    void HandleNotification(const NotificationReceivedEvent& received);
    // Only the notification at the head of the queue leaves; any other is left alone.
    void DismissToast(const std::shared_ptr<Notification>& notification);
    void OnCollapseClicked();
    void OnBackgroundClick() { OnCollapseClicked(); }
    void OnToasterDrag(engine::Vector2 offset);
    void OnToasterDrop();
    void Dismiss();
    void ClearAllToasts();

    void HandleSegueComplete() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine AutoDismiss(std::shared_ptr<Notification> notification);
    engine::Routine SnapBack(engine::Vector2 from, engine::Vector2 to, float duration);
    void StopSnapBack();
    void RemoveFromGroup(const std::shared_ptr<Notification>& notification);
    uikit::RectTransform* Rect() const { return GetComponent<uikit::RectTransform>(); }

    std::map<NotificationType, std::shared_ptr<NotificationGroup>> _data;
    std::deque<std::shared_ptr<Notification>> _queue;
    bool _isDragging = false;
    engine::Coroutine _transitionCoroutine;
    std::shared_ptr<GenericHandler<NotificationReceivedEvent>> _handler;
};

class ToastGroupViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    const std::shared_ptr<NotificationGroup>& Model() const { return _model; }

    engine::Value ToastMessages() const;
    bool IsGoal() const { return IsKind(NotificationType::Goals); }
    bool IsInbox() const { return IsKind(NotificationType::Inbox); }
    bool IsGame() const { return IsKind(NotificationType::Game); }
    bool IsTournament() const { return IsKind(NotificationType::Tournament); }
    std::string GoalBadge() const { return Badge(NotificationType::Goals); }
    std::string InboxBadge() const { return Badge(NotificationType::Inbox); }
    std::string GameBadge() const { return Badge(NotificationType::Game); }
    std::string TournamentBadge() const { return Badge(NotificationType::Tournament); }

private:
    bool IsKind(NotificationType type) const { return _model && _model->NotificationType == type; }
    std::string Badge(NotificationType type) const;
    std::shared_ptr<NotificationGroup> _model;
};

// The plain text toast.
class ToastViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    virtual std::string Text() const { return text; }
    // Stores the text and announces "Text" with what the getter answers.
    void SetText(std::string value);

    std::string text;
};

// One notification of a group.
class ToastViewModelVeo : public ToastViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    std::string Text() const override;
    const std::shared_ptr<Notification>& NotificationShown() const { return _notification; }
    // Goals opens the goals screen; inbox, game and tournament notices do nothing; any other kind is a warning and
    // closes the top view.
    void OnMessageClick();

private:
    std::shared_ptr<Notification> _notification;
};

enum class ToastType : std::int32_t {
    NotSet = -1,
    Achievement = 0,
    DailyAchievement = 1,
    EventCurrencyEarned = 2,
    EventReward = 3,
    RankedGameOver = 4,
    Safe = 5,
    Scratcher = 6,
    VanityItemUnlocked = 7,
    PassedPallo = 8,
    DailyGifting = 9,
};

// A toast a feature hands to ToasterManager; the kinds beyond Safe are declared by the features that raise them.
class Toast {
public:
    virtual ~Toast() = default;
    ruvo::ui::ToastType ToastType() const { return _type; }
    std::string Title;
    std::string Name;
    std::string Description;
    std::int32_t PrizeCount = 0;
    std::shared_ptr<uikit::Sprite> PrizeTexture;

protected:
    explicit Toast(ruvo::ui::ToastType type)
        : _type(type)
    { }

private:
    ruvo::ui::ToastType _type;
};

class SafeToast final : public Toast {
public:
    SafeToast()
        : Toast(ruvo::ui::ToastType::Safe)
    { }
};

// The long-lived manager feature code hands its toasts to. It accepts them and shows none: queueing and
// dismissing do nothing and there is never a current toast. Registered in the service locator from its start.
class ToasterManager final : public engine::Component {
public:
    // Held for its owner; nothing here reads it.
    engine::Handle<engine::GameObject> ToastSceneObject;

    void Enqueue(const std::vector<std::shared_ptr<Toast>>& /*toasts*/) { }
    void DismissToast() { }
    std::shared_ptr<Toast> CurrentToast() const { return nullptr; }

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace ruvo::ui
