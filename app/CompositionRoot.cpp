#include "app/CompositionRoot.h"

#include "app/UiContent.h"
#include "app/UiTypes.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/StoreListingSkuDto.h"
#include "features/boards/bingo/BingoScenes.h"
#include "features/boards/harvest/HarvestBoardScene.h"
#include "features/economy/commodities/CommodityAssetManager.h"
#include "features/economy/inventory/InventoryManager.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/InterstitialPopupViewModel.h"
#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/endofgame/EndOfGameScreens.h"
#include "features/friends/FacebookManager.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardNavigation.h"
#include "features/gameboard/GameboardVariantScenes.h"
#include "features/gameboard/GameboardViewModel.h"
#include "features/gameboard/TurnEndAdverts.h"
#include "features/lobby/GameEntryPresenter.h"
#include "features/lobby/MainLobbyViewModel.h"
#include "features/login/LoginViewModelVeo.h"
#include "features/messaging/InAppMessageLoader.h"
#include "features/onboarding/ContextualPromptsManager.h"
#include "features/presentation/PregameAnimationService.h"
#include "features/profile/RivalryManager.h"
#include "features/profile/StatsManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/scenes/GameScenes.h"
#include "features/settings/SettingsViewModel.h"
#include "features/settings/SettingsViewModelVeo.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialScripts.h"
#include "features/tutorial/TutorialSideViewModels.h"
#include "game/manager/EndOfGameRewardFactory.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/sdk/NativePlatformSdk.h"
#include "platform/sdk/RelayPushService.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/ui/TextInputPlatform.h"
#include "services/account/AuthenticationManager.h"
#include "services/content/AssetBundleManager.h"
#include "services/device/DeviceQualityManager.h"
#include "services/device/PerformanceThrottler.h"
#include "services/features/FeatureService.h"
#include "services/notifications/RemoteNotificationManager.h"
#include "services/sdk/PellidorPlatform.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/NavigationAdapters.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/SplashSeams.h"
#include "ui/shell/StartSceneSelector.h"
#include "ui/shell/StartupSeams.h"
#include "ui/shell/TabletFrame.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/EventSoundPlayer.h"
#include "ui/widgets/RichTextWidgets.h"
#include "ui/widgets/TweenTargets.h"
#include "ui/widgets/scroll/Marquee.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace ruvo::app {

namespace {

// The device class the performance throttler asks for: the device quality manager's.
class DeviceQuality final : public IDeviceQuality {
public:
    bool IsPoorBatteryDevice() const override { return DeviceQualityManager::IsPoorBatteryDevice(); }
};

// Registers the implementation in the locator for the life of the root.
template<class Interface, class Implementation>
void Provide(std::vector<std::function<void()>>& unbind, std::shared_ptr<Implementation> implementation)
{
    CommonServiceFactory::Register<Interface>(std::move(implementation));
    unbind.push_back([] { CommonServiceFactory::Unregister<Interface>(); });
}

// Binds the hook for the life of the root.
template<class HookType, class F> void Bind(std::vector<std::function<void()>>& unbind, HookType& hook, F&& function)
{
    hook = std::forward<F>(function);
    unbind.push_back([&hook] { hook = nullptr; });
}

} // namespace

CompositionRoot::CompositionRoot(engine::World& world, BootstrapOptions startUp)
    : _world(world)
    , _trustedCertificatesPem(startUp.TrustedCertificatesPem)
    , _bootstrap(world, std::move(startUp))
{
    auto& steps = _bootstrap.Steps();
    const auto singletons = std::find_if(
        steps.begin(), steps.end(), [](const Bootstrap::Step& step) { return step.Name == "Singletons"; });
    steps.insert(singletons == steps.end() ? steps.end() : std::next(singletons), {SeamsStep, [this] { BindSeams(); }});
}

CompositionRoot::~CompositionRoot()
{
    ShutDown();
}

