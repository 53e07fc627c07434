/*
 * Takes a login screen from its first display to the hand-over to the lobby. DisplayLogin waits
 * for the root view stack to have an entry and then calls Present, which may go straight to the
 * user-name dialog. After a login, Dismiss locks the screen and starts WaitForLobbyReady, which
 * unlocks it, calls _onDismiss and clears the way to the main menu. An accepted auto-login runs
 * beside this, and its coroutines meet the lobby wait through the _waiting flags. The static
 * coroutines hold a handle instead of a pointer, because the screen may be deleted while they
 * wait.
 */
#include "features/login/LoginViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserEvents.h"
#include "services/account/UserService.h"
#include "services/analytics/LoginFlowEvent.h"
#include "services/analytics/UsernameSelectionAnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/LoadingSpinner.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/StartupSeams.h"

namespace ruvo::ui {

namespace {

using analytics::LoginFlowEvent;
using analytics::UsernameSelectionAnalyticsEvent;

// Falls back to the English text when the lookup yields no value, so a missing key still shows a
// readable label.
std::string Text(const std::string& key, const std::string& english)
{
    return LocalizationManager::GetString(key, english, std::string("Login screen")).value_or(english);
}

// Gives null when the handle no longer leads to a component or leads to one of another type.
// Callers look the screen up again after every step that may delete it, and must not keep the
// pointer across a wait.
LoginViewModelVeo* ScreenOf(const engine::Handle<engine::Component>& handle)
{
    return dynamic_cast<LoginViewModelVeo*>(handle.Get());
}

} // namespace

void LoginViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using L = LoginViewModelVeo;
    registry.Define<L, LoginViewModel>("LoginViewModelVeo")
        .Creatable()
        .Property("DisplayBackground", &L::DisplayBackground)
        .Property("IsAndroid", &L::IsAndroid)
        .Property("ShowGooglePlayLogin", &L::ShowGooglePlayLogin)
        .Property("ShowEmailLogin", &L::ShowEmailLogin)
        .Property("ShowOrvantaIcons", &L::ShowOrvantaIcons)
        .Property("ShowUsernameDialogOnly", &L::ShowUsernameDialogOnly)
        .Method("ShowLoginOptions", &L::ShowLoginOptions)
        .Method("DismissLoginOptions", &L::DismissLoginOptions)
        .Method("ConfirmSubmitLogin", &L::ConfirmSubmitLogin)
        .Method("DismissEmail", &L::DismissEmail);
}

// Null when there is no current login screen or when it is not of this class.
LoginViewModelVeo* LoginViewModelVeo::CurrentVeo()
{
    return dynamic_cast<LoginViewModelVeo*>(Current());
}

ViewModel* LoginViewModelVeo::LoginOptionsViewModel() const
{
    return dynamic_cast<ViewModel*>(_loginOptionsViewModel.Get());
}

ITutorialManager* LoginViewModelVeo::Tutorial() const
{
    return CommonServiceFactory::GetSeam<ITutorialManager>();
}

void LoginViewModelVeo::OnLoaded()
{
    LoginViewModel::OnLoaded();
    // The base runs on every call, but the registrations below happen once per instance; a second
    // pass would subscribe the handlers twice and lose the first tokens, which are needed to
    // unsubscribe.
    if (_registeredVeo)
        return;
    _registeredVeo = true;
    // The shared pointer is built on an empty owner, so it points at this screen without owning
    // it: the locator neither keeps the screen alive nor deletes it. OnDestroy therefore has to
    // take the entry out again.
    CommonServiceFactory::Register<LoginViewModelVeo>(
        std::shared_ptr<LoginViewModelVeo>(std::shared_ptr<void>(), this));
    _hardwareBackDomainEventHandler
        = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>([this](const HardwareBackEvent&) {
              // The handler stays subscribed while the screen is hidden, so a hidden screen has to
              // ignore the key itself.
              if (GetGameObject().ActiveInHierarchy())
                  HandleBackKey();
          });
    _tutorialSegueCompletedEventHandler = DomainEvents::RegisterDomainEventHandler<TutorialSegueCompletedEvent>(
        [this](const TutorialSegueCompletedEvent& event) {
            // Only the end of the first tutorial of this screen's flow closes it, one second
            // later; other tutorial versions leave it open.
            if (GetGameObject().ActiveInHierarchy() && event.Version == TutorialVersion::FirstTutorialVeo)
                StartCoroutine(TransitionOutAfter(1.0));
        });
}

