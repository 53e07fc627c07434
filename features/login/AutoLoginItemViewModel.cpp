/*
 * Shows one account matched to this device and logs the device into it. SetData stores the account
 * and hands its user to the avatar found among the entry's children; the bound texts are worked
 * out from the stored account whenever they are read, so each change ends by raising all
 * properties. Login goes straight to LoginToAutoLoginAccount when nobody is logged in, and
 * otherwise asks first and logs the current user out on acceptance. The answer to the login works
 * through services and the current login screen, not through the entry, which may be gone by then.
 */
#include "features/login/AutoLoginItemViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/messages/users/AutoLoginMatchedUserDto.h"
#include "core/common/messages/users/UserInfo.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/games/DataTransferObjectShims.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/login/LoginViewModelVeo.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "platform/engine/GameObject.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/analytics/FtueV2Event.h"
#include "services/analytics/LoginFlowEvent.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/Preloader.h"

#include <cmath>

namespace ruvo::ui {

namespace {

using analytics::LoginFlowEvent;

// The English text serves twice: as the default given to the look-up and as the result when the
// look-up returns nothing.
std::string Text(const std::string& key, const std::string& english)
{
    return LocalizationManager::GetString(key, english, std::string("Auto-login account list")).value_or(english);
}

// Searches depth first, looking at a child before its descendants, and returns the first avatar or
// null. The object itself is not examined.
AvatarViewModelVeo* FindAvatar(engine::GameObject& object)
{
    for (auto* child : object.Children()) {
        if (auto* avatar = child->GetComponent<AvatarViewModelVeo>())
            return avatar;
        if (auto* nested = FindAvatar(*child))
            return nested;
    }
    return nullptr;
}

} // namespace

// The largest unit that has fully passed wins, and fractions are dropped: 47 hours is "1 day ago",
// 90 seconds "1 minute ago", 59 seconds "Just now". A time later than now gives negative counts,
// which fail every test and also end at "Just now".
std::string LocalizedTimeSince(const DateTime& then, const DateTime& now)
{
    const auto elapsed = now - then;
    const auto format = [](const char* key, const char* english, long long count) {
        return LocalizationManager::GetFormattedString(
            key, std::string(english), std::string("Time since an event"), count)
            .value_or(english);
    };
    // These are totals, not the parts of a clock reading: 25 hours gives 1 day and 25 hours. The
    // tests must therefore run from days down to minutes.
    const auto days = static_cast<long long>(std::floor(elapsed.TotalDays()));
    const auto hours = static_cast<long long>(std::floor(elapsed.TotalHours()));
    const auto minutes = static_cast<long long>(std::floor(elapsed.TotalSeconds() / 60));
    // Singular and plural have keys of their own, so a translation can word them differently.
    if (days >= 1)
        return days == 1 ? format("TimeSinceDay", "{0} day ago", days) : format("TimeSinceDays", "{0} days ago", days);
    if (hours >= 1)
        return hours == 1 ? format("TimeSinceHour", "{0} hour ago", hours)
                          : format("TimeSinceHours", "{0} hours ago", hours);
    if (minutes >= 1)
        return minutes == 1 ? format("TimeSinceMinute", "{0} minute ago", minutes)
                            : format("TimeSinceMinutes", "{0} minutes ago", minutes);
    return LocalizationManager::GetString("TimeSinceNow", std::string("Just now"), std::string("Time since an event"))
        .value_or("Just now");
}

void AutoLoginItemViewModel::Register(engine::TypeRegistry& registry)
{
    using A = AutoLoginItemViewModel;
    registry.Define<A, ViewModel>("AutoLoginItemViewModel")
        .Creatable()
        .Property("Username", &A::Username)
        .Property("LastActivity", &A::LastActivity)
        .Method("Login", &A::Login);
}

// A value of another type counts as no account: the texts become empty and the avatar is reset.
void AutoLoginItemViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* account = data.TryGet<std::shared_ptr<AutoLoginMatchedUserDto>>();
    _autoLoginUserDto = account ? *account : nullptr;
    // The search runs only while no avatar is held, so giving a visible entry new data does not
    // walk the tree again.
    if (!_avatarViewModelVeo.Get())
        _avatarViewModelVeo = engine::Handle<engine::Component>(FindAvatar(GetGameObject()));
    if (auto* avatar = dynamic_cast<AvatarViewModelVeo*>(_avatarViewModelVeo.Get())) {
        // Without user details the avatar is reset, or a reused entry would go on showing the
        // previous account's picture.
        if (_autoLoginUserDto && _autoLoginUserDto->UserInfo)
            avatar->SetPlayer(std::make_shared<PlayerDtoClientPlayerData>(
                DataTransferObjectShims::UserInfoToPlayerDto(_autoLoginUserDto->UserInfo.get())));
        else
            avatar->Reset();
    }
    RaiseAllPropertiesChanged();
}

void AutoLoginItemViewModel::OnContentVisible()
{
    ViewModel::OnContentVisible();
    // LastActivity depends on the current time, so the bindings are made to read it again whenever
    // the entry comes into view.
    RaiseAllPropertiesChanged();
}

