/*
 * Holds the state of the settings screen and carries its changes to the device's configuration and
 * to the server. OnLoaded registers the screen once; each OnEnable starts a coroutine that waits
 * for the services, fills the fields and announces all properties. Toggles take effect at once,
 * while the account fields wait for SaveSettings, which checks them and then sends one or two
 * requests. Replies can arrive after the screen is destroyed, so callbacks hold a copy of the
 * shared _alive flag and test it before they touch members. A busy indication started for a
 * request is ended by its reply.
 */
#include "features/settings/SettingsViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/users/UserGetResponse.h"
#include "core/economy/Inventory.h"
#include "features/friends/ISocialNetworkManager.h"
#include "features/lobby/TurnCardEvents.h"
#include "features/login/CredentialRules.h"
#include "features/profile/ProfileEvents.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/EmailValidator.h"
#include "services/account/UserService.h"
#include "services/analytics/UsernameSelectionAnalyticsEvent.h"
#include "services/app/AppConfig.h"
#include "services/content/DownloadableContentService.h"
#include "services/core/DomainEvents.h"
#include "services/core/UriExtensions.h"
#include "services/economy/InventoryService.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeeplinkUrlConstants.h"
#include "services/sdk/PellidorPlatform.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/ConnectivityPrompts.h"
#include "ui/shell/SceneLoader.h"
#include "ui/theming/ITextureManager.h"

#include <algorithm>
#include <cctype>

