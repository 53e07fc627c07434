/*
 * Runs the login screen: it presents itself on the navigation stack, offers guest, Facebook,
 * Google, e-mail and device-account logins, and asks new players for a name. Buttons start
 * requests on the user service. For new logins the request callbacks mostly report results, while
 * the user-logged-in event moves the screen on, either to the name dialog or back to the main
 * menu. Callbacks outlive the screen, so they hold a weak reference to _alive and test it. A busy
 * operation must be ended on every path, and handlers and the service registration are removed on
 * destruction.
 */
#include "features/login/LoginViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/users/AutoLoginMatchedUserDto.h"
#include "core/common/messages/users/AutoLoginResponse.h"
#include "core/common/messages/users/SsoType.h"
#include "core/common/messages/users/UserInfo.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "features/login/CredentialRules.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "platform/net/UriEscape.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/EmailValidator.h"
#include "services/account/GoogleAuthManager.h"
#include "services/account/UserEvents.h"
#include "services/account/UserService.h"
#include "services/analytics/FtueV2Event.h"
#include "services/analytics/LoginFlowEvent.h"
#include "services/analytics/UsernameSelectionAnalyticsEvent.h"
#include "services/app/AppConfig.h"
#include "services/app/AutomationConfigProvider.h"
#include "services/core/DomainEvents.h"
#include "services/sdk/HelpshiftManager.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/SceneLoader.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace ruvo::ui {

namespace {

using analytics::LoginFlowEvent;
using analytics::UsernameSelectionAnalyticsEvent;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("LoginViewModel");
}

// A text of the login screen: its key and English default.
std::string Text(const std::string& key, const std::string& english)
{
    return LocalizationManager::GetString(key, english, std::string("Login screen")).value_or(english);
}

std::string Formatted(const std::string& key, const std::string& english, const std::string& argument)
{
    return LocalizationManager::GetFormattedString(key, english, std::string("Login screen"), argument)
        .value_or(english);
}

// The caller owns the indication and has to pass it to End on every path, including failures and a
// screen that has gone, or it stays on display.
std::shared_ptr<IndeterminateOperation> Busy(const std::string& text)
{
    std::shared_ptr<IndeterminateOperation> operation;
    IndeterminateOperation::Start(operation, text, false);
    return operation;
}

// The alert of a password that breaks the rule, checked before anything is sent.
void RefusePassword()
{
    // The limits are passed in from the rules, so the message stays in step with the check:
    // "between 6 and 16 characters".
    LoginViewModel::Alert(Text("LoginErrorTitle", "Oooops..."),
        LocalizationManager::GetFormattedString("PasswordErrorMessage2",
            std::string("Password must be between {0} and {1} characters, and may not contain spaces."),
            std::string("Login screen"), static_cast<int>(CredentialRules::MinPasswordLength),
            static_cast<int>(CredentialRules::MaxPasswordLength))
            .value_or(""),
        {}, true);
}

// A null error means success and is reported as code 0.
std::int32_t CodeOf(const ErrorPtr& error)
{
    return error ? error->ErrorCode : 0;
}

void Ftue(const char* step)
{
    DomainEvents::Raise(FtueV2Event {"core_onboarding", step, std::nullopt, true});
}

// Does nothing when no authentication manager exists, so callers need no check of their own.
void SetGuestFlag(bool guest)
{
    if (auto* authentication = AuthenticationManager::Instance())
        authentication->SetGuestLogin(guest);
}

void SetCompletedLogin(bool completed)
{
    if (auto* authentication = AuthenticationManager::Instance())
        authentication->HasCompletedLogin = completed;
}

// Gives null when nothing is registered; the callers treat such a service as optional and test the
// pointer.
template<class T> T* Service()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

} // namespace

