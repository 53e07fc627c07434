#pragma once

// SettingsViewModel: the settings screen. It shows the player's account (user name, e-mail, password, picture, the
// social-network connection) and saves changes to it, the on/off choices kept on the device (sound, notification
// sound, shiny dice, turn-card order, scratchers: AppConfig preferences) or on the server (promoted friends,
// presence: saved through the user service, put back when the save fails), shortcuts to the store, the blocked
// players and the legal pages, and in developer builds the language override, the server switch and the frame-rate
// display. SettingsViewModelVeo is the current generation that the scene uses.
//
// Saving the account checks, in order, the confirmation, the password (the login's whole rule, so a saved password
// always signs in), the user name's least length and the e-mail address before anything is sent; each refusal is a
// localized error alert. Every server call shows a busy indication that ends on every outcome. Server answers that
// arrive after the screen has gone are dropped.
//
// One per settings scene; registered in the service locator as SettingsViewModel while it lives. Main thread.

#include "core/common/messages/Error.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
enum class ServerConfig;
struct DeepLinkRequestedEvent;
template<class T> class GenericHandler;
class UserService;
} // namespace ruvo

namespace ruvo::ui {

struct IndeterminateOperation;
struct ProfilePictureUpdatedEvent;
class ISocialNetworkManager;
class RootViewStack;

class SettingsViewModel : public ViewModel {
public:
    static constexpr std::int32_t MinUsernameLength = 4;
    static constexpr const char* MainStoreFrontName = "BonusRollStore";
    static constexpr const char* ServerOverridePreference = "ServerOverride";

    // The purchase store's restore of earlier purchases (the purchase manager binds it): the callback reports
    // whether it succeeded.
    static inline engine::Hook<void(std::function<void(bool)>)> RestorePurchasesHook {
        "SettingsViewModel::RestorePurchases"};

    static void Register(engine::TypeRegistry& registry);

    // --- Virtual operations
    // The scene's content is docked.
    virtual void OnLoaded();
    virtual void LoadImages();
    virtual void BonusRollsIAP();
    virtual void RemoveAds();
    virtual void LoginFromGuest();
    virtual void ClearCachedFilesAndLogout();

    // --- Device toggles (stored through AppConfig, announced)
    bool ToggleSound() const { return _toggleSound; }
    void SetToggleSound(bool value);
    bool ToggleNotificationsSound() const { return _toggleNotificationsSound; }
    void SetToggleNotificationsSound(bool value);
    bool ToggleShinyDazu() const { return _toggleShinyDazu; }
    void SetToggleShinyDazu(bool value);
    bool ToggleTurnCardOrder() const { return _toggleTurnCardOrder; }
    void SetToggleTurnCardOrder(bool value);
    bool ToggleScratchers() const { return _toggleScratchers; }
    void SetToggleScratchers(bool value);

    // --- Server-backed toggles
    bool TogglePromotedPallos() const { return _togglePromotedPallos; }
    void SetTogglePromotedPallosValue(bool value);
    // Sets the toggle and saves it; a failed save puts the stored value back, announces it and alerts.
    void SetTogglePromotedPallos(bool value);
    bool TogglePresence() const;
    void SetTogglePresenceValue(bool value);
    void SetTogglePresence(bool value);
    bool OfferNotificationSoundToggle() const { return true; }

    // --- Account fields
    const std::string& UsernameInputField() const { return _usernameInput; }
    void SetUsernameInputField(std::string value);
    const std::string& EmailInputField() const { return _emailInput; }
    void SetEmailInputField(std::string value);
    const std::string& PasswordInputField() const { return _passwordInput; }
    void SetPasswordInputField(std::string value);
    const std::string& ConfirmPasswordInputField() const { return _confirmPasswordInput; }
    void SetConfirmPasswordInputField(std::string value);
    void OnUsernameInputComplete(std::string value) { _usernameInput = std::move(value); }
    void OnEmailInputComplete(std::string value) { _emailInput = std::move(value); }
    void OnPasswordInputComplete(std::string value) { _passwordInput = std::move(value); }
    void OnConfirmPasswordInputComplete(std::string value);
    bool PasswordsMatch() const { return _passwordsMatch; }