bool CompositionRoot::Start()
{
    RegisterUiTypes();
    RegisterUiResources(_world.GetResources());
    RegisterPlatformImplementations();
    RegisterEventSoundClasses();
    InstallUiContent(_world);
    // The start scene comes first, as the start-scene selector loads it: its main camera is there when the
    // sequence's last step (the forced aspect ratio) looks for it, and its splash images start with the first frame.
    shell::StartSceneSelector::Select(_world, ui::scenes::SceneNames::Start, ui::scenes::SceneNames::Start);
    _startedUp = true;
    return _bootstrap.Run();
}

void CompositionRoot::ShutDown()
{
    // No payload reaches the services once they start going.
    _pushRelay.reset();
    if (_startedUp)
        _bootstrap.ShutDown();
    for (auto unbind = _unbind.rbegin(); unbind != _unbind.rend(); ++unbind)
        (*unbind)();
    _unbind.clear();
}

// The sound table: the domain events whose sounds scenes may configure on an EventSoundPlayer, by name.
void CompositionRoot::RegisterEventSoundClasses()
{
    ui::EventSoundPlayer::RegisterEventClass<ui::TweenTargetReachedEvent>();
    ui::EventSoundPlayer::RegisterEventClass<ui::AnimationEndedEvent>();
    ui::EventSoundPlayer::RegisterEventClass<ui::SelectionEvent>();
    ui::EventSoundPlayer::RegisterEventClass<shell::PreloaderFinishedEvent>();
    _unbind.push_back([] { ui::EventSoundPlayer::ClearEventClasses(); });
}

// No vendor SDK is on this machine: the platform layer's headless implementations are the production ones. They are
// in the locator before anything asks for them (the platform bridge takes them when it wakes).
void CompositionRoot::RegisterPlatformImplementations()
{
    Provide<sdk::INativePlatformSdk>(_unbind, std::make_shared<sdk::HeadlessNativePlatformSdk>());
    Provide<sdk::IAnalyticsCollector>(_unbind, std::make_shared<sdk::HeadlessAnalyticsCollector>());
    // No ad networks: the SDK starts and never fills an ad.
    Provide<sdk::IAdsManager>(_unbind, std::make_shared<sdk::NoFillAdsManager>());
    // No phone store: the stand-in store sells every product, keeping its open transactions in the data folder so that
    // a restart delivers them again; its answers come in a later frame, as a store's do.
    Provide<sdk::IInAppPurchasing>(_unbind,
        std::make_shared<sdk::HeadlessInAppPurchasing>(
            _world.GetApplication().PersistentDataPath() / StoreTransactionsFileName,
            [&world = _world](std::function<void()> answer) { world.MainThread().Post(std::move(answer)); }));
    // Text fields on this machine: key events and no on-screen keyboard, a copy buffer of the process, no input
    // method and no keyboard to measure.
    Provide<uikit::ITouchScreenKeyboardDevice>(_unbind, std::make_shared<uikit::HeadlessTouchScreenKeyboardDevice>());
    Provide<uikit::IClipboard>(_unbind, std::make_shared<uikit::HeadlessClipboard>());
    Provide<uikit::IInputComposition>(_unbind, std::make_shared<uikit::HeadlessInputComposition>());
    Provide<uikit::IKeyboardVisibleFrame>(_unbind, std::make_shared<uikit::HeadlessKeyboardVisibleFrame>());
    // No phone push service either: where the deployment names a relay (a development server's realtime hub), the
    // relay stands in for it, with a token kept in the preferences for the life of the data folder.
    if (const char* relay = std::getenv(sdk::RelayPushService::UrlVariable); relay && *relay) {
        auto& preferences = _world.GetPreferences();
        std::string token = preferences.GetString(sdk::RelayPushService::TokenPreferenceKey);
        if (!sdk::RelayPushService::IsValidToken(token)) {
            token = sdk::RelayPushService::NewToken();
            preferences.SetString(sdk::RelayPushService::TokenPreferenceKey, token);
            preferences.Save();
        }
        sdk::RelayPushService::Options options;
        options.Url = relay;
        options.Token = std::move(token);
        if (!_trustedCertificatesPem.empty())
            options.TrustedCertificatesPem = _trustedCertificatesPem;
        _pushRelay = std::make_unique<sdk::RelayPushService>(
            std::move(options),
            [&world = _world](std::function<void()> action) { world.MainThread().Post(std::move(action)); },
            [](const std::string& payload) {
                LogManager::Instance().GetLogger("Host")->Info(
                    "push received (" + std::to_string(payload.size()) + " bytes)");
                PellidorPlatform::Instance().HandleNativeNotificationReceived(payload);
            });
    }
    auto browser = std::make_shared<sdk::HeadlessUrlOpener>();
    Provide<sdk::IUrlOpener>(_unbind, browser);
    auto& application = _world.GetApplication();
    application.OpenUrlHandler = [browser](const std::string& url) { browser->OpenURL(url); };
    _unbind.push_back([&application] { application.OpenUrlHandler = nullptr; });
}

