/*
 * Takes the loading screen from its first frame to its removal. Awake reads from the preferences
 * whether the consent notice is due, Start registers the screen and launches Display, and Display
 * ends in CheckStorage, which picks how the screen leaves: at once, after the login, or after a
 * storage alert is dismissed. The tween-out ends in TransitionOut; a deactivation after
 * _isFinished is set makes OnDisable raise the finish event and hand the parent object to Dispose.
 * A presented login screen sets _loginPresented, which stops this code from starting the tween-out
 * by itself.
 */
#include "ui/shell/Preloader.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "services/account/AuthenticationManager.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/FtueV2Event.h"
#include "services/content/AssetBundleManager.h"
#include "services/device/DeviceQualityManager.h"
#include "services/device/PerformanceReporter.h"
#include "services/sdk/HelpshiftManager.h"
#include "services/sdk/PellidorPlatform.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/StartupSeams.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ruvo::shell {

namespace {

// Whole megabytes, rounded down: 1,572,864 free bytes give 1. A failed query gives -1, which
// CheckStorage treats as unknown rather than as a full disk.
long long FreeMegabytes(const std::filesystem::path& folder)
{
    if (PreloaderViewModel::DeviceMbFree)
        return PreloaderViewModel::DeviceMbFree();
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    if (error)
        return -1;
    return static_cast<long long>(space.available / (1024 * 1024));
}

void RaiseOnboardingStep(const std::string& step)
{
    DomainEvents::Raise(FtueV2Event {"core_onboarding", step, std::nullopt, true});
}

void MarkPerformanceWindow(engine::World& world, const std::string& name)
{
    if (auto* reporter = world.FindObjectOfType<PerformanceReporter>())
        reporter->MarkActionStart(name);
}

} // namespace

void PreloaderViewModel::Awake()
{
    _showScreenHider = DeviceQualityManager::IsSlowDevice();
    RaisePropertyChanged("ShowScreenHider", _showScreenHider);
    auto& preferences = GetWorld().GetPreferences();
    // The presence of the key counts, not its value. Display writes it only after the player has
    // accepted, so a launch that ends earlier shows the notice again.
    _showGDPR = !preferences.HasKey(GDPRConsentPrefsKey);
    // Done in Awake, before Display raises its first events, so that those are held back too.
    if (_showGDPR)
        analytics::AnalyticsService::Instance().AwaitConsent();
    // Display writes this key later than this test, so the first launch shows no tip. An empty
    // stored tip falls back to the localized default.
    if (preferences.HasKey(GDPRSeenPrefsKey)) {
        _tipLabel = preferences.GetString(NextTipPlayerPrefsKey);
        if (_tipLabel.empty())
            _tipLabel = LocalizationManager::GetString("SplashScreenTip",
                std::string("Ruvo Orvanta is even more fun when you play with your friends!"),
                std::string("A helpful tip which is shown on the splash screen during the inital load of the game"),
                true)
                            .value_or("");
    }
}