// Turns 16 bytes from the secure generator into 32 hex characters. It goes straight to the user
// service and is not measured against the 16-character limit for typed passwords.
std::string NewTemporaryPassword()
{
    std::array<std::uint8_t, 16> bytes {};
    crypto::FillSecureRandom(bytes);
    std::string hex;
    hex.reserve(32);
    for (const auto byte : bytes) {
        // Two digits and the terminating zero. The padded format keeps leading zeros, so byte 10
        // gives "0a" and the length is 32 for any input.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return hex;
}

// The names are the contract with the scenes, whose widgets bind to these exact strings. A
// property listed without a setter can be shown but not written by a widget, which keeps validity
// flags and account lists under the view model's control.
void LoginViewModel::Register(engine::TypeRegistry& registry)
{
    using L = LoginViewModel;
    registry.Define<L, ViewModel>("LoginViewModel")
        .Creatable()
        .Property("UsernameViewModel", &L::UsernameViewModel)
        .Property("EmailSignInViewModel", &L::EmailSignInViewModel)
        .Property("AutoLoginViewModel", &L::AutoLoginViewModel)
        .Property("OverlayBackgroundViewModel", &L::OverlayBackgroundViewModel)
        .Property("EmailAddress", &L::EmailAddress, &L::SetEmailAddress)
        .Property("EmailAddressError", &L::EmailAddressError)
        .Property("IsEmailValid", &L::IsEmailValid)
        .Property("Password", &L::Password, &L::SetPassword)
        .Property("Username", &L::Username, &L::SetUsername)
        .Property("UsernamePlaceholder", &L::UsernamePlaceholder)
        .Property("IsPasswordValid", &L::IsPasswordValid)
        .Property("HasAttemptedEmail", &L::HasAttemptedEmail)
        .Property("HasAttemptedPassword", &L::HasAttemptedPassword)
        .Property("HasCompletedLogin", &L::HasCompletedLogin)
        .Property("EnableGuestLogin", &L::EnableGuestLogin)
        .Property("EnableGoogleLogin", &L::EnableGoogleLogin)
        .Property("IsInteractable", &L::IsInteractable, &L::SetIsInteractable)
        .Property("AutoLoginAccounts", &L::AutoLoginAccounts)
        .Property("HasAutoLoginAccounts", &L::HasAutoLoginAccounts)
        .Method("OnLoaded", &L::OnLoaded)
        .Method("LoginAsGuest", &L::LoginAsGuest)
        .Method("LoginFacebook", &L::LoginFacebook)
        .Method("PressedLoginGooglePlay", &L::PressedLoginGooglePlay)
        .Method("TryPlatformDefaultLogin", &L::TryPlatformDefaultLogin)
        .Method("ForgotPassword", &L::ForgotPassword)
        .Method("PrivacyPolicy", &L::PrivacyPolicy)
        .Method("TermsOfService", &L::TermsOfService)
        .Method("ShowAutoLoginSupport", &L::ShowAutoLoginSupport)
        .Method("Cancel", &L::Cancel)
        .Method("ShowExitDialog", &L::ShowExitDialog)
        .Method("LoginWithEmail", &L::LoginWithEmail)
        .Method("SubmitLogin", &L::SubmitLogin)
        .Method("UpdateUsername", &L::UpdateUsername)
        .Method("CloseUsernameDialog", &L::CloseUsernameDialog)
        .Method("PressedOtherLoginOptions", &L::PressedOtherLoginOptions)
        .Method("ShowMultipleAutoLoginAccountPrompt", &L::ShowMultipleAutoLoginAccountPrompt);
}

// Instance is called for its effect, so that the host exists before a routine is handed to it. A
// routine on the host keeps running while the login screen is hidden or destroyed, so it has to
// look the screen up again after each wait.
engine::Coroutine LoginViewModel::StartOnHost(engine::Routine routine, std::string_view name)
{
    TandriApplication::Instance();
    return TandriApplication::StartApplicationCoroutine(std::move(routine), name);
}

// Gives null when no screen has loaded or the last one is gone; the handle does not keep the
// screen alive.
LoginViewModel* LoginViewModel::Current()
{
    return dynamic_cast<LoginViewModel*>(_current.Get());
}

// --- Presentation

void LoginViewModel::Show(ViewModel* from, std::function<void()> onLoggedIn, bool enableGuestLogin,
    std::function<void()> onDismiss, const std::string& sceneName)
{
    // Only requests the scene. The screen registers itself in OnLoaded, so presenting it is left
    // to a routine that waits a few frames.
    if (auto* loader = Service<shell::SceneLoader>())
        loader->LoadSceneImmediate(sceneName);
    else
        Log()->Warn("No scene loader: the login scene " + sceneName + " cannot load");
    // The routine belongs to no screen: the login screen it presents does not exist yet.
    StartOnHost(ShowAfterFramesRoutine(from, std::move(onLoggedIn), enableGuestLogin, std::move(onDismiss)),
        "LoginViewModel.Show");
}

engine::Routine LoginViewModel::ShowAfterFramesRoutine(
    ViewModel* from, std::function<void()> onLoggedIn, bool enableGuestLogin, std::function<void()> onDismiss)
{
    // The origin may be destroyed during the wait, so it is held by handle and resolved again just
    // before use. If it has gone, the screen is still presented, with no origin.
    engine::Handle<engine::Component> origin(from);
    for (int frame = 0; frame < 3; ++frame)
        co_await engine::WaitForNextFrame {};
    // Three frames give the loaded scene time to register its screen. If it has not done so by
    // then, the call gives up with an error in the log, and neither callback runs.
    auto* login = Service<LoginViewModel>();
    if (!login) {
        Log()->Error("No login screen is registered: nothing to show");
        co_return;
    }
    login->Present(
        dynamic_cast<ViewModel*>(origin.Get()), std::move(onLoggedIn), std::move(onDismiss), enableGuestLogin);
}

// Clears what an earlier presentation left behind, so attempt marks and an old address do not show
// up again. Setting _isNewAccount makes the next new-user event lead to the name dialog.
void LoginViewModel::Present(
    ViewModel* from, std::function<void()> onLoggedIn, std::function<void()> onDismiss, bool enableGuestLogin)
{
    _hasAttemptedEmail = false;
    _hasAttemptedPassword = false;
    _isPasswordValid = false;
    _hasCompletedLogin = false;
    _isNewAccount = true;
    _emailAddress.reset();
    _usernamePlaceholder.reset();
    _from = from;
    // The handle is what later code follows back to the origin, since the origin can disappear
    // while the screen is open.
    _fromHandle = engine::Handle<engine::Component>(from);
    _onLoggedIn = std::move(onLoggedIn);
    _onDismiss = std::move(onDismiss);
    _enableGuest = enableGuestLogin;
    // Raised before the push, so that the guest button is already shown or hidden when the screen
    // appears.
    RaisePropertyChanged("EnableGuestLogin", _enableGuest);
    if (IsOverlayShown())
        TransitionOverlayOut();
    if (auto* stack = Stack())
        stack->Push(this, true, true);
}

void LoginViewModel::OnLoaded()
{
    // Loading may be reported more than once. Without this guard the event handlers would be
    // registered twice, and one login would be handled two times.
    if (_registered)
        return;
    _registered = true;
    _current = engine::Handle<engine::Component>(this);
    // A shared pointer without ownership: it points at this object but never deletes it, as the
    // scene object owns the screen. OnDestroy must therefore withdraw the registration, or the
    // factory would hand out a dangling pointer.
    CommonServiceFactory::Register<LoginViewModel>(std::shared_ptr<LoginViewModel>(std::shared_ptr<void>(), this));
    _userLoggedInDomainEventHandler
        = DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>([this](const UserLoggedInEvent& event) {
              // A screen that is loaded but hidden ignores logins that happen elsewhere.
              if (GetGameObject().ActiveInHierarchy())
                  OnUserLoggedIn(event);
          });
    // Announces the present orientation once, because the handler below hears only later changes.
    const auto* screen = shell::ScreenManager::Instance();
    if (screen && screen->IsLandscape())
        DomainEvents::Raise(ModalActiveEvent {true});
    _screenLayoutChangedEventHandler = DomainEvents::RegisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(
        [](const shell::ScreenLayoutChangedEvent& layout) {
            DomainEvents::Raise(ModalActiveEvent {layout.IsLandscape});
        });
    // A logged-in player can use the screen at once. Otherwise the device's accounts are looked up
    // first, and input is enabled when that look-up or the prompt it opens is through.
    if (IsLoggedIn())
        SetIsInteractable(true);
    else
        ShowAutoLoginOptions(false);
}

// Decides what a login means here: a return to the guest is swallowed, a new account goes on to
// the name dialog, and an existing player is finished and sent to the main menu.
void LoginViewModel::OnUserLoggedIn(const UserLoggedInEvent& event)
{
    // The flag absorbs exactly one event. Clearing it here lets the next real login through.
    if (_didRevertToGuest) {
        _didRevertToGuest = false;
        return;
    }
    if (_isNewAccount && event.IsNewUser) {
        SetUsernamePlaceholder(event.User ? event.User->Name : std::nullopt);
        // Removes the e-mail view or account list that started the login, so the name dialog does
        // not end up on top of it. The login is not marked complete yet; that waits for
        // HandleUsernameAnswer.
        if (ActiveLoginView())
            if (auto* stack = Stack())
                stack->Pop();
        if (OverlayBackgroundViewModel() && !IsOverlayShown())
            TransitionOverlayIn();
        OnNewUserLogin();
        return;
    }
    auto popup = Busy(Text("LoggingIn", "Logging in..."));
    _hasCompletedLogin = true;
    SetCompletedLogin(true);
    Dismiss(popup);
    IsTutorial = false;
}

void LoginViewModel::OnNewUserLogin()
{
    if (auto* stack = Stack())
        stack->Push(UsernameViewModel(), true, false);
}

// Ends the indication first, so it goes away even when there is no stack or main menu to return
// to. Popping to the main menu removes this screen and any dialog above it in one step.
void LoginViewModel::Dismiss(std::shared_ptr<IndeterminateOperation> popup)
{
    IndeterminateOperation::End(popup);
    auto* stack = Stack();
    auto* views = Service<Views>();
    if (stack && views && views->MainMenu())
        stack->Pop(views->MainMenu());
}

void LoginViewModel::Delete()
{
    DestroySceneObject();
}

// Runs after each transition. While the screen is still active and enabled nothing happens; once a
// transition has left it hidden, it is used up, so it lets go of its handlers, reports that no
// modal view is active, and destroys itself. A later login loads a fresh one.
void LoginViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    if (GetGameObject().ActiveInHierarchy() && Enabled())
        return;
    UnregisterHandlers();
    DomainEvents::Raise(ModalActiveEvent {false});
    Delete();
}

