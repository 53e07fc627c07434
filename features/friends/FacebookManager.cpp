/*
 * Turns each sign-in or connection attempt into one shared failure path: the public methods pass
 * only a word for the attempt, which reaches the log, while the player sees the same alert each
 * time.
 */
#include "features/friends/FacebookManager.h"

#include "core/common/LogManager.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

void FacebookManager::Login(bool, std::function<void()>, std::function<void()>)
{
    ShowUnavailable("login");
}

void FacebookManager::ConnectCurrentAccount(
    bool, std::function<void()>, std::function<void()>, std::function<void()>, ScreenContext)
{
    ShowUnavailable("connection");
}

// onClosed is dropped unrun, so a caller must not wait for it before going on.
void FacebookManager::ShowOnboardingFacebookConnectLogin(std::function<void()>, bool)
{
    ShowUnavailable("onboarding connection prompt");
}

void FacebookManager::ShowUnavailable(const char* attempt) const
{
    // With "login" the logged text ends "the login fails".
    LogManager::Instance()
        .GetLogger("FacebookManager")
        ->Warn(std::string("No social-network SDK on this device: the ") + attempt + " fails");
    AlertEvent alert;
    alert.Title = LocalizationManager::GetString("FBBasicLoginErrorTitle", "Error").value_or("Error");
    // GetString returns an optional even when given a default, so an empty result still leaves the
    // alert with text here, and an empty message below.
    alert.Message = LocalizationManager::GetString("FBBasicLoginErrorMessage",
        "Sorry, we are unable to log you in to Facebook at the moment. Please try again later.")
                        .value_or("");
    alert.IsError = true;
    DomainEvents::Raise(alert);
}

} // namespace ruvo::ui
