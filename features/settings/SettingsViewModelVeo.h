#pragma once

// SettingsViewModelVeo: the settings screen of the current generation, the one the scene holds. It adds to
// SettingsViewModel the fade out and in around the login screen it shows for a guest, the account-connection and
// e-mail prompts (the prompts reach it only through messages sent up the hierarchy), the clear-cache question, the
// push-notification entry and the back key. Main thread.

#include "features/settings/SettingsViewModel.h"

#include <memory>

namespace ruvo {
struct UserLoggedInEvent;
}

namespace ruvo::ui {

struct HardwareBackEvent;

class SettingsViewModelVeo : public SettingsViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void OnLoaded() override;
    void LoginFromGuest() override;
    void BonusRollsIAP() override;
    void RemoveAds() override;
    void ClearCachedFilesAndLogout() override;
    void OnWillTransitionIn() override;

    // Empty: the social network's player names are not known to this client yet.
    std::string AccountFacebookName() const { return {}; }
    bool ShouldShowClearCacheButton() const;
    bool PushNotificationEnabled() const;
    bool ShowPushSettings() const { return false; }
    bool ShowEmailLogin() const;
    bool ShowEmailAndPassword() const;
    bool ShowConnectAccountPrompt() const { return _showConnectAccountPrompt; }
    bool ShowEmailAccountPrompt() const { return _showEmailAccountPrompt; }
    bool IsFadingOut() const { return _isFadingOut; }

    void JumpToPushSettings();
    void ClickAccountConnect();
    void UpdateConnectAccountPromptVisibility(bool showPrompt);
    void UpdateEmailPromptVisibility(bool showPrompt);
    void EmailLoginDismiss();
    // A blocking spinner while the screen's data loads again (only while the screen is active and enabled).
    void UpdateAllProperties();
    void SettingsNavigateBack();
    // The back key: the connection prompt, else the e-mail prompt, else the screen itself.
    void HandleBackKey();

protected:
    void OnDestroy() override;

private:
    void Fade(bool in);
    void UnregisterVeoHandlers();

    bool _isFadingOut = false;
    bool _showConnectAccountPrompt = false;
    bool _showEmailAccountPrompt = false;
    std::shared_ptr<GenericHandler<HardwareBackEvent>> _backKeyHandler;
    std::shared_ptr<GenericHandler<UserLoggedInEvent>> _loggedInHandler;
};

} // namespace ruvo::ui