// Can be called repeatedly: the tokens are reset, so the call from OnDestroy finds nothing left
// after HandleSegueComplete has already run it.
void LoginViewModel::UnregisterHandlers()
{
    if (_userLoggedInDomainEventHandler)
        DomainEvents::UnregisterDomainEventHandler<UserLoggedInEvent>(*_userLoggedInDomainEventHandler);
    if (_screenLayoutChangedEventHandler)
        DomainEvents::UnregisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(*_screenLayoutChangedEventHandler);
    _userLoggedInDomainEventHandler.reset();
    _screenLayoutChangedEventHandler.reset();
}

void LoginViewModel::OnDestroy()
{
    *_alive = false;
    UnregisterHandlers();
    // Both registrations are withdrawn only if they still point here. A newer screen may have
    // taken them over before this one is destroyed, and it must keep them.
    if (_current.Get() == this)
        _current = nullptr;
    if (Service<LoginViewModel>() == this)
        CommonServiceFactory::Unregister<LoginViewModel>();
    ViewModel::OnDestroy();
}

// Until someone is logged in there is no screen behind this one that could be used, so navigation
// away is locked.
bool LoginViewModel::IsNavigationLocked() const
{
    return !IsLoggedIn();
}

// Looks at the top of the stack only, and names just the three dialogs. With the login screen
// itself or another panel on top the answer is null, which callers read as "nothing to close".
ViewModel* LoginViewModel::ActiveLoginView() const
{
    auto* stack = Stack();
    ViewModel* top = stack ? stack->Current() : nullptr;
    if (top && (top == UsernameViewModel() || top == AutoLoginViewModel() || top == EmailSignInViewModel()))
        return top;
    return nullptr;
}

void LoginViewModel::Cancel()
{
    ViewModel* active = ActiveLoginView();
    // The name dialog cannot be cancelled this way, because an account already exists at that
    // point. CloseUsernameDialog handles it and logs the player out.
    if (!active || active == UsernameViewModel())
        return;
    // The event needs to know which view is being left, so it is raised before the pop.
    if (active == EmailSignInViewModel())
        RaiseLoginFlow(LoginFlowEvent::LoginTypeEmail, LoginFlowEvent::ActionDismiss);
    else if (active == AutoLoginViewModel())
        RaiseLoginFlow(LoginFlowEvent::LoginTypeAutologin, LoginFlowEvent::ActionDismiss);
    if (IsOverlayShown())
        TransitionOverlayOut();
    if (auto* stack = Stack())
        stack->Pop();
}

void LoginViewModel::ToggleLoginButtons(bool on)
{
    if (auto* buttons = _loginButtons.Get())
        buttons->SetActive(on);
}

// Moves the button strip under the preloader's bottom panel. If the preloader, the strip or that
// panel is not there, the buttons stay where they were built.
void LoginViewModel::ReparentLoginButtons()
{
    auto* preloader = Service<shell::PreloaderViewModel>();
    auto* buttons = _loginButtons.Get();
    if (!preloader || !buttons)
        return;
    if (auto* bottom = preloader->GetGameObject().Find("BotBGTween"))
        buttons->SetParent(bottom);
}

// --- Guest

void LoginViewModel::LoginAsGuest()
{
    SetCriticalSection(!IsLoggedIn());
    if (!_enableGuest)
        return;
    RaiseLoginFlow(LoginFlowEvent::LoginTypeGuest, LoginFlowEvent::ActionPressButton);
    auto* stack = Stack();
    // A guest who presses the button again already has the account it would create. The screen
    // closes and runs the dismissal callback, and no request is sent.
    if (IsLoggedIn() && IsLoggedInAsGuest() && stack && stack->Current() == this) {
        stack->Pop();
        if (_onDismiss)
            _onDismiss();
        return;
    }
    auto popup = Busy(Text("EmailLogin", "Loading..."));
    _isNewAccount = true;
    // Read before the request: by the time the answer arrives the player may be logged in, and the
    // event would then report a first login as a later one.
    const bool initialLogin = !IsLoggedIn();
    // Holds back scene loads triggered by feature changes while a new player is being created.
    // After a success the hold stays on; only a failure releases it in the callback.
    if (auto* loader = Service<shell::SceneLoader>())
        loader->DelayHandleFeaturesChangedSceneLoad = true;
    // While this is set, an answer from the account look-up is discarded, so a prompt for an old
    // account cannot cut into the guest login.
    _isGuestLoginInProgress = true;
    Users().Create([this, alive = std::weak_ptr<bool>(_alive), popup, initialLogin](const ErrorPtr& error) mutable {
        // Ended before the check of _alive, because the indication is not part of the screen and
        // would otherwise outlast it.
        IndeterminateOperation::End(popup);
        if (alive.expired())
            return;
        _isGuestLoginInProgress = false;
        // A failed creation makes no new player, so nothing that plays for a new player will release the
        // feature-driven scene loads; they are released here.
        if (error) {
            if (auto* loader = Service<shell::SceneLoader>())
                loader->DelayHandleFeaturesChangedSceneLoad = false;
        } else {
            SetGuestFlag(true);
        }
        if (error)
            Alert(GuestErrorTitle, error->Message.value_or(""), {}, true);
        Ftue("play_now");
        RaiseLoginFlow(
            LoginFlowEvent::LoginTypeGuest, LoginFlowEvent::ActionCreateAccount, CodeOf(error), initialLogin);
    });
}

// --- Social network

void LoginViewModel::LoginFacebook()
{
    // There are two paths. A logged-in player, usually a guest, gets the network connected to the
    // current account and returns to where the screen was opened from. Without a login, the
    // network's own login runs first, and FacebookLoginComplete then exchanges its token for a
    // session.
    auto* social = CommonServiceFactory::GetSeam<ISocialNetworkManager>();
    if (social) {
        if (IsLoggedIn()) {
            social->ConnectCurrentAccount(
                true, {}, {},
                [this, alive = std::weak_ptr<bool>(_alive)] {
                    if (alive.expired())
                        return;
                    // The network is asked again here, since the player may have turned the
                    // connection down. The guest mark is removed only if the account is really
                    // connected.
                    auto* network = CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>();
                    if (network && network->IsConnected())
                        SetGuestFlag(false);
                    PopAfterConnectingFacebookCurrentAccount();
                    if (_onLoggedIn)
                        _onLoggedIn();
                },
                ScreenContext());
        } else {
            const bool initialLogin = true;
            social->Login(true, {}, [this, alive = std::weak_ptr<bool>(_alive), initialLogin] {
                if (!alive.expired())
                    FacebookLoginComplete(initialLogin);
            });
        }
    }
    RaiseLoginFlow(LoginFlowEvent::LoginTypeFacebook, LoginFlowEvent::ActionPressButton);
}

