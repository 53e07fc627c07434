#pragma once

// FacebookManager: the social-network manager on a device without the social network's SDK (none is on this
// platform yet). It never holds a session; a login or a connection attempt logs a warning and fails the way a failed
// sign-in does, with the "unable to log you in" alert, and never calls the caller's completion. Main thread.

#include "features/friends/ISocialNetworkManager.h"

namespace ruvo::ui {

class FacebookManager final : public ISocialNetworkManager {
public:
    bool IsConnected() const override { return false; }
    std::string AccessToken() const override { return {}; }
    void Login(bool displayIndeterminateOperationPopup, std::function<void()> onLoginStarted,
        std::function<void()> onLoginComplete) override;
    void ConnectCurrentAccount(bool displayIndeterminateOperationPopup, std::function<void()> onLoginStarted,
        std::function<void()> onConnectedHandler, std::function<void()> onAttachTokenConnected,
        ScreenContext analyticsContext) override;
    void Logout() override { }
    // Without the SDK there is nothing to connect: the prompt fails like a connection attempt.
    void ShowOnboardingFacebookConnectLogin(std::function<void()> onClosed, bool flag) override;

private:
    void ShowUnavailable(const char* attempt) const;
};

} // namespace ruvo::ui
