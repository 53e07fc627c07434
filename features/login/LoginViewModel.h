#pragma once

// LoginViewModel: the screen through which a player who is not logged in gets an account (as a guest, with an e-mail
// address and password, through the social network or Google, or by taking over an account the server matches to
// this device) and where a new player picks a user name. Reopened from the settings so that a guest can attach a
// real account. Its sub-views (the user-name dialog, the e-mail view, the auto-login list, the dimming background)
// and the group of login buttons are set by its scene; the list and the background may be missing.
//
// Every server call goes through UserService and answers on the main thread. Every busy indication or reservation a
// path takes is ended on every outcome of that path. Every step of the flow is announced as a LoginFlowEvent.
//
// Temporary passwords (a guest's return ticket while it switches accounts, a guest's first password) are 32 hex
// digits from the secure random source; they are never logged and are dropped once the return login has answered.
//
// One per login scene; registered in the service locator as LoginViewModel while it lives. Main thread.

#include "core/common/messages/Error.h"
#include "features/friends/ISocialNetworkManager.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
struct UserLoggedInEvent;
struct AutoLoginMatchedUserDto;
class UserLoginResponse;
class UserService;
namespace analytics {
struct LoginFlowEvent;
}
} // namespace ruvo

namespace ruvo::shell {
struct ScreenLayoutChangedEvent;
}

namespace ruvo::ui {

struct IndeterminateOperation;
class IndeterminateOperationPopup;
class RootViewStack;

class LoginViewModel : public ViewModel {
public:
    static constexpr const char* LoginSceneName = "Login";
    static constexpr const char* PlatformDefaultLoginAttemptedKey = "PlatformDefaultLoginAttempted";
    static constexpr const char* AutoLoginSupportFaqId = "3973";
    // The alert titles that are fixed texts, not looked up.
    static constexpr const char* GuestErrorTitle = "Oooops...";

    // The new-user tutorial flag: set while the scripted first game guides a new player, cleared by a completed login.
    static inline bool IsTutorial = false;

    // Marks start-up's critical section on or off (the start-up sequence owns the flag; the host binds it).
    static inline engine::Hook<void(bool)> SetCriticalSection {"LoginViewModel::SetCriticalSection"};

    // --- Scene settings
    engine::Handle<engine::Component> _usernameViewModel;
    engine::Handle<engine::Component> _emailSignInViewModel;
    engine::Handle<engine::Component> _overlayBackgroundViewModel;
    engine::Handle<engine::Component> _autoLoginViewModel;
    engine::Handle<engine::GameObject> _loginButtons;

    static void Register(engine::TypeRegistry& registry);

    // Loads the scene at once and, three frames later, presents the registered login screen; without one it logs
    // and stops.
    static void Show(ViewModel* from, std::function<void()> onLoggedIn, bool enableGuestLogin,
        std::function<void()> onDismiss, const std::string& sceneName);

    // --- Virtual operations
    virtual ViewModel* ActiveLoginView() const;
    virtual void OnNewUserLogin();
    // The scene's content is docked.
    virtual void OnLoaded();
    virtual void OnUserLoggedIn(const UserLoggedInEvent& event);
    virtual void Dismiss(std::shared_ptr<IndeterminateOperation> popup);
    virtual void Present(
        ViewModel* from, std::function<void()> onLoggedIn, std::function<void()> onDismiss, bool enableGuestLogin);
    virtual void Delete();
    virtual void ShowSingleAutoLoginAccountPromptWhenReady(std::shared_ptr<UserLoginResponse> account);
    virtual bool ShowUsernameDialogOnly() const { return false; }
    virtual ISocialNetworkManager::ScreenContext ScreenContext() const
    {
        return ISocialNetworkManager::ScreenContext::Login;
    }
    virtual void PopAfterConnectingFacebookCurrentAccount();
    virtual void LoginWithEmail();
    void HandleSegueComplete() override;
    // Locked while nobody is logged in; setting it has no effect.
    bool IsNavigationLocked() const override;
    void SetIsNavigationLocked(bool) override { }

    // --- Commands
    void LoginAsGuest();
    void LoginFacebook();
    void PressedLoginGooglePlay();
    void TryPlatformDefaultLogin();
    void ForgotPassword();
    void PrivacyPolicy();
    void TermsOfService();
    void ShowAutoLoginSupport();
    void Cancel();
    void ShowExitDialog();
    void SubmitLogin();
    void UpdateUsername();
    void CloseUsernameDialog();
    void PressedOtherLoginOptions();
    void ShowMultipleAutoLoginAccountPrompt();
    void ShowSingleAutoLoginAccountPrompt(std::shared_ptr<UserLoginResponse> account);

    void ShowAutoLoginOptions(bool fromButtonPress);
    void ToggleLoginButtons(bool on);
    void ReparentLoginButtons();
    void ValidatePassword();
    void SubmitPassword(std::shared_ptr<IndeterminateOperation> popup);

    // --- Bound properties
    ViewModel* UsernameViewModel() const;
    ViewModel* EmailSignInViewModel() const;
    ViewModel* AutoLoginViewModel() const;
    ViewModel* OverlayBackgroundViewModel() const;
    std::string EmailAddress() const { return _emailAddress.value_or(""); }
    void SetEmailAddress(std::string address);
    const std::string& EmailAddressError() const { return _emailAddressError; }
    bool IsEmailValid() const { return _emailAddress.has_value() && _emailAddressError.empty(); }
    const std::string& Password() const { return _password; }
    void SetPassword(std::string password) { _password = std::move(password); }
    std::string Username() const { return _username.value_or(""); }
    void SetUsername(std::string username) { _username = std::move(username); }
    std::string UsernamePlaceholder() const { return _usernamePlaceholder.value_or(""); }
    void SetUsernamePlaceholder(std::optional<std::string> placeholder);
    bool IsPasswordValid() const { return _isPasswordValid; }
    bool HasAttemptedEmail() const { return _hasAttemptedEmail; }
    bool HasAttemptedPassword() const { return _hasAttemptedPassword; }
    bool HasCompletedLogin() const { return _hasCompletedLogin; }
    bool EnableGuestLogin() const { return _enableGuest; }
    bool EnableGoogleLogin() const { return true; }
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool interactable);
    engine::Value AutoLoginAccounts() const;
    bool HasAutoLoginAccounts() const { return !_autoLoginAccounts.empty(); }
    const std::vector<std::shared_ptr<AutoLoginMatchedUserDto>>& AutoLoginAccountList() const
    {
        return _autoLoginAccounts;
    }

