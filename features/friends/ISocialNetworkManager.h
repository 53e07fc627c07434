#pragma once

// What the screens ask of the social-network manager: whether its SDK holds a session, the session's token, and the
// login, connection and logout flows. Registered in the service locator by the host. Main thread; every callback
// arrives on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {
struct CommodityDto;
}

namespace ruvo::ui {

class ISocialNetworkManager {
public:
    // The screen a flow starts from, for the analytics.
    enum class ScreenContext : std::int32_t { NoContext = 0, Login = 1, ConnectFb = 2 };

    virtual ~ISocialNetworkManager() = default;

    // The SDK is initialised and holds a session.
    virtual bool IsConnected() const = 0;
    // The user ids of the player's friends on the network (none until the friend list is fetched).
    virtual std::vector<std::int32_t> FriendUserIds() const { return {}; }
    // Empty without a session.
    virtual std::string AccessToken() const = 0;
    // Signs in to the social network (an earlier session is closed first). onLoginComplete runs only after a sign-in
    // that was neither cancelled nor failed; a failure shows its own alert.
    virtual void Login(bool displayIndeterminateOperationPopup, std::function<void()> onLoginStarted,
        std::function<void()> onLoginComplete)
        = 0;
    // Attaches the social network to the logged-in account; onAttachTokenConnected runs once the token is attached.
    virtual void ConnectCurrentAccount(bool displayIndeterminateOperationPopup, std::function<void()> onLoginStarted,
        std::function<void()> onConnectedHandler, std::function<void()> onAttachTokenConnected,
        ScreenContext analyticsContext)
        = 0;
    virtual void Logout() = 0;
    // The new-player guidance's prompt to connect the social network, shown over the current screen; the callback
    // (may be empty) runs when the prompt has closed. The flag is handed on to the prompt as the caller gives it.
    virtual void ShowOnboardingFacebookConnectLogin(std::function<void()> onClosed, bool flag) = 0;

    // What connecting the account grants: each commodity with its quantity, in the manager's order. None while the
    // social network is not available.
    using ConnectIncentive = std::pair<std::shared_ptr<CommodityDto>, std::int32_t>;
    virtual std::vector<ConnectIncentive> FacebookConnectIncentives() const { return {}; }
};

} // namespace ruvo::ui
