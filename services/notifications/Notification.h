#pragma once

// In-game notices (an unlocked achievement, a new scratcher, an unlocked cosmetic, a chat message) for the
// toast banners, and the group in which the toaster keeps pending notices of one kind. Nothing here talks
// to the operating system: these are not push or local notifications. Main thread.

#include "platform/engine/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {

namespace uikit {
class Sprite;
}

enum class NotificationType : std::int32_t { None = 0, Goals = 1, Inbox = 2, Game = 3, Tournament = 4 };

struct Notification {
    ruvo::NotificationType NotificationType = ruvo::NotificationType::None;
    std::string Title {};
    std::string Description {};
    // A sender or prize name.
    std::string Name {};
    std::string IconUrl {};
    std::string IconText {};
    std::int32_t PrizeCount = 0;
    std::shared_ptr<uikit::Sprite> PrizeTexture {};
};

// The pending notices of one kind, held by reference: Remove and Contains compare identity.
class NotificationGroup {
public:
    explicit NotificationGroup(ruvo::NotificationType type)
        : NotificationType(type)
    { }

    ruvo::NotificationType NotificationType;
    std::vector<std::shared_ptr<Notification>> Notifications;

    // Appends at the end.
    void Push(std::shared_ptr<Notification> noti) { Notifications.push_back(std::move(noti)); }
    // Removes and returns the last one; none when empty.
    std::shared_ptr<Notification> Pop()
    {
        if (Notifications.empty())
            return nullptr;
        auto last = std::move(Notifications.back());
        Notifications.pop_back();
        return last;
    }
    // The first one, left in place; none when empty.
    std::shared_ptr<Notification> Peek() const { return Notifications.empty() ? nullptr : Notifications.front(); }
    // Removes the first occurrence of that very notice.
    void Remove(const std::shared_ptr<Notification>& noti)
    {
        for (auto it = Notifications.begin(); it != Notifications.end(); ++it)
            if (*it == noti) {
                Notifications.erase(it);
                return;
            }
    }
    bool Contains(const std::shared_ptr<Notification>& noti) const
    {
        for (const auto& held : Notifications)
            if (held == noti)
                return true;
        return false;
    }
    std::size_t Count() const { return Notifications.size(); }
};

// A feature's notice; achievement, scratcher and cosmetic events derive from it.
struct NotificationEvent {
    std::shared_ptr<ruvo::Notification> Notification;
    ruvo::NotificationType NotificationType() const
    {
        return Notification ? Notification->NotificationType : ruvo::NotificationType::None;
    }
};

// What the toaster listens to.
struct NotificationReceivedEvent {
    ruvo::NotificationType Type = ruvo::NotificationType::None;
    std::shared_ptr<ruvo::Notification> Notification;
};

// Registers itself in the service locator when it starts; holds no behaviour besides.
class NotificationManager final : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace ruvo
