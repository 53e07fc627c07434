/*
 * Puts the guest login, the prompts, the cache question and the back key on top of the base
 * settings screen. OnLoaded subscribes to the back key and login events and OnDestroy drops both
 * subscriptions, because their handlers hold a plain pointer to the screen. Prompt setters change
 * a flag and then announce it, and HandleBackKey reads the same flags to decide what a press
 * closes. LoginFromGuest locks navigation and fades the screen out; its callbacks, or the next
 * transition in, undo that. Callbacks that may come later check the shared _alive flag before they
 * touch the screen.
 */
#include "features/settings/SettingsViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "features/login/LoginViewModelVeo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/account/UserEvents.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/notifications/PushApprovalManager.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/PushNotificationOptIn.h"
#include "ui/widgets/ColorTweens.h"

namespace ruvo::ui {

namespace {

// The bundle of the build that has neither e-mail sign-in nor password.
constexpr int BundleWithoutEmail = 53;

} // namespace

// Property names here must match the strings passed to RaisePropertyChanged, as with
// "ShowEmailAccountPrompt"; a change to one needs the same change to the other.
void SettingsViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using S = SettingsViewModelVeo;
    registry.Define<S, SettingsViewModel>("SettingsViewModelVeo")
        .Creatable()
        .Property("AccountFacebookName", &S::AccountFacebookName)
        .Property("ShouldShowClearCacheButton", &S::ShouldShowClearCacheButton)
        .Property("PushNotificationEnabled", &S::PushNotificationEnabled)
        .Property("ShowPushSettings", &S::ShowPushSettings)
        .Property("ShowEmailLogin", &S::ShowEmailLogin)
        .Property("ShowEmailAndPassword", &S::ShowEmailAndPassword)
        .Property("ShowConnectAccountPrompt", &S::ShowConnectAccountPrompt)
        .Property("ShowEmailAccountPrompt", &S::ShowEmailAccountPrompt)
        .Method("JumpToPushSettings", &S::JumpToPushSettings)
        .Method("ClickAccountConnect", &S::ClickAccountConnect)
        .Method("UpdateConnectAccountPromptVisibility", &S::UpdateConnectAccountPromptVisibility)
        .Method("UpdateEmailPromptVisibility", &S::UpdateEmailPromptVisibility)
        .Method("EmailLoginDismiss", &S::EmailLoginDismiss)
        .Method("UpdateAllProperties", &S::UpdateAllProperties)
        .Method("SettingsNavigateBack", &S::SettingsNavigateBack);
}

void SettingsViewModelVeo::OnLoaded()
{
    SettingsViewModel::OnLoaded();
    // The back-key handler stands for both subscriptions, so a repeated load does not register
    // them twice. Otherwise one press would be handled twice.
    if (_backKeyHandler)
        return;
    _backKeyHandler = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(
        std::function<void(const HardwareBackEvent&)>([this](const HardwareBackEvent&) { HandleBackKey(); }));
    _loggedInHandler = DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>(
        std::function<void(const UserLoggedInEvent&)>([this](const UserLoggedInEvent&) {
            // The event also arrives while the screen is hidden or disabled; the reload is then
            // skipped.
            if (GetGameObject().ActiveInHierarchy() && Enabled())
                ReloadSettings();
        }));
}

// Resetting the pointers makes a second call harmless and lets a later OnLoaded subscribe again.
void SettingsViewModelVeo::UnregisterVeoHandlers()
{
    if (_backKeyHandler)
        DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*_backKeyHandler);
    if (_loggedInHandler)
        DomainEvents::UnregisterDomainEventHandler<UserLoggedInEvent>(*_loggedInHandler);
    _backKeyHandler.reset();
    _loggedInHandler.reset();
}

void SettingsViewModelVeo::OnDestroy()
{
    UnregisterVeoHandlers();
    SettingsViewModel::OnDestroy();
}

bool SettingsViewModelVeo::ShouldShowClearCacheButton() const
{
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    // The order matters: a missing service or settings not loaded yet give false before the flag
    // is read, and a missing flag counts as false too.
    return settings && settings->HasSettings() && settings->GetBoolGameConfig("cache_clear_enabled", false);
}

