/*
 * Runs a Google sign-in and carries its result into the game's login. Connect stores one handler
 * and starts the SDK call; the answers come back through Succeeded, Failed or Cancelled, which
 * write the preference, hand the result to the stored handler and then raise
 * SocialAuthChangedEvent. LoginGooglePlay supplies such a handler and goes on to attach the Google
 * account or log in with it. The outcome of that second stage enters the same three methods with
 * callHandler false, because the sign-in has already used up the handler.
 */
#include "services/account/GoogleAuthManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "platform/engine/Handle.h"
#include "platform/engine/World.h"
#include "platform/sdk/PlatformSdk.h"
#include "services/account/AccountPrompts.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"

#include <exception>
#include <memory>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("GoogleAuthManager");
}

IAccountPrompts* Prompts()
{
    return CommonServiceFactory::GetServiceIfExists<IAccountPrompts>();
}

void HideBusy()
{
    if (auto* prompts = Prompts())
        prompts->HideBusy();
}

// Compares by error code, so two separate error objects with the same code match. A null error,
// which means success in this flow, matches nothing; the catalogue entry must not be null.
bool Is(const ErrorPtr& error, const ErrorPtr& catalogueEntry)
{
    return error && error->ErrorCode == catalogueEntry->ErrorCode;
}

} // namespace

bool GoogleAuthManager::IsLoggedIn() const
{
    return GetWorld().GetPreferences().GetInt(GoogleLoggedInPrefsKey) == 1;
}

void GoogleAuthManager::SetLoggedIn(bool loggedIn)
{
    GetWorld().GetPreferences().SetInt(GoogleLoggedInPrefsKey, loggedIn ? 1 : 0);
}

void GoogleAuthManager::Connect(SignInHandler onComplete)
{
    auto* signIn = CommonServiceFactory::GetServiceIfExists<sdk::IGoogleSignIn>();
    // With no sign-in service the handler gets (none, none) at once; the preference and a handler
    // stored earlier stay untouched, and no event is raised.
    if (!signIn) {
        if (onComplete)
            onComplete(std::nullopt, std::nullopt);
        return;
    }
    _handler = std::move(onComplete);
    Log()->Info("GoogleAuthManager starting auth...");
    // An answer may come after Connect has returned, so the callbacks hold a handle instead of
    // this and do nothing once it yields null.
    engine::Handle<GoogleAuthManager> self(this);
    sdk::IGoogleSignIn::Answers answers;
    answers.Succeeded = [self](const std::string& parms) {
        if (auto* manager = self.Get())
            manager->HandleGoogleAuthSucceeded(parms);
    };
    answers.Failed = [self](const std::string& parms) {
        if (auto* manager = self.Get())
            manager->HandleGoogleAuthFailed(parms);
    };
    answers.Cancelled = [self] {
        if (auto* manager = self.Get())
            manager->HandleGoogleAuthCancelled();
    };
    try {
        signIn->SignIn(WebClientId, std::move(answers));
    } catch (const std::exception& error) {
        Failed(std::string("sign-in call failed: ") + error.what(), true);
        return;
    }
    Log()->Info("GoogleAuthManager started auth");
}

void GoogleAuthManager::Succeeded(const std::string& parms, bool callHandler)
{
    Log()->Info("GoogleAuthManager: sign-in succeeded");
    SetLoggedIn(true);
    if (auto* platform = CommonServiceFactory::GetServiceIfExists<sdk::IPlatformSdk>()) {
        try {
            platform->TrackCustomEvent("google_auth");
        } catch (const std::exception& error) {
            Log()->Warn(std::string("Platform call TrackCustomEvent failed: ") + error.what());
        }
    }
    const auto comma = parms.find(',');
    if (callHandler && comma != std::string::npos && _handler) {
        auto handler = std::move(_handler);
        _handler = nullptr;
        handler(parms.substr(0, comma), parms.substr(comma + 1));
    }
    DomainEvents::Raise(SocialAuthChangedEvent {});
}

// The text in parms goes into the log as it is, so callers must put neither the e-mail nor the
// token in it.
void GoogleAuthManager::Failed(const std::string& parms, bool callHandler)
{
    Log()->Info("GoogleAuthManager: Failed with [" + parms + "]");
    EndWithoutAccount(callHandler);
}

void GoogleAuthManager::Cancelled(bool callHandler)
{
    Log()->Info("GoogleAuthManager: Cancelled");
    EndWithoutAccount(callHandler);
}