// Logs in with the network's token and, when no account belongs to it, creates one with the same
// token. The reservation holds the busy popup over both requests, so it must be released on each
// path that ends here.
void LoginViewModel::FacebookLoginComplete(bool initialLogin)
{
    auto reservation = std::make_shared<IndeterminateOperationPopup>(true);
    auto* social = CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>();
    const std::string token = social ? social->AccessToken() : std::string();
    // No token means the network login was declined or failed, so nothing is sent and no error is
    // shown.
    if (token.empty()) {
        reservation->ReleaseReservation();
        return;
    }
    const auto connected = [] {
        auto* network = CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>();
        return network && network->IsConnected();
    };
    Users().Login(SsoType::Facebook, token,
        [this, alive = std::weak_ptr<bool>(_alive), reservation, token, initialLogin, connected](
            const ErrorPtr& error) {
            // This error is not a failure but the sign of a first-time player. The reservation is
            // kept and released by the answer to the creation, so the popup does not flicker
            // between the two requests.
            if (error && error->ErrorCode == Errors::Sessions::SsoTokenHasNoAccount()->ErrorCode) {
                Users().Create(SsoType::Facebook, token,
                    [this, alive, reservation, initialLogin, connected](const ErrorPtr& creationError) {
                        reservation->ReleaseReservation();
                        if (alive.expired())
                            return;
                        if (creationError) {
                            Alert(Text("LoginErrorTitle", "Unable to Login"), creationError->Message.value_or(""), {},
                                true);
                            RaiseLoginFlow(LoginFlowEvent::LoginTypeFacebook, LoginFlowEvent::ActionCreateAccount,
                                creationError->ErrorCode, initialLogin);
                        } else if (connected()) {
                            // The account now has a lasting identity, so it no longer counts as a
                            // guest.
                            SetGuestFlag(false);
                            RaiseLoginFlow(LoginFlowEvent::LoginTypeFacebook, LoginFlowEvent::ActionCreateAccount);
                            Ftue("new_account_fb");
                        }
                    });
                return;
            }
            reservation->ReleaseReservation();
            if (alive.expired())
                return;
            if (error) {
                Alert(Text("LoginErrorTitle", "Unable to Login"), error->Message.value_or(""), {}, false);
                RaiseLoginFlow(LoginFlowEvent::LoginTypeFacebook, LoginFlowEvent::ActionLogIn, error->ErrorCode);
            } else if (connected()) {
                SetGuestFlag(false);
                RaiseLoginFlow(LoginFlowEvent::LoginTypeFacebook, LoginFlowEvent::ActionLogIn);
                Ftue("login_fb");
            }
        });
}

// Returns to the view that opened the login. If it was destroyed in the meantime the handle gives
// null and the stack is left alone.
void LoginViewModel::PopAfterConnectingFacebookCurrentAccount()
{
    auto* stack = Stack();
    auto* from = dynamic_cast<ViewModel*>(_fromHandle.Get());
    if (stack && from)
        stack->Pop(from);
}

// --- Google

void LoginViewModel::PressedLoginGooglePlay()
{
    LoginGooglePlay(false);
}

void LoginViewModel::TryPlatformDefaultLogin()
{
    auto& preferences = GetWorld().GetPreferences();
    // The automatic attempt is made once per device preferences. The key is written before the
    // attempt, so a refused or interrupted login is not tried again on the next start.
    if (preferences.HasKey(PlatformDefaultLoginAttemptedKey))
        return;
    preferences.SetInt(PlatformDefaultLoginAttemptedKey, 1);
    LoginGooglePlay(true);
}

void LoginViewModel::LoginGooglePlay(bool autologin)
{
    // Both entry points meet here, and the event's action is what separates a button press from
    // the automatic attempt.
    RaiseLoginFlow(LoginFlowEvent::LoginTypeGooglePlay,
        autologin ? LoginFlowEvent::ActionAutoLogin : LoginFlowEvent::ActionPressButton);
    if (auto* google = Service<GoogleAuthManager>())
        google->LoginGooglePlay();
    else
        Log()->Warn("No Google sign-in on this device: the Google login does nothing");
}

// --- Links

void LoginViewModel::ForgotPassword()
{
    std::string url = Constants::forgotPasswordURL();
    if (url.empty()) {
        Log()->Warn("The password-recovery page is not configured (RUVO_FORGOT_PASSWORD_URL)");
        return;
    }
    // The typed address is passed along to save the player retyping it. It has to be escaped: a
    // "+" in the address becomes "%2B", where a bare one could be read as a space.
    if (_emailAddress && !_emailAddress->empty())
        url += "?email=" + net::EscapeDataString(*_emailAddress);
    GetWorld().GetApplication().OpenURL(url);
}

void LoginViewModel::PrivacyPolicy()
{
    if (const auto url = Constants::privacyPolicyURL(); !url.empty())
        GetWorld().GetApplication().OpenURL(url);
}

void LoginViewModel::TermsOfService()
{
    if (const auto url = Constants::termsOfServiceURL(); !url.empty())
        GetWorld().GetApplication().OpenURL(url);
}

void LoginViewModel::ShowAutoLoginSupport()
{
    HelpshiftManager::ShowSingleFAQ(AutoLoginSupportFaqId);
}

// --- Exit

void LoginViewModel::ShowExitDialog()
{
    // Repeated exit requests while the dialog is open are ignored, so dialogs do not pile up.
    if (_isDisplayingExitDialog)
        return;
    _isDisplayingExitDialog = true;
    Confirm(
        Text("ExitApplicationTitle", "Exit?"), Text("ExitApplicationBody", "Would you like to exit?"),
        Text("ExitYes", "Exit"), Text("ExitNo", "Cancel"),
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired())
                return;
            _isDisplayingExitDialog = false;
            GetWorld().GetApplication().Quit();
        },
        [this, alive = std::weak_ptr<bool>(_alive)] {
            // A decline clears the mark through a delayed routine, so another exit request within
            // 1.5 seconds is dropped. Accepting clears it at once.
            if (!alive.expired())
                StartCoroutine(ResetExitDialogDeferred());
        });
}

engine::Routine LoginViewModel::ResetExitDialogDeferred()
{
    co_await engine::WaitForSeconds {1.5};
    _isDisplayingExitDialog = false;
}

// --- Auto-login

void LoginViewModel::PressedOtherLoginOptions()
{
    // Closes the e-mail view or the list if one is on top, so that the accounts do not open over
    // it. Nothing happens when the plain login screen is on top.
    Cancel();
    ShowAutoLoginOptions(true);
}