bool SettingsViewModelVeo::PushNotificationEnabled() const
{
    const auto* push = CommonServiceFactory::GetServiceIfExists<PushApprovalManager>();
    // Without the approval manager, push counts as disabled.
    return push && push->IsLoudPushEnabled();
}

bool SettingsViewModelVeo::ShowEmailLogin() const
{
    return AppConfig::AppBundle != BundleWithoutEmail;
}

bool SettingsViewModelVeo::ShowEmailAndPassword() const
{
    return ShowEmailLogin() && !IsGuest();
}

// When the opt-in manager is missing nothing happens, and the permission event is not raised
// either.
void SettingsViewModelVeo::JumpToPushSettings()
{
    auto* optIn = CommonServiceFactory::GetServiceIfExists<shell::PushNotificationOptInManager>();
    if (!optIn)
        return;
    // Asks for the opposite of the present state: with push enabled the event carries false, with
    // push disabled true.
    DomainEvents::Raise(shell::PushPermissionRequestEvent {!PushNotificationEnabled(), "Settings"});
    optIn->TryToOpenNativeAppSettingsWithAppResumeHandler(
        [this, alive = _alive](bool) {
            // The player may come back from the system settings after this screen is destroyed, so
            // the flag is tested before any member is used. The value is read afresh, since it may
            // have changed meanwhile.
            if (*alive)
                RaisePropertyChanged("PushNotificationEnabled", PushNotificationEnabled());
        },
        30);
}

void SettingsViewModelVeo::ClickAccountConnect()
{
    UpdateConnectAccountPromptVisibility(true);
}

void SettingsViewModelVeo::UpdateConnectAccountPromptVisibility(bool showPrompt)
{
    // Stored before the announcement, so that a listener reading the property back gets the new
    // value.
    _showConnectAccountPrompt = showPrompt;
    RaisePropertyChanged("ShowConnectAccountPrompt", showPrompt);
}

void SettingsViewModelVeo::UpdateEmailPromptVisibility(bool showPrompt)
{
    _showEmailAccountPrompt = showPrompt;
    RaisePropertyChanged("ShowEmailAccountPrompt", showPrompt);
}

void SettingsViewModelVeo::EmailLoginDismiss()
{
    UpdateEmailPromptVisibility(false);
}

void SettingsViewModelVeo::UpdateAllProperties()
{
    if (!GetGameObject().ActiveInHierarchy() || !Enabled())
        return;
    std::shared_ptr<IndeterminateOperation> busy;
    // Must come before the lambda, which copies the pointer: the copy has to hold the started
    // operation for End to finish it when the reload is done.
    IndeterminateOperation::Start(busy);
    ReloadSettings([busy]() mutable { IndeterminateOperation::End(busy); });
}

void SettingsViewModelVeo::SettingsNavigateBack()
{
    // LoginFromGuest sets this lock, so a tap on the header cannot pop the stack while the login
    // is being shown.
    if (IsTransitioning() || IsNavigationLocked())
        return;
    auto* stack = Stack();
    // The login screen may already be on top; a pop would then remove it instead of this screen.
    if (stack && dynamic_cast<LoginViewModelVeo*>(stack->Current()))
        return;
    RaiseTrigger("HeaderButton");
    if (stack)
        stack->Pop();
}

// One press closes one layer. The event is raised for the whole application, so the pop is made
// only when this screen is on top and is not leaving or fading out.
void SettingsViewModelVeo::HandleBackKey()
{
    if (_showConnectAccountPrompt) {
        UpdateConnectAccountPromptVisibility(false);
        return;
    }
    if (_showEmailAccountPrompt) {
        UpdateEmailPromptVisibility(false);
        return;
    }
    if (IsActiveAndOnTopOfViewStack() && !IsTransitioningOut() && !_isFadingOut)
        if (auto* stack = Stack())
            stack->Pop();
}

