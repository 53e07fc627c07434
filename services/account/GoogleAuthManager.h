#pragma once

// GoogleAuthManager: logging in with, or connecting, a Google account. The sign-in runs in the phone's
// Google sign-in (sdk::IGoogleSignIn, from the service locator; none in this build's tests but a fake), which
// answers with the account's e-mail and an access token; then the flow logs in or creates an account with
// that token (no account held) or attaches the Google account to the held one, asking before switching to
// another account that already owns it.
//
// The preference "Ruvo.Google.LoggedIn" is 1 after a successful sign-in, 0 after a failed or cancelled one.
// Neither the e-mail nor the token is logged. A sign-in call that throws counts as a failed sign-in. One
// sign-in at a time: a new Connect replaces the handler of one still running. A long-lived component.
// Main thread.

#include "platform/engine/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace ruvo {

// A Google sign-in ended (success, failure or cancel).
struct SocialAuthChangedEvent { };

class GoogleAuthManager final : public engine::Component {
public:
    using SignInHandler
        = std::function<void(const std::optional<std::string>& email, const std::optional<std::string>& token)>;
    static constexpr const char* GoogleLoggedInPrefsKey = "Ruvo.Google.LoggedIn";

    // The OAuth web client id of the game's Google project (a deployment setting).
    static inline std::string WebClientId;

    // Starts a sign-in; onComplete gets (e-mail, token), or (none, none) when it did not succeed.
    void Connect(SignInHandler onComplete);
    // The whole flow of the login screen's Google button.
    void LoginGooglePlay();
    bool IsLoggedIn() const;

    // The sign-in's answers. Success carries "e-mail,token" (split at the first comma).
    void HandleGoogleAuthSucceeded(const std::string& parms) { Succeeded(parms, true); }
    void HandleGoogleAuthFailed(const std::string& parms) { Failed(parms, true); }
    void HandleGoogleAuthCancelled() { Cancelled(true); }

private:
    void Succeeded(const std::string& parms, bool callHandler);
    void Failed(const std::string& parms, bool callHandler);
    void Cancelled(bool callHandler);
    void EndWithoutAccount(bool callHandler);
    void SetLoggedIn(bool loggedIn);

    SignInHandler _handler;
};

} // namespace ruvo
