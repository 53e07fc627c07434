#pragma once

// ClientInAppMessagingService: the game's side of the SDK's in-app messaging, as far as it is built. It
// installs the raw fetcher (the services' InAppMessagesService, which asks the game server), listens to the
// SDK's triggered messages and turns each into an in-app message popup: the template id selects the popup
// type ("standard_interstitial" and "test_trigger_template": InAppMessageStandard, "confirm_interstitial":
// InAppMessageConfirm; other ids are not shown), the record carries the message's "title" and "message"
// texts, and an InAppMessageEvent goes to the template loader (InAppMessageLoader). When the popup shows,
// InAppMessageTransitionEvent (OnWillShow) is raised and an impression reported; when the player presses a button,
// OnWillDismiss and an action with the button's id. Artwork from the message's bundle waits for the asset-bundle
// manager. Main thread.

#include "services/messaging/InAppMessage.h"
#include "ui/framework/popups/PopupEvents.h"

#include <optional>
#include <string>

namespace ruvo {
class PellidorMessagingPlatform;
}

namespace ruvo::ui {

struct InAppMessagePopupDto : PopupDtoBase {
    InAppMessage Source;
    std::string Placement;
    PopupType Type = PopupType::InAppMessageStandard;
    // The template calls it with the pressed button's id; then the popup is dismissed.
    std::function<void(const std::string& buttonId)> OnButtonPressed;
};

class ClientInAppMessagingService {
public:
    ClientInAppMessagingService() = default;
    ClientInAppMessagingService(const ClientInAppMessagingService&) = delete;
    ClientInAppMessagingService& operator=(const ClientInAppMessagingService&) = delete;
    ~ClientInAppMessagingService();

    void Initialize(PellidorMessagingPlatform& platform);
    bool IsInitialized() const { return _platform != nullptr; }

    // Asks the SDK for the message of that placement.
    void TriggerPlacement(const std::string& placement);

    static std::optional<PopupType> GetPopupType(const InAppMessage& message);

private:
    void OnInAppMessageTriggered(const std::string& placement, const InAppMessage& message);

    PellidorMessagingPlatform* _platform = nullptr;
    std::uint64_t _subscription = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