void SettingsViewModelVeo::Fade(bool in)
{
    auto* tween = GetGameObject().GetComponent<TweenCanvasGroupAlphaInterpolated>();
    if (!tween)
        return;
    // A tween on an object that is not shown yet completes without moving: the alpha is set at once instead.
    if (!GetGameObject().ActiveInHierarchy() || !tween->Enabled()) {
        // Gives the state a finished fade would have: 1 for in, 0 for out.
        if (auto* group = GetGameObject().GetComponent<uikit::CanvasGroup>())
            group->Alpha = in ? 1.0f : 0.0f;
        return;
    }
    // A running fade is stopped before its ends are overwritten. The new one starts from a fixed
    // end, not from the present alpha: a fade in runs from 0 to 1 even when it cuts a fade out
    // short.
    if (tween->IsRunning())
        tween->Interrupt();
    tween->InitialValue = in ? 0.0f : 1.0f;
    tween->FinalValue = in ? 1.0f : 0.0f;
    tween->ResetTween();
    tween->StartTween();
}

// Does nothing for a signed-in player or while an earlier call's fade-out flag is still set. The
// first callback reloads the settings and unlocks navigation; the second clears the flag, fades
// the screen back in and unlocks too.
void SettingsViewModelVeo::LoginFromGuest()
{
    if (!IsGuest() || _isFadingOut)
        return;
    SetIsNavigationLocked(true);
    _isFadingOut = true;
    Fade(false);
    auto alive = _alive;
    LoginViewModel::Show(
        this,
        [this, alive] {
            if (!*alive)
                return;
            ReloadSettings();
            SetIsNavigationLocked(false);
        },
        true,
        [this, alive] {
            if (!*alive)
                return;
            _isFadingOut = false;
            Fade(true);
            SetIsNavigationLocked(false);
        },
        LoginViewModelVeo::GetLoginScreenName());
}

// After the base handling, the stack is popped down to the main menu; without a stack or a main
// menu only the base part takes effect.
void SettingsViewModelVeo::BonusRollsIAP()
{
    SettingsViewModel::BonusRollsIAP();
    auto* stack = Stack();
    auto* views = CommonServiceFactory::GetServiceIfExists<Views>();
    if (stack && views && views->MainMenu())
        stack->Pop(views->MainMenu());
}

void SettingsViewModelVeo::RemoveAds()
{
    BonusRollsIAP();
}

void SettingsViewModelVeo::ClearCachedFilesAndLogout()
{
    auto question = std::make_shared<ConfirmationPopupDto>();
    question->Title = Text("SettingsClearCacheTitle", "Clear All Temporary Data?");
    question->Message = Text("SettingsClearCacheMessage",
        "Clearing will remove all temporary data from this app. Afterwards, you will need to completely close out and "
        "re-open the app. Please remember your username as you will need to select it after restarting. Your current "
        "account will not lose any progress or items acquired. After restarting, you may need to play the tutorial "
        "before accessing your existing games.");
    question->IsConfirmOnRight = true;
    question->ActionLabel = Text("SettingsClearCacheAccept", "Clear Data");
    question->DeclineLabel = Text("SettingsClearCacheDecline", "Cancel");
    // Nothing is deleted until the player accepts. The lambda captures nothing, so it works even
    // if this screen has gone by then.
    question->OnAccept = [] {
        WipeLocalDataAndLogout();
        BlockingOverlay(
            Text("SettingsClearCacheOverlayText", "All temporary data has been deleted. Please restart the game."));
    };
    DomainEvents::Raise(PopupEvent {PopupType::Confirmation, question});
}

void SettingsViewModelVeo::OnWillTransitionIn()
{
    SettingsViewModel::OnWillTransitionIn();
    // Clears a flag left by a guest login whose second callback has not run; otherwise the back
    // key and a new guest login would stay blocked.
    _isFadingOut = false;
    Fade(true);
    // The answer is computed from the loaded configuration on each call, so it is announced again
    // whenever the screen comes in.
    RaisePropertyChanged("ShouldShowClearCacheButton", ShouldShowClearCacheButton());
}

} // namespace ruvo::ui