// Only the avatar is let go. The account stays stored, so the texts still have their values while
// the entry is hidden.
void AutoLoginItemViewModel::OnContentHidden()
{
    ViewModel::OnContentHidden();
    if (auto* avatar = dynamic_cast<AvatarViewModelVeo*>(_avatarViewModelVeo.Get()))
        avatar->Reset();
    RaiseAllPropertiesChanged();
    // Dropped after its reset, so the next SetData looks for the avatar afresh.
    _avatarViewModelVeo = nullptr;
}

std::string AutoLoginItemViewModel::Username() const
{
    if (!_autoLoginUserDto || !_autoLoginUserDto->UserInfo)
        return {};
    return _autoLoginUserDto->UserInfo->Name.value_or("");
}

std::string AutoLoginItemViewModel::LastActivity() const
{
    if (!_autoLoginUserDto)
        return {};
    // Measured against the estimated server time, so a wrong device clock does not distort the
    // age.
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    return LocalizationManager::GetFormattedString("AutoLoginLastActivity", std::string("Last Activity: {0}"),
        std::string("Auto-login account list"), LocalizedTimeSince(_autoLoginUserDto->LastActivityDate, now))
        .value_or("");
}

// Does nothing for an entry without an account.
void AutoLoginItemViewModel::Login()
{
    if (!_autoLoginUserDto)
        return;
    if (!UserService::Instance().IsLoggedIn()) {
        LoginToAutoLoginAccount(false);
        return;
    }
    AlertEvent alert;
    // Nothing is changed until the player accepts. No handler is set for declining, so that leaves
    // the present session as it is.
    alert.IsConfirm = true;
    alert.Title = Text("AutoLoginSwitchAccountTitle", "Switching accounts");
    alert.Message = LocalizationManager::GetString("AutoLoginSwitchAccountMessage",
        std::string("You are logging into an existing Orvanta account. Your current games and profile will be "
                    "replaced with this account."),
        std::string("Auto-login account list"), true)
                        .value_or("");
    alert.ActionLabel = Text("AutoLoginSwitchAccountSwitchButton", "Switch");
    alert.DeclineLabel = Text("AutoLoginSwitchAccountDeclineButton", "Later");
    alert.OnAccept = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired())
            return;
        // The old session ends before the new login is requested; passing true makes the report
        // name a switch of accounts.
        UserService::Instance().Logout();
        LoginToAutoLoginAccount(true);
    };
    DomainEvents::Raise(alert);
}

void AutoLoginItemViewModel::LoginToAutoLoginAccount(bool switchAccount)
{
    if (!_autoLoginUserDto || !_autoLoginUserDto->UserLoginInfo)
        return;
    // The answer may come after the entry has gone (the list is popped, its items recycled): it uses nothing of it.
    UserService::Instance().AutoLogin(_autoLoginUserDto->UserLoginInfo, [switchAccount](const ErrorPtr& error) {
        // The list is popped only while it is still on top: a new account's login event may already have put
        // the user-name dialog there.
        auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
        // The login screen may be gone when the answer comes, so this can be null and each use
        // below checks it.
        auto* login = LoginViewModel::Current();
        if (stack && login && stack->Current() == login->AutoLoginViewModel())
            stack->Pop();
        // The buttons go off for either outcome and come back only on failure; after a success
        // they stay off while the player is let in.
        if (login)
            login->ToggleLoginButtons(false);
        // The preloader takes the spinner when there is one; the login screen draws it only in its
        // absence.
        if (auto* preloader = CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>())
            preloader->TweenInLoadingSpinner();
        else if (auto* veo = LoginViewModelVeo::CurrentVeo())
            veo->TweenInLoadingSpinner();
        if (error) {
            LogManager::Instance().GetLogger("AutoLoginItemViewModel")->Warn("Autologin failed: " + error->ToString());
            AlertEvent alert;
            alert.Title = Text("AutoLoginErrorTitle", "Oooops...");
            alert.Message = Text("AutoLoginErrorMessage",
                "Unable to login with your old account. Please enter your username and password instead.");
            alert.IsError = true;
            DomainEvents::Raise(alert);
            // Gives the screen back so that the player can follow the alert's advice and type a
            // name and password.
            if (login)
                login->ToggleLoginButtons(true);
        } else {
            // Cleared only after a success, so a failed attempt leaves the guest flag untouched.
            if (auto* authentication = AuthenticationManager::Instance())
                authentication->SetGuestLogin(false);
            DomainEvents::Raise(FtueV2Event {"core_onboarding", "login_orvanta", std::nullopt, true});
        }
        // Both outcomes are reported, with error code 0 standing for success.
        DomainEvents::Raise(LoginFlowEvent {LoginFlowEvent::LoginTypeAutologin,
            switchAccount ? LoginFlowEvent::ActionSwitchAccount : LoginFlowEvent::ActionLogIn,
            error ? error->ErrorCode : 0, !switchAccount});
    });
}

void AutoLoginItemViewModel::OnDestroy()
{
    *_alive = false;
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