engine::Routine LoginViewModelVeo::TransitionOutAfter(double seconds)
{
    co_await engine::WaitForSeconds {seconds};
    // The screen leaves the navigation stack as it goes: it deletes itself once out, and an entry left behind
    // would stay on top of the board, which could then never leave.
    auto* stack = Stack();
    // Without a stack, or without an entry in it, there is nothing to remove and the screen just
    // transitions out.
    if (stack && stack->Stack().GetViewEntry(this))
        stack->RemoveAndTransitionOut(this, false);
    else
        TransitionOut(false);
}

void LoginViewModelVeo::UnregisterVeoHandlers()
{
    // The handlers capture this, so they must be gone before the screen is. The tokens are reset
    // afterwards, which makes a repeated call harmless.
    if (_hardwareBackDomainEventHandler)
        DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*_hardwareBackDomainEventHandler);
    if (_tutorialSegueCompletedEventHandler)
        DomainEvents::UnregisterDomainEventHandler<TutorialSegueCompletedEvent>(*_tutorialSegueCompletedEventHandler);
    _hardwareBackDomainEventHandler.reset();
    _tutorialSegueCompletedEventHandler.reset();
}

void LoginViewModelVeo::OnDestroy()
{
    UnregisterVeoHandlers();
    // Another instance may have registered since, for example one opened from settings while this
    // one lived; its entry must survive this screen's destruction.
    if (CommonServiceFactory::GetServiceIfExists<LoginViewModelVeo>() == this)
        CommonServiceFactory::Unregister<LoginViewModelVeo>();
    LoginViewModel::OnDestroy();
}

void LoginViewModelVeo::Present(
    ViewModel* from, std::function<void()> onLoggedIn, std::function<void()> onDismiss, bool enableGuestLogin)
{
    // The full-screen background belongs to the instance opened from the settings screen.
    _displayBackground = _fromSettings;
    RaisePropertyChanged("DisplayBackground", _displayBackground);
    LoginViewModel::Present(from, std::move(onLoggedIn), std::move(onDismiss), enableGuestLogin);
    auto* tutorial = Tutorial();
    // A player who is logged in but still in the EnterUserName phase gets only the user-name
    // dialog, and no view-login event is raised. The base Present has already run by then, so the
    // screen is set up before the dialog is pushed on top.
    if (UserService::Instance().IsLoggedIn() && tutorial
        && tutorial->CurrentTutorialPhase() == TutorialPhase::EnterUserName) {
        ShowUsernameDialogAlone();
        return;
    }
    RaiseLoginFlow({}, LoginFlowEvent::ActionViewLogin);
}

void LoginViewModelVeo::ShowUsernameDialogAlone()
{
    const auto& user = UserService::Instance().User();
    // The dialog's placeholder and the analytics event both need the user's name, so without a
    // user nothing is shown.
    if (!user)
        return;
    SetUsernamePlaceholder(user->Name);
    _showUsernameDialogOnly = true;
    RaisePropertyChanged("ShowUsernameDialogOnly", true);
    // Pushes the dialog only when it is not already on top, so a repeated request does not stack
    // it twice.
    if (auto* stack = Stack(); stack && stack->Current() != UsernameViewModel())
        stack->Push(UsernameViewModel(), true, false, true, {});
    DomainEvents::Raise(UsernameSelectionAnalyticsEvent {
        UsernameSelectionAnalyticsEvent::ActionSeenPrompt, user->Name.value_or(""), 0, true, true});
}

void LoginViewModelVeo::ShowForUsername()
{
    auto* login = CurrentVeo();
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // A screen that exists but has left the stack is not reused; a new one is requested by scene
    // name instead.
    if (login && stack && stack->IsViewInStack(login)) {
        login->ShowUsernameDialogAlone();
        return;
    }
    Show(nullptr, {}, false, {}, GetLoginScreenName());
}