void PreloaderViewModel::Start()
{
    // Both entries point at this component without owning it, so Unregister must remove them
    // before it goes away.
    CommonServiceFactory::Register<PreloaderViewModel>(
        std::shared_ptr<PreloaderViewModel>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<ILoadingScreen>(std::shared_ptr<ILoadingScreen>(std::shared_ptr<void>(), this));
    if (auto* screen = ScreenManager::Instance()) {
        _screenManager = engine::Handle<ScreenManager>(screen);
        // The callback holds a handle instead of a bare pointer, so a call after this object is
        // gone does nothing.
        engine::Handle<PreloaderViewModel> self(this);
        _resolutionSubscription = screen->OnScreenResolutionChanged.Subscribe([self] {
            if (self)
                self->OnScreenResolutionChanged();
        });
    }
    if (auto* bundles = CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>())
        bundles->PreloadAssetBundleToDisk(PreloadedBundleName, nullptr);
    // The view model's own start-up: language changes, activation states, visibility.
    ShellViewModel::Start();
    StartCoroutine(Display());
}

void PreloaderViewModel::OnDestroy()
{
    ShellViewModel::OnDestroy();
    // The screen manager may be destroyed first; the handle then yields null and there is nothing
    // to unsubscribe from.
    if (auto* screen = _screenManager.Get(); screen && _resolutionSubscription)
        screen->OnScreenResolutionChanged.Unsubscribe(*_resolutionSubscription);
    _resolutionSubscription.reset();
    if (_onStorageDismissed)
        DomainEvents::UnregisterDomainEventHandler<OutOfStoragePopUpDismissedEvent>(*_onStorageDismissed);
    Unregister();
}

void PreloaderViewModel::Unregister()
{
    // Each entry is compared separately, so one that another object has taken over stays.
    // OnDisable and OnDestroy both come here, and a second call finds nothing left to remove.
    if (CommonServiceFactory::GetServiceIfExists<PreloaderViewModel>() == this)
        CommonServiceFactory::Unregister<PreloaderViewModel>();
    if (CommonServiceFactory::GetServiceIfExists<ILoadingScreen>() == this)
        CommonServiceFactory::Unregister<ILoadingScreen>();
}

void PreloaderViewModel::OnDisable()
{
    // A deactivation before Display is done does not count as the end of the preloader, and a
    // later one must not announce it twice.
    if (!_isFinished || _raisedFinish)
        return;
    _raisedFinish = true;
    // Leaves the locator before the event, so that its handlers no longer find this screen there.
    Unregister();
    DomainEvents::Raise(PreloaderFinishedEvent {});
    // Started on the world because this object is already inactive and Dispose goes on to
    // deactivate and perhaps destroy its parent.
    GetWorld().StartCoroutine(Dispose(engine::Handle<engine::GameObject>(GetGameObject().Parent())));
}

void PreloaderViewModel::OnApplicationFocus(bool focused)
{
    // Coming back to the application makes the terms link usable again; until then repeated taps
    // open the page only once.
    if (focused)
        _termsClicked = false;
}

void PreloaderViewModel::OnScreenResolutionChanged()
{
    // Nothing sets this to true after Awake, so the first resolution change removes the hider for
    // good.
    _showScreenHider = false;
    RaisePropertyChanged("ShowScreenHider", false);
}

bool PreloaderViewModel::ShouldShowLogin() const
{
    return StartupSeams::LoginReadyToShow();
}

void PreloaderViewModel::AcceptConsent()
{
    if (!_showGDPR || _consentAccepted)
        return;
    _consentAccepted = true;
}

void PreloaderViewModel::ShowTermsOfServiceInGame()
{
    if (_termsClicked)
        return;
    _termsClicked = true;
    HelpshiftManager::ShowSingleFAQ(TermsOfServiceFaqId);
}

void PreloaderViewModel::ShowPrivacyInBrowser()
{
    if (!_privacyPolicyUrl.empty())
        GetWorld().GetApplication().OpenURL(_privacyPolicyUrl);
}

void PreloaderViewModel::SetFill(float fill)
{
    _fill = fill;
    RaisePropertyChanged("NormalizedScenesLoadedMaskFill", fill);
}

// Waits in a fixed order: for scenes and consent, for the lobby or the login (with a time limit),
// for PauseDisplay to clear, and for two frames around the shader warm-up. Only then does it mark
// the screen finished and report the timings.
engine::Routine PreloaderViewModel::Display()
{
    auto& world = GetWorld();
    auto& time = world.GetTime();
    auto& preferences = world.GetPreferences();
    if (_showGDPR) {
        // Stored before anything else, so that a crash while loading does not count as a first launch again.
        preferences.SetInt(GDPRSeenPrefsKey, 1);
        preferences.Save();
        DomainEvents::Raise(GdprConsentEvent("gdpr_consent_shown"));
    }
    RaiseOnboardingStep("game_load_screen_start");

    const double startTime = time.UnscaledTime();
    auto* loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>();
    // Read once; without a loader the count is 0, and the scenes count as loaded from the first
    // pass.
    const int scenesToLoad = loader ? loader->ScenesToLoadCount() : 0;
    int loaded = 0;
    double noticeTime = 0;
    SetFill(1);
    while (true) {
        const bool scenesDone = scenesToLoad < 1 || loaded >= scenesToLoad;
        // Both parts are needed: a player who accepts after 1 second still sees the notice for 3,
        // and one who does not accept keeps it open without limit.
        const bool noticeDone = !_showGDPR || (noticeTime >= SecondsToDisplayGDPR && _consentAccepted);
        if (scenesDone && noticeDone)
            break;
        if (_showGDPR)
            noticeTime = time.UnscaledTime() - startTime;
        // Looked up again each frame because the loader may go away while this routine waits; a
        // missing loader counts as everything loaded.
        loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>();
        loaded = loader ? loader->LoadedSceneCount() : scenesToLoad;
        // Once the mask has reached 0 it stays there. TweenOutTipForNewOrReturningUser sets it to
        // 0 early, and this test keeps the loop from covering the screen again.
        if (_fill > 0) {
            float fill = scenesToLoad < 1 ? 0.0F : 1.0F - static_cast<float>(loaded) / static_cast<float>(scenesToLoad);
            // The slower of the two decides: with 3 of 4 scenes loaded the mask would be 0.25, but
            // 1.5 seconds into the notice it is 0.5. Past 3 seconds the notice's share turns
            // negative, hence the lower bound of 0 below.
            if (_showGDPR)
                fill = std::max(fill, static_cast<float>(1.0 - noticeTime / SecondsToDisplayGDPR));
            SetFill(std::max(fill, 0.0F));
        }
        co_await engine::WaitForNextFrame {};
    }

    if (_showGDPR) {
        // Consent is saved before the analytics service is released, so a crash in between cannot
        // leave events sent without a stored consent.
        preferences.SetInt(GDPRConsentPrefsKey, 1);
        preferences.Save();
        DomainEvents::Raise(GdprConsentEvent("gdpr_consent_given"));
        analytics::AnalyticsService::Instance().GiveConsent();
    }
    _mainScenesLoaded = true;
    RaisePropertyChanged("MainScenesLoaded", true);
    // The time limit counts from here, so slow scene loading or a long look at the notice does not
    // use it up.
    const double configurationStart = time.UnscaledTime();

    while (!StartupSeams::MainLobbyContentReady() && !ShouldShowLogin()
        && time.UnscaledTime() - configurationStart <= ConfigurationWaitSeconds)
        co_await engine::WaitForNextFrame {};
    // This hold has no time limit, and its length is part of the waiting time logged below.
    while (PauseDisplay)
        co_await engine::WaitForNextFrame {};

    engine::Console::Log(Format(
        "Preloader waited {0:n1} seconds for the app to be configured", time.UnscaledTime() - configurationStart));
    MarkPerformanceWindow(world, "Preload");
    // The waits on either side give the warm-up a frame of its own, apart from the finishing work
    // that follows.
    co_await engine::WaitForNextFrame {};
    if (_shaders)
        _shaders->WarmUp();
    co_await engine::WaitForNextFrame {};

    // Must be set before CheckStorage starts a tween-out, because OnDisable ignores a deactivation
    // that comes while it is false.
    _isFinished = true;
    const double sinceStart = time.RealtimeSinceStartup();
    engine::Console::Log(Format("Started up in {0:n1} seconds", sinceStart));
    // The values alternate between a name and its value, so they must be added in pairs.
    PellidorPlatform::Instance().TrackCustomEvent("startup_complete",
        std::vector<engine::Value> {engine::Value(std::string("framecount")),
            engine::Value(static_cast<int>(time.FrameCount())), engine::Value(std::string("timesincestartup")),
            engine::Value(static_cast<float>(sinceStart))});
    MarkPerformanceWindow(world, "Startup");
    RaiseOnboardingStep("game_load_screen_end");
    engine::Console::Log("Preloader finished on frame " + std::to_string(time.FrameCount()));
    CheckStorage();
}

// Shows an alert when space is short and leaves the tween-out to its dismissal; otherwise starts
// the tween-out now, or once the login completes.
void PreloaderViewModel::CheckStorage()
{
    const long long freeMb = FreeMegabytes(GetWorld().GetApplication().PersistentDataPath());
    engine::Console::Log("availableDiskMb -> " + std::to_string(freeMb));
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    const auto& setting = ConfigConstants::Storage::MinAllowed;
    const int threshold = settings ? settings->GetIntGameConfig(setting.Key, setting.Default) : setting.Default;
    auto* authentication = AuthenticationManager::Instance();
    const bool loginCompleted = authentication && authentication->HasCompletedLogin;
    // The unknown value -1 is ruled out explicitly, since it would lie below any positive
    // threshold. Free space equal to the threshold raises no alert.
    if (freeMb != -1 && freeMb < threshold) {
        auto alert = std::make_shared<ui::StandardAlertDto>();
        alert->Title = LocalizationManager::GetString("NoMoreStorageTitle").value_or("NoMoreStorageTitle");
        alert->Message
            = LocalizationManager::GetString("NoMoreStorageTitleMessage").value_or("NoMoreStorageTitleMessage");
        alert->IsError = true;
        // The alert only raises an event and holds no reference to this screen, so it may outlive
        // it.
        alert->OnDismiss = [] { DomainEvents::Raise(OutOfStoragePopUpDismissedEvent {}); };
        engine::Handle<PreloaderViewModel> self(this);
        // Registered before the popup is raised, so that even an immediate dismissal is heard.
        _onStorageDismissed = DomainEvents::RegisterDomainEventHandler<OutOfStoragePopUpDismissedEvent>(
            [self](const OutOfStoragePopUpDismissedEvent&) {
                // The screen may be gone or inactive by the time the player dismisses the alert;
                // no routine is started on it then.
                if (self && self->GetGameObject().ActiveInHierarchy())
                    self->StartCoroutine(self->TweenOutOnceLoginCompletes());
            });
        DomainEvents::Raise(ui::PopupEvent {ui::PopupType::Alert, alert});
        return;
    }
    if (loginCompleted)
        StartCoroutine(TweenOutSplashScreenForReturningUser());
    else
        StartCoroutine(TweenOutOnceLoginCompletes());
}

// A player logged in at start has the login completed by the root screen once the services are up, which can come
// after this screen's wait for the lobby has run out; nothing else would take the loading screen away then.
engine::Routine PreloaderViewModel::TweenOutOnceLoginCompletes()
{
    const auto completed = [] {
        const auto* authentication = AuthenticationManager::Instance();
        return authentication && authentication->HasCompletedLogin;
    };
    // With the login already completed this does not wait at all. A login screen presented
    // meanwhile ends the wait without a tween-out from here.
    while (!completed() && !_loginPresented)
        co_await engine::WaitForNextFrame {};
    if (!_loginPresented)
        co_await TweenOutSplashScreenForReturningUser();
}

void PreloaderViewModel::TweenInLoadingSpinner()
{
    // The routine runs on the spinner itself, so it is started only while the spinner's object is
    // active.
    if (auto* spinner = _loadingSpinner.Get(); spinner && spinner->GetGameObject().ActiveInHierarchy())
        spinner->StartCoroutine(spinner->TweenIn(false));
}

engine::Routine PreloaderViewModel::TweenOutTipForNewOrReturningUser()
{
    // Set first, so that a waiting TweenOutOnceLoginCompletes gives up and leaves the tween-out to
    // the login screen.
    _loginPresented = true;
    if (auto* tip = _tipAlphaTween.Get())
        tip->StartTween();
    SetFill(0);
    if (auto* spinner = _loadingSpinner.Get(); spinner && spinner->GetGameObject().ActiveInHierarchy())
        spinner->StartCoroutine(spinner->TweenOut(false));
    // Nothing is awaited: the fades are only started, and a caller that awaits this routine goes
    // on while they still run.
    co_return;
}

engine::Routine PreloaderViewModel::TweenOutLoadingSpinner()
{
    if (auto* spinner = _loadingSpinner.Get())
        co_await spinner->TweenOut(true);
}

void PreloaderViewModel::TweenOutBackground()
{
    if (IsActiveAndEnabled())
        StartCoroutine(BackgroundTweenOut());
}

// Moves the halves apart by their own height plus the padding: a top half at Y 0 with height 800
// ends at 850, a bottom half of the same size at -850. Both targets have X 0. The handles are
// tested again after each wait because a half may be destroyed during the tween.
engine::Routine PreloaderViewModel::BackgroundTweenOut()
{
    auto top = _topBG;
    auto bottom = _bottomBG;
    const engine::Vector2 topFrom = top ? top->AnchoredPosition() : engine::Vector2 {};
    const engine::Vector2 bottomFrom = bottom ? bottom->AnchoredPosition() : engine::Vector2 {};
    const engine::Vector2 topTo {0, topFrom.Y + (top ? top->GetRect().Height : 0) + VerticalTweenPadding};
    const engine::Vector2 bottomTo {0, bottomFrom.Y - (bottom ? bottom->GetRect().Height : 0) - VerticalTweenPadding};
    // A negative duration becomes 0; the loop is then skipped and the halves jump straight to
    // their targets.
    const double duration = std::max(0.0F, _backgroundTweenSeconds);
    double elapsed = 0;
    while (elapsed < duration) {
        co_await engine::WaitForNextFrame {};
        elapsed += GetWorld().GetTime().DeltaTime();
        // Capped at 1 so that a long last frame does not overshoot: 0.6 seconds elapsed of 0.5
        // gives 1, not 1.2.
        const float t = static_cast<float>(std::min(1.0, elapsed / duration));
        if (top)
            top->SetAnchoredPosition(engine::Lerp(topFrom, topTo, t));
        if (bottom)
            bottom->SetAnchoredPosition(engine::Lerp(bottomFrom, bottomTo, t));
    }
    if (top)
        top->SetAnchoredPosition(topTo);
    if (bottom)
        bottom->SetAnchoredPosition(bottomTo);
    TransitionOut();
}

engine::Routine PreloaderViewModel::TweenOutSplashScreenForReturningUser()
{
    // Guest state and images are collected before the waits, while the screen is still in place.
    const bool guest = AuthenticationManager::Instance() && AuthenticationManager::Instance()->IsLoggedInAsGuest();
    auto images = GetGameObject().GetComponentsInChildren<uikit::Image>(true);
    std::vector<engine::Handle<uikit::Image>> held(images.begin(), images.end());
    co_await TweenOutLoadingSpinner();
    co_await BackgroundTweenOut();
    // A guest's screen keeps its sprites.
    if (guest)
        co_return;
    // Drops the references to the sprites once the screen has moved out. An image may have been
    // destroyed during the tween, so each handle is tested first.
    for (auto& image : held)
        if (image && image->GetSprite() && image->GetSprite()->Texture())
            image->SetSprite(nullptr);
}

engine::Routine PreloaderViewModel::Dispose(engine::Handle<engine::GameObject> parent)
{
    // Moves the work out of the OnDisable call that started this routine, by one frame.
    co_await engine::WaitForNextFrame {};
    if (!parent)
        co_return;
    parent->SetActive(false);
    // Decided once, when the onboarding manager first answers.
    std::optional<bool> coreLoopDone;
    // An empty answer, or no hook at all, means the state is not known yet, so the question is
    // repeated each frame.
    while (!(coreLoopDone
        = StartupSeams::HasCompletedCoreLoopOnboarding ? StartupSeams::HasCompletedCoreLoopOnboarding() : std::nullopt))
        co_await engine::WaitForNextFrame {};
    // If onboarding is not completed the parent stays inactive but is not destroyed. It may also
    // have been destroyed elsewhere during the wait.
    if (!parent || !*coreLoopDone)
        co_return;
    parent->GetWorld().Destroy(parent.Get());
    // The unloading is scheduled a frame after the destruction, not in the same frame.
    co_await engine::WaitForNextFrame {};
    ui::TandriApplication::ScheduleUnloadResources({});
}

void PreloaderFinishedTrigger::Start()
{
    engine::Handle<PreloaderFinishedTrigger> self(this);
    // Whether the component is active is tested when the event arrives. One that is inactive at
    // that moment misses the trigger, because the preloader raises the event only once.
    _handler = DomainEvents::RegisterDomainEventHandler<PreloaderFinishedEvent>([self](const PreloaderFinishedEvent&) {
        if (!self || !self->IsActiveAndEnabled())
            return;
        if (auto* animator = self->GetGameObject().GetComponent<engine::Animator>())
            animator->SetTrigger(self->_trigger);
    });
}

void PreloaderFinishedTrigger::OnDestroy()
{
    // Empty if Start has not run, in which case there is nothing to unregister.
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<PreloaderFinishedEvent>(*_handler);
}

} // namespace ruvo::shell