// Asks the server which accounts were used on this device and chooses the prompt. The flag tells a
// deliberate press, which always leads to the list, from the look-up on loading, which stays
// silent unless there is something to offer.
void LoginViewModel::ShowAutoLoginOptions(bool fromButtonPress)
{
    auto reservation = std::make_shared<IndeterminateOperationPopup>(
        Text("AutoLoginIndeterminateMessage", "Retrieving accounts..."), fromButtonPress);
    Users().AttemptMultipleAccountAutoLogin([this, alive = std::weak_ptr<bool>(_alive), reservation, fromButtonPress](
                                                std::shared_ptr<AutoLoginResponse> response, const ErrorPtr& error) {
        // Whatever happens below, the reservation ends with this answer.
        struct Release {
            // A destructor does the release, so the early returns below cannot leave the popup
            // standing.
            std::shared_ptr<IndeterminateOperationPopup> Held;
            ~Release() { Held->ReleaseReservation(); }
        } release {reservation};
        if (alive.expired())
            return;
        // Entries without login info are dropped here, because both the single prompt and a later
        // login depend on it.
        std::vector<std::shared_ptr<AutoLoginMatchedUserDto>> accounts;
        if (response && response->MatchingUsers)
            for (const auto& account : *response->MatchingUsers)
                if (account && account->UserLoginInfo)
                    accounts.push_back(account);
        // An automated run supplies its own configuration, so no account prompt may stand in its
        // way.
        if (!AutomationConfigProvider::AutomationConfigUrl.empty())
            accounts.clear();
        if (_isGuestLoginInProgress) {
            Log()->Warn("Cancelling autologin : User has already logged in as a guest.");
            return;
        }
        if (!error && !accounts.empty() && AutoLoginViewModel()) {
            // Most recently played first. The sort is stable, so accounts with equal dates keep
            // the order in which the server sent them.
            std::stable_sort(accounts.begin(), accounts.end(),
                [](const auto& a, const auto& b) { return b->LastActivityDate < a->LastActivityDate; });
            _autoLoginAccounts = std::move(accounts);
            // One match on loading gives a simple question by name. The same single match after a
            // button press opens the list, because the player asked to see accounts; two or more
            // open the list either way.
            if (_autoLoginAccounts.size() == 1 && !fromButtonPress)
                ShowSingleAutoLoginAccountPrompt(_autoLoginAccounts.front()->UserLoginInfo);
            else
                ShowMultipleAutoLoginAccountPrompt();
            RaiseLoginFlow(LoginFlowEvent::LoginTypeAutologin,
                fromButtonPress ? LoginFlowEvent::ActionPressButton : LoginFlowEvent::ActionSeen);
            return;
        }
        if (error)
            Log()->Warn("Attempt multiple account autologin received error: " + error->Message.value_or(""));
        // The look-up has finished, with or without a list to show it in: the screen takes input from now on.
        SetIsInteractable(true);
        // After a press the list opens even without matches or after an error, so the button
        // visibly does something. On loading, the player just sees the login buttons.
        if (fromButtonPress && AutoLoginViewModel())
            ShowMultipleAutoLoginAccountPrompt();
    });
}

// Holds a prompt back until the screen is on the stack and the first scenes have loaded, since the
// look-up can be answered before either. The handle is a copy inside the routine, so the
// conditions can refer to it for as long as they are polled.
engine::Routine LoginViewModel::WaitUntilPromptCanShow(engine::Handle<engine::Component> screen)
{
    // Ends early when the screen goes; the caller checks the handle again.
    auto inStack = [&screen] {
        auto* self = dynamic_cast<LoginViewModel*>(screen.Get());
        auto* stack = Service<RootViewStack>();
        return !self || (stack && stack->IsViewInStack(self));
    };
    co_await engine::WaitUntil(inStack);
    auto initialScenesLoaded = [] {
        auto* loader = Service<shell::SceneLoader>();
        // Without a scene loader there is nothing to wait for, and the condition holds at once.
        return !loader || loader->HasLoadedInitialAsyncScenes;
    };
    co_await engine::WaitUntil(initialScenesLoaded);
}

void LoginViewModel::ShowSingleAutoLoginAccountPrompt(std::shared_ptr<UserLoginResponse> account)
{
    ShowSingleAutoLoginAccountPromptWhenReady(std::move(account));
}

void LoginViewModel::ShowSingleAutoLoginAccountPromptWhenReady(std::shared_ptr<UserLoginResponse> account)
{
    // On the application host: the screen may still be hidden (not presented yet), and hidden objects run no
    // routines.
    StartOnHost(SingleAutoLoginPrompt(engine::Handle<engine::Component>(this), std::move(account)),
        "LoginViewModel.SingleAutoLogin");
}

engine::Routine LoginViewModel::SingleAutoLoginPrompt(
    engine::Handle<engine::Component> screen, std::shared_ptr<UserLoginResponse> account)
{
    co_await WaitUntilPromptCanShow(screen);
    // Resolved again after the wait, as the screen may have been destroyed meanwhile; the prompt
    // is then dropped without a trace.
    auto* self = dynamic_cast<LoginViewModel*>(screen.Get());
    if (!self)
        co_return;
    self->AskSingleAutoLogin(std::move(account));
}

// Asks whether to continue as the one account found. The account is captured by the accepting
// callback, so it stays available until the player answers, however long that takes.
void LoginViewModel::AskSingleAutoLogin(std::shared_ptr<UserLoginResponse> account)
{
    const std::string name = account->GetDisplayName().value_or("");
    Confirm(
        Formatted("AutoLoginTitle", "Welcome back, {0}", name),
        LocalizationManager::GetFormattedString("AutoLoginBody",
            std::string("Looks like you have previously used this device to play Orvanta games.  Would you like to "
                        "log in as {0}?"),
            std::string("Login screen"), name)
            .value_or(""),
        Text("AutoLoginYes", "Log me in"), Text("AutoLoginNo", "That's not me"),
        [this, alive = std::weak_ptr<bool>(_alive), account] {
            if (alive.expired())
                return;
            auto popup = Busy(Text("LoggingIn", "Logging in..."));
            // Taken before the login starts, for the same reason as in LoginAsGuest.
            const bool initialLogin = !IsLoggedIn();
            OnSingleAutoLoginAccepted();
            Users().AutoLogin(account, [this, alive, popup, initialLogin](const ErrorPtr& error) {
                if (alive.expired()) {
                    // The capture is const in a lambda that is not mutable, so End receives a copy
                    // of the pointer, which refers to the same operation.
                    auto ended = popup;
                    IndeterminateOperation::End(ended);
                    return;
                }
                HandleSingleAutoLoginAnswer(popup, initialLogin, error);
            });
            SetIsInteractable(true);
        },
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired())
                return;
            // Declining only gives input back: the player stays on the login buttons, and the
            // account remains in the list for later.
            SetIsInteractable(true);
            RaiseLoginFlow(LoginFlowEvent::LoginTypeAutologin, LoginFlowEvent::ActionDismiss);
        });
}

void LoginViewModel::HandleSingleAutoLoginAnswer(
    std::shared_ptr<IndeterminateOperation> popup, bool initialLogin, ErrorPtr error)
{
    FinishSingleAutoLoginAnswer(std::move(popup), initialLogin, error);
}

// Reports the outcome and nothing more. On success the player is taken onwards by OnUserLoggedIn,
// so no navigation belongs here; on failure the alert leaves the screen as it was.
void LoginViewModel::FinishSingleAutoLoginAnswer(
    std::shared_ptr<IndeterminateOperation> popup, bool initialLogin, const ErrorPtr& error)
{
    IndeterminateOperation::End(popup);
    if (error) {
        Log()->Warn("Autologin failed: " + error->ToString());
        Alert(Text("AutoLoginErrorTitle", "Oooops..."),
            Text("AutoLoginErrorMessage",
                "Unable to login with your old account. Please enter your username and password instead."),
            {}, true);
    }
    RaiseLoginFlow(LoginFlowEvent::LoginTypeAutologin, LoginFlowEvent::ActionLogIn, CodeOf(error), initialLogin);
    Ftue("login_orvanta");
}