void LoginViewModelVeo::Display()
{
    if (auto* login = CommonServiceFactory::GetServiceIfExists<LoginViewModelVeo>())
        login->DisplayLogin();
    else
        LogManager::Instance().GetLogger("LoginViewModelVeo")->Error("The login scene brought no login screen");
}

bool LoginViewModelVeo::IsLoginReadyToShow()
{
    auto* login = CommonServiceFactory::GetServiceIfExists<LoginViewModelVeo>();
    // Being logged in also makes IsReadyToShow true, so the middle test is what keeps this false
    // for a player who needs no login.
    return login && !UserService::Instance().IsLoggedIn() && login->IsReadyToShow();
}

void LoginViewModelVeo::OnNewUserLogin()
{
    ReparentLoginButtons();
    if (auto* authentication = AuthenticationManager::Instance())
        authentication->HasCompletedLogin = true;
    // Without a tutorial service the new user stays on this screen, with the login already marked
    // as completed.
    if (auto* tutorial = Tutorial()) {
        tutorial->SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
        tutorial->ShowTutorial(TutorialVersion::FirstTutorialVeo, true, {}, false);
    }
}

void LoginViewModelVeo::Dismiss(std::shared_ptr<IndeterminateOperation> popup)
{
    // From here until the lobby wait ends, IsNavigationLocked returns true and HandleBackKey takes
    // its early exit, so the player cannot leave halfway.
    _isDismissible = false;
    auto* tutorial = Tutorial();
    // Only the EnterUserName phase moves on to Finished; a player in another phase, such as
    // ScriptedGame, keeps it.
    if (tutorial && tutorial->CurrentTutorialPhase() == TutorialPhase::EnterUserName)
        tutorial->SetCurrentTutorialPhase(TutorialPhase::Finished);
    StartOnHost(
        WaitForLobbyReady(engine::Handle<engine::Component>(this), std::move(popup)), "LoginViewModelVeo.LobbyWait");
}

engine::Routine LoginViewModelVeo::WaitForLobbyReady(
    engine::Handle<engine::Component> screen, std::shared_ptr<IndeterminateOperation> popup)
{
    // AnswerAutoLoginAfterLobby holds its answer back while this flag is set.
    if (auto* self = ScreenOf(screen))
        self->_waitingForLobby = true;
    auto lobbyReady = [] { return shell::StartupSeams::MainLobbyContentReady(); };
    // Resumes when the lobby content is ready or after LobbyWaitSeconds (10), whichever comes
    // first; both cases continue the same way.
    co_await engine::WaitUntil(lobbyReady, LobbyWaitSeconds);
    auto* self = ScreenOf(screen);
    if (!self) {
        // The popup is ended even though the screen has gone, otherwise its busy indication would
        // stay up.
        IndeterminateOperation::End(popup);
        co_return;
    }
    // Unlocked before the callback, so that code run by _onDismiss already finds the screen
    // dismissible.
    self->_isDismissible = true;
    if (self->_onDismiss)
        self->_onDismiss();
    IndeterminateOperation::End(popup);
    // The callback may have deleted the screen, so the earlier pointer must not be used any more.
    self = ScreenOf(screen);
    if (!self)
        co_return;
    // Inside settings the surrounding screen is only told to refresh itself. At start-up the stack
    // is popped back to the main menu and the preloader's spinner and background are faded out.
    if (self->_fromSettings) {
        engine::SendMessageUpwards(self->GetGameObject(), "UpdateEmailPromptVisibility", engine::Value(false));
        engine::SendMessageUpwards(self->GetGameObject(), "UpdateAllProperties");
    } else {
        auto* stack = self->Stack();
        auto* views = CommonServiceFactory::GetServiceIfExists<Views>();
        if (stack && views && views->MainMenu())
            stack->Pop(views->MainMenu());
        if (auto* preloader = CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>()) {
            preloader->StartCoroutine(preloader->TweenOutLoadingSpinner());
            preloader->TweenOutBackground();
        }
    }
    // Looked up once more because popping the stack can delete the screen. If it has gone, those
    // waiting on the flag stop by themselves, as their test also requires a living screen.
    if (auto* still = ScreenOf(screen))
        still->_waitingForLobby = false;
}