namespace ruvo::ui {

namespace {

using analytics::UsernameSelectionAnalyticsEvent;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("SettingsViewModel");
}

// Fills {0} and {1} of the translated text with the two numbers. If formatting gives no result,
// the English text is returned with its placeholders still in it.
std::string Formatted(const std::string& key, const std::string& english, int first, int second)
{
    return LocalizationManager::GetFormattedString(key, english, std::string("Settings screen"), first, second)
        .value_or(english);
}

// Start fills the pointer it is given. The caller has to pass the operation to End on each way out
// of the reply, or the indication stays up; callbacks therefore capture it.
std::shared_ptr<IndeterminateOperation> Busy()
{
    std::shared_ptr<IndeterminateOperation> operation;
    IndeterminateOperation::Start(operation);
    return operation;
}

// Compares codes instead of pointers, since the error in a reply is another object than the known
// one. If either is null the answer is false, so success matches no known error.
bool HasCode(const ErrorPtr& error, const ErrorPtr& known)
{
    return error && known && error->ErrorCode == known->ErrorCode;
}

// Zero stands for success in the analytics event.
std::int32_t CodeOf(const ErrorPtr& error)
{
    return error ? error->ErrorCode : 0;
}

// The size test comes first because this form of std::equal reads as many characters from b as a
// has. The casts are needed because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// Makes members reachable by name for the scene's bindings, so renaming a string here breaks the
// controls that use it without a compile error. Properties given without a setter can be read but
// not written by a binding. The locale and server commands are registered in developer builds
// only, in step with their definitions below.
void SettingsViewModel::Register(engine::TypeRegistry& registry)
{
    using S = SettingsViewModel;
    registry.Define<S, ViewModel>("SettingsViewModel")
        .Creatable()
        .Property("ToggleSound", &S::ToggleSound, &S::SetToggleSound)
        .Property("ToggleNotificationsSound", &S::ToggleNotificationsSound, &S::SetToggleNotificationsSound)
        .Property("ToggleShinyDazu", &S::ToggleShinyDazu, &S::SetToggleShinyDazu)
        .Property("ToggleTurnCardOrder", &S::ToggleTurnCardOrder, &S::SetToggleTurnCardOrder)
        .Property("ToggleScratchers", &S::ToggleScratchers, &S::SetToggleScratchers)
        .Property("TogglePromotedPallos", &S::TogglePromotedPallos, &S::SetTogglePromotedPallos)
        .Property("TogglePresence", &S::TogglePresence, &S::SetTogglePresence)
        .Property("OfferNotificationSoundToggle", &S::OfferNotificationSoundToggle)
        .Property("UsernameInputField", &S::UsernameInputField, &S::SetUsernameInputField)
        .Property("EmailInputField", &S::EmailInputField, &S::SetEmailInputField)
        .Property("PasswordInputField", &S::PasswordInputField, &S::SetPasswordInputField)
        .Property("ConfirmPasswordInputField", &S::ConfirmPasswordInputField, &S::SetConfirmPasswordInputField)
        .Property("PasswordsMatch", &S::PasswordsMatch)
        .Property("IsLoading", &S::IsLoading)
        .Property("NumBonusRolls", &S::NumBonusRolls)
        .Property("NumBonusRollsString", &S::NumBonusRollsString)
        .Property("CurrentProfileImage", &S::CurrentProfileImage)
        .Property("IsGuest", &S::IsGuest)
        .Property("IsFacebookConnected", &S::IsFacebookConnected)
        .Property("ShouldShowRemoveAds", &S::ShouldShowRemoveAds)
        .Property("CanRestorePurchases", &S::CanRestorePurchases)
        .Property("IsProductionService", &S::IsProductionService)
        .Property("IsPreviewService", &S::IsPreviewService)
        .Property("IsPreviewNoSslService", &S::IsPreviewNoSslService)
        .Property("IsLocalDevService", &S::IsLocalDevService)
        .Property("IsStagingService", &S::IsStagingService)
        .Property("IsQAService", &S::IsQAService)
        .Property("ShowDeveloperCommands", &S::ShowDeveloperCommands)
        .Property("BuildInfo", &S::BuildInfo)
        .Method("OnLoaded", &S::OnLoaded)
        .Method("OnUsernameInputComplete", &S::OnUsernameInputComplete)
        .Method("OnEmailInputComplete", &S::OnEmailInputComplete)
        .Method("OnPasswordInputComplete", &S::OnPasswordInputComplete)
        .Method("OnConfirmPasswordInputComplete", &S::OnConfirmPasswordInputComplete)
        .Method("SaveSettings", &S::SaveSettings)
        .Method("ExitSettings", &S::ExitSettings)
        .Method("SetProfileImage", &S::SetProfileImage)
        .Method("LogoutFacebook", &S::LogoutFacebook)
        .Method("BonusRollsIAP", &S::BonusRollsIAP)
        .Method("RemoveAds", &S::RemoveAds)
        .Method("ManageBlockedUsers", &S::ManageBlockedUsers)
        .Method("PrivacyPolicy", &S::PrivacyPolicy)
        .Method("TermsOfService", &S::TermsOfService)
        .Method("UpdateLocalizations", &S::UpdateLocalizations)
        .Method("LoginFromGuest", &S::LoginFromGuest)
        .Method("ToggleFpsDisplay", &S::ToggleFpsDisplay)
        .Method("RestorePurchases", &S::RestorePurchases)
        .Method("ClearCachedFilesAndLogout", &S::ClearCachedFilesAndLogout)
        .Method("PlayButtonSound", &S::PlayButtonSound)
#if RUVO_DEVELOPER
        .Method("SetEnglishLocale", &S::SetEnglishLocale)
        .Method("SetFrenchLocale", &S::SetFrenchLocale)
        .Method("SetItalianLocale", &S::SetItalianLocale)
        .Method("SetGermanLocale", &S::SetGermanLocale)
        .Method("SetSpanishLocale", &S::SetSpanishLocale)
        .Method("SetAutoLocale", &S::SetAutoLocale)
        .Method("SwitchToProductionServices", &S::SwitchToProductionServices)
        .Method("SwitchToPreviewServices", &S::SwitchToPreviewServices)
        .Method("SwitchToPreviewNoSslServices", &S::SwitchToPreviewNoSslServices)
        .Method("SwitchToStagingServices", &S::SwitchToStagingServices)
        .Method("SwitchToQAServices", &S::SwitchToQAServices)
#endif
        ;
}

// --- Helpers

std::string SettingsViewModel::Text(const std::string& key, const std::string& english)
{
    // The English text serves as the fallback when the lookup gives no value.
    return LocalizationManager::GetString(key, english, std::string("Settings screen")).value_or(english);
}

// Raises an event and touches no member, so callbacks can use it without the screen, as the reply
// for an address in use does.
void SettingsViewModel::ErrorAlert(const std::string& title, const std::string& message)
{
    AlertEvent alert;
    alert.Title = title;
    alert.Message = message;
    alert.IsError = true;
    DomainEvents::Raise(alert);
}

void SettingsViewModel::Alert(const std::string& title, const std::string& message)
{
    AlertEvent alert;
    alert.Title = title;
    alert.Message = message;
    DomainEvents::Raise(alert);
}

void SettingsViewModel::BlockingOverlay(const std::string& text)
{
    // Never completed: the game must be started again.
    std::shared_ptr<IndeterminateOperation> operation;
    IndeterminateOperation::Start(operation, text, false);
}

// This and the next two lookups return null when the service is not registered, so callers test
// the result. They ask anew each time and keep no pointer.
RootViewStack* SettingsViewModel::Stack() const
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

ISocialNetworkManager* SettingsViewModel::SocialNetwork() const
{
    return CommonServiceFactory::GetServiceIfExists<ISocialNetworkManager>();
}

UserService* SettingsViewModel::Users() const
{
    return CommonServiceFactory::GetServiceIfExists<UserService>();
}

// --- Lifecycle

void SettingsViewModel::OnLoaded()
{
    // A second call must not register the handlers again, or each event would be handled twice.
    if (_registered)
        return;
    _registered = true;
    // The aliasing constructor over an empty pointer gives a shared_ptr that points to this screen
    // but owns nothing, so the registry never deletes the component. In return OnDestroy has to
    // remove the entry before the pointer dangles.
    CommonServiceFactory::Register<SettingsViewModel>(
        std::shared_ptr<SettingsViewModel>(std::shared_ptr<void>(), this));
    // The cached line is dropped first; otherwise BuildInfo would return the old version again.
    RegisterVersionChangeHandler([this](const VersionUpdatedEvent&) {
        _buildInfo.reset();
        RaisePropertyChanged("BuildInfo", BuildInfo());
    });
    ReadDeviceToggles();
    // Through the setter, so that the lobby re-sorts and the value is written back.
    SetToggleTurnCardOrder(AppConfig::TurnCardSortNewestFirst());
    // The last value kept on the device, used until the profile reply brings the server's. The
    // presence toggle needs no such line because its getter reads AppConfig directly.
    _togglePromotedPallos = AppConfig::PromotedPallosActivated();
    RegisterHandlers();
}

// Sets the fields directly, without the setters, so nothing is written back or announced. The load
// calls this too, and its announcement of all properties then shows the values.
void SettingsViewModel::ReadDeviceToggles()
{
    _toggleSound = AppConfig::IsAudioEnabled();
    _toggleNotificationsSound = AppConfig::IsNotificationSoundEnabled();
    _toggleShinyDazu = AppConfig::IsShinyDazuEnabled();
    _toggleScratchers = AppConfig::AreScratchersEnabled();
}

void SettingsViewModel::RegisterHandlers()
{
    _pictureUpdatedHandler = DomainEvents::RegisterDomainEventHandler<ProfilePictureUpdatedEvent>(
        std::function<void(const ProfilePictureUpdatedEvent&)>(
            [this](const ProfilePictureUpdatedEvent&) { LoadImages(); }));
}

void SettingsViewModel::UnregisterHandlers()
{
    // The stored handle identifies the registration. Clearing it afterwards makes a second call
    // harmless.
    if (_pictureUpdatedHandler)
        DomainEvents::UnregisterDomainEventHandler<ProfilePictureUpdatedEvent>(*_pictureUpdatedHandler);
    _pictureUpdatedHandler.reset();
}

void SettingsViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Each time the screen is enabled it loads afresh, which also discards edits to the account
    // fields that were not saved.
    ReloadSettings();
}