// The seams whose owners exist, bound to them. The singletons exist; the screens do not yet (they arrive with the
// scenes), so every binding below looks its collaborator up when it is used.
void CompositionRoot::BindSeams()
{
    // The push relay's token reaches the server the game's way: the platform bridge holds it (the bridge exists once
    // the SDK registrations have run), and each device open sends it.
    if (_pushRelay) {
        PellidorPlatform::Instance().HandleNativePushTokenReceived(_pushRelay->Token());
        _pushRelay->Start();
    }

    // The start-up's own flags.
    Bind(_unbind, AssetBundleManager::IsCriticalSection, [] { return Bootstrap::IsCriticalSection; });
    Bind(_unbind, shell::StartupSeams::EndCriticalSection, [] { Bootstrap::IsCriticalSection = false; });
    Bind(_unbind, ui::InventoryManager::IsCriticalSection, [] { return Bootstrap::IsCriticalSection; });
    Bind(_unbind, ui::StorefrontsManager::IsCriticalSection, [] { return Bootstrap::IsCriticalSection; });

    // Real-money purchasing: the catalogue hands over the platform product ids, the listings' price texts are the
    // platform's, and the settings screen's restore goes to the purchase manager (which has nothing to restore).
    Bind(_unbind, ui::StorefrontsManager::InitializeInAppPurchasing, [](const std::vector<std::string>& productIds) {
        if (auto* purchases = CommonServiceFactory::GetServiceIfExists<ui::InAppPurchaseManager>())
            purchases->Initialize(productIds);
    });
    Bind(_unbind, ui::StoreListingComparer::LocalizedPrice,
        [](const StoreListingSkuDto& listing) -> std::optional<std::string> {
            const auto* purchases = CommonServiceFactory::GetServiceIfExists<ui::InAppPurchaseManager>();
            return purchases ? purchases->GetLocalizedPrice(&listing) : std::nullopt;
        });
    Bind(_unbind, ui::StoreInterstitialPopupViewModel::BuyWithInGameCommodity,
        [](std::shared_ptr<StoreListingSkuDto> listing, std::string context, std::function<void()> onPurchaseStart,
            std::function<void(bool)> onPurchaseComplete) {
            auto* catalogue = ui::StorefrontsManager::Instance();
            return catalogue
                && catalogue->BuyWithInGameCommodity(
                    listing, context, std::move(onPurchaseStart), std::move(onPurchaseComplete));
        });
    Bind(_unbind, ui::SettingsViewModel::RestorePurchasesHook, [](std::function<void(bool)> onComplete) {
        if (auto* purchases = CommonServiceFactory::GetServiceIfExists<ui::InAppPurchaseManager>())
            purchases->RestorePurchases(std::move(onComplete));
    });

    // The splash screen of a vanity gameboard shows the skin download under way.
    Bind(_unbind, shell::SplashSeams::CurrentVanityGameboardDownload,
        []() -> std::optional<shell::VanityGameboardDownload> {
            const auto* assets = dynamic_cast<const ui::CommodityAssetManager*>(
                CommonServiceFactory::GetServiceIfExists<ui::ICommodityAssetManager>());
            if (!assets || !assets->IsDownloadingGameboards())
                return std::nullopt;
            const auto& current = assets->CurrentVanityGameboardDownload();
            return shell::VanityGameboardDownload {
                current.CommodityKey, current.DownloadProgress, current.DownloadSize < 0 ? 0.0F : current.DownloadSize};
        });

    // The navigation stack.
    Bind(_unbind, shell::StartupSeams::ViewsInStack, [] {
        auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
        return stack ? stack->ViewsInStackToString() : std::string();
    });
    Provide<shell::ISplashNavigationStack>(_unbind, std::make_shared<shell::RootViewStackSplashNavigation>());
    Provide<shell::ITabletViewStack>(_unbind, std::make_shared<shell::RootViewStackTabletStack>());
    // The gameboard services ask whether the board is on top (a finished game's outcome goes to the open board).
    Provide<IGameboardNavigation>(_unbind, std::make_shared<ui::GameboardNavigation>());

    // Whether the player opened the application from a notification: the remote notification manager knows.
    Bind(_unbind, shell::StartupSeams::LaunchedAppFromRemoteNotification,
        [] { return RemoteNotificationManager::LaunchedAppFromRemoteNotification(); });
    Provide<IDeviceQuality>(_unbind, std::make_shared<DeviceQuality>());

    // The preloader is showing while it is registered (it leaves the locator when it has finished).
    Bind(_unbind, RemoteNotificationManager::IsPreloaderShowing,
        [] { return CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>() != nullptr; });

    // Texts of the end of a game come from the screens' localization.
    Bind(_unbind, EndOfGameRewardFactory::Localize, [](const std::string& key, const std::string& fallback) {
        return LocalizationManager::GetString(key).value_or(fallback);
    });

    // The feature list is refreshed before the first device open of each run.
    Bind(_unbind, AuthenticationManager::RefreshFeatures, [] { FeatureService::Instance().RefreshFeatures(); });

    // The game's ads manager is one of the singletons; it speaks to the SDK the platform bridge hands out.
    // After a played turn, once the scoreboard spin has started, the dynamic board decides on its turn-end advert.
    Bind(_unbind, ui::DynamicGameboardViewModel::PlayTurnEndAdvert,
        [](ui::DynamicGameboardViewModel& screen, std::optional<int>) { ui::TurnEndAdverts::QueueDynamic(screen); });
    // The classic board the same way, after its own spin delay.
    Bind(_unbind, ui::GameboardViewModel::PlayTurnEndAdvert,
        [](ui::GameboardViewModel& screen) { ui::TurnEndAdverts::QueueClassic(screen, screen.kScoreboardSpinDelay); });

    // In-app messages show in their template screens, which the scene loader brings in on first use.
    Provide<ui::IInAppMessagePresenter>(_unbind, std::make_shared<ui::InAppMessageTemplatePresenter>());
    // Opening a game shows its alerts through the popup manager, waits behind the busy spinner and blocks the root
    // screen's input while it runs.
    Provide<IGameEntryPresenter>(_unbind, std::make_shared<ui::GameEntryPresenter>());
    // Analytics name the screen after the root's active page (empty while there is no root).
    Bind(_unbind, ui::Marquee::CurrentActiveScreenType,
        [] { return ui::ApplicationRootViewModelVeo::CurrentActiveScreenType(); });
    // The login screens: shown by the root screen when nobody is logged in (unless a scripted player logs in for
    // the person), waited for by the preloader; they mark start-up's critical section (the analytics singleton
    // tracks their steps as "login_flow" events), and they reach the social network and the scripted first game
    // through their managers.
    Bind(_unbind, ui::ApplicationRootViewModelVeo::PresentLoginScreen, [this](ui::ApplicationRootViewModelVeo&) {
        if (PresentsLoginScreen)
            ui::LoginViewModelVeo::Display();
    });
    Bind(_unbind, shell::StartupSeams::IsLoginReadyToShow,
        [this] { return PresentsLoginScreen && ui::LoginViewModelVeo::IsLoginReadyToShow(); });
    Bind(_unbind, ui::LoginViewModel::SetCriticalSection, [](bool on) { Bootstrap::IsCriticalSection = on; });
    Provide<ui::ISocialNetworkManager>(_unbind, std::make_shared<ui::FacebookManager>());
    Bind(_unbind, shell::SceneLoader::HasFinishedTutorial, [] {
        auto* tutorial = CommonServiceFactory::GetServiceIfExists<ui::ITutorialManager>();
        return tutorial && tutorial->HasFinishedTutorial();
    });
    // The scripted first game's manager lives on the long-lived singletons' object and registers itself (as the
    // tutorial manager the login screens ask, and as the onboarding tutorial the gameboard service opens); what
    // follows the scripted game is the login screen's user-name dialog.
    Bind(_unbind, ui::TutorialManagerVeo::ShowLoginForUserName, [] { ui::LoginViewModelVeo::ShowForUsername(); });
    if (auto* singletons = _bootstrap.SingletonsObject())
        singletons->AddComponent<ui::TutorialManagerVeo>();
    // The scripted first game's two scripts, by version.
    Bind(_unbind, ui::TutorialFlow::CreateAllTurns, &ui::CreateScriptedTurns);
    // The first tutorial's resume choice: the popup of its own lazy scene.
    Bind(_unbind, ui::TutorialNewGameboardViewModelVeo::ShowResumePopup,
        [](std::function<void()> resume, std::function<void()> restart, std::function<void()> exit) {
            ui::TutorialResumePopUpViewModel::Show(std::move(resume), std::move(restart), std::move(exit));
        });
    // The tablet frame's settings button: the settings screen, its scene loaded on first use.
    Bind(_unbind, shell::PortraitTabletViewModel::LoadSettings, [](std::function<void(ui::ViewModel&)> handler) {
        if (auto* loader = CommonServiceFactory::GetServiceIfExists<ui::IViewModelSceneLoader>())
            loader->LoadSceneForViewModel<ui::SettingsViewModelVeo>(
                [handler = std::move(handler)](ui::SettingsViewModelVeo& settings) { handler(settings); });
    });
    // The gameboard services open every board through the pre-game intro, whose overlay comes with the overlays scene.
    Provide<IPregameAnimationService>(_unbind, std::make_shared<ui::PregameAnimationService>());
    // The board variants' scenes, which the gameboard service loads the first time a board of the kind opens.
    auto variants = std::make_shared<ui::GameboardVariantScenes>();
    variants->Add(ui::BingoScenes::LoadSceneKey, ui::BingoScenes::Variant());
    variants->Add(ui::HarvestLoadSceneKey, ui::HarvestBoardVariant());
    Provide<IGameboardVariantScenes>(_unbind, variants);
    // The main lobby answers start-up whether it can be shown once its scene has registered it.
    Bind(_unbind, shell::StartupSeams::IsMainLobbyContentReady, [] {
        const auto* lobby = CommonServiceFactory::GetServiceIfExists<ui::MainLobbyViewModel>();
        return lobby && lobby->IsInitialContentReadyToShow();
    });
    // A finished head-to-head game shows its end-of-game screen, loaded on demand by the scene loader; the screen
    // asks the statistics and rivalry services for the two players' records.
    Provide<IGamesManagerScreens>(_unbind, std::make_shared<ui::EndOfGameScreens>());
    Provide<ui::IStatsManager>(_unbind, std::make_shared<ui::StatsManager>());
    Provide<ui::IRivalryManager>(_unbind, std::make_shared<ui::RivalryManager>());
    // The first Showdown game's explanation asks the guidance's tips whether it was seen on this device.
    Provide<ui::IFirstDMSGamePrompts>(_unbind, std::make_shared<ui::ContextualPromptsManager>(_world.GetPreferences()));
}

} // namespace ruvo::app