void LoginViewModelVeo::OnUserLoggedIn(const UserLoggedInEvent& event)
{
    // One of the two conditions that hold the preloader paused; the other,
    // _waitingAutoLoginCallback, is cleared with the answer.
    _waitingAutoLoginOnUserLoggedIn = false;
    LoginViewModel::OnUserLoggedIn(event);
}

ViewModel* LoginViewModelVeo::ActiveLoginView() const
{
    // The base knows its own sub-views; the options panel is added here and counts as active only
    // while it is on top of the stack.
    if (auto* active = LoginViewModel::ActiveLoginView())
        return active;
    auto* stack = Stack();
    auto* options = LoginOptionsViewModel();
    return stack && options && stack->Current() == options ? options : nullptr;
}

void LoginViewModelVeo::Delete()
{
    // The instance inside the settings screen lives as long as that screen.
    if (!_fromSettings)
        LoginViewModel::Delete();
}

bool LoginViewModelVeo::IsNavigationLocked() const
{
    // Leaving is allowed only when a user is logged in, no lobby wait has locked the screen and no
    // transition runs. Logged in and dismissible but still moving gives true, so it stays locked
    // until the movement ends.
    if (UserService::Instance().IsLoggedIn() && _isDismissible)
        return IsTransitioning();
    return true;
}

void LoginViewModelVeo::LoginWithEmail()
{
    Cancel();
    LoginViewModel::LoginWithEmail();
}

void LoginViewModelVeo::DisplayLogin()
{
    auto& users = UserService::Instance();
    // With a user already logged in nothing is presented. A full account no longer needs the
    // screen and deletes it, while a guest keeps it, as a guest can still connect an account.
    if (users.IsLoggedIn()) {
        if (auto* authentication = AuthenticationManager::Instance()) {
            authentication->HasCompletedLogin = true;
            if (!authentication->IsLoggedInAsGuest())
                Delete();
        }
        return;
    }
    // The lambda captures nothing and takes the handle as a parameter: parameters are copied into
    // the coroutine's frame, whereas captures would die with the temporary lambda at the first
    // suspension.
    StartOnHost(
        [](engine::Handle<engine::Component> screen) -> engine::Routine {
            auto stackHasEntries = [] {
                auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
                return stack && stack->Count() > 0;
            };
            // Present works with the navigation stack, so it is held back until the root stack
            // exists and has at least one entry.
            co_await engine::WaitUntil(stackHasEntries);
            auto* self = ScreenOf(screen);
            if (!self)
                co_return;
            self->Present(nullptr, {}, {}, true);
            if (auto* authentication = AuthenticationManager::Instance())
                authentication->HasCompletedLogin = false;
        }(engine::Handle<engine::Component>(this)),
        "LoginViewModelVeo.DisplayLogin");
}

bool LoginViewModelVeo::IsReadyToShow() const
{
    // Interactable stands for a finished auto-login look-up; a logged-in user makes the screen
    // ready without it.
    return UserService::Instance().IsLoggedIn() || IsInteractable();
}

void LoginViewModelVeo::ShowLoginOptions()
{
    // The overlay may already be up from another sub-view, and must not be faded in a second time.
    if (!IsOverlayShown())
        TransitionOverlayIn();
    if (auto* stack = Stack())
        stack->Push(LoginOptionsViewModel(), true, true);
    RaiseLoginFlow({}, LoginFlowEvent::ActionViewLoginOptions);
}

void LoginViewModelVeo::DismissLoginOptions()
{
    // The options panel is closed as a sub-view; Cancel closes only the e-mail view and the list, so the options
    // panel is popped here when it is on top.
    auto* stack = Stack();
    auto* options = LoginOptionsViewModel();
    if (stack && options && stack->Current() == options) {
        if (IsOverlayShown())
            TransitionOverlayOut();
        stack->Pop();
    } else {
        Cancel();
    }
    RaiseLoginFlow({}, LoginFlowEvent::ActionDismissLoginOptions);
}