void SettingsViewModel::OnDestroy()
{
    *_alive = false;
    UnregisterHandlers();
    // The entry is removed only if it is still this screen's: another instance may have registered
    // itself in the meantime.
    if (CommonServiceFactory::GetServiceIfExists<SettingsViewModel>() == this)
        CommonServiceFactory::Unregister<SettingsViewModel>();
    ViewModel::OnDestroy();
}

// --- Loading

void SettingsViewModel::ReloadSettings(std::function<void()> onLoaded)
{
    // No load starts while the object is inactive. The caller is still told at once, so code
    // waiting for onLoaded does not hang.
    if (!GetGameObject().ActiveInHierarchy()) {
        if (onLoaded)
            onLoaded();
        return;
    }
    // Stops a load still under way so that two runs do not write the same fields. The stopped
    // run's onLoaded is not called.
    if (_loading.IsRunning())
        StopCoroutine(_loading);
    _loading = StartCoroutine(LoadInitialSettings(std::move(onLoaded)));
}

engine::Routine SettingsViewModel::LoadInitialSettings(std::function<void()> onLoaded)
{
    // The flag is cleared by the profile reply in RequestProfileSettings, not at the end of this
    // coroutine.
    SetIsLoading(true);
    // The condition also guarantees a user service, which the lines after the wait use without a
    // test.
    co_await engine::WaitUntil([this] {
        const auto* authentication = AuthenticationManager::Instance();
        return AppConfig::IsOrvantaServicesInitialized && Users() && authentication && authentication->IsReadyToPlay();
    });
    // Sent without waiting for its reply: the rest of the load continues, and the server's toggles
    // are announced when they arrive.
    RequestProfileSettings();
    if (const auto& user = Users()->User()) {
        _usernameInput = user->Name.value_or("");
        _emailInput = user->Email.value_or("");
    }
    // The password fields start blank on each load. That is what lets SaveSettings read an empty
    // password as no change.
    _passwordsMatch = true;
    _passwordInput.clear();
    _confirmPasswordInput.clear();
    ReadDeviceToggles();
    // The service can exist before its inventory does; waiting for both makes the quantity below
    // readable without a null test.
    co_await engine::WaitUntil([] {
        const auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
        return inventory && inventory->Inventory();
    });
    // Written to the field directly, because SetNumBonusRolls announces NumBonusRolls alone. The
    // announcement of all properties below covers NumBonusRollsString as well, which is what the
    // scene shows.
    _numBonusRolls = CommonServiceFactory::GetService<InventoryService>().Inventory()->GetQuantity("BonusRoll");
    LoadImages();
    RaiseAllPropertiesChanged();
    // Gives the bindings a frame to show the new values before the caller continues.
    co_await engine::WaitForNextFrame {};
    if (onLoaded)
        onLoaded();
}

void SettingsViewModel::RequestProfileSettings()
{
    DuriRazorevAvireveDezuzev routes;
    NetworkService::QueueNetworkRequest(
        routes.LoadProfileSettings([this, alive = _alive](const Response<UserGetResponse>& reply) {
            // The lambda holds its own reference to the flag, so it can be read even when the
            // screen it belongs to no longer exists.
            if (!*alive)
                return;
            if (!reply.Succeeded() || !reply.Data) {
                // Logs the server's message if there is one, else the error's code, else "no
                // reply". The toggles keep the device's values in that case.
                Log()->Error("Failed to load remote settings: "
                    + (reply.Error ? reply.Error->Message.value_or(std::to_string(reply.Error->ErrorCode))
                                   : std::string("no reply")));
            } else {
                // Stores and shows the values without going through the public setters, which
                // would send the same choice straight back to the server.
                AppConfig::SetPromotedPallosActivated(reply.Data->PromotedPallosEnabled);
                SetTogglePromotedPallosValue(reply.Data->PromotedPallosEnabled);
                SetTogglePresenceValue(reply.Data->PresenceEnabled);
            }
            // Reached after a failed reply too, so an error does not leave the screen in its
            // loading state.
            SetIsLoading(false);
        }));
}