    // --- Other properties
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading);
    std::int32_t NumBonusRolls() const { return _numBonusRolls; }
    void SetNumBonusRolls(std::int32_t count);
    std::string NumBonusRollsString() const;
    std::shared_ptr<uikit::Sprite> CurrentProfileImage() const { return _currentProfileImage; }
    void SetCurrentProfileImage(std::shared_ptr<uikit::Sprite> sprite);
    bool IsGuest() const;
    bool IsFacebookConnected() const;
    bool ShouldShowRemoveAds() const;
    bool CanRestorePurchases() const { return false; }
    bool IsProductionService() const;
    bool IsPreviewService() const;
    bool IsPreviewNoSslService() const;
    bool IsLocalDevService() const;
    bool IsStagingService() const;
    bool IsQAService() const;
    // Whether the development commands exist in this build.
    bool ShowDeveloperCommands() const;
    const std::string& BuildInfo() const;

    // --- Commands
    void SaveSettings();
    void ExitSettings();
    void SetProfileImage();
    void LogoutFacebook();
    void ManageBlockedUsers();
    void PrivacyPolicy();
    void TermsOfService();
    void UpdateLocalizations();
    void RestorePurchases();
    void PlayButtonSound();
    void ToggleFpsDisplay();
    int ToggleFpsDisplayTaps() const { return _numToggleFpsDisplayTaps; }
#if RUVO_DEVELOPER
    void SetEnglishLocale();
    void SetFrenchLocale();
    void SetItalianLocale();
    void SetGermanLocale();
    void SetSpanishLocale();
    void SetAutoLocale();
    void SwitchToProductionServices();
    void SwitchToPreviewServices();
    void SwitchToPreviewNoSslServices();
    void SwitchToStagingServices();
    void SwitchToQAServices();
    // Wipes the local data, logs out, records the environment for the next start and blocks the screen until the
    // player restarts the game.
    void SwitchService(ServerConfig config);
#endif

    // The header's test for the open-settings link: host exactly "app", path "/settings/open" in any case.
    static bool IsOpenSettingsRequest(const DeepLinkRequestedEvent& request);

    // Reloads the screen's data (a resumable routine on this screen); the callback runs once it is loaded.
    void ReloadSettings(std::function<void()> onLoaded = nullptr);

protected:
    void OnEnable() override;
    void OnDestroy() override;

    // The wipe shared by the server switch and the cache clear.
    static void WipeLocalDataAndLogout();
    // A text of the settings screen: its key and English default.
    static std::string Text(const std::string& key, const std::string& english);
    static void ErrorAlert(const std::string& title, const std::string& message);
    static void Alert(const std::string& title, const std::string& message);
    static void BlockingOverlay(const std::string& text);

    RootViewStack* Stack() const;
    ISocialNetworkManager* SocialNetwork() const;
    UserService* Users() const;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    engine::Routine LoadInitialSettings(std::function<void()> onLoaded);
    void RequestProfileSettings();
    // The display name the profile takes: the user-name input unless the social network is connected.
    void SaveProfile(bool withDisplayName, std::shared_ptr<IndeterminateOperation> busy);
    void HandleProfileSaved(const ErrorPtr& error, std::shared_ptr<IndeterminateOperation> busy);
    void HandleEmailChanged(const ErrorPtr& error, std::shared_ptr<IndeterminateOperation> busy);
    void HandleProfileSavedAfterEmail(const ErrorPtr& error, std::shared_ptr<IndeterminateOperation> busy);
    void RaiseUsernameSelection(const ErrorPtr& error);
    void ReadDeviceToggles();
    void RegisterHandlers();
    void UnregisterHandlers();
    void OpenStore();

    // --- Fields, in the screen's order
    bool _passwordsMatch = true;
    std::shared_ptr<uikit::Sprite> _currentProfileImage;
    mutable std::optional<std::string> _buildInfo;
    std::shared_ptr<GenericHandler<ProfilePictureUpdatedEvent>> _pictureUpdatedHandler;
    int _numToggleFpsDisplayTaps = 0;
    bool _isLoading = false;
    std::string _usernameInput;
    std::string _emailInput;
    std::string _passwordInput;
    std::string _confirmPasswordInput;
    bool _toggleSound = true;
    bool _toggleNotificationsSound = true;
    bool _toggleShinyDazu = true;
    bool _toggleTurnCardOrder = true;
    bool _toggleScratchers = true;
    std::int32_t _numBonusRolls = 0;
    bool _togglePromotedPallos = true;
    bool _registered = false;
    engine::Coroutine _loading;
};

} // namespace ruvo::ui