// Asks before submitting, since the login replaces the player's games and profile on this device.
// Accepting submits and then hides the e-mail prompt; declining through OnDismiss only hides the
// prompt.
void LoginViewModelVeo::ConfirmSubmitLogin()
{
    auto popup = std::make_shared<ConfirmationPopupDto>();
    popup->Title = Text("MailSwitchingAccountsTitle", "Switching accounts");
    popup->Message = Text("MailSwitchingAccountsBody",
        "You are logging into an existing Orvanta account. Your current games and profile will be replaced with "
        "this account.");
    popup->ActionLabel = Text("AidConnectToMailActionLabel", "Connect");
    popup->DeclineLabel = Text("ConnectToMailDeclineLabel", "Later");
    popup->IsConfirmOnRight = true;
    popup->IgnorePostpone = true;
    // The popup can outlive the screen, so its callbacks capture a handle and do nothing once the
    // screen has gone.
    engine::Handle<engine::Component> self(this);
    popup->OnAccept = [self] {
        if (auto* screen = ScreenOf(self)) {
            screen->SubmitLogin();
            // SubmitLogin may lead to the screen's deletion, hence the second lookup.
            if (auto* still = ScreenOf(self))
                still->DismissEmail();
        }
    };
    popup->OnDismiss = [self] {
        if (auto* screen = ScreenOf(self))
            screen->DismissEmail();
    };
    DomainEvents::Raise(PopupEvent {PopupType::Confirmation, popup});
}

void LoginViewModelVeo::DismissEmail()
{
    engine::SendMessageUpwards(GetGameObject(), "UpdateEmailPromptVisibility", engine::Value(false));
}

void LoginViewModelVeo::TweenInLoadingSpinner()
{
    // Present sets this flag from _fromSettings, so the spinner appears only on the instance with
    // the full-screen background.
    if (!_displayBackground)
        return;
    if (auto* spinner = dynamic_cast<shell::SplashScreenV2LoadingSpinnerViewModel*>(_loadingSpinnerViewModel.Get()))
        spinner->StartCoroutine(spinner->TweenIn(false));
}

// --- Auto-login from the single-account question

void LoginViewModelVeo::OnSingleAutoLoginAccepted()
{
    // Both flags must be set before the coroutine starts, because its wait ends as soon as it
    // finds both cleared.
    _waitingAutoLoginCallback = true;
    _waitingAutoLoginOnUserLoggedIn = true;
    if (CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>())
        StartOnHost(
            PausePreloaderForAutoLogin(engine::Handle<engine::Component>(this)), "LoginViewModelVeo.PausePreloader");
}

engine::Routine LoginViewModelVeo::PausePreloaderForAutoLogin(engine::Handle<engine::Component> screen)
{
    if (auto* preloader = CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>())
        preloader->PauseDisplay = true;
    // A screen that goes, or an answer or login event that never comes, must not keep the preloader paused.
    auto waiting = [&screen] {
        // The reference stays valid across the suspension because screen is a parameter kept in
        // the coroutine's frame.
        auto* self = ScreenOf(screen);
        return self && (self->_waitingAutoLoginCallback || self->_waitingAutoLoginOnUserLoggedIn);
    };
    // With the answer after 2 s and the login event after 3 s, the pause ends at 3 s; if one of
    // them never comes, it ends at 20 s.
    co_await engine::WaitWhile(waiting, AutoLoginPauseLimitSeconds);
    // The preloader is looked up afresh, as it may have gone or been replaced during the wait.
    if (auto* preloader = CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>())
        preloader->PauseDisplay = false;
}

void LoginViewModelVeo::HandleSingleAutoLoginAnswer(
    std::shared_ptr<IndeterminateOperation> popup, bool initialLogin, ErrorPtr error)
{
    // On the application host: the lobby wait may end with the screen popped and deleted, and the answer must still
    // end its busy indication.
    StartOnHost(AnswerAutoLoginAfterLobby(
                    engine::Handle<engine::Component>(this), std::move(popup), initialLogin, std::move(error)),
        "LoginViewModelVeo.AutoLoginAnswer");
}