// Runs at the end of the load and again on each ProfilePictureUpdatedEvent. It needs a user, a
// non-empty medium picture and a texture manager; if one is missing, the current picture stays.
void SettingsViewModel::LoadImages()
{
    auto* users = Users();
    if (!users || !users->User())
        return;
    const auto& picture = users->User()->UserPicture;
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (picture && picture->Medium && !picture->Medium->empty() && textures) {
        textures->GetSprite(
            *picture->Medium, this, false, [this, alive = _alive](std::shared_ptr<uikit::Sprite> sprite) {
                // An empty sprite is ignored, so a failed download does not blank a picture that
                // is already shown.
                if (*alive && sprite)
                    SetCurrentProfileImage(std::move(sprite));
            });
    }
    // Without a picture the scene's default artwork stays.
}

// --- Device toggles

void SettingsViewModel::SetToggleSound(bool value)
{
    // The device toggles share this pattern: keep the value, write it to AppConfig, then announce
    // it. They take effect without the save button.
    _toggleSound = value;
    AppConfig::SetAudioEnabled(value);
    RaisePropertyChanged("ToggleSound", value);
}

void SettingsViewModel::SetToggleNotificationsSound(bool value)
{
    _toggleNotificationsSound = value;
    AppConfig::SetNotificationSoundEnabled(value);
    // The platform layer keeps its own copy of this choice and is told along with AppConfig.
    PellidorPlatform::Instance().SetNotificationsSoundEnabled(value);
    RaisePropertyChanged("ToggleNotificationsSound", value);
}

void SettingsViewModel::SetToggleShinyDazu(bool value)
{
    _toggleShinyDazu = value;
    AppConfig::SetShinyDazuEnabled(value);
    RaisePropertyChanged("ToggleShinyDazu", value);
}

void SettingsViewModel::SetToggleTurnCardOrder(bool value)
{
    _toggleTurnCardOrder = value;
    AppConfig::SetTurnCardSortNewestFirst(value);
    // Raised after the new order is stored, so that a handler that reads AppConfig sorts by the
    // new value.
    DomainEvents::Raise(TurnCardOrderEvent {});
    RaisePropertyChanged("ToggleTurnCardOrder", value);
}

void SettingsViewModel::SetToggleScratchers(bool value)
{
    _toggleScratchers = value;
    AppConfig::SetScratchersEnabled(value);
    RaisePropertyChanged("ToggleScratchers", value);
}

// --- Server-backed toggles

void SettingsViewModel::SetTogglePromotedPallosValue(bool value)
{
    // Shows a value without sending it: used for the server's answer, for the player's choice
    // before it is confirmed, and for the way back after a failure.
    _togglePromotedPallos = value;
    RaisePropertyChanged("TogglePromotedPallos", value);
}

void SettingsViewModel::SetTogglePromotedPallos(bool value)
{
    // The choice shows at once, ahead of the server's answer. Without a logged-in user the method
    // stops after this, and nothing is sent or stored.
    SetTogglePromotedPallosValue(value);
    auto* users = Users();
    if (!users || !users->User())
        return;
    auto busy = Busy();
    // Sends the current name with blank display name and password and no presence value, so that
    // this toggle is the one choice that changes.
    users->Update(users->User()->Name.value_or(""), "", "", value, std::nullopt,
        [this, alive = _alive, value, busy](const ErrorPtr& error) mutable {
            // Ended before the test of _alive, so that the indication goes away even if the screen
            // was destroyed meanwhile.
            IndeterminateOperation::End(busy);
            if (!*alive)
                return;
            if (!error) {
                // Stored only once the server has accepted it. AppConfig therefore still holds the
                // previous value when the failure branch below reads it.
                AppConfig::SetPromotedPallosActivated(value);
                return;
            }
            // The stored value comes back, announced, so the screen never shows a choice that was not saved.
            SetTogglePromotedPallosValue(AppConfig::PromotedPallosActivated());
            ErrorAlert("", Text("SettingsSavedFailed", "Settings failed to be saved, try again in a moment"));
        });
}

// There is no field behind this property: AppConfig is the single copy, which the setter changes
// before the server answers.
bool SettingsViewModel::TogglePresence() const
{
    return AppConfig::IsPresenceEnabled();
}

void SettingsViewModel::SetTogglePresenceValue(bool value)
{
    AppConfig::SetPresenceEnabled(value);
    RaisePropertyChanged("TogglePresence", value);
}

void SettingsViewModel::SetTogglePresence(bool value)
{
    // Must be read before the next line overwrites the stored value. If the player switches from
    // on to off and the request fails, this is the "on" that comes back.
    const bool before = TogglePresence();
    SetTogglePresenceValue(value);
    auto* users = Users();
    if (!users || !users->User())
        return;
    auto busy = Busy();
    // The counterpart of the other server toggle: here the promoted choice is the one left out.
    users->Update(users->User()->Name.value_or(""), "", "", std::nullopt, value,
        [this, alive = _alive, before, busy](const ErrorPtr& error) mutable {
            IndeterminateOperation::End(busy);
            if (!error)
                return;
            // The stored value was changed ahead of the reply, so it has to be restored even
            // without a screen. With a live screen the restored value is announced as well.
            if (*alive)
                SetTogglePresenceValue(before);
            else
                AppConfig::SetPresenceEnabled(before);
            ErrorAlert("", Text("SettingsSavedFailed", "Settings failed to be saved, try again in a moment"));
        });
}

// --- Account fields and properties

