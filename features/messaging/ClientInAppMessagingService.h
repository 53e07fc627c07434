#pragma once

// ClientInAppMessagingService: the game's side of the platform SDK's in-app messages. A long-lived component of
// the singletons, in the service locator from Awake.
//
// Once the services library is up it initialises on the SDK's messaging part: it stops the SDK's poller (the game
// fetches at each login instead), listens to the SDK's triggered messages, sets the handler of received message
// lists and, once the player is ready to play, records the user and asks the SDK to fetch, offering
// GetInAppMessages (the game server, through InAppMessagesService) as the raw fetcher. A received list may come on
// any thread: the handler only posts it to the main thread, where the list is kept, the SDK is told which ids are
// prefetched, the artwork is pre-cached (bundles to disk, image addresses into the texture cache) and the messages
// count as loaded.
//
// TriggerPlacement drops a placement while onboarding is in progress (the onboarding manager, any phase with the
// task-list introduction); otherwise it waits until the messages are loaded and hands the SDK the placement
// upper-cased. A triggered message becomes a popup record (InAppMessagePopupDtos) and an InAppMessageEvent for the
// template loader: a confirm message at once, a standard one once its image is there (from the message's bundle, else
// from its "custom_image" address; with neither it is not shown). A record whose properties do not parse is dropped
// with a log line. The templates' show and dismiss report InAppMessageTransitionEvent and an impression or an action
// with the pressed button's id to the SDK; the standard image is given back when its template has finished hiding.
//
// When another player logs in, the kept list, the loaded flag and the stored player attributes (UserDataService) are
// forgotten before that player's messages are fetched, so nothing of one player is shown to or targeted at another.
//
// Bundle names from the server are used only when they are one plain file-name part. Main thread, but for the
// received-list handler.

#include "features/messaging/InAppMessagePopupDtos.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "services/core/DomainEvents.h"
#include "services/messaging/InAppMessage.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "ui/framework/popups/PopupEvents.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct UserLoggedInEvent;
namespace engine {
class Asset;
}
} // namespace ruvo

namespace ruvo::ui {

class ClientInAppMessagingService final : public engine::Component {
public:
    struct ButtonClickConstants {
        static constexpr const char* CTA1 = "CTA1";
        static constexpr const char* CTA2 = "CTA2";
        static constexpr const char* CTA3 = "CTA3";
    };
    static constexpr std::int32_t UninitializedUserId = std::numeric_limits<std::int32_t>::min();
    // Whether the player may play now; by default it asks the login flow's AuthenticationManager. Tests replace it.
    static inline engine::Hook<bool()> IsReadyToPlay {
        "ClientInAppMessagingService::IsReadyToPlay", engine::OptionalHook {}};

    static constexpr const char* NotInitializedWarning
        = "Trying to access In App Messaging Service before the class is initialized";

    // A message's image and where it came from, so that it can be given back.
    struct MessageImage {
        SpritePtr Sprite;
        // The bundle's asset the sprite was decoded from; none for an image from an address.
        std::shared_ptr<engine::Asset> BundleAsset;
        // False when the message names no image at all.
        bool HasSource = true;
    };
    using ImageCallback = std::function<void(MessageImage)>;

    ~ClientInAppMessagingService() override;

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool value) { _isInitialized = value; }
    bool AreMessagedLoaded() const { return _areMessagedLoaded; }
    void SetAreMessagedLoaded(bool value) { _areMessagedLoaded = value; }

    // The initialisation on that SDK messaging part; Start runs it on the platform bridge's once the services are up.
    void Initialize(PellidorMessagingPlatform& platform);

    void TriggerPlacement(const std::string& placement);
    void LoadInAppMessages();
    void GetInAppMessages(std::function<void(const std::string&)> callback);
    void StopPoller();
    void CacheMessageContents();
    void OnInAppMessageTriggered(const InAppMessage* message, const std::string& placement);
    void LoadMessageContent(const InAppMessage& message, ImageCallback callback);
    void LoadFromUrl(const InAppMessage& message, ImageCallback callback);
    engine::Routine WaitThenRaiseInAppMessagePopupEvent(std::optional<InAppMessage> message, PopupType type,
        InAppMessageShowCallback onShow, InAppMessageDismissCallback onDismiss);

    // The last list received; none before.
    const std::optional<std::vector<InAppMessage>>& InAppMessages() const { return _inAppMessages; }
    std::int32_t CurrentUserId() const { return _currentUserId; }

    // A bundle name the client may use: one plain file-name part.
    static bool IsPlainBundleName(const std::string& bundle);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Lists handed over by the SDK, from any thread, until the main thread takes them.
    struct Inbox {
        std::mutex Lock;
        std::vector<std::vector<InAppMessage>> Lists;
    };

    engine::Routine WaitForServices();
    engine::Routine SetUpRoutine();
    engine::Routine TriggerWhenLoaded(std::string placement);
    void OnUserLoggedIn(const UserLoggedInEvent& login);
    void TakeReceivedLists();
    void ReceiveMessages(std::vector<InAppMessage> messages);
    void ReleaseImage(const MessageImage& image) const;

    bool _isInitialized = false;
    bool _areMessagedLoaded = false;
    std::int32_t _currentUserId = UninitializedUserId;
    std::optional<std::vector<InAppMessage>> _inAppMessages;
    // A handle: the bridge's object may go first when the world is torn down.
    engine::Handle<PellidorMessagingPlatform> _platform;
    std::optional<std::uint64_t> _subscription;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    std::shared_ptr<GenericHandler<UserLoggedInEvent>> _onLogin;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