engine::Routine LoginViewModelVeo::AnswerAutoLoginAfterLobby(engine::Handle<engine::Component> screen,
    std::shared_ptr<IndeterminateOperation> popup, bool initialLogin, ErrorPtr error)
{
    auto lobbyWait = [&screen] {
        auto* self = ScreenOf(screen);
        return self && self->_waitingForLobby;
    };
    co_await engine::WaitWhile(lobbyWait);
    if (auto* self = ScreenOf(screen)) {
        self->_waitingAutoLoginCallback = false;
        // After a failed answer the login event is no longer waited for, so the preloader resumes
        // at once and not at the time limit.
        if (error)
            self->_waitingAutoLoginOnUserLoggedIn = false;
    }
    // The lobby wait may have ended with the screen gone: the answer is reported all the same.
    FinishSingleAutoLoginAnswer(std::move(popup), initialLogin, error);
}

// --- Back key

void LoginViewModelVeo::ShowExitDialogSoon()
{
    engine::Handle<engine::Component> self(this);
    // The dialog opens ExitDialogDelaySeconds (0.1) after the key press instead of within its
    // handling, and not at all if the screen goes in between.
    TandriApplication::Defer(
        [self] {
            if (auto* screen = ScreenOf(self))
                screen->ShowExitDialog();
        },
        ExitDialogDelaySeconds);
}

// Works down from the cases where the key may do least: screen covered or locked, nobody logged
// in, then a logged-in player, for whom the view on top decides.
void LoginViewModelVeo::HandleBackKey()
{
    auto* stack = Stack();
    const bool loggedIn = UserService::Instance().IsLoggedIn();
    ViewModel* active = ActiveLoginView();
    ViewModel* top = stack ? stack->Current() : nullptr;
    // The screen counts as on top when it or its own active sub-view is the stack's current entry.
    // A foreign view above it makes this false.
    const bool onTop
        = GetGameObject().ActiveInHierarchy() && stack && stack->IsViewInStack(this) && (top == this || active == top);
    // While covered, locked by the lobby wait or busy with a guest login, the key closes at most
    // the auto-login question and the overlay; it never leaves the screen.
    if (!onTop || !_isDismissible || IsGuestLoginInProgress()) {
        if (active && active == AutoLoginViewModel())
            Cancel();
        if (IsOverlayShown())
            TransitionOverlayOut();
        return;
    }
    const bool tutorialFlag = IsTutorial;
    // Not logged in and with no sub-view open, there is nothing to go back to, so the key offers
    // to quit.
    if (!active && !loggedIn && !IsDisplayingExitDialog() && !tutorialFlag) {
        ShowExitDialogSoon();
        return;
    }
    if (!loggedIn || IsDisplayingExitDialog() || tutorialFlag) {
        auto* authentication = AuthenticationManager::Instance();
        auto* tutorial = Tutorial();
        // The user-name dialog closes only if the player can already play and is not in the
        // EnterUserName phase, where a name is still to be chosen.
        if (authentication && authentication->IsReadyToPlay() && top == UsernameViewModel()
            && active == UsernameViewModel()
            && !(tutorial && tutorial->CurrentTutorialPhase() == TutorialPhase::EnterUserName))
            CloseUsernameDialog();
        if (IsOverlayShown())
            TransitionOverlayOut();
        return;
    }
    // From here on a user is logged in and no exit dialog or tutorial is in the way. With none of
    // the sub-views on top the key dismisses the whole screen, unless it is still in transition or
    // has no _onDismiss.
    if (top == UsernameViewModel())
        ShowExitDialogSoon();
    else if (top == EmailSignInViewModel() || top == AutoLoginViewModel())
        Cancel();
    else if (top == LoginOptionsViewModel())
        DismissLoginOptions();
    else if (_onDismiss && !IsTransitioning())
        _onDismiss();
}

} // namespace ruvo::ui
