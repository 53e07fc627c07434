#pragma once

// GiftingService: gifts to the player's Facebook friends and, per friend, the time (UTC) until which that
// friend cannot receive another gift. Start-up makes one on the services' routine host when the
// configuration enables gifting, and registers it in the service locator.
//
// The cooldowns are loaded once a user is logged in (and again on RefreshCooldowns); every reply of the
// gifting routes replaces them whole. A failed reply keeps the old cooldowns, marks them loaded and is not
// retried. Nothing is stored on disk. Cooldowns are compared with the device's UTC clock (the clock of the
// routine host's world, so tests move it); the server time of a reply is not used. Main thread.

#include "core/common/messages/Response.h"
#include "core/wire/DateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct FacebookGiftingCooldownResponse;

class GiftingService {
public:
    explicit GiftingService(engine::Handle<engine::Component> routineRunner);

    // Waits for a logged-in user, then asks the server for the cooldowns.
    void RefreshCooldowns();
    bool AreCooldownsLoaded() const { return _state->Loaded; }
    // True while the friend's cooldown is later than now (a cooldown that ends now is over).
    bool IsFriendOnCooldown(const std::string& friendFacebookId) const;
    // The friend's cooldown end, or now when the friend has none.
    DateTime GetWhenCanSendGiftToFriend(const std::string& friendFacebookId) const;
    // Sends nothing while the friend is on cooldown.
    void SendGiftToFriend(const std::string& giftConfigId, const std::string& friendFacebookId);
    // One request for all pairs (index by index; a friend listed twice keeps the last gift). Does not
    // consult the cooldowns. Missing, empty or unequal arrays are programming errors (std::invalid_argument).
    void SendGiftsToFriends(const std::optional<std::vector<std::string>>& giftConfigIds,
        const std::optional<std::vector<std::string>>& friendFacebookIds);

    // The device's UTC now as the service sees it.
    DateTime Now() const;

private:
    // Shared with the routine and the reply callbacks, which may outlive the service.
    struct State {
        std::map<std::string, DateTime> FriendsOnCooldown;
        bool Loaded = false;
    };
    static void HandleCooldownsResponse(State& state, const Response<FacebookGiftingCooldownResponse>& response);

    engine::Handle<engine::Component> _routineRunner;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace ruvo