    bool IsDisplayingExitDialog() const { return _isDisplayingExitDialog; }
    bool IsGuestLoginInProgress() const { return _isGuestLoginInProgress; }
    // Whether the guest's e-mail and temporary password of a switch are still held (tests; never the values).
    bool HoldsGuestReturnTicket() const { return !_guestEmail.empty() || !_guestPassword.empty(); }

    // The registered login screen, or null.
    static LoginViewModel* Current();

    // Raises a LoginFlowEvent; InitialLogin: nobody is logged in now, unless given.
    static void RaiseLoginFlow(std::string loginType, std::string action, std::int32_t errorCode = 0,
        std::optional<bool> initialLogin = std::nullopt);
    static void Alert(const std::string& title, const std::string& message, const std::string& button, bool isError);
    // The confirm alert of a question.
    static void Confirm(const std::string& title, const std::string& message, const std::string& accept,
        const std::string& decline, std::function<void()> onAccept, std::function<void()> onDecline);

protected:
    void OnDestroy() override;

    RootViewStack* Stack() const;
    bool IsLoggedIn() const;
    bool IsLoggedInAsGuest() const;
    // The overlay background is there and showing.
    bool IsOverlayShown() const;
    void TransitionOverlayIn();
    void TransitionOverlayOut();
    // Starts the routine on the application host (made on first use), where it outlives a hidden or deleted screen.
    static engine::Coroutine StartOnHost(engine::Routine routine, std::string_view name);
    // Waits until the screen is in the navigation stack and the initial scenes are loaded (or the screen has gone).
    static engine::Routine WaitUntilPromptCanShow(engine::Handle<engine::Component> screen);
    // The single-account question was accepted; the auto-login is about to be sent.
    virtual void OnSingleAutoLoginAccepted() { }
    // The answer of an accepted single-account auto-login (the current generation waits for the lobby first).
    virtual void HandleSingleAutoLoginAnswer(
        std::shared_ptr<IndeterminateOperation> popup, bool initialLogin, ErrorPtr error);
    // Ends the busy indication, reports a refusal and records the step; needs no screen (it may have gone).
    static void FinishSingleAutoLoginAnswer(
        std::shared_ptr<IndeterminateOperation> popup, bool initialLogin, const ErrorPtr& error);
    // Every handler this screen registers is removed (also on destruction).
    void UnregisterHandlers();

    ViewModel* _from = nullptr;
    engine::Handle<engine::Component> _fromHandle;
    std::function<void()> _onLoggedIn;
    std::function<void()> _onDismiss;
    bool _isGuestLoginInProgress = false;
    bool _isNewAccount = true;
    bool _hasCompletedLogin = false;
    std::shared_ptr<GenericHandler<UserLoggedInEvent>> _userLoggedInDomainEventHandler;

private:
    static engine::Routine ShowAfterFramesRoutine(
        ViewModel* from, std::function<void()> onLoggedIn, bool enableGuestLogin, std::function<void()> onDismiss);
    static engine::Routine SingleAutoLoginPrompt(
        engine::Handle<engine::Component> screen, std::shared_ptr<UserLoginResponse> account);
    static engine::Routine MultipleAutoLoginPrompt(engine::Handle<engine::Component> screen);
    void AskSingleAutoLogin(std::shared_ptr<UserLoginResponse> account);
    void LoginGooglePlay(bool autologin);
    void HandleEmailLoginResult(std::shared_ptr<IndeterminateOperation> popup, const ErrorPtr& error);
    void SwitchFromGuest(std::shared_ptr<IndeterminateOperation> popup);
    void ReturnToGuest();
    void DropGuestReturnTicket();
    void HandleUsernameAnswer(
        std::shared_ptr<IndeterminateOperation> popup, std::optional<std::string> chosen, const ErrorPtr& error);
    void FacebookLoginComplete(bool initialLogin);
    engine::Routine ResetExitDialogDeferred();
    UserService& Users() const;

    bool _hasAttemptedEmail = false;
    bool _hasAttemptedPassword = false;
    bool _isPasswordValid = false;
    bool _enableGuest = true;
    bool _isDisplayingExitDialog = false;
    bool _didRevertToGuest = false;
    bool _isInteractable = false;
    bool _registered = false;
    std::optional<std::string> _emailAddress;
    std::string _emailAddressError;
    std::string _password;
    std::optional<std::string> _username;
    std::optional<std::string> _usernamePlaceholder;
    // The guest's way back while it switches to another account: its e-mail and the temporary password it was given.
    std::string _guestEmail;
    std::string _guestPassword;
    std::vector<std::shared_ptr<AutoLoginMatchedUserDto>> _autoLoginAccounts;
    std::shared_ptr<GenericHandler<shell::ScreenLayoutChangedEvent>> _screenLayoutChangedEventHandler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    static inline engine::Handle<engine::Component> _current;
};

// 32 hexadecimal digits from the secure random source: a temporary password.
std::string NewTemporaryPassword();

} // namespace ruvo::ui
