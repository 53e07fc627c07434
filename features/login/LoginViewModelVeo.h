#pragma once

// LoginViewModelVeo: the login screen of the current generation (scene "LoginVeoV2"), loaded by the root screen at
// start-up and by the settings screen. Beyond LoginViewModel it has a panel of further login options, the back key,
// a loading spinner, and another course for new players: instead of asking for a user name at once it starts the
// scripted first game, and comes back later with the user-name dialog alone. After a login it waits for the main
// lobby (at most 10 s) before it lets the player in.
//
// An accepted single-account auto-login pauses the preloader until both its answer and its login event have arrived;
// the pause is bounded (AutoLoginPauseLimitSeconds) and ends when the screen goes, so the preloader never stays
// paused. Registered in the service locator also as LoginViewModelVeo while it lives. Main thread.

#include "features/login/LoginViewModel.h"
#include "features/tutorial/ITutorialManager.h"

namespace ruvo::ui {

struct HardwareBackEvent;

class LoginViewModelVeo : public LoginViewModel {
public:
    static constexpr double LobbyWaitSeconds = 10;
    static constexpr double AutoLoginPauseLimitSeconds = 20;
    static constexpr double ExitDialogDelaySeconds = 0.1;

    // --- Scene settings
    engine::Handle<engine::Component> _loginOptionsViewModel;
    engine::Handle<engine::Component> _loadingSpinnerViewModel;
    bool _fromSettings = false;

    static void Register(engine::TypeRegistry& registry);
    static const char* GetLoginScreenName() { return "LoginVeoV2"; }

    // LoginViewModel
    void OnLoaded() override;
    void Present(ViewModel* from, std::function<void()> onLoggedIn, std::function<void()> onDismiss,
        bool enableGuestLogin) override;
    void OnNewUserLogin() override;
    void Dismiss(std::shared_ptr<IndeterminateOperation> popup) override;
    void OnUserLoggedIn(const UserLoggedInEvent& event) override;
    ViewModel* ActiveLoginView() const override;
    void Delete() override;
    bool IsNavigationLocked() const override;
    void LoginWithEmail() override;
    bool ShowUsernameDialogOnly() const override { return _showUsernameDialogOnly; }

    // Nobody is logged in at start-up: the root screen has loaded the login scene and waited for it to be ready to
    // show; this displays the registered screen. The host binds the root screen's request to it.
    static void Display();
    // No user is logged in and the registered screen is ready to show (the preloader waits for it).
    static bool IsLoginReadyToShow();
    // The scripted first game has ended: the user-name dialog alone, on the screen still in the stack or on a newly
    // loaded one.
    static void ShowForUsername();
    // Called once IsReadyToShow holds (or its wait ran out).
    void DisplayLogin();
    // A user is logged in or the auto-login look-up has finished.
    bool IsReadyToShow() const;
    void ShowLoginOptions();
    void DismissLoginOptions();
    void ConfirmSubmitLogin();
    void DismissEmail();
    void TweenInLoadingSpinner();
    // The back key.
    void HandleBackKey();

    bool DisplayBackground() const { return _displayBackground; }
    bool IsAndroid() const { return true; }
    bool ShowGooglePlayLogin() const { return false; }
    bool ShowEmailLogin() const { return true; }
    bool ShowOrvantaIcons() const { return true; }
    bool IsDismissible() const { return _isDismissible; }
    bool IsWaitingForLobby() const { return _waitingForLobby; }
    ViewModel* LoginOptionsViewModel() const;

    static LoginViewModelVeo* CurrentVeo();

protected:
    void OnDestroy() override;
    void OnSingleAutoLoginAccepted() override;
    void HandleSingleAutoLoginAnswer(
        std::shared_ptr<IndeterminateOperation> popup, bool initialLogin, ErrorPtr error) override;

private:
    static engine::Routine WaitForLobbyReady(
        engine::Handle<engine::Component> screen, std::shared_ptr<IndeterminateOperation> popup);
    static engine::Routine PausePreloaderForAutoLogin(engine::Handle<engine::Component> screen);
    static engine::Routine AnswerAutoLoginAfterLobby(engine::Handle<engine::Component> screen,
        std::shared_ptr<IndeterminateOperation> popup, bool initialLogin, ErrorPtr error);
    engine::Routine TransitionOutAfter(double seconds);
    void ShowExitDialogSoon();
    void ShowUsernameDialogAlone();
    ITutorialManager* Tutorial() const;
    void UnregisterVeoHandlers();

    bool _showUsernameDialogOnly = false;
    bool _isDismissible = true;
    bool _displayBackground = false;
    bool _waitingAutoLoginCallback = false;
    bool _waitingAutoLoginOnUserLoggedIn = false;
    bool _waitingForLobby = false;
    bool _registeredVeo = false;
    std::shared_ptr<GenericHandler<HardwareBackEvent>> _hardwareBackDomainEventHandler;
    std::shared_ptr<GenericHandler<TutorialSegueCompletedEvent>> _tutorialSegueCompletedEventHandler;
};

} // namespace ruvo::ui
