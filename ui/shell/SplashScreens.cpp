/*
 * Covers a slow scene load with a splash and takes it away once the target is ready. The view
 * model holds one boolean per splash, shows itself through the navigation stack and tells the
 * bindings what changed. The manager runs the sequence as a chain of coroutines: StartLoad,
 * ShowRoutine, LoadRoutine, the scene loader's callback, then RemovalRoutine. They share the
 * countdown _minimumSplashScreenTime and the flags _isLoadingScene, _hasLoadRoutine and
 * _handedOver, which decide whether a new request is taken and what an abort may still undo.
 */
#include "ui/shell/SplashScreens.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "platform/engine/Console.h"
#include "platform/engine/Memory.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"
#include "services/device/DeviceQualityManager.h"
#include "services/features/FeatureService.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/shell/GameboardSplash.h"
#include "ui/theming/ThemeEvents.h"
#include "ui/theming/ThemeManager.h"

#include <cmath>
#include <limits>

namespace ruvo::shell {

namespace {

namespace InGame = ConfigConstants::SplashScreen::InGame;

// Null when no stack is registered; the callers here test for that and then skip the navigation
// step.
ISplashNavigationStack* Navigation()
{
    return CommonServiceFactory::GetServiceIfExists<ISplashNavigationStack>();
}

float Setting(const ConfigConstants::Leaf<float>& standard, const ConfigConstants::Leaf<float>& slow)
{
    // The device class picks the whole leaf, so a slow device gets its own key and its own
    // default. The default also serves when there is no config service.
    const auto& leaf = DeviceQualityManager::IsSlowDevice() ? slow : standard;
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return settings ? settings->GetFloatGameConfig(leaf.Key, leaf.Default) : leaf.Default;
}

} // namespace

// --- the splash view

std::vector<std::string> SplashScreensViewModel::FlagsOf(SplashViewModelType type)
{
    // The names are the keys of _flags and also the property names sent to bindings, so they must
    // match what the scenes bind to.
    switch (type) {
    case SplashViewModelType::TreeClimb:
        return {"ShowTreeClimbSplashScreen"};
    case SplashViewModelType::DailyGifting:
        return {"ShowDailyGiftingSplashScreen"};
    case SplashViewModelType::TournamentsX:
        return {"ShowTournamentsXSplashScreen"};
    case SplashViewModelType::Families:
        return {"ShowFamiliesSplashScreen"};
    // Has no fixed flag: ShowSplash handles this type from its additional data, and HideSplashes
    // clears its flags through GameboardFlags.
    case SplashViewModelType::VanityGameboard:
        return {};
    case SplashViewModelType::VictoryRush:
        return {"ShowVictoryRushScreen"};
    case SplashViewModelType::ZaveVirer:
        return {"ShowZaveVirerScreen"};
    case SplashViewModelType::PostTowerRace:
        return {"ShowPostTowerRaceScreen"};
    case SplashViewModelType::SurvivorLobby:
        return {"ShowSurvivorScreen"};
    case SplashViewModelType::SurvivorGame:
        // Shares its first flag with the lobby and adds the host, so the lobby's flag alone does
        // not tell the two types apart.
        return {"ShowSurvivorScreen", "ShowSurvivorHost"};
    case SplashViewModelType::GameNight:
        return {"ShowGameNightScreen"};
    case SplashViewModelType::RewardRoad:
        return {"ShowRewardRoadScreen"};
    }
    return {};
}

void SplashScreensViewModel::Awake()
{
    // The shared pointer has an empty owner, so the factory never deletes this object. OnDestroy
    // has to take the entry out, or the factory would keep a dangling pointer.
    CommonServiceFactory::Register<SplashScreensViewModel>(
        std::shared_ptr<SplashScreensViewModel>(std::shared_ptr<void>(), this));
    const bool pem = ThemeManager::CurrentTheme() == Theme::Pem;
    PVPSplashGradientColours = ui::HeadToHeadConfigHelperFunctions::TopBottom(
        pem ? GradientTopPem : GradientTopVeo, pem ? GradientBottomPem : GradientBottomVeo);
    HideSplashes();
}

void SplashScreensViewModel::OnEnable()
{
    if (auto* group = GetComponent<uikit::CanvasGroup>())
        group->Alpha = 1;
}

void SplashScreensViewModel::OnDestroy()
{
    // Another instance may have registered since; its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>() == this)
        CommonServiceFactory::Unregister<SplashScreensViewModel>();
}

bool SplashScreensViewModel::Flag(const std::string& name) const
{
    // Uses find rather than [] so that reading an unknown name gives false and adds no entry.
    const auto found = _flags.find(name);
    return found != _flags.end() && found->second;
}

void SplashScreensViewModel::SetFlag(const std::string& name, bool value)
{
    // A new name starts as false, so clearing a flag that was never set raises nothing.
    bool& flag = _flags[name];
    if (flag == value)
        return;
    // Stored before the notice goes out, so a binding that reads the flag back sees the new value.
    flag = value;
    RaisePropertyChanged(name, value);
    // These two values are sent again with each change of this flag, as SetFlag is given no other
    // sign that they may have changed.
    if (name == "ShowPostTowerRaceScreen") {
        RaisePropertyChanged("AssetBundleDownloadName", AssetBundleDownloadName());
        RaisePropertyChanged("ShowAssetBundleDownloadLoadingBar", ShowAssetBundleDownloadLoadingBar());
    }
}

void SplashScreensViewModel::HideSplashes()
{
    SetFlag("ShowGameboardLoadingBar", false);
    // Counts on RewardRoad having the highest value in the enum. A type placed after it would keep
    // its flags when another splash is shown.
    for (int type = 0; type <= static_cast<int>(SplashViewModelType::RewardRoad); ++type)
        for (const auto& name : FlagsOf(static_cast<SplashViewModelType>(type)))
            SetFlag(name, false);
    for (const auto& name : GameboardFlags())
        SetFlag(name, false);
}

void SplashScreensViewModel::ShowSplash(
    SplashViewModelType type, std::shared_ptr<SplashScreenData> additionalData, bool isPush)
{
    if (auto* navigation = Navigation()) {
        // The stack is changed before the flags. A push puts this view on top, while the other way
        // replaces the current view.
        navigation->RemoveIsolatedViews();
        if (isPush)
            navigation->Push(*this);
        else
            navigation->ReplaceCurrentFromBehind(*this);
    }
    // Everything is cleared before the new flags are set, so two splashes are not shown together.
    // A flag both splashes use goes false and then true, which raises two notices.
    HideSplashes();
    _headToHeadConfig.reset();
    ++_generation;
    for (const auto& name : FlagsOf(type))
        SetFlag(name, true);
    if (type == SplashViewModelType::VanityGameboard) {
        // The cast gives null for missing data as well as for data of another type, so both end in
        // the log line.
        if (const auto* data = dynamic_cast<const VanityGameboardSplashScreenData*>(additionalData.get()))
            ShowGameboardSplash(*data);
        else
            engine::Console::LogError("The game-board splash needs its VanityGameboardSplashScreenData.");
    } else {
        // The data may be null here: ShowRoutine passes none for the lobby splashes.
        SetLobbyConfiguration(type, additionalData.get());
    }
    FetchBackgroundImage();
    // Read only now, after the flags and the configuration of the new splash are set. Unlike
    // SetFlag, these notices go out even when the value is the same as before.
    RaisePropertyChanged("BackgroundColorGradient", engine::Value::Boxed(BackgroundColorGradient()));
    RaisePropertyChanged("BackgroundImageColorGradient", engine::Value::Boxed(BackgroundImageColorGradient()));
    const auto letterbox = LetterBoxColor();
    RaisePropertyChanged("LetterBoxColor", engine::Value(engine::Sequence {letterbox[0], letterbox[1]}));
    ForceThemeChangeEvent forced;
    forced.ForcedViewModel = this;
    DomainEvents::Raise(forced);
}

void SplashScreensViewModelV2::ShowSplash(
    SplashViewModelType type, std::shared_ptr<SplashScreenData> additionalData, bool isPush)
{
    // The board behind the splash keeps its own look while the splash forces its theme.
    FilterGameboardOnThemeChange(FilterViewModelOnThemeChangeEvent::AddFilter);
    // Comes after the filter because the base call ends by raising ForceThemeChangeEvent.
    SplashScreensViewModel::ShowSplash(type, std::move(additionalData), isPush);
}

bool SplashScreensViewModel::IsTransitioning() const
{
    auto* navigation = Navigation();
    // Without a stack the answer is false, so the loops that wait for a transition end at once.
    return navigation && navigation->IsTransitioning(*this);
}

void SplashScreensViewModel::RemoveSplashScreen(ui::ViewModel& target, std::function<void(ui::ViewModel&)> removed)
{
    ReleaseTreeClimbImage();
    if (auto* navigation = Navigation()) {
        // Views lying above the splash are popped first, so that the splash is the top one when it
        // is popped itself.
        if (!navigation->IsActiveAndOnTop(*this))
            navigation->PopBackTo(*this);
        navigation->PopWithoutTransitions(*this);
    }
    // Started on the world and not on this view, since this view is the one being taken away. The
    // target is held by a handle because it may be destroyed during the wait.
    GetWorld().StartCoroutine(CallWhenSettled(engine::Handle<ui::ViewModel>(&target), std::move(removed)));
}

engine::Routine SplashScreensViewModel::CallWhenSettled(
    engine::Handle<ui::ViewModel> target, std::function<void(ui::ViewModel&)> removed)
{
    // If the splash is destroyed while waiting, the loop ends and the callback still runs; if the
    // target is gone, the callback is dropped.
    engine::Handle<SplashScreensViewModel> self(this);
    while (self && self->IsTransitioning())
        co_await engine::WaitForNextFrame {};
    if (removed && target)
        removed(*target);
}

void SplashScreensViewModel::RemoveSplashScreenWithoutCallback()
{
    // Differs from RemoveSplashScreen in that it clears isolated views, does not pop back to the
    // splash first, and calls nobody afterwards.
    ReleaseTreeClimbImage();
    if (auto* navigation = Navigation()) {
        navigation->RemoveIsolatedViews();
        navigation->PopWithoutTransitions(*this);
    }
}

// --- the manager

void SplashScreenManager::Awake()
{
    CommonServiceFactory::Register<SplashScreenManager>(
        std::shared_ptr<SplashScreenManager>(std::shared_ptr<void>(), this));
    using T = SplashViewModelType;
    // Several targets may share one splash, as the two TournamentsX entries do. A target missing
    // from this table is refused by StartLoad.
    _sceneType = {{"TreeClimbV2LobbyContainerViewModel", T::TreeClimb}, {"DailyGiftingViewModelVeo", T::DailyGifting},
        {"TournamentsXLobbyViewModel", T::TournamentsX}, {"LeaguesOverviewViewModelVeo", T::TournamentsX},
        {"VictoryRushViewModel", T::VictoryRush}, {"FamiliesLobbyViewModel", T::Families},
        {"ZaveVirerLobbyViewModel", T::ZaveVirer}, {"PTRLobbyContainerViewModel", T::PostTowerRace},
        {"SurvivorPregameLobbyViewModel", T::SurvivorLobby}, {"SurvivorGameViewModel", T::SurvivorGame},
        {"GameNightLobbyViewModel", T::GameNight}, {"GameNightRewardRoadViewModel", T::RewardRoad}};
}

void SplashScreenManager::Start()
{
    // The splash view lives in a scene of its own, loaded once the feature list is known.
    auto* loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>();
    if (!loader || CommonServiceFactory::ServiceExists<SplashScreensViewModel>())
        return;
    // The callback runs later, so it captures nothing and looks the loader up again.
    loader->LoadSceneAfterFeatureRefreshed([] {
        auto* loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>();
        if (!loader)
            return;
        const bool second = FeatureService::Instance().HasFeature("Head2HeadEndOfGameAnimationsV2");
        loader->LoadSceneForViewModel(
            second ? "SplashScreensViewModelV2" : "SplashScreensViewModel", [](ui::ViewModel&) {},
            SceneLoader::LoadingStyle::AllowInputNoScrim);
    });
}

void SplashScreenManager::OnDestroy()
{
    if (CommonServiceFactory::GetServiceIfExists<SplashScreenManager>() == this)
        CommonServiceFactory::Unregister<SplashScreenManager>();
}

float SplashScreenManager::DefaultMinimumTime() const
{
    // Checked here although Setting copes without the service: Setting would then return the
    // leaf's default, while this method must return LocalDefaultSplashScreenMinTime.
    if (!CommonServiceFactory::ServiceExists<ConfigManagerV2>())
        return LocalDefaultSplashScreenMinTime;
    return Setting(InGame::DefaultScreenMinTime::StandardDevice, InGame::DefaultScreenMinTime::SlowDevice);
}

void SplashScreenManager::StartLoad(const std::string& target, std::function<bool()> condition, Handler pushed,
    Handler removed, bool allowBack, bool isPush)
{
    // One sequence at a time: a request made during another is dropped, and neither of its
    // handlers is called.
    if (_isLoadingScene)
        return;
    const auto found = _sceneType.find(target);
    if (found == _sceneType.end()) {
        engine::Console::LogError(Format("You are trying to push the ViewModel: {0}, with a Splash Screen but the "
                                         "ViewModel type is not handled in the SplashScreenManager.",
            target));
        return;
    }
    _splashScreenType = found->second;
    // Set before the coroutine starts, so a second call in the same frame is already refused. It
    // stays set until the removal, a failed load or an abort before the hand-over clears it.
    _isLoadingScene = true;
    _handedOver = false;
    StartCoroutine(ShowRoutine(target, std::move(condition), std::move(pushed), std::move(removed), allowBack, isPush));
}

engine::Routine SplashScreenManager::ShowRoutine(
    std::string target, std::function<bool()> condition, Handler pushed, Handler removed, bool allowBack, bool isPush)
{
    // The view comes from a scene that Start requests, so an early request waits here, frame by
    // frame, until that view has registered itself.
    while (!CommonServiceFactory::ServiceExists<SplashScreensViewModel>())
        co_await engine::WaitForNextFrame {};
    CommonServiceFactory::GetService<SplashScreensViewModel>().ShowSplash(_splashScreenType, nullptr, isPush);
    // Set before the routine starts: if that routine failed in its first step, setting it
    // afterwards would overwrite the false that FailLoad writes. The abort methods do nothing
    // until this is true.
    _hasLoadRoutine = true;
    _destinationSceneLoadRoutine = StartCoroutine(
        LoadRoutine(std::move(target), std::move(condition), std::move(pushed), std::move(removed), allowBack));
}

engine::Routine SplashScreenManager::LoadRoutine(
    std::string target, std::function<bool()> condition, Handler pushed, Handler removed, bool allowBack)
{
    auto& time = GetWorld().GetTime();
    // Loading begins only after the splash has finished moving in; a splash that has disappeared
    // ends the wait too.
    while (auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>()) {
        if (!splash->IsTransitioning())
            break;
        co_await engine::WaitForNextFrame {};
    }
    // A ticking wait: the countdown falls at every poll, the caller's wait counts towards the minimum time.
    while (true) {
        if (_minimumSplashScreenTime > 0)
            _minimumSplashScreenTime -= static_cast<float>(time.DeltaTime());
        // An empty condition counts as met. With a minimum of 2 s and a condition that holds after
        // 1.5 s, about 0.5 s is left for the steps that follow.
        if (!condition || condition())
            break;
        co_await engine::WaitForNextFrame {};
    }
    // This routine ends once the loader has been asked, so the ticker carries the countdown
    // through the load itself.
    StartCoroutine(Ticker());
    auto* loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>();
    if (!loader) {
        FailLoad("there is no scene loader");
        co_return;
    }
    // The loader may answer after this manager is destroyed; both callbacks then do nothing.
    engine::Handle<SplashScreenManager> self(this);
    loader->LoadSceneForViewModel(
        target,
        [self, pushed, removed, allowBack](ui::ViewModel& viewModel) {
            if (!self)
                return;
            viewModel.GetGameObject().SetActive(true);
            auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>();
            // The target is placed under the splash, so the player sees it only when the splash is
            // removed.
            if (auto* navigation = Navigation(); navigation && splash)
                navigation->AddViewBehind(viewModel, *splash, allowBack);
            // From here RemovalRoutine is responsible for clearing _isLoadingScene, and
            // AbortSplashSequence leaves it alone.
            self->_handedOver = true;
            if (pushed)
                pushed(viewModel);
            self->StartCoroutine(self->RemovalRoutine(engine::Handle<ui::ViewModel>(&viewModel), removed));
        },
        SceneLoader::LoadingStyle::AllowInputNoScrim,
        [self, target] {
            if (auto* manager = self.Get())
                manager->FailLoad("the scene loader could not load " + target);
        });
}

void SplashScreenManager::FailLoad(const std::string& reason)
{
    // The target never comes: the splash goes, so the player is not left before it, and the next request is taken.
    engine::Console::LogError("SplashScreenManager: " + reason + "; the splash screen is taken away");
    if (auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>())
        splash->RemoveSplashScreenWithoutCallback();
    // Lets StartLoad accept the next request and also ends a running ticker at its next step.
    // Neither of the caller's handlers is called on this path.
    _isLoadingScene = false;
    _hasLoadRoutine = false;
}

engine::Routine SplashScreenManager::Ticker()
{
    auto& time = GetWorld().GetTime();
    while (true) {
        if (_minimumSplashScreenTime > 0)
            _minimumSplashScreenTime -= static_cast<float>(time.DeltaTime());
        // The ticker has no other way to end, so each path that finishes a sequence must clear
        // this flag.
        if (!_isLoadingScene)
            co_return;
        co_await engine::WaitForNextFrame {};
    }
}

// Holds the splash through three waits in turn: the caller's removal condition, an optional memory
// release, and what is left of the minimum time. The release comes before the last wait so that
// its cost falls inside time the player would spend at the splash anyway.
engine::Routine SplashScreenManager::RemovalRoutine(engine::Handle<ui::ViewModel> target, Handler removed)
{
    auto& time = GetWorld().GetTime();
    while (true) {
        if (_minimumSplashScreenTime > 0)
            _minimumSplashScreenTime -= static_cast<float>(time.DeltaTime());
        // The order matters: the target is tested before it is dereferenced, and a missing
        // condition means that nothing holds the splash back.
        if (!target || !SplashScreenRemovalCondition || SplashScreenRemovalCondition(*target))
            break;
        co_await engine::WaitForNextFrame {};
    }
    // Setting would fall back to defaults, but without a config service the release is skipped
    // altogether.
    if (CommonServiceFactory::ServiceExists<ConfigManagerV2>()) {
        const float wait = Setting(InGame::ReleaseMemoryDuringSplashWaitTime::StandardDevice,
            InGame::ReleaseMemoryDuringSplashWaitTime::SlowDevice);
        if (ReleaseMemoryIfDue(wait)) {
            // A wait of zero goes on in the same frame.
            if (wait > 0)
                co_await engine::WaitForSeconds {wait};
            if (_showReleaseMemoryLogs)
                engine::Console::Log("ENDED RELEASE MEMORY: " + MemoryFigures());
        }
    }
    while (true) {
        if (_minimumSplashScreenTime <= 0)
            break;
        _minimumSplashScreenTime -= static_cast<float>(time.DeltaTime());
        co_await engine::WaitForNextFrame {};
    }
    auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>();
    if (splash && target)
        splash->RemoveSplashScreen(*target, removed);
    // Cleared as soon as the removal has been requested, so a new request can be accepted while
    // the removed handler is still waiting for the transition to settle.
    _isLoadingScene = false;
    _hasLoadRoutine = false;
}

std::string SplashScreenManager::MemoryFigures() const
{
    // Decimal megabytes: 250,000,000 bytes are printed as 250.
    return Format("time left: {0} , memory used: {1}MB", _minimumSplashScreenTime,
        static_cast<double>(engine::Memory::HeapBytesInUse()) * 1e-6);
}

bool SplashScreenManager::ReleaseMemoryIfDue(float wait)
{
    const float timeLeft = Setting(InGame::ReleaseMemoryDuringSplashIfTimeLeft::StandardDevice,
        InGame::ReleaseMemoryDuringSplashIfTimeLeft::SlowDevice);
    // With enough of the minimum time still to run, making room now costs the player nothing.
    const bool release
        = std::abs(timeLeft) <= std::numeric_limits<float>::min() || _minimumSplashScreenTime > timeLeft + wait;
    if (_showReleaseMemoryLogs) {
        engine::Console::Log("CHECK RELEASE MEMORY: " + MemoryFigures());
        engine::Console::Log(release ? "DO RELEASE MEMORY" : "DON'T RELEASE MEMORY");
    }
    if (release)
        engine::Memory::ReleaseUnused();
    return release;
}

void SplashScreenManager::ShowSplash(std::shared_ptr<SplashScreenData> additionalData, bool isPush)
{
    // Goes straight to the view and touches none of the sequence flags, so StartLoad still accepts
    // requests. Without a view the call has no effect and the data is not kept for later.
    if (auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>())
        splash->ShowSplash(SplashViewModelType::VanityGameboard, std::move(additionalData), isPush);
}

float SplashScreenManager::HideLoadingDelay() const
{
    auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>();
    return splash ? splash->HideLoadingDelay() : 0;
}

void SplashScreenManager::RemoveSplashImmediately()
{
    auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>();
    if (!splash)
        return;
    const float delay = splash->HideLoadingDelay();
    // A positive delay leaves time for the loaded animation, so the removal is put off by that
    // long; with zero the splash goes within this call.
    if (delay > 0) {
        splash->RaiseLoadedAnim();
        StartCoroutine(RemoveAfter(delay));
        return;
    }
    splash->RemoveSplashScreenWithoutCallback();
}

engine::Routine SplashScreenManager::RemoveAfter(float delay)
{
    co_await engine::WaitForSeconds {delay};
    // Looked up again after the wait, as the view may have been destroyed or replaced meanwhile.
    if (auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>())
        splash->RemoveSplashScreenWithoutCallback();
}

void SplashScreenManager::AbortSplashSequence()
{
    if (!_hasLoadRoutine)
        return;
    // Stops LoadRoutine only. The ticker ends by itself when _isLoadingScene falls.
    StopCoroutine(_destinationSceneLoadRoutine);
    _hasLoadRoutine = false;
    // After the hand-over RemovalRoutine is still running and clears the flag at its end. Clearing
    // it here would let a second sequence start beside the first.
    if (!_handedOver)
        _isLoadingScene = false;
}

void SplashScreenManager::AbortSceneLoadingAndRemoveSplash(
    const std::string& errorTitle, const std::string& errorMessage)
{
    // AbortSplashSequence makes the same test but does not report the result; without this one,
    // PopTop would remove an unrelated view when no sequence is running.
    if (!_hasLoadRoutine)
        return;
    AbortSplashSequence();
    if (auto* navigation = Navigation())
        navigation->PopTop();
    // Both texts are needed for an alert; with either one empty the abort is silent.
    if (!errorTitle.empty() && !errorMessage.empty())
        StartCoroutine(AlertAfterTransition(errorTitle, errorMessage));
}

engine::Routine SplashScreenManager::AlertAfterTransition(std::string title, std::string message)
{
    // The alert waits until the splash has finished moving, or is raised at once when there is no
    // splash. The texts are taken by value because the caller's strings may be gone by then.
    while (auto* splash = CommonServiceFactory::GetServiceIfExists<SplashScreensViewModel>()) {
        if (!splash->IsTransitioning())
            break;
        co_await engine::WaitForNextFrame {};
    }
    ui::AlertEvent alert;
    alert.Title = std::move(title);
    alert.Message = std::move(message);
    DomainEvents::Raise(alert);
}

} // namespace ruvo::shell