void LoginViewModel::ShowMultipleAutoLoginAccountPrompt()
{
    StartOnHost(MultipleAutoLoginPrompt(engine::Handle<engine::Component>(this)), "LoginViewModel.MultipleAutoLogin");
}

engine::Routine LoginViewModel::MultipleAutoLoginPrompt(engine::Handle<engine::Component> screen)
{
    co_await WaitUntilPromptCanShow(screen);
    auto* self = dynamic_cast<LoginViewModel*>(screen.Get());
    if (!self)
        co_return;
    // The list is pushed first and its properties are announced afterwards, so the entries and the
    // "empty" label are refreshed on a view that is already in the stack.
    if (auto* stack = self->Stack())
        stack->Push(self->AutoLoginViewModel(), true, true);
    self->RaisePropertyChanged("AutoLoginAccounts", self->AutoLoginAccounts());
    self->RaisePropertyChanged("HasAutoLoginAccounts", self->HasAutoLoginAccounts());
    self->SetIsInteractable(true);
}

// Wraps each account for the collection binding and keeps the order of the sort above. An empty
// sequence means no entries.
engine::Value LoginViewModel::AutoLoginAccounts() const
{
    engine::Sequence accounts;
    for (const auto& account : _autoLoginAccounts)
        accounts.push_back(engine::Value::Boxed(account));
    return engine::Value(std::move(accounts));
}

// --- E-mail sign-in

void LoginViewModel::SetEmailAddress(std::string address)
{
    // White space around the address is removed before it is checked, so a pasted address with a
    // trailing space passes. The trimmed text is stored even when it is invalid, because
    // SubmitLogin checks validity again and reports it.
    _emailAddress = CredentialRules::TrimWhiteSpace(address);
    _emailAddressError = EmailValidator::IsEmailValid(*_emailAddress)
        ? std::string()
        : Text("EmailErrorMessage", "Please enter a valid email address.");
    RaisePropertyChanged("EmailAddressError", _emailAddressError);
    RaisePropertyChanged("IsEmailValid", IsEmailValid());
}

void LoginViewModel::LoginWithEmail()
{
    // The overlay may still be on from an earlier step, and switching it on again is avoided.
    if (!IsOverlayShown())
        TransitionOverlayIn();
    if (auto* stack = Stack())
        stack->Push(EmailSignInViewModel(), true, true);
    RaiseLoginFlow(LoginFlowEvent::LoginTypeEmail, LoginFlowEvent::ActionPressButton);
}

void LoginViewModel::ValidatePassword()
{
    _isPasswordValid = CredentialRules::IsPasswordValid(_password);
}

// Checks the address, then the password, and stops at the first problem, so one alert appears at a
// time and nothing is sent. What follows depends on the session: without one it is a plain login,
// and with a guest session it is a switch of accounts.
void LoginViewModel::SubmitLogin()
{
    _hasAttemptedEmail = true;
    RaisePropertyChanged("HasAttemptedEmail", true);
    // A player with a full account has nothing to submit here. A guest may go on.
    if (IsLoggedIn() && !IsLoggedInAsGuest())
        return;
    const std::string errorTitle = Text("LoginErrorTitle", "Oooops...");
    if (!IsEmailValid()) {
        Alert(errorTitle, Text("InvalidEmailAddress", "Please enter a valid email address."),
            Text("LoginErrorActionButton", "Try Again"), true);
        return;
    }
    ValidatePassword();
    if (!_isPasswordValid) {
        _hasAttemptedPassword = true;
        RaisePropertyChanged("HasAttemptedPassword", true);
        RaisePropertyChanged("IsPasswordValid", false);
        RefusePassword();
        return;
    }
    auto popup = Busy(Text("EmailLogin", "Loading..."));
    if (!IsLoggedIn()) {
        Users().Login(*_emailAddress, _password,
            [this, alive = std::weak_ptr<bool>(_alive), popup](const ErrorPtr& error) mutable {
                if (alive.expired()) {
                    IndeterminateOperation::End(popup);
                    return;
                }
                HandleEmailLoginResult(popup, error);
                // The literal is right because this branch is entered only without a session.
                // Asking the service now would give the opposite answer after a success.
                RaiseLoginFlow(LoginFlowEvent::LoginTypeEmail, LoginFlowEvent::ActionLogIn, CodeOf(error), true);
                Ftue("login_email");
            });
        return;
    }
    SwitchFromGuest(popup);
}

void LoginViewModel::HandleEmailLoginResult(std::shared_ptr<IndeterminateOperation> popup, const ErrorPtr& error)
{
    IndeterminateOperation::End(popup);
    if (error) {
        // A refused login does not say which part was wrong, so this text names both the address
        // and the password.
        const bool invalidLogin = error->ErrorCode == Errors::Sessions::InvalidLogin()->ErrorCode;
        Alert(Text("LoginErrorTitle", "Oooops..."),
            invalidLogin ? Text("InvalidEmailAddress2", "Please enter a valid email address and password.")
                         : Text("LoginErrorMessage", "Your password is incorrect."),
            Text("LoginErrorActionButton", "Try Again"), true);
    }
    // These marks describe the format of the password, which passed the check before it was sent.
    // They therefore read as valid even when the server refused the login.
    _hasAttemptedPassword = true;
    _isPasswordValid = true;
    RaisePropertyChanged("HasAttemptedPassword", true);
    RaisePropertyChanged("IsPasswordValid", true);
}