// Sets the preference to 0 even when the sign-in has just set it to 1, as happens when the user
// declines an account switch.
void GoogleAuthManager::EndWithoutAccount(bool callHandler)
{
    SetLoggedIn(false);
    if (callHandler && _handler) {
        auto handler = std::move(_handler);
        _handler = nullptr;
        handler(std::nullopt, std::nullopt);
    }
    DomainEvents::Raise(SocialAuthChangedEvent {});
}

void GoogleAuthManager::LoginGooglePlay()
{
    auto& users = CommonServiceFactory::GetService<UserService>();
    const bool held = users.IsLoggedIn();
    if (auto* prompts = Prompts())
        prompts->ShowBusy(held ? PromptText {"ConnectingGooglePlayIndeterminate", "Connecting to Google Play..."}
                               : PromptText {"LoggingInWithGooglePlay", "Logging in with Google Play..."});
    engine::Handle<GoogleAuthManager> self(this);
    Connect([self, held](const std::optional<std::string>& email, const std::optional<std::string>& token) {
        // An answer such as ",tok" splits into an empty e-mail and stops here as well.
        if (!email || !token || email->empty() || token->empty()) {
            Log()->Info("Got no token or email from Google");
            HideBusy();
            return;
        }
        auto& users = CommonServiceFactory::GetService<UserService>();
        // Attaching needs an account both when the button was pressed and now; if the user was
        // logged out while the sign-in ran, the flow falls through to a plain login.
        if (held && users.IsLoggedIn()) {
            // Asks before the held account is replaced. The token is copied because the handler's
            // arguments end with the handler call, while the question is answered later.
            auto onOtherAccount
                = [self, token = *token](std::shared_ptr<UserLoginResponse> other, UserService::SwitchDecision decide) {
                      HideBusy();
                      auto* prompts = Prompts();
                      if (!prompts) {
                          // With no prompts service nobody can agree to the switch, so it is
                          // refused.
                          decide(false);
                          return;
                      }
                      AccountConfirmation question;
                      question.Title = {"GoogleSwitchingAccountsTitle", "Switching accounts"};
                      question.Message = {"GoogleSwitchingAccountsBody",
                          "You are logging into an existing Orvanta account. Your current games and profile will be "
                          "replaced with this account."};
                      question.Accept = {"ConnectToGoogleActionLabel", "Connect"};
                      question.Decline = {"ConnectToGoogleDeclineLabel", "Later"};
                      if (other) {
                          question.TargetUserId = other->Id;
                          question.TargetName = other->DisplayName.value_or(other->Name.value_or(""));
                      }
                      // The decision is passed on even when the manager is gone, so the attach
                      // still gets its answer; only the recording of the sign-in is skipped.
                      prompts->Confirm(question, [self, token, decide](bool accepted) {
                          if (accepted)
                              if (auto* manager = self.Get())
                                  manager->Succeeded(token, false);
                          decide(accepted);
                      });
                  };
            users.AttachGooglePlayEmail(
                *token, *email, SsoType::GoogleNew, onOtherAccount, [self](const ErrorPtr& error) {
                    // Comes before the manager check, so the busy display does not stay up when
                    // the component is gone.
                    HideBusy();
                    auto* manager = self.Get();
                    if (!manager)
                        return;
                    if (!error) {
                        manager->Succeeded("", false);
                        if (auto* authentication = AuthenticationManager::Instance())
                            authentication->SetGuestLogin(false);
                    } else if (Is(error, Errors::General::UserCancelledOperation())) {
                        // A declined switch ends here: it is recorded as a cancel and shows no
                        // error.
                        manager->Cancelled(false);
                    } else {
                        manager->Failed(error->Message.value_or(""), false);
                        if (auto* prompts = Prompts())
                            prompts->ShowError({"GoogleConnectAccountErrorTitle", "Oops..."},
                                {"GoogleConnectAccountErrorBodyV2",
                                    "We failed to connect your Google account to your Orvanta account"});
                    }
                });
            return;
        }
        users.Login(SsoType::GoogleNew, *token, [self, token = *token](const ErrorPtr& error) {
            HideBusy();
            auto* manager = self.Get();
            if (!manager)
                return;
            // A token that has no account yet starts the creation of one; the sign-in is then
            // recorded without waiting for the result.
            if (Is(error, Errors::Sessions::SsoTokenHasNoAccount()))
                CommonServiceFactory::GetService<UserService>().Create(SsoType::GoogleNew, token, nullptr);
            // The Google sign-in itself succeeded, whatever the game login did.
            manager->Succeeded(token, false);
        });
    });
}

} // namespace ruvo
