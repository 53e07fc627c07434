#pragma once

// RemoteNotificationManager: turns the push payloads that the platform bridge delivers (a tapped
// notification, or one that arrived while the game runs) into PushMessageReceivedEvent on the domain-event
// bus, for the games manager, chat, friends and the other features. A payload that carries only a link
// goes to the deep links (DeepLinkManager::HandleLocalNotificationDeepLink).
//
// Each payload is read (PushMessageReader.h: bounded, logged by size only) and parked for three frames,
// keyed by its message id (the parameter "NotificationGuid"), so that the same push delivered as arrived
// and as tapped is raised once, as tapped. Then every parked event is dispatched: a message id seen
// before is dropped (the last MaxHandledIds ids are remembered; the set is emptied when it grows past
// them), and a message is raised only while a user is logged in and only when it is meant for that user
// (RecipientId). A message without an id is never merged with another and never counts as seen.
//
// A long-lived component of the singletons, in the service locator from Awake. Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Seams.h"
#include "services/notifications/PushMessage.h"
#include "services/sdk/PellidorPlatform.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ruvo {

class RemoteNotificationManager final : public engine::Component {
public:
    static constexpr std::size_t MaxHandledIds = 1000;
    static constexpr int FramesBeforeDispatch = 3;

    // Whether the game is still starting (the preloader screen shows); none: it is not. The host binds it to the
    // preloader; tests set it.
    static inline engine::Hook<bool()> IsPreloaderShowing {"RemoteNotificationManager::IsPreloaderShowing"};

    static bool LaunchedAppFromRemoteNotification() { return _launchedAppFromRemoteNotification; }
    static void SetLaunchedAppFromRemoteNotification(bool launched) { _launchedAppFromRemoteNotification = launched; }

    // Handles one payload as the bridge delivers it (a routine on this component).
    void HandlePayload(const nlohmann::json& payload, bool userInteraction);

    std::size_t HandledIdCount() const { return _handledIds.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine HandleRoutine(nlohmann::json payload, bool userInteraction);
    void Dispatch(const PushMessageReceivedEvent& event);

    static inline bool _launchedAppFromRemoteNotification = false;
    std::unordered_set<std::string> _handledIds;
    // In arrival order; entries without a message id have none as key.
    std::vector<std::pair<std::optional<std::string>, PushMessageReceivedEvent>> _pendingEvents;
    engine::Handle<PellidorPlatform> _platform;
    std::vector<
        std::pair<engine::CallbackList<const nlohmann::json&>*, engine::CallbackList<const nlohmann::json&>::Token>>
        _subscriptions;
};

} // namespace ruvo