void SettingsViewModel::SetUsernameInputField(std::string value)
{
    _usernameInput = std::move(value);
    // The parameter has been moved from by now, so the announcement reads the member. The same
    // holds for the three setters that follow.
    RaisePropertyChanged("UsernameInputField", _usernameInput);
}

void SettingsViewModel::SetEmailInputField(std::string value)
{
    _emailInput = std::move(value);
    RaisePropertyChanged("EmailInputField", _emailInput);
}

void SettingsViewModel::SetPasswordInputField(std::string value)
{
    _passwordInput = std::move(value);
    RaisePropertyChanged("PasswordInputField", _passwordInput);
}

void SettingsViewModel::SetConfirmPasswordInputField(std::string value)
{
    _confirmPasswordInput = std::move(value);
    RaisePropertyChanged("ConfirmPasswordInputField", _confirmPasswordInput);
}

void SettingsViewModel::OnConfirmPasswordInputComplete(std::string value)
{
    // Compares with the password as it stands at this moment. SaveSettings does not rely on the
    // flag; it compares the two texts again.
    _confirmPasswordInput = std::move(value);
    _passwordsMatch = _passwordInput == _confirmPasswordInput;
    RaisePropertyChanged("PasswordsMatch", _passwordsMatch);
}

void SettingsViewModel::SetIsLoading(bool loading)
{
    _isLoading = loading;
    RaisePropertyChanged("IsLoading", loading);
}

void SettingsViewModel::SetNumBonusRolls(std::int32_t count)
{
    _numBonusRolls = count;
    RaisePropertyChanged("NumBonusRolls", count);
}

std::string SettingsViewModel::NumBonusRollsString() const
{
    // "~" stands for the count.
    std::string text = Text("NumBonusRolls", "You Have ~ Bonus Rolls");
    // With 12 rolls the English text becomes "You Have 12 Bonus Rolls". Only the first "~" is
    // replaced, and a translation without one is returned as it is.
    if (const auto at = text.find('~'); at != std::string::npos)
        text.replace(at, 1, std::to_string(_numBonusRolls));
    return text;
}

void SettingsViewModel::SetCurrentProfileImage(std::shared_ptr<uikit::Sprite> sprite)
{
    _currentProfileImage = std::move(sprite);
    RaisePropertyChanged("CurrentProfileImage");
}

bool SettingsViewModel::IsGuest() const
{
    // False also while there is no authentication manager, which keeps the button for securing the
    // account hidden.
    const auto* authentication = AuthenticationManager::Instance();
    return authentication && authentication->IsLoggedInAsGuest();
}

bool SettingsViewModel::IsFacebookConnected() const
{
    const auto* social = SocialNetwork();
    return social && social->IsConnected();
}

bool SettingsViewModel::ShouldShowRemoveAds() const
{
    const auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto held = inventory ? inventory->Inventory() : nullptr;
    // Until the inventory is known the offer stays hidden, so that it does not appear briefly to a
    // player who already owns the item. After that, a missing item and one with quantity 0 both
    // mean that it can be offered.
    if (!held)
        return false;
    const auto item = held->Get("NoAds");
    return !item || item->Quantity == 0;
}

bool SettingsViewModel::IsProductionService() const
{
    // This test and the five below compare the same current setting with different values, so at
    // most one of them is true.
    return AppConfig::CurrentServiceConfig == ServerConfig::Production;
}
bool SettingsViewModel::IsPreviewService() const
{
    return AppConfig::CurrentServiceConfig == ServerConfig::Preview;
}
bool SettingsViewModel::IsPreviewNoSslService() const
{
    return AppConfig::CurrentServiceConfig == ServerConfig::PreviewNoSsl;
}
bool SettingsViewModel::IsLocalDevService() const
{
    return AppConfig::CurrentServiceConfig == ServerConfig::LocalDevServer;
}
bool SettingsViewModel::IsStagingService() const
{
    return AppConfig::CurrentServiceConfig == ServerConfig::Staging;
}
bool SettingsViewModel::IsQAService() const
{
    return AppConfig::CurrentServiceConfig == ServerConfig::QA;
}

bool SettingsViewModel::ShowDeveloperCommands() const
{
    // Builds without developer features do not define the macro at all.
#if RUVO_DEVELOPER
    return true;
#else
    // An undefined macro counts as 0 in #if, so those builds compile this branch.
    return false;
#endif
}

const std::string& SettingsViewModel::BuildInfo() const
{
    // Built on first use and kept until the version event clears it. Version 1.2 with build 34
    // gives "v1.2 (34)"; without device information the version part is empty, "v (34)". The
    // reference returned points into this cache, so it must not be held across a version change.
    if (!_buildInfo) {
        const auto device = DeviceInfo::Instance();
        _buildInfo = "v" + (device ? device->Version() : std::string()) + " (" + AppConfig::BuildNumber() + ")";
    }
    return *_buildInfo;
}

// Text that is not an absolute URI gives false. The path is compared without regard to case, the
// host exactly as the parser returns it.
bool SettingsViewModel::IsOpenSettingsRequest(const DeepLinkRequestedEvent& request)
{
    const auto uri = UriExtensions::TryParseAbsoluteUri(request.Uri);
    return uri && uri->Host == DeeplinkUrlConstants::Host::App
        && EqualsIgnoringCase(uri->Path, DeeplinkUrlConstants::AbsoluteUrl::Settings::Open);
}

// --- Saving the account

