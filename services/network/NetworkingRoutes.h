#pragma once

// NetworkingRoutes: maps the route names of the services library's own server calls to the routes
// actually requested. The default table maps each name to itself; a table built with overrides sends
// a call elsewhere. Placeholders ("{0}") stay in the table and are filled after the look-up.
//
// Immutable after construction; safe to read from any thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class NetworkingRoutes {
public:
    static constexpr std::string_view Batching = "$batch";
    static constexpr std::string_view BatchingParallel = "$batchparallel";
    static constexpr std::string_view AuthorizePusher = "pusher/authenticate";
    static constexpr std::string_view AutoLogin = "me/sessions";
    static constexpr std::string_view MultipleAccountAutoLogin = "me/sessions/autologin";
    static constexpr std::string_view Login = "me/sessions";
    static constexpr std::string_view LogoutFromSso = "me/logout/{0}";
    static constexpr std::string_view CreateAccount = "users";
    static constexpr std::string_view Open = "device/open";
    static constexpr std::string_view Update = "me/profile";
    static constexpr std::string_view UpdateGameCenter = "me/gamecenter";
    static constexpr std::string_view UpdateGooglePlay = "me/googleplaygames";
    static constexpr std::string_view UpdatePicture = "me/picture";
    static constexpr std::string_view RemovePicture = "me/picture";
    static constexpr std::string_view Features = "config/features";
    static constexpr std::string_view AdjustInventory = "inventory/adjust";
    static constexpr std::string_view UpdateInventory = "inventory/me/inventory";
    static constexpr std::string_view AllPossibleInventory = "inventory/all-possible-inventory";
    static constexpr std::string_view CommodityManifest = "commodities/manifest";
    static constexpr std::string_view GetInAppMessages = "inappmessaging/messages";
    static constexpr std::string_view TestServerEvent = "debug-menu/test-server-event";
    static constexpr std::string_view RecordClientActions = "clientactions";
    // Used directly as routes; not in the table.
    static constexpr std::string_view GetBuffsManifest = "buffs/manifest";
    static constexpr std::string_view GetUserActiveBuffs = "buffs/me/active";
    static constexpr std::string_view GetUserBuff = "buffs/{id}/info";
    static constexpr std::string_view GetFacebookGiftingCooldowns = "me/facebook-gifting/cooldowns";
    static constexpr std::string_view SendFacebookGift = "me/facebook-gifting";

    // The default entries.
    NetworkingRoutes();
    // The default entries, then every override, replacing an entry of the same name or adding one.
    explicit NetworkingRoutes(const std::map<std::string, std::string>& overrides);

    // The shared default table.
    static const std::shared_ptr<const NetworkingRoutes>& DefaultRoutes();

    // The route stored under the name; a name the table does not hold is std::out_of_range.
    const std::string& operator[](std::string_view name) const;

    std::size_t Count() const { return _routes.size(); }

private:
    std::map<std::string, std::string, std::less<>> _routes;
};

} // namespace ruvo