// A guest moves to an existing account. It is first given a temporary password, so that a failed login can take
// the device back to the same guest; the ticket is dropped as soon as the way back is no longer needed.
void LoginViewModel::SwitchFromGuest(std::shared_ptr<IndeterminateOperation> popup)
{
    const auto& guest = Users().User();
    // Copied now, because the user object belongs to the session that the logout below ends.
    _guestEmail = guest && guest->Email ? *guest->Email : std::string();
    if (_guestEmail.empty()) {
        // Without an address the guest could not be entered again, so the switch is not started.
        Log()->Error("The guest account has no e-mail to come back to: not switching accounts");
        IndeterminateOperation::End(popup);
        Alert(Text("LoginErrorTitle", "Oooops..."), Text("LoginErrorMessage", "Your password is incorrect."),
            Text("LoginErrorActionButton", "Try Again"), true);
        return;
    }
    _guestPassword = NewTemporaryPassword();
    // The steps are nested so that each waits for the one before: set the password, log out, log
    // in. Logging out before the password is confirmed would leave the guest account out of reach.
    Users().Update({}, {}, _guestPassword, std::nullopt,
        [this, alive = std::weak_ptr<bool>(_alive), popup](const ErrorPtr& updateError) mutable {
            if (alive.expired()) {
                IndeterminateOperation::End(popup);
                return;
            }
            if (updateError) {
                Log()->Error("Failed to update guest account with temporary password while logging in");
                // The guest is still logged in at this point, so nothing has to be restored and
                // the ticket can go.
                DropGuestReturnTicket();
                IndeterminateOperation::End(popup);
                return;
            }
            Users().Logout();
            Users().Login(*_emailAddress, _password, [this, alive, popup](const ErrorPtr& error) mutable {
                if (alive.expired()) {
                    IndeterminateOperation::End(popup);
                    return;
                }
                if (error) {
                    // Started first, so that the device is on its way back to the guest while the
                    // alert is on display.
                    ReturnToGuest();
                    IndeterminateOperation::End(popup);
                    if (error->ErrorCode == Errors::Users::EmailInUse()->ErrorCode) {
                        // The address belongs to an account whose password did not match. A second login here
                        // would race the return to the guest, so the player is told and tries again.
                        _isPasswordValid = false;
                        Alert(Text("LoginErrorTitle", "Oooops..."),
                            Text("LoginErrorMessage", "Your password is incorrect."), {}, true);
                    } else {
                        const auto code = error->ErrorCode;
                        std::string message = Text("LoginErrorMessage", "Your password is incorrect.");
                        if (code == Errors::Users::InvalidEmailAddress()->ErrorCode)
                            message = Text("EmailErrorMessage", "Please enter a valid email address.");
                        else if (code == Errors::Sessions::InvalidLogin()->ErrorCode)
                            message = Text("InvalidEmailAddress2", "Please enter a valid email address and password.");
                        Alert(Text("LoginErrorTitle", "Oooops..."), message,
                            Text("LoginErrorActionButton", "Try Again"), true);
                    }
                } else {
                    // The new session holds, so the way back is given up. Clearing _isNewAccount
                    // keeps the name dialog from opening for an account that already has a name.
                    DropGuestReturnTicket();
                    SetGuestFlag(false);
                    _isNewAccount = false;
                    IndeterminateOperation::End(popup);
                    // Pops only if this screen is on top. If the login event has already moved the
                    // stack, another pop would remove the wrong view.
                    if (auto* stack = Stack(); stack && stack->Current() == this)
                        stack->Pop();
                    Ftue("login_email");
                }
                // Set once for all outcomes: only an address already in use marks the password as
                // wrong. A refused login or a success leaves it valid.
                _isPasswordValid = !(error && error->ErrorCode == Errors::Users::EmailInUse()->ErrorCode);
                _hasAttemptedPassword = true;
                RaisePropertyChanged("IsPasswordValid", _isPasswordValid);
                RaisePropertyChanged("HasAttemptedPassword", true);
                RaiseLoginFlow(LoginFlowEvent::LoginTypeEmail, LoginFlowEvent::ActionLogIn, CodeOf(error), false);
            });
        });
}

// Logs back in with the address and temporary password kept by SwitchFromGuest. The flag is raised
// before the request because the login event can arrive ahead of this callback.
void LoginViewModel::ReturnToGuest()
{
    // The coming login event is the return, not a new login.
    _didRevertToGuest = true;
    Users().Login(_guestEmail, _guestPassword, [this, alive = std::weak_ptr<bool>(_alive)](const ErrorPtr& error) {
        if (alive.expired())
            return;
        // The ticket serves for one attempt and is dropped whether or not the attempt succeeded.
        DropGuestReturnTicket();
        if (error) {
            // No login event follows a failed return; a later real login must not be taken for it.
            _didRevertToGuest = false;
            Log()->Error("The return to the guest account failed: " + std::to_string(error->ErrorCode));
            return;
        }
        SetGuestFlag(true);
    });
}

void LoginViewModel::DropGuestReturnTicket()
{
    _guestEmail.clear();
    // The characters are overwritten before clearing, since clear alone resets the length and
    // leaves them in the buffer.
    std::fill(_guestPassword.begin(), _guestPassword.end(), '\0');
    _guestPassword.clear();
}

// Takes over an indication that is already running and ends it on each path. The password is
// checked before the session is, so a badly formed one gets its own message.
void LoginViewModel::SubmitPassword(std::shared_ptr<IndeterminateOperation> popup)
{
    ValidatePassword();
    if (!_isPasswordValid) {
        _hasAttemptedPassword = true;
        RaisePropertyChanged("HasAttemptedPassword", true);
        RaisePropertyChanged("IsPasswordValid", false);
        IndeterminateOperation::End(popup);
        RefusePassword();
        return;
    }
    _hasAttemptedPassword = true;
    RaisePropertyChanged("HasAttemptedPassword", true);
    if (IsLoggedIn() || Users().StartedLogin()) {
        // Another login holds the device (or is underway); the service refuses a second one.
        IndeterminateOperation::End(popup);
        Alert(Text("LoginErrorTitle", "Oooops..."), Text("LoginErrorMessage", "Your password is incorrect."), {}, true);
        return;
    }
    Users().Login(
        *_emailAddress, _password, [this, alive = std::weak_ptr<bool>(_alive), popup](const ErrorPtr& error) mutable {
            IndeterminateOperation::End(popup);
            // A success needs no work here, because the login event carries the player on. Only a
            // failure with the screen still present is shown.
            if (alive.expired() || !error)
                return;
            _isPasswordValid = false;
            RaisePropertyChanged("IsPasswordValid", false);
            Alert(Text("LoginErrorTitle", "Oooops..."), Text("LoginErrorMessage", "Your password is incorrect."), {},
                true);
        });
}

// --- User name

void LoginViewModel::UpdateUsername()
{
    // Sends the name from the dialog, or accepts the one the account already has. The indication
    // is passed on to HandleUsernameAnswer, which decides when it ends.
    auto popup = Busy(Text("EmailLogin", "loading..."));
    const auto& user = Users().User();
    if (!user) {
        Log()->Warn("A user name was confirmed while nobody is logged in");
        IndeterminateOperation::End(popup);
        return;
    }
    // Stays empty when the field was not touched, holds the current name, or contains only white
    // space. "  Marla " is stored as "Marla", while "   " counts as no choice, and the account's
    // name is kept for the event.
    std::optional<std::string> chosen;
    if (_username && *_username != user->Name.value_or("")) {
        auto trimmed = CredentialRules::TrimWhiteSpace(*_username);
        if (!trimmed.empty())
            chosen = std::move(trimmed);
    }
    // Refused before anything is sent: "abc" has 3 characters and is below the minimum of 4. The
    // attempt is still reported, with a code of its own that separates it from a refusal by the
    // server.
    if (chosen && !CredentialRules::IsUsernameLengthValid(*chosen)) {
        DomainEvents::Raise(UsernameSelectionAnalyticsEvent {UsernameSelectionAnalyticsEvent::ActionSelectUsername,
            *chosen, UsernameSelectionAnalyticsEvent::LengthRefusedErrorCode, true, false});
        IndeterminateOperation::End(popup);
        Alert(Text("InvalidUsernameTitle", "Oooops..."),
            Text("InvalidUsernameMessage", "Username must be between 4 and 20 characters."), {}, true);
        return;
    }
    const std::string name = chosen.value_or("");
    // A guest receives a generated password together with the name, so one request covers both
    // changes.
    const std::string password = IsLoggedInAsGuest() ? NewTemporaryPassword() : std::string();
    Users().Update(name, name, password, std::nullopt,
        [this, alive = std::weak_ptr<bool>(_alive), popup, chosen](const ErrorPtr& error) mutable {
            if (alive.expired()) {
                IndeterminateOperation::End(popup);
                return;
            }
            HandleUsernameAnswer(popup, chosen, error);
        });
}