void SettingsViewModel::SaveSettings()
{
    RaiseTrigger("SettingsHeaderButton");
    // Comes before the checks, so preferences already changed are written out even when an account
    // field is refused below.
    GetWorld().GetPreferences().Save();
    // The checks run in a fixed order (match, password rule, name, e-mail) and stop at the first
    // failure. The player sees one alert at a time, and nothing is sent until all have passed.
    if (_confirmPasswordInput != _passwordInput) {
        ErrorAlert(Text("SettingsPasswordMismatchTitle", "Error"),
            Text("SettingsPasswordMismatch", "The passwords do not match"));
        return;
    }
    // An empty password leaves the password as it is. Any other must meet the login's whole rule: a password saved
    // here that the login refuses would lock the player out.
    if (!_passwordInput.empty() && !CredentialRules::IsPasswordValid(_passwordInput)) {
        // The count is optional. Without one the title says that the password is invalid, not that
        // it is too short; the message with both limits is the same in either case.
        const auto length = CredentialRules::CharacterCount(_passwordInput);
        const bool tooShort = length && *length < CredentialRules::MinPasswordLength;
        ErrorAlert(tooShort ? Text("PasswordTooShortTitle", "Password is too short")
                            : Text("PasswordIsInvalidTitle", "Password is invalid"),
            Formatted("PasswordErrorMessage2",
                "Password must be between {0} and {1} characters, and may not contain spaces.",
                static_cast<int>(CredentialRules::MinPasswordLength),
                static_cast<int>(CredentialRules::MaxPasswordLength)));
        return;
    }
    const auto nameLength = CredentialRules::CharacterCount(_usernameInput);
    // A name whose characters cannot be counted is refused like one that is too short.
    if (!nameLength || *nameLength < static_cast<std::size_t>(MinUsernameLength)) {
        ErrorAlert(Text("UsernameIsTooShortTitle", "Username is too short"),
            Text("UsernameIsTooShortMessage", "Username must be between 4 and 20 characters."));
        return;
    }
    if (!EmailValidator::IsEmailValid(_emailInput)) {
        ErrorAlert(
            Text("EmailIsInvalid", "Email is Invalid"), Text("EmailIsInvalidMessage", "Please enter a valid email."));
        return;
    }
    auto* users = Users();
    if (!users || !users->User())
        return;
    auto busy = Busy();
    // With an unchanged address one request is enough. Otherwise, and also when the account has no
    // address yet, the e-mail goes first and the profile follows once it is accepted.
    if (users->User()->Email && *users->User()->Email == _emailInput) {
        SaveProfile(true, std::move(busy));
        return;
    }
    // Both callbacks hold the same busy operation, and whichever runs has to end it or pass it on.
    // The first captures no screen, so it needs no test of _alive.
    users->UpdateEmail(
        _emailInput,
        [busy](UserService::PasswordEntry) mutable {
            // The address belongs to another account: the change goes no further.
            IndeterminateOperation::End(busy);
            ErrorAlert(Text("ErrorTitle", "Error"), Text("EmailInUse", "This email address already has an account."));
        },
        [this, alive = _alive, busy](const ErrorPtr& error) mutable {
            if (*alive)
                HandleEmailChanged(error, busy);
            else
                IndeterminateOperation::End(busy);
        });
}

void SettingsViewModel::SaveProfile(bool withDisplayName, std::shared_ptr<IndeterminateOperation> busy)
{
    // Looked up again because time may have passed since SaveSettings: in the e-mail path this
    // runs from a reply, when the user may be gone.
    auto* users = Users();
    if (!users || !users->User()) {
        IndeterminateOperation::End(busy);
        return;
    }
    // The display name follows the user name only in a save without an e-mail change and for an
    // account not connected to Facebook. In the other cases it is sent blank.
    const std::string displayName = withDisplayName && !IsFacebookConnected() ? _usernameInput : std::string();
    // Reads the fields at the moment of sending. A blank password leaves the old one in place, and
    // both server toggles go along with their current values.
    users->Update(_usernameInput, displayName, _passwordInput, _togglePromotedPallos, TogglePresence(),
        [this, alive = _alive, withDisplayName, busy](const ErrorPtr& error) mutable {
            if (!*alive) {
                IndeterminateOperation::End(busy);
                return;
            }
            // The same flag picks the handler, so the two ways of saving report their results
            // separately.
            if (withDisplayName)
                HandleProfileSaved(error, busy);
            else
                HandleProfileSavedAfterEmail(error, busy);
        });
}

void SettingsViewModel::HandleProfileSaved(const ErrorPtr& error, std::shared_ptr<IndeterminateOperation> busy)
{
    // The indication goes first, so that it does not cover the alert raised next.
    IndeterminateOperation::End(busy);
    if (!error) {
        Alert("", Text("SettingsSavedSuccess", "Settings saved"));
        DomainEvents::Raise(UsernameChangedEvent {_usernameInput});
    } else if (HasCode(error, Errors::Users::UsernameInUse())) {
        ErrorAlert(Text("ErrorTitle", "Error"),
            Text("UsernameInUse", "This username is already in use. Please pick a different username and try again."));
    } else if (HasCode(error, Errors::Users::InvalidUsername())) {
        ErrorAlert(Text("InvalidUsernameTitle", "Oooops..."),
            Text("ProfaneUsernameMessage", "Please pick a different username and try again."));
    } else {
        ErrorAlert("", Text("SettingsSavedFailed", "Settings failed to be saved, try again in a moment"));
    }
    // Reported after success and failure alike; the code tells them apart.
    RaiseUsernameSelection(error);
}

