#pragma once

// One step of the login flow (a button pressed, a view seen or dismissed, a login or creation answered), raised on
// the domain-event bus; the analytics turns each into the event "login_flow". InitialLogin: nobody was logged in
// when the step began. ErrorCode is 0 without an error.

#include <cstdint>
#include <string>

namespace ruvo::analytics {

struct LoginFlowEvent {
    static constexpr const char* LoginTypeGuest = "guest";
    static constexpr const char* LoginTypeEmail = "email";
    static constexpr const char* LoginTypeFacebook = "facebook";
    static constexpr const char* LoginTypeGooglePlay = "googleplay";
    static constexpr const char* LoginTypeAutologin = "autologin";

    static constexpr const char* ActionPressButton = "pressed_button";
    static constexpr const char* ActionLogIn = "logged_in";
    static constexpr const char* ActionCreateAccount = "created_account";
    static constexpr const char* ActionSeen = "seen";
    static constexpr const char* ActionDismiss = "dismissed";
    static constexpr const char* ActionSwitchAccount = "switch_account";
    static constexpr const char* ActionAutoLogin = "auto_login";
    static constexpr const char* ActionConnected = "connected";
    static constexpr const char* ActionViewLogin = "view_login_screen";
    static constexpr const char* ActionViewLoginOptions = "view_login_options";
    static constexpr const char* ActionDismissLoginOptions = "dismiss_login_options";

    // Empty for the steps that belong to no login type (the screen and its options seen or closed).
    std::string LoginType;
    std::string Action;
    std::int32_t ErrorCode = 0;
    bool InitialLogin = false;
};

} // namespace ruvo::analytics