void LoginViewModel::HandleUsernameAnswer(
    std::shared_ptr<IndeterminateOperation> popup, std::optional<std::string> chosen, const ErrorPtr& error)
{
    // Read after the update, so after a success this is the name the account has now.
    const auto& user = Users().User();
    const std::string currentName = user ? user->Name.value_or("") : std::string();
    if (error && error->ErrorCode == Errors::Users::InvalidUsername()->ErrorCode) {
        IndeterminateOperation::End(popup);
        Alert(Text("InvalidUsernameTitle", "Oooops..."),
            Text("ProfaneUsernameMessage", "Please pick a different username and try again."), {}, true);
    } else if (error && error->ErrorCode == Errors::Users::UsernameInUse()->ErrorCode) {
        if (!currentName.empty()) {
            // The refused text is removed from the field and the account's own name is offered as
            // the placeholder. Confirming the dialog without typing then keeps that name.
            _username.reset();
            SetUsernamePlaceholder(currentName);
        }
        IndeterminateOperation::End(popup);
        Alert(Text("UsernameInUseTitle", "Oooops..."),
            Text("UsernameInUseMessage",
                "This username is already in use.\nPlease pick a different\nusername and try again."),
            {}, true);
    } else if (error) {
        IndeterminateOperation::End(popup);
    } else {
        // The point where a new account's login counts as complete, which OnUserLoggedIn left
        // open. The marks are set before Dismiss, because leaving the screen can lead to its
        // destruction.
        _hasCompletedLogin = true;
        SetCompletedLogin(true);
        Dismiss(popup);
        IsTutorial = false;
    }
    // Several properties may have changed in the branches above, so the bindings are refreshed
    // together.
    RaiseAllPropertiesChanged();
    // Raised for every outcome, with code 0 for a success. If nothing was chosen, the current name
    // is sent and marked as the default.
    DomainEvents::Raise(UsernameSelectionAnalyticsEvent {UsernameSelectionAnalyticsEvent::ActionSelectUsername,
        chosen.value_or(currentName), CodeOf(error), true, !chosen.has_value()});
}

void LoginViewModel::CloseUsernameDialog()
{
    if (!ActiveLoginView())
        return;
    // Leaving the dialog gives up the account that was just entered. The social network is logged
    // out too, or the next Facebook login could continue with the same identity.
    if (IsLoggedIn()) {
        Users().Logout();
        if (auto* social = CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>())
            social->Logout();
    }
    // The top view is looked up again after the logouts, and only the name dialog is taken down
    // here; other views are left to Cancel.
    if (ActiveLoginView() == UsernameViewModel()) {
        if (IsOverlayShown())
            TransitionOverlayOut();
        if (auto* stack = Stack())
            stack->Pop();
    }
}

// --- Properties and helpers

ViewModel* LoginViewModel::UsernameViewModel() const
{
    // This and the next three look-ups give null when the scene never set the handle or the object
    // is gone, so callers have to test the result.
    return dynamic_cast<ViewModel*>(_usernameViewModel.Get());
}
ViewModel* LoginViewModel::EmailSignInViewModel() const
{
    return dynamic_cast<ViewModel*>(_emailSignInViewModel.Get());
}
ViewModel* LoginViewModel::AutoLoginViewModel() const
{
    return dynamic_cast<ViewModel*>(_autoLoginViewModel.Get());
}
ViewModel* LoginViewModel::OverlayBackgroundViewModel() const
{
    return dynamic_cast<ViewModel*>(_overlayBackgroundViewModel.Get());
}

void LoginViewModel::SetUsernamePlaceholder(std::optional<std::string> placeholder)
{
    _usernamePlaceholder = std::move(placeholder);
    // The dialog's hint label is bound to this property and would keep the old name without the
    // announcement.
    RaisePropertyChanged("UsernamePlaceholder", UsernamePlaceholder());
}

void LoginViewModel::SetIsInteractable(bool interactable)
{
    _isInteractable = interactable;
    RaisePropertyChanged("IsInteractable", interactable);
}

RootViewStack* LoginViewModel::Stack() const
{
    // Looked up on each call and not stored, so a stack that is replaced or removed is noticed.
    return Service<RootViewStack>();
}

UserService& LoginViewModel::Users() const
{
    return UserService::Instance();
}

bool LoginViewModel::IsLoggedIn() const
{
    return UserService::Instance().IsLoggedIn();
}

bool LoginViewModel::IsLoggedInAsGuest() const
{
    const auto* authentication = AuthenticationManager::Instance();
    // Without an authentication manager the player is taken not to be a guest.
    return authentication && authentication->IsLoggedInAsGuest();
}

bool LoginViewModel::IsOverlayShown() const
{
    const auto* overlay = OverlayBackgroundViewModel();
    // Asks for activity in the whole hierarchy, so an overlay switched on inside a hidden screen
    // counts as not shown.
    return overlay && overlay->GetGameObject().ActiveInHierarchy();
}

void LoginViewModel::TransitionOverlayIn()
{
    if (auto* overlay = OverlayBackgroundViewModel())
        overlay->GetGameObject().SetActive(true);
}

void LoginViewModel::TransitionOverlayOut()
{
    if (auto* overlay = OverlayBackgroundViewModel())
        overlay->GetGameObject().SetActive(false);
}

void LoginViewModel::RaiseLoginFlow(
    std::string loginType, std::string action, std::int32_t errorCode, std::optional<bool> initialLogin)
{
    // If the caller gives no value, the session is read at the moment of the event. That suits a
    // button press, but callers reporting an answer pass a value taken earlier, since a successful
    // login would turn "initial" into "later".
    DomainEvents::Raise(LoginFlowEvent {std::move(loginType), std::move(action), errorCode,
        initialLogin.value_or(!UserService::Instance().IsLoggedIn())});
}

void LoginViewModel::Alert(
    const std::string& title, const std::string& message, const std::string& button, bool isError)
{
    AlertEvent alert;
    alert.Title = title;
    alert.Message = message;
    // Without a label the event keeps its own default for the button.
    if (!button.empty())
        alert.ActionLabel = button;
    alert.IsError = isError;
    DomainEvents::Raise(alert);
}

// Returns at once, and the player's choice arrives later through one of the callbacks. They can
// run after the screen has gone, which is why the callers check _alive inside them.
void LoginViewModel::Confirm(const std::string& title, const std::string& message, const std::string& accept,
    const std::string& decline, std::function<void()> onAccept, std::function<void()> onDecline)
{
    AlertEvent alert;
    alert.IsConfirm = true;
    alert.Title = title;
    alert.Message = message;
    alert.ActionLabel = accept;
    alert.DeclineLabel = decline;
    alert.OnAccept = std::move(onAccept);
    alert.OnDismiss = std::move(onDecline);
    // The popup runs the dismissal only after its default dismissal.
    alert.OnDefaultDismiss = [] {};
    DomainEvents::Raise(alert);
}

} // namespace ruvo::ui