void SettingsViewModel::HandleEmailChanged(const ErrorPtr& error, std::shared_ptr<IndeterminateOperation> busy)
{
    if (!error) {
        // Hands the same operation on, so that one indication spans both requests. On an error the
        // profile is not sent at all.
        SaveProfile(false, std::move(busy));
        return;
    }
    IndeterminateOperation::End(busy);
    if (HasCode(error, Errors::Users::InvalidEmailAddress()))
        ErrorAlert(Text("ErrorTitle", "Error"), Text("InvalidEmailAddress", "Email address is invalid"));
    else if (HasCode(error, Errors::Users::UsernameInUse()))
        ErrorAlert(Text("ErrorTitle", "Error"),
            Text("UsernameInUse", "This username is already in use. Please pick a different username and try again."));
    else if (HasCode(error, Errors::Users::InvalidUsername()))
        ErrorAlert(Text("InvalidUsernameTitle", "Oooops..."),
            Text("ProfaneUsernameMessage", "Please pick a different username and try again."));
    else
        ErrorAlert("", Text("SettingsSavedFailed", "Settings failed to be saved, try again in a moment"));
    // Announces all properties after the refusal, so that the bindings read the current values
    // again.
    RaiseAllPropertiesChanged();
}

void SettingsViewModel::HandleProfileSavedAfterEmail(
    const ErrorPtr& error, std::shared_ptr<IndeterminateOperation> busy)
{
    // The new address has already been accepted here, so an error concerns the name, password and
    // toggles sent after it, not the e-mail.
    IndeterminateOperation::End(busy);
    if (!error)
        Alert("", Text("SettingsSavedSuccess", "Settings saved"));
    else if (HasCode(error, Errors::Users::InvalidUsername()))
        ErrorAlert("", Text("InvalidUsername", "Username is Invalid"));
    else
        ErrorAlert("", Text("SettingsSavedFailed", "Settings failed to be saved, try again in a moment"));
    RaiseAllPropertiesChanged();
    RaiseUsernameSelection(error);
}

void SettingsViewModel::RaiseUsernameSelection(const ErrorPtr& error)
{
    std::string name = _usernameInput;
    // An empty field is reported under the account's stored name, and the event's last value is
    // then true to tell the two cases apart.
    if (name.empty())
        if (auto* users = Users(); users && users->User())
            name = users->User()->Name.value_or("");
    DomainEvents::Raise(UsernameSelectionAnalyticsEvent {
        UsernameSelectionAnalyticsEvent::ActionSelectUsername, name, CodeOf(error), false, _usernameInput.empty()});
}

// --- Commands

void SettingsViewModel::ExitSettings()
{
    RaiseTrigger("SettingsHeaderButton");
    if (auto* stack = Stack())
        stack->Pop();
}

void SettingsViewModel::SetProfileImage()
{
    auto* social = SocialNetwork();
    if (!social) {
        Log()->Warn("No social-network manager: the profile picture cannot change");
        return;
    }
    if (social->IsConnected()) {
        // Choosing among the social network's photos needs its photo picker, which is not built yet.
        Log()->Warn("The social network's photo picker is not built: the profile picture stays");
        return;
    }
    // Connects first and then calls this method again. The second call finds the connection and
    // returns in the branch above, so the calls cannot go on for ever.
    social->ConnectCurrentAccount(
        true, nullptr, nullptr,
        [this, alive = _alive] {
            if (!*alive)
                return;
            // The callback also runs when no connection was made, so the state is asked for again
            // before going on.
            if (IsFacebookConnected())
                SetProfileImage();
            else
                ErrorAlert(Text("MustFacebookConnectTitle", "Sign In!"),
                    Text("MustFacebookConnectMessage",
                        "You must connect to Facebook in order to update your profile picture."));
        },
        ISocialNetworkManager::ScreenContext::NoContext);
}

void SettingsViewModel::LogoutFacebook()
{
    AlertEvent confirm;
    confirm.Title = Text("LogoutFacebookPromptTitle", "Are you sure?");
    confirm.Message = Text("LogoutFacebookPromptMessage", "Are you sure you want to log out of Facebook?");
    confirm.ActionLabel = Text("Yes", "Yes");
    confirm.DeclineLabel = Text("No", "No");
    confirm.IsConfirm = true;
    // Nothing happens until the player accepts; declining leaves the connection as it is.
    confirm.OnAccept = [this, alive = _alive] {
        if (auto* social = SocialNetwork())
            social->Logout();
        if (*alive) {
            RaiseAllPropertiesChanged();
            // Sent after the general announcement with an explicit false, so that bindings show
            // the logged-out state whatever the manager answers at that moment.
            RaisePropertyChanged("IsFacebookConnected", false);
        }
        Alert(Text("LogoutFacebookSuccessTitle", "Logged out of Facebook"),
            Text("LogoutFacebookSuccessMessage", "You are now logged out of Facebook."));
    };
    DomainEvents::Raise(confirm);
}

void SettingsViewModel::OpenStore()
{
    // Shared by the two purchase commands. Without a storefront manager the press has no effect.
    if (auto* store = CommonServiceFactory::GetSeam<IStorefrontsManager>())
        store->ShowMainStorefront(MainStoreFrontName);
}

void SettingsViewModel::BonusRollsIAP()
{
    OpenStore();
}

