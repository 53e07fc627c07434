#pragma once

// PreloaderViewModel: the first screen of a cold start. It covers the main scenes while the scene loader loads
// them, fills a progress mask, shows the data-protection (consent) notice on a launch where consent has not been
// given and a tip for returning players, and then holds until the main lobby or the login screen can be shown
// (at most 10 s). When it has finished it reports the start-up timings, checks the device's free storage and,
// for a logged-in player, moves its background halves out of the screen. When its object is deactivated after
// that it raises PreloaderFinishedEvent and disposes of itself from a world routine. While it waits a loading
// spinner shows (the login screens drive its fades); the screen hider of a slow device goes when the screen
// manager's resolution change completes; the scene's shaders are warmed one frame before it finishes.
//
// Consent: the notice stays until the player accepts it (AcceptConsent) and at least SecondsToDisplayGDPR; only
// then is consent recorded (preference "GDPRConsentGiven", the analytics event "gdpr_consent_given"). Until then
// the analytics service keeps its events and sends none. "GDPRShown" is stored as soon as the notice shows.
//
// One instance, in the start scene; registered in the service locator while it runs. Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShaderVariantCollection.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/LoadingScreen.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/popups/PopupPayloads.h"
#include "ui/shell/LoadingSpinner.h"
#include "ui/shell/ShellViewModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::shell {

using ui::OutOfStoragePopUpDismissedEvent;

// The analytics manager reports each as an event named by AssignedType.
struct GdprConsentEvent {
    explicit GdprConsentEvent(std::string assignedType)
        : AssignedType(std::move(assignedType))
    { }
    std::string AssignedType;
};

class PreloaderViewModel final : public ShellViewModel, public ILoadingScreen {
public:
    static constexpr float VerticalTweenPadding = 50.0F;
    static constexpr double SecondsToDisplayGDPR = 3.0;
    static constexpr double ConfigurationWaitSeconds = 10.0;
    static constexpr const char* GDPRSeenPrefsKey = "GDPRShown";
    static constexpr const char* GDPRConsentPrefsKey = "GDPRConsentGiven";
    static constexpr const char* NextTipPlayerPrefsKey = "NextSplashScreenTip";
    static constexpr const char* TermsOfServiceFaqId = "3375";
    static constexpr const char* PreloadedBundleName = "rivalrybadges";

    // The free megabytes of the application's data folder, -1 when unknown. Empty (production): the file system's
    // answer; tests replace it.
    static inline engine::Hook<long long()> DeviceMbFree {"PreloaderViewModel::DeviceMbFree", engine::OptionalHook {}};
    // The privacy-policy page (a deployment setting).
    std::string _privacyPolicyUrl;

    // Scene values: the two background halves and how long their tween-out takes.
    engine::Handle<uikit::RectTransform> _topBG;
    engine::Handle<uikit::RectTransform> _bottomBG;
    float _backgroundTweenSeconds = 0.5F;
    // Optional scene values: the spinner shown while waiting, the tip's fade-out, the shaders to warm up.
    engine::Handle<SplashScreenV2LoadingSpinnerViewModel> _loadingSpinner;
    engine::Handle<ui::TweenCanvasGroupAlphaInterpolated> _tipAlphaTween;
    std::shared_ptr<uikit::ShaderVariantCollection> _shaders;

    bool ShowScreenHider() const { return _showScreenHider; }
    const std::string& TipLabel() const { return _tipLabel; }
    bool ShowGDPR() const { return _showGDPR; }
    float NormalizedScenesLoadedMaskFill() const { return _fill; }
    bool MainScenesLoaded() const { return _mainScenesLoaded; }
    bool IsFinished() const { return _isFinished; }
    bool PauseDisplay = false;

    void OnScreenResolutionChanged();
    bool ShouldShowLogin() const;

    // Commands of the consent notice.
    void AcceptConsent();
    void ShowTermsOfServiceInGame();
    void ShowPrivacyInBrowser();

    // The spinner's fade-in, not waited for (the automatic login calls it once its attempt is answered).
    void TweenInLoadingSpinner();
    // When the login screen is presented: fades the tip out, reveals the mask and starts the spinner's fade-out.
    engine::Routine TweenOutTipForNewOrReturningUser();
    // The spinner's fade-out, waited for.
    engine::Routine TweenOutLoadingSpinner();
    void TweenOutBackground();
    engine::Routine TweenOutSplashScreenForReturningUser();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine Display();
    engine::Routine BackgroundTweenOut();
    engine::Routine Dispose(engine::Handle<engine::GameObject> parent);
    void SetFill(float fill);
    void CheckStorage();
    // The returning player's tween-out once the login is completed, unless a login screen has been presented
    // meanwhile (it drives the tween-out then).
    engine::Routine TweenOutOnceLoginCompletes();
    // Leaves the service locator (as itself and as the loading screen).
    void Unregister();

    bool _isFinished = false;
    bool _raisedFinish = false;
    bool _showScreenHider = false;
    std::string _tipLabel;
    bool _showGDPR = false;
    bool _consentAccepted = false;
    bool _termsClicked = false;
    float _fill = 1;
    bool _mainScenesLoaded = false;
    bool _loginPresented = false;
    std::shared_ptr<GenericHandler<OutOfStoragePopUpDismissedEvent>> _onStorageDismissed;
    engine::Handle<ScreenManager> _screenManager;
    std::optional<engine::CallbackList<>::Token> _resolutionSubscription;
};

// Fires a trigger of its object's animator when the preloader has finished, while it is active and enabled.
class PreloaderFinishedTrigger final : public engine::Component {
public:
    std::string _trigger;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GenericHandler<PreloaderFinishedEvent>> _handler;
};

} // namespace ruvo::shell