void SettingsViewModel::RemoveAds()
{
    OpenStore();
}

void SettingsViewModel::ManageBlockedUsers()
{
    auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
    // Without a loader the command ends with a log entry and the settings stay on screen.
    if (!loader) {
        Log()->Warn("No scene loader: the blocked players cannot show");
        return;
    }
    // The blocked-players screen belongs to the friends; the loader reports when no scene holds it.
    loader->LoadSceneForViewModel(
        "BlockListViewModel",
        [](ViewModel& screen) {
            // Runs once the scene has loaded. The stack is looked up at that time and the lambda
            // captures nothing, so it does not matter whether the settings screen still exists.
            if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
                stack->Push(&screen, false, true);
        },
        shell::SceneLoader::LoadingStyle::AllowInputNoScrim);
}

void SettingsViewModel::PrivacyPolicy()
{
    // An empty address opens nothing; the terms below follow the same rule.
    if (const auto url = Constants::privacyPolicyURL(); !url.empty())
        GetWorld().GetApplication().OpenURL(url);
}

void SettingsViewModel::TermsOfService()
{
    if (const auto url = Constants::termsOfServiceURL(); !url.empty())
        GetWorld().GetApplication().OpenURL(url);
}

void SettingsViewModel::UpdateLocalizations()
{
    // The texts come with the application and the server's overrides; there is nothing to fetch here.
}

void SettingsViewModel::RestorePurchases()
{
    // Success brings an alert and failure none here. The callback uses no member, so it may
    // outlive the screen.
    RestorePurchasesHook([](bool succeeded) {
        if (succeeded)
            Alert(Text("PurchasesRestoredTitle", "Purchases Restored"),
                Text("PurchasesRestoredBody", "Past purchase transactions, if any, have been restored."));
    });
}

void SettingsViewModel::PlayButtonSound()
{
    RaiseTrigger("ButtonClick");
}

void SettingsViewModel::ToggleFpsDisplay()
{
    // Exactly the tenth tap shows the display: taps 1 to 9 return here, and so do the eleventh and
    // later ones, since the counter is not set back here.
    if (++_numToggleFpsDisplayTaps != 10)
        return;
    if (auto* fps = CommonServiceFactory::GetServiceIfExists<shell::FPSViewModel>())
        fps->TransitionIn();
    else
        Log()->Warn("No frame-rate display to show");
}

void SettingsViewModel::LoginFromGuest()
{
    // The current generation shows the login screen over this one (SettingsViewModelVeo).
}

// Logs the player out and empties the local data. SwitchService relies on the preferences being
// empty when this returns and writes its own entry afterwards.
void SettingsViewModel::WipeLocalDataAndLogout()
{
    // The wipe also removes the downloadable content's folder.
    AppConfig::ClearAllData();
    if (auto* users = CommonServiceFactory::GetServiceIfExists<UserService>())
        users->Logout();
    PellidorPlatform::Instance().LogoutOfHelpshift();
    // Reset comes after the wipe, when the folder the service works with has already been removed.
    if (auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>())
        content->Reset();
}

void SettingsViewModel::ClearCachedFilesAndLogout()
{
    WipeLocalDataAndLogout();
}

#if RUVO_DEVELOPER
void SettingsViewModel::SetEnglishLocale()
{
    LocalizationManager::SetOverrideLanguage(std::string("en"));
}
void SettingsViewModel::SetFrenchLocale()
{
    LocalizationManager::SetOverrideLanguage(std::string("fr"));
}
void SettingsViewModel::SetItalianLocale()
{
    LocalizationManager::SetOverrideLanguage(std::string("it"));
}
void SettingsViewModel::SetGermanLocale()
{
    LocalizationManager::SetOverrideLanguage(std::string("de"));
}
void SettingsViewModel::SetSpanishLocale()
{
    LocalizationManager::SetOverrideLanguage(std::string("es"));
}
void SettingsViewModel::SetAutoLocale()
{
    // No value removes the override, so that the language is no longer forced to one of those
    // above.
    LocalizationManager::SetOverrideLanguage(std::nullopt);
}
void SettingsViewModel::SwitchToProductionServices()
{
    SwitchService(ServerConfig::Production);
}
void SettingsViewModel::SwitchToPreviewServices()
{
    SwitchService(ServerConfig::Preview);
}
void SettingsViewModel::SwitchToPreviewNoSslServices()
{
    SwitchService(ServerConfig::PreviewNoSsl);
}
void SettingsViewModel::SwitchToStagingServices()
{
    SwitchService(ServerConfig::Staging);
}
void SettingsViewModel::SwitchToQAServices()
{
    SwitchService(ServerConfig::QA);
}

// Makes the next start use another server. Local data and the login belong to the old server, so
// they are wiped first; the running session is not moved over, and the player has to restart.
void SettingsViewModel::SwitchService(ServerConfig config)
{
    auto& preferences = GetWorld().GetPreferences();
    WipeLocalDataAndLogout();
    // After the wipe, which empties the preferences: start-up reads it at the next start.
    preferences.SetInt(ServerOverridePreference, static_cast<int>(config));
    // Written out at once, because the player is about to close the game and the choice must be
    // there at the next start.
    preferences.Save();
    // Shown last, when the choice is already stored, since this overlay is never completed.
    BlockingOverlay(Text("RestartAppToSwitch", "Restart the game to finish switching services..."));
}
#endif

} // namespace ruvo::ui
