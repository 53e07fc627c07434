// The host's real start-up, headless, against the scripted HTTP exchange: the composition root loads the start
// scene, runs the start-up sequence, the scene loader brings in the main scenes, the first launch's consent notice is
// accepted by a tap, the preloader finishes and the root screen is the bottom of the navigation stack, with no error
// line. The screen at three stages (the splash, the consent notice, the root screen) is compared with the references
// in app/testdata (RUVO_UPDATE_SCREENSHOTS=1 writes them instead; look at them before committing). Then every seam
// of the program is bound or named in the seam table of docs/ARCHITECTURE.md.

#include "app/CompositionRoot.h"
#include "app/HostScreenshots.h"
#include "app/StartUpTimeline.h"

#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "features/ads/AdsManager.h"
#include "features/ads/VideoRewardPopupViewmodel.h"
#include "features/analytics/VavoDidoduzoz.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/commodities/CommoditySpritesheetBuilder.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/PurchaseResultPopups.h"
#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameplayPopupsViewModel.h"
#include "features/goals/DailyTeamGoal.h"
#include "features/lobby/MainLobbyViewModel.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "features/login/LoginViewModelVeo.h"
#include "features/messaging/ClientInAppMessagingService.h"
#include "features/messaging/RidaDezer.h"
#include "features/messaging/UserDataService.h"
#include "features/presentation/PreGameOverlayViewModel.h"
#include "features/presentation/PregameAnimationService.h"
#include "features/rewards/RewardFlowManager.h"
#include "features/rewards/RewardsPageViewModel.h"
#include "features/root/ApplicationRootContentViewModel.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/root/HeaderViewModel.h"
#include "features/root/TabBarViewModel.h"
#include "features/scenes/GameScenes.h"
#include "features/settings/SettingsViewModelVeo.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialSideViewModels.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/manager/GamesManagerEvents.h"
#include "platform/engine/Seams.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextInputPlatform.h"
#include "platform/ui/UiSystem.h"
#include "services/account/AuthenticationManager.h"
#include "services/content/AssetBundleManager.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/device/DeviceQualityManager.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/ServerDateTime.h"
#include "services/sdk/PellidorPlatform.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "testing/ScriptedHttp.h"
#include "testing/TestPointer.h"
#include "testing/TestSecrets.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/SimpleDoober.h"
#include "ui/popups/CountdownAlertViewModel.h"
#include "ui/popups/PopupManager.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/StartupSeams.h"
#include "ui/widgets/AudioManager.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/DazuTextInputField.h"
#include "ui/widgets/EventSoundPlayer.h"
#include "ui/widgets/HighlighterViewModel.h"
#include "ui/widgets/PointAtTarget.h"
#include "ui/widgets/ScreenshotManager.h"
#include "ui/widgets/SimpleLine.h"
#include "ui/widgets/SortingLayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ruvo::app {
namespace {

constexpr const char* BaseUrl = "https://api.test.invalid";

std::filesystem::path SourceFolder()
{
    return RUVO_SOURCE_DIR;
}

// The seam table of docs/ARCHITECTURE.md: the seam (in backticks) of each row after the heading "### Seam table".
std::set<std::string> SeamTable()
{
    std::ifstream in(SourceFolder() / "docs" / "ARCHITECTURE.md");
    std::set<std::string> listed;
    std::string line;
    bool inSection = false;
    const std::regex row(R"(^\| `([^`]+)` \|)");
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) == 0) {
            inSection = line == "### Seam table";
            continue;
        }
        std::smatch match;
        if (inSection && std::regex_search(line, match, row))
            listed.insert(match[1]);
    }
    return listed;
}

// The screen as last drawn, against its reference; the shot is also written to screenshots/ in the build folder.
void ExpectScreen(const uikit::IRenderBackend& backend, const std::string& name)
{
    auto screen = backend.ReadScreen();
    ASSERT_TRUE(screen.has_value());
    const auto file = "HostStartUp" + name + ".png";
    testing::ExpectMatchesReference(
        *screen, std::filesystem::path("screenshots") / file, SourceFolder() / "app" / "testdata" / file, name);
}

class HostStartUpTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        _savedDeployment = DeploymentSettings::Current();
        DeploymentSettings settings = _savedDeployment;
        settings.SigningSecret = testing::TestSecrets::SigningSecret;
        settings.DefaultSessionToken = testing::TestSecrets::DefaultSessionToken;
        settings.ScrambleMask = 0xA7;
        DeploymentSettings::Install(settings);
        NetworkService::RestoreInitialState();
        // The scripted exchange does not sign its answers as the server does.
        NetworkService::DisableResponseSignatures = true;
        // The platform SDK's configuration, as a deployment gives it.
        DeploymentSettings::InstallPlatformSdkConfig(R"({"appKey": "host-start-up", "production": false})");
        DeviceInfo::SetInstance(nullptr);
        Preferences().SetInt(DeviceQualityManager::kSlowDeviceKey, 0);
        DeviceQualityManager::Reset();
        _savedLevel = LogManager::Instance().GetLogLevel();
        Http = std::make_shared<testing::ScriptedHttp>(World(), BaseUrl);
        // No server answers: every request fails as on a device without a connection, which start-up takes in its
        // stride.
        Http->SetDefault(testing::ScriptedHttp::TransportFailure());
        ui::TandriApplication::ResetAfterShutdown();
        _finished = DomainEvents::RegisterDomainEventHandler<shell::PreloaderFinishedEvent>(
            [this](const shell::PreloaderFinishedEvent&) { ++Finished; });
    }

    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<shell::PreloaderFinishedEvent>(*_finished);
        Root.reset();
        EngineFixture::TearDown();
        ui::TandriApplication::ResetAfterShutdown();
        NetworkService::RestoreInitialState();
        DeviceInfo::SetInstance(nullptr);
        DiskBasedCache::SetCacheVersionSuffix("");
        DeploymentSettings::Install(_savedDeployment);
        DeploymentSettings::InstallPlatformSdkConfig(std::nullopt);
        shell::SafeAreaHelper::Reset();
        shell::SceneLoader::OnMainScenesLoaded.clear();
        Bootstrap::EnvironmentUrl.clear();
        Bootstrap::HasClientVersionChanged = false;
        AssetBundleManager::HasClientVersionChanged = false;
        AppConfig::CurrentServiceConfig = ServerConfig::Production;
        AppConfig::IsOrvantaServicesInitialized = false;
        LogManager::Instance().SetLogLevel(_savedLevel);
        DeviceQualityManager::Reset();
    }

    // The host's start-up as ruvo runs it, over the scripted exchange, as a player the server knows (a stored
    // session: the developer build's impersonation preferences stand for it) or as a new player.
    enum class Player { Known, New };
    void StartHost(Player player = Player::Known)
    {
        if (player == Player::Known) {
            Preferences().SetString(Bootstrap::ImpersonateSessionTokenKey, testing::TestSecrets::DefaultSessionToken);
            Preferences().SetInt(Bootstrap::ImpersonateUserIdKey, 7);
        }
        BootstrapOptions options;
        options.ServerUrl = BaseUrl;
        options.Transport = Http;
        Root = std::make_unique<CompositionRoot>(World(), std::move(options));
        ASSERT_TRUE(Root->Start()) << Root->Error();
    }

    // Steps frames until the preloader has finished, tapping the consent notice's button when it shows (and
    // comparing the notice with its reference first).
    void RunUntilStartUpIsDone(testing::TestPointer& finger, const uikit::IRenderBackend& backend)
    {
        bool tapped = false;
        int shownFor = 0;
        for (int frame = 0; frame < 60 * 30 && Finished == 0; ++frame) {
            // A few frames after the notice came up (with the main scenes in, the splash gone), so that it has been
            // drawn.
            auto* canvas = World().Find("Preloader Canvas");
            auto* notice = canvas ? canvas->Find("Preloader/Consent/Notice") : nullptr;
            const bool visible = notice && notice->ActiveInHierarchy() && !World().Find("Splash Screen");
            if (!tapped && visible && ++shownFor == 3) {
                ExpectScreen(backend, "Consent");
                finger.Tap("Preloader Canvas/Preloader/Consent/Notice/Card/Accept");
                tapped = true;
            }
            StepFrames(1);
        }
        EXPECT_TRUE(tapped) << "the consent notice of a first launch never showed";
    }

    // The host's own offscreen back end (it rasterizes only when a shot reads the screen), with the input a finger
    // taps through.
    struct Screen {
        explicit Screen(HostStartUpTest& test)
            : Ui(test.World(), Backend)
            , Events(test.World(), Ui)
            , Finger(test, Events)
        { }
        std::shared_ptr<HostScreenshots::OffscreenBackend> Backend
            = std::make_shared<HostScreenshots::OffscreenBackend>();
        uikit::UiSystem Ui;
        uikit::EventSystem Events;
        testing::TestPointer Finger;
    };

    // Starts the host and steps until its preloader has finished, once.
    void StartHostToTheRootScreen(Screen& screen)
    {
        StartHost();
        ASSERT_FALSE(HasFatalFailure());
        RunUntilStartUpIsDone(screen.Finger, *screen.Backend);
        ASSERT_EQ(Finished, 1);
    }

    // Steps up to ten seconds of frames until an object of the view model's type is active; null when none came.
    template<class T> T* StepUntilActive()
    {
        T* found = nullptr;
        for (int frame = 0; frame < 600 && !(found && found->GetGameObject().ActiveInHierarchy()); ++frame) {
            StepFrames(1);
            found = World().template FindObjectOfType<T>(true);
        }
        return found;
    }

    std::shared_ptr<testing::ScriptedHttp> Http;
    std::unique_ptr<CompositionRoot> Root;
    int Finished = 0;

private:
    DeploymentSettings _savedDeployment;
    LogLevel _savedLevel = LogLevel::Trace;
    std::shared_ptr<GenericHandler<shell::PreloaderFinishedEvent>> _finished;
    uikit::ScopedScreen _screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
};

TEST_F(HostStartUpTest, ReachesTheRootScreenThroughThePreloaderWithNoErrorAndEverySeamBoundOrListed)
{
    Screen screen(*this);
    StartHost();
    // The timeline the host keeps beside the root, at Debug.
    LogManager::Instance().SetLogLevel(LogLevel::Debug);
    auto& timeline = World().CreateGameObject("StartUpTimeline").AddComponent<StartUpTimeline>();
    const auto steps = Root->StartUp().StepNames();
    const auto singletons = std::find(steps.begin(), steps.end(), "Singletons");
    ASSERT_NE(singletons, steps.end());
    EXPECT_EQ(*std::next(singletons), CompositionRoot::SeamsStep) << "the seams are bound once the singletons exist";
    StepFrames(2);
    ExpectScreen(*screen.Backend, "Splash");
    RunUntilStartUpIsDone(screen.Finger, *screen.Backend);

    // The preloader finished, the main scenes are in and the root screen is the bottom of the navigation stack.
    EXPECT_EQ(Finished, 1);
    auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->MainScenesLoaded);
    // The main scenes and the tutorial board's, which is loaded ahead while nobody has finished the tutorial.
    EXPECT_TRUE(loader->IsSceneLoaded(shell::SceneLoader::TutorialBoardViewModel));
    EXPECT_EQ(loader->LoadedSceneCount(), loader->ScenesToLoadCount() + 1);
    // The storefronts manager loads the main store at the end of its own start-up, once the player is ready to play
    // and the settings are in (which this scripted start-up does not reach); the store then docks into the root's
    // Store page.
    auto* catalogue = CommonServiceFactory::GetServiceIfExists<ui::StorefrontsManager>();
    ASSERT_NE(catalogue, nullptr);
    catalogue->LoadStoreScene(nullptr);
    StepFrames(5);
    EXPECT_TRUE(loader->IsSceneLoaded("StorefrontViewModelVeoV3"));
    EXPECT_TRUE(catalogue->IsStoreSceneLoaded());
    auto* mainStore = World().FindObjectOfType<ui::StorefrontViewModelVeoV3>(true);
    ASSERT_NE(mainStore, nullptr);
    EXPECT_TRUE(mainStore->_isMainStorefront);
    EXPECT_NE(mainStore->GetComponentInParent<ui::ApplicationRootContentViewModel>(true), nullptr)
        << "docked into the Store page";
    EXPECT_NE(ui::PopupManager::PresenterFor(ui::PopupType::InterstitialPopup), nullptr);
    // Store popup requests open the popup store.
    EXPECT_NE(ui::PopupManager::PresenterFor(ui::PopupType::StoreFront), nullptr);
    // The scripted first game's manager is one of the host's singletons.
    auto* tutorial = CommonServiceFactory::GetServiceIfExists<ui::TutorialManagerVeo>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(&tutorial->GetGameObject(), Root->StartUp().SingletonsObject());
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IOnboardingTutorial>(), tutorial);
    // Its two scripts are bound by version, and the tutorial board carries its menu.
    EXPECT_TRUE(ui::TutorialFlow::CreateAllTurns.IsBound());
    if (auto* board = CommonServiceFactory::GetServiceIfExists<ui::TutorialNewGameboardViewModelVeo>()) {
        EXPECT_NE(board->GetGameObject().Find("TutorialMenu"), nullptr);
    }
    auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
    ASSERT_NE(stack, nullptr);
    ASSERT_NE(ui::ApplicationRootViewModelVeo::Instance(), nullptr);
    EXPECT_EQ(stack->Current(), ui::ApplicationRootViewModelVeo::Instance());
    // The root's scene brings the main lobby's header and the tab bar, each in the locator for the features.
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::HeaderViewModel>(), nullptr);
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::TabBarViewModel>(), nullptr);
    ASSERT_NE(AuthenticationManager::Instance(), nullptr);
    EXPECT_TRUE(AuthenticationManager::Instance()->HasCompletedLogin);
    // The main lobby is docked into the root's home page; without live-event marquees its first content is not
    // ready, which is what start-up is told.
    ASSERT_NE(CommonServiceFactory::GetServiceIfExists<ui::MainLobbyViewModel>(), nullptr);
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::TurnsModuleViewModel>(), nullptr);
    EXPECT_FALSE(shell::StartupSeams::MainLobbyContentReady());
    // The rewards tab's scene is docked into the root's Goals page.
    const auto* rewardsPage = World().FindObjectOfType<ui::RewardsPageViewModel>(true);
    ASSERT_NE(rewardsPage, nullptr);
    std::vector<std::string> above;
    for (const auto* parent = rewardsPage->GetGameObject().Parent(); parent; parent = parent->Parent())
        above.push_back(parent->Name());
    EXPECT_NE(std::find(above.begin(), above.end(), "RewardsPagePlacement"), above.end());
    EXPECT_NE(std::find(above.begin(), above.end(), "GoalsPage"), above.end());
    EXPECT_EQ(World().Find("Splash Screen"), nullptr) << "the splash images go once the main scenes are in";
    // The connector lines' renderer sits on the main camera and is the one in the locator.
    auto* lines = CommonServiceFactory::GetServiceIfExists<ui::SimpleLineRenderer>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(&lines->GetGameObject(), &shell::CameraManager::MainCamera(World())->GetGameObject());
    EXPECT_GT(lines->WorldYPerPixel(), 0);
    for (const auto& entry : Console().Entries())
        EXPECT_NE(entry.Severity, engine::ConsoleSeverity::Error) << entry.Message;
    StepFrames(3);
    ExpectScreen(*screen.Backend, "RootScreen");

    // Each moment the timeline saw is logged once, in the order it came: the main scenes before the preloader got
    // past them and the notice, that before the preloader finished. The lobby's first content never comes (no
    // marquees), so the timeline keeps looking.
    std::vector<std::string> moments;
    for (const auto& entry : Console().Entries())
        if (const auto at = entry.Message.find("start-up: "); at != std::string::npos)
            moments.push_back(entry.Message.substr(at + 10, entry.Message.find(" at frame ", at) - at - 10));
    const auto position = [&moments](const std::string& moment) {
        EXPECT_EQ(std::count(moments.begin(), moments.end(), moment), 1) << moment;
        return std::find(moments.begin(), moments.end(), moment) - moments.begin();
    };
    EXPECT_LT(position("main scenes loaded"), position("preloader past the scenes and the notice"));
    EXPECT_LT(position("preloader past the scenes and the notice"), position("preloader finished"));
    EXPECT_LT(position("login completed"), position("preloader finished"));
    EXPECT_LE(position("preloader finished"), position("lobby on screen"));
    EXPECT_EQ(std::count(moments.begin(), moments.end(), "lobby content ready"), 0);
    EXPECT_TRUE(timeline.Enabled());

    // The in-app messaging service is up and the platform SDK's messaging reads the game's clock and attributes.
    auto* inAppMessages = CommonServiceFactory::GetServiceIfExists<ui::ClientInAppMessagingService>();
    ASSERT_NE(inAppMessages, nullptr);
    EXPECT_TRUE(inAppMessages->IsInitialized()) << "it initialises once the services are up";
    const auto& messaging = PellidorPlatform::Instance().GetPellidorMessagingPlatform();
    EXPECT_NE(dynamic_cast<ui::RidaDezer*>(messaging.ClockProvider().get()), nullptr);
    EXPECT_NE(dynamic_cast<ui::UserDataProvider*>(messaging.AttributesProvider().get()), nullptr);

    // The analytics service is one of the host's singletons; the preloader's end sent "app_active" and, the player
    // being ready, the whole catalogue is live.
    auto* analyticsService = CommonServiceFactory::GetServiceIfExists<ui::VavoDidoduzoz>();
    ASSERT_NE(analyticsService, nullptr);
    EXPECT_EQ(&analyticsService->GetGameObject(), Root->StartUp().SingletonsObject());
    EXPECT_TRUE(analyticsService->IsApplicationActive());
    EXPECT_GE(ui::VavoDidoduzoz::NumAppSuccessfulLaunches(), 1);
    std::vector<std::string> tracked;
    const auto tracking = analyticsService->Tracked.Subscribe(
        [&tracked](const std::string& name, bool, const ui::VavoDidoduzoz::Parms&) { tracked.push_back(name); });
    DomainEvents::Raise(PvPGameStartedEvent {});
    analyticsService->Tracked.Unsubscribe(tracking);
    EXPECT_EQ(tracked, std::vector<std::string> {"pvp_game_started"});

    // The commodity icons' helper and the builder of the rich-text sheet's dynamic slots are singletons of the host.
    auto* sprites = CommonServiceFactory::GetServiceIfExists<ui::CommoditySpriteHelper>();
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(&sprites->GetGameObject(), Root->StartUp().SingletonsObject());
    auto* sheetBuilder = CommonServiceFactory::GetServiceIfExists<ui::CommoditySpritesheetBuilder>();
    ASSERT_NE(sheetBuilder, nullptr);
    EXPECT_EQ(sheetBuilder->DynamicSpritesAdded(), 0);

    // Every seam is bound, or listed in the table (and then unbound: a bound seam leaves the table).
    const auto listed = SeamTable();
    EXPECT_GT(listed.size(), 10U) << "the seam table was not found in docs/ARCHITECTURE.md";
    std::set<std::string> declared;
    int bound = 0;
    for (const auto& seam : engine::Seams::All()) {
        declared.insert(seam.Name);
        const bool isBound = seam.Bound || seam.Optional;
        bound += isBound ? 1 : 0;
        if (isBound)
            EXPECT_FALSE(listed.contains(seam.Name)) << seam.Name << " is bound: take it off the seam table";
        else
            EXPECT_TRUE(listed.contains(seam.Name))
                << seam.Name << " is neither bound by the composition root nor listed in the seam table";
    }
    for (const auto& name : listed)
        EXPECT_TRUE(declared.contains(name)) << name << " is listed in the seam table but is no seam of the host";
    std::cout << "seams: " << declared.size() << " declared, " << bound << " bound, " << listed.size() << " listed\n";

    // The store catalogue is one of the host's singletons, in the locator for the screens that open the store.
    auto* storefronts = CommonServiceFactory::GetServiceIfExists<ui::StorefrontsManager>();
    ASSERT_NE(storefronts, nullptr);
    EXPECT_EQ(&storefronts->GetGameObject(), Root->StartUp().SingletonsObject());
    EXPECT_NE(dynamic_cast<ui::StorefrontsManagerVeo*>(storefronts), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::IStorefrontsManager>(), storefronts);
    // Real-money purchases go through the purchase manager, a singleton of start-up, over the stand-in phone store.
    auto* purchases = CommonServiceFactory::GetServiceIfExists<ui::InAppPurchaseManager>();
    ASSERT_NE(purchases, nullptr);
    EXPECT_EQ(&purchases->GetGameObject(), Root->StartUp().SingletonsObject());
    EXPECT_NE(
        dynamic_cast<sdk::HeadlessInAppPurchasing*>(CommonServiceFactory::GetServiceIfExists<sdk::IInAppPurchasing>()),
        nullptr);
    // Every feature reveals its granted rewards through the reward flow manager, a singleton of the start-up.
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::RewardFlowManager>(), nullptr);
    // The simple doobers find their targets through the doober manager, a singleton of the start-up.
    auto* doobers = CommonServiceFactory::GetServiceIfExists<ui::SimpleDooberManager>();
    ASSERT_NE(doobers, nullptr);
    EXPECT_EQ(&doobers->GetGameObject(), Root->StartUp().SingletonsObject());

    // The game's ads manager is a singleton of start-up; it serves the root screen's banner and the push opt-in's
    // interstitials, and once the player is ready to play it has started the SDK (which has no ad networks here).
    auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
    ASSERT_NE(adverts, nullptr);
    EXPECT_EQ(&adverts->GetGameObject(), Root->StartUp().SingletonsObject());
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::IBannerAdsManager>(),
        static_cast<ui::IBannerAdsManager*>(adverts));
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<shell::IPushOptInInterstitials>(),
        static_cast<shell::IPushOptInInterstitials*>(adverts));
    EXPECT_TRUE(adverts->IsAdsSdkReady());
    EXPECT_NE(adverts->CurrentStartState(), ads::AdsManager::StartState::WaitingForLogin);
    EXPECT_NE(adverts->RewardedAdsBonusServiceInstance(), nullptr);
    // Boards open through the pre-game intro, whose overlay waits hidden in the overlays scene.
    EXPECT_NE(dynamic_cast<ui::PregameAnimationService*>(
                  CommonServiceFactory::GetServiceIfExists<IPregameAnimationService>()),
        nullptr);
    ASSERT_NE(ui::PreGameOverlayViewModel::Registered(), nullptr);
    EXPECT_FALSE(ui::PreGameOverlayViewModel::Registered()->GetGameObject().ActiveSelf());

    // The countdowns' shared tick runs on the host's singletons.
    auto* timer = CommonServiceFactory::GetServiceIfExists<ui::CentralTimer>();
    ASSERT_NE(timer, nullptr);
    const int ticks = timer->TickCount();
    AdvanceTime(2.5);
    EXPECT_GE(timer->TickCount(), ticks + 2);

    // The guided flows' pointers and the screen capture are singletons of start-up; the shade is in the overlays.
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::PointAtTargetManager>(), nullptr);
    EXPECT_NE(World().FindObjectOfType<ui::ScreenshotManager>(), nullptr);
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::HighlighterViewModel>(), nullptr);

    // The shell scene's audio manager and sorting-layer manager are in the locator, and the sound table knows the
    // events the scenes' sounds may follow.
    auto* audio = CommonServiceFactory::GetServiceIfExists<ui::AudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->HasGameLoaded());
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::SortingLayerManager>(), nullptr);
    for (const char* event :
        {"TweenTargetReachedEvent", "AnimationEndedEvent", "SelectionEvent", "PreloaderFinishedEvent"})
        EXPECT_TRUE(ui::EventSoundPlayer::KnowsEventClass(event)) << event;

    // Developer builds can load the ads test harness by name; nothing opens it.
    const auto scenes = World().RegisteredSceneNames();
    const bool harness
        = std::find(scenes.begin(), scenes.end(), ui::scenes::SceneNames::AdsTestHarness) != scenes.end();
#if RUVO_DEVELOPER
    EXPECT_TRUE(harness);
#else
    EXPECT_FALSE(harness);
#endif
}

// Where each graphic was drawn in the last draw list (later is above), -1 when it was not drawn.
std::ptrdiff_t DrawnAt(const uikit::UiSystem& ui, const engine::GameObject* object)
{
    const auto* graphic = object ? object->GetComponent<uikit::Graphic>() : nullptr;
    if (!graphic)
        return -1;
    std::ptrdiff_t index = 0;
    for (const auto& pass : ui.LastDrawList().Passes)
        for (const auto& command : pass.Commands) {
            if (command.SourceId == graphic->InstanceId())
                return index;
            ++index;
        }
    return -1;
}

// A new player's first launch: the login screen comes up while the consent notice is still waiting for an answer;
// the notice stays above it (a tap on "Accept" accepts), and then the login's buttons are seen on the loading screen.
TEST_F(HostStartUpTest, ANewPlayerSeesTheConsentNoticeAboveTheLoginScreenAndThenTheLoginButtons)
{
    Screen screen(*this);
    // The server refuses what it is asked (the look-up of earlier accounts on this device among it), so the login
    // screen takes input at once.
    testing::ScriptedHttp::Answer refused;
    refused.StatusCode = 404;
    Http->SetDefault(refused);
    StartHost(Player::New);
    ASSERT_FALSE(HasFatalFailure());
    // The login screen on top of the navigation stack, once it has come in.
    const auto presented = []() -> ui::LoginViewModelVeo* {
        auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
        auto* login = stack ? dynamic_cast<ui::LoginViewModelVeo*>(stack->Current()) : nullptr;
        return login && login->GetGameObject().ActiveInHierarchy() && !login->IsTransitioning() ? login : nullptr;
    };
    for (int frame = 0; frame < 60 * 20 && !presented(); ++frame)
        StepFrames(1);
    auto* login = presented();
    ASSERT_NE(login, nullptr) << "the login screen never came up";
    EXPECT_EQ(World().FindObjectsOfType<ui::LoginViewModelVeo>(true).size(), 1u)
        << "the login scene is loaded once, by the root screen";
    auto* preloader = World().Find("Preloader Canvas");
    ASSERT_NE(preloader, nullptr);
    auto* notice = preloader->Find("Preloader/Consent/Notice");
    ASSERT_TRUE(notice && notice->ActiveInHierarchy()) << "the notice waits for the player's answer";
    StepFrames(3);
    const auto* accept = notice->Find("Card/Accept");
    const auto* loginBackground = login->GetGameObject().Find("Background");
    EXPECT_GE(DrawnAt(screen.Ui, loginBackground), 0);
    EXPECT_GT(DrawnAt(screen.Ui, accept), DrawnAt(screen.Ui, loginBackground)) << "the notice is drawn above the login";
    ExpectScreen(*screen.Backend, "ConsentOverLogin");

    screen.Finger.Tap("Preloader Canvas/Preloader/Consent/Notice/Card/Accept");
    for (int frame = 0; frame < 60 * 10 && notice->ActiveInHierarchy(); ++frame)
        StepFrames(1);
    ASSERT_FALSE(notice->ActiveInHierarchy()) << "the tap on Accept did not reach the notice";
    StepFrames(3);
    const auto* guest = login->GetGameObject().Find("LoginButtons/Guest");
    ASSERT_TRUE(guest && guest->ActiveInHierarchy());
    const auto* loadingScreen = preloader->Find("Preloader/Bottom");
    EXPECT_GE(DrawnAt(screen.Ui, loadingScreen), 0) << "the loading screen stays under the login until a login";
    EXPECT_GT(DrawnAt(screen.Ui, guest), DrawnAt(screen.Ui, loadingScreen))
        << "the login's buttons are drawn above the loading screen";
    ExpectScreen(*screen.Backend, "Login");
}

// A returning player (consent given on an earlier launch, the session stored) whose login completes only after the
// preloader's wait for the lobby has run out, as when the services come up late: the loading screen stays until the
// login completes and then leaves the lobby on the screen.
TEST_F(HostStartUpTest, AReturningPlayersLoadingScreenLeavesTheLobbyOnceALateLoginCompletes)
{
    Screen screen(*this);
    Preferences().SetInt(shell::PreloaderViewModel::GDPRSeenPrefsKey, 1);
    Preferences().SetInt(shell::PreloaderViewModel::GDPRConsentPrefsKey, 1);
    StartHost();
    ASSERT_FALSE(HasFatalFailure());
    // The root screen completes the login as soon as the services are up; it is held back until the preloader has
    // finished (its wait for the lobby runs out: without live-event marquees the lobby never reports ready).
    bool heldBack = false;
    const auto finished = [this] {
        const auto* preloader = World().FindObjectOfType<shell::PreloaderViewModel>(true);
        return preloader && preloader->IsFinished();
    };
    for (int frame = 0; frame < 60 * 30 && !finished(); ++frame) {
        if (auto* authentication = AuthenticationManager::Instance();
            authentication && authentication->HasCompletedLogin) {
            authentication->HasCompletedLogin = false;
            heldBack = true;
        }
        StepFrames(1);
    }
    ASSERT_TRUE(finished());
    ASSERT_TRUE(heldBack) << "the root screen never completed the login";
    auto* preloader = World().FindObjectOfType<shell::PreloaderViewModel>(true);
    AdvanceTime(2);
    EXPECT_TRUE(preloader->GetGameObject().ActiveInHierarchy()) << "it leaves only once the login has completed";
    EXPECT_EQ(Finished, 0);

    AuthenticationManager::Instance()->HasCompletedLogin = true;
    for (int frame = 0; frame < 60 * 5 && Finished == 0; ++frame)
        StepFrames(1);
    EXPECT_EQ(Finished, 1) << "the loading screen stayed over the lobby";
    auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Current(), ui::ApplicationRootViewModelVeo::Instance());
    StepFrames(3);
    ExpectScreen(*screen.Backend, "ReturningPlayerLobby");
}

// A popup whose scene is loaded on demand: the first countdown alert brings in its scene, whose bindings all resolve,
// shows the time left and goes with its button.
TEST_F(HostStartUpTest, TheFirstCountdownAlertLoadsItsSceneShowsTheTimeLeftAndGoesWithItsButton)
{
    Screen screen(*this);
    ASSERT_NO_FATAL_FAILURE(StartHostToTheRootScreen(screen));
    ASSERT_EQ(World().FindObjectOfType<ui::CountdownAlertViewModel>(true), nullptr)
        << "the countdown popup's scene comes on demand";

    auto request = std::make_shared<ui::CountdownAlertPopupDto>();
    request->Title = "Sale ends soon";
    request->Message = "Every dice skin is half price until the timer runs out.";
    request->DisplayedTimeCountdownTo = ServerClock::ApproximateServerTime().UtcNow().AddSeconds(3 * 3600 + 125.5);
    DomainEvents::Raise(ui::PopupEvent {ui::PopupType::CountdownAlert, request});
    auto* popup = StepUntilActive<ui::CountdownAlertViewModel>();
    ASSERT_NE(popup, nullptr) << "the countdown popup's scene did not load";
    ASSERT_TRUE(popup->GetGameObject().ActiveInHierarchy()) << "the countdown popup did not show";
    StepFrames(30); // the transition in
    ExpectScreen(*screen.Backend, "CountdownAlert");
    for (const auto& entry : Console().Entries())
        EXPECT_NE(entry.Severity, engine::ConsoleSeverity::Error) << entry.Message;

    // The button's own binding, as a tap on it fires it.
    auto* accept = popup->GetGameObject().Find("Card/Accept");
    ASSERT_NE(accept, nullptr);
    accept->GetComponent<ui::TapBinding>()->Invoke();
    StepFrames(120); // the transition out
    auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Current(), ui::ApplicationRootViewModelVeo::Instance());
    EXPECT_FALSE(popup->GetGameObject().ActiveInHierarchy());
}

// A screen whose scene is loaded on demand: the settings screen comes when its view model is asked for, with every
// binding resolved, and goes back with its back button.
TEST_F(HostStartUpTest, TheSettingsScreenLoadsOnDemandAndGoesBackWithItsButton)
{
    Screen screen(*this);
    ASSERT_NO_FATAL_FAILURE(StartHostToTheRootScreen(screen));
    ASSERT_EQ(World().FindObjectOfType<ui::SettingsViewModelVeo>(true), nullptr) << "the settings come on demand";
    auto* loader = CommonServiceFactory::GetServiceIfExists<ui::IViewModelSceneLoader>();
    auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(stack, nullptr);
    ui::SettingsViewModelVeo* settings = nullptr;
    loader->LoadSceneForViewModel<ui::SettingsViewModelVeo>([&](ui::SettingsViewModelVeo& screen) {
        settings = &screen;
        stack->Push(&screen, false, true);
    });
    for (int frame = 0; frame < 600 && !(settings && settings->GetGameObject().ActiveInHierarchy()); ++frame)
        StepFrames(1);
    ASSERT_NE(settings, nullptr) << "the settings scene did not load";
    StepFrames(60); // the transition in and the screen's data
    EXPECT_EQ(stack->Current(), settings);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::SettingsViewModel>(), settings);
    for (const auto& entry : Console().Entries())
        EXPECT_NE(entry.Severity, engine::ConsoleSeverity::Error) << entry.Message;
    ExpectScreen(*screen.Backend, "Settings");

    auto* back = settings->GetGameObject().Find("Header/Back");
    ASSERT_NE(back, nullptr);
    back->GetComponent<ui::TapBinding>()->Invoke();
    StepFrames(120);
    EXPECT_EQ(stack->Current(), ui::ApplicationRootViewModelVeo::Instance());
}

// The earlier store generations' screens are in the game's scene list under the names the storefronts manager's
// lookups give, so that whatever asks for one by that name gets it.
TEST_F(HostStartUpTest, TheEarlierStoreScreensLoadByTheNamesOfTheStorefrontsManagersLookups)
{
    Screen screen(*this);
    ASSERT_NO_FATAL_FAILURE(StartHostToTheRootScreen(screen));
    auto* loader = CommonServiceFactory::GetServiceIfExists<ui::IViewModelSceneLoader>();
    ASSERT_NE(loader, nullptr);
    using Manager = ui::StorefrontsManager;
    const std::vector<std::string> names {Manager::GetStorefrontViewModelClass(false),
        Manager::GetStorefrontViewModelClass(true), Manager::GetPopupStorefrontViewModelClass(false),
        Manager::GetPopupStorefrontViewModelClass(true), Manager::FirstGenerationPopupStoreViewModelClass,
        Manager::GetInsufficientInventoryViewModelClass(false), Manager::GetInsufficientInventoryViewModelClass(true)};
    for (const auto& name : names) {
        std::string loaded;
        loader->LoadSceneForViewModelNamed(
            name,
            [&loaded](ui::ViewModel& screen) {
                const auto* type = engine::TypeRegistry::Shared().Find(typeid(screen));
                loaded = type ? type->Name() : "?";
            },
            ui::IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
        for (int frame = 0; frame < 120 && loaded.empty(); ++frame)
            StepFrames(1);
        EXPECT_EQ(loaded, name);
    }
    for (const auto& entry : Console().Entries())
        EXPECT_NE(entry.Severity, engine::ConsoleSeverity::Error) << entry.Message;
}

// The first tutorial's resume popup comes with the board's first request, from its own lazy scene.
TEST_F(HostStartUpTest, TheTutorialResumePopupLoadsItsSceneWhenTheBoardFirstAsksForIt)
{
    Screen screen(*this);
    ASSERT_NO_FATAL_FAILURE(StartHostToTheRootScreen(screen));
    ASSERT_EQ(World().FindObjectOfType<ui::TutorialResumePopUpViewModel>(true), nullptr) << "it comes on demand";
    std::vector<std::string> chosen;
    ui::TutorialNewGameboardViewModelVeo::ShowResumePopup(
        [&] { chosen.push_back("resume"); }, [&] { chosen.push_back("restart"); }, [&] { chosen.push_back("exit"); });
    auto* popup = StepUntilActive<ui::TutorialResumePopUpViewModel>();
    ASSERT_NE(popup, nullptr) << "the popup's scene did not load";
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(chosen.empty()) << "the player chooses";
    StepFrames(30);
    popup->OnExit();
    StepFrames(30);
    EXPECT_EQ(chosen, (std::vector<std::string> {"exit"}));
}

// A redeemed rewarded video's popup comes on demand with its scene; of what a redemption asks, the vanity items are
// bound and the awards, the team goal and the scratchers wait for their owners.
TEST_F(HostStartUpTest, TheVideoRewardPopupLoadsItsSceneWhenTheAdsManagerFirstOpensIt)
{
    Screen screen(*this);
    ASSERT_NO_FATAL_FAILURE(StartHostToTheRootScreen(screen));
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<IVanityItemManager>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IAwardsManager>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::IDailyTeamGoalManager>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::IScratchersV2Manager>(), nullptr);
    ASSERT_EQ(World().FindObjectOfType<ui::VideoRewardPopupViewmodel>(true), nullptr) << "it comes on demand";

    ui::VideoRewardPopupViewmodel::Show(2, "BonusRoll", 1);
    auto* popup = StepUntilActive<ui::VideoRewardPopupViewmodel>();
    ASSERT_NE(popup, nullptr) << "the popup's scene did not load";
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(popup->Quantity(), 2);
    StepFrames(120); // the transition in
    popup->Dismiss();
    StepFrames(120); // the transition out
    EXPECT_FALSE(popup->GetGameObject().ActiveInHierarchy());
    for (const auto& entry : Console().Entries())
        EXPECT_NE(entry.Severity, engine::ConsoleSeverity::Error) << entry.Message;
}

// The gameplay popups' scene comes with the first of its events, which reaches the popups once they have loaded.
TEST_F(HostStartUpTest, TheFirstGameplayPopupEventLoadsThePopupsAndReachesThem)
{
    Screen screen(*this);
    ASSERT_NO_FATAL_FAILURE(StartHostToTheRootScreen(screen));
    ASSERT_EQ(World().FindObjectOfType<ui::GameplayPopupsViewModel>(true), nullptr) << "the popups come on demand";
    DomainEvents::Raise(ui::DelayNextQuintaraAnimationEvent(2.5f));
    ui::GameplayPopupsViewModel* popups = nullptr;
    for (int frame = 0; frame < 600 && !popups; ++frame) {
        StepFrames(1);
        popups = World().FindObjectOfType<ui::GameplayPopupsViewModel>(true);
    }
    ASSERT_NE(popups, nullptr) << "the gameplay popups' scene did not load";
    StepFrames(5);
    EXPECT_FLOAT_EQ(popups->NextQuintaraAnimationDelay(), 2.5f) << "the held event was raised again for them";
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::GameplayPopupsViewModel>(), popups);
    for (const auto& entry : Console().Entries())
        EXPECT_NE(entry.Severity, engine::ConsoleSeverity::Error) << entry.Message;
}

// A seam is declared by its type: a static hook is an engine::Hook, never a bare std::function, so that it is
// listed and warns when unbound.
TEST(HostSeams, NoStaticHookIsABareFunction)
{
    const std::regex bare(R"(static\s+(inline\s+)?std::function<)");
    std::vector<std::string> found;
    for (const char* area : {"platform", "core", "services", "game", "ui", "features", "app"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / area)) {
            const auto& path = entry.path();
            const auto name = path.filename().string();
            if (path.extension() != ".h" || name.find("Test") != std::string::npos
                || name.find("Fake") != std::string::npos)
                continue;
            std::ifstream in(path);
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                if (std::regex_search(line, bare))
                    found.push_back(path.lexically_relative(SourceFolder()).string() + ":" + std::to_string(number));
            }
        }
    EXPECT_TRUE(found.empty()) << "static std::function hooks (make them engine::Hook): "
                               << ::testing::PrintToString(found);
}

TEST_F(HostStartUpTest, TextFieldsFindTheDeviceServicesOfTheHost)
{
    StartHost();
    // This machine's devices: no on-screen keyboard (fields edit from key events), a copy buffer, no input method,
    // no keyboard frame to measure.
    auto* keyboard = CommonServiceFactory::GetServiceIfExists<uikit::ITouchScreenKeyboardDevice>();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_FALSE(keyboard->IsSupported());
    ASSERT_NE(CommonServiceFactory::GetServiceIfExists<uikit::IInputComposition>(), nullptr);
    ASSERT_NE(CommonServiceFactory::GetServiceIfExists<uikit::IKeyboardVisibleFrame>(), nullptr);
    ui::DazuTextInputField::SetClipboard("copied");
    EXPECT_EQ(ui::DazuTextInputField::clipboard(), "copied");
    int textSeams = 0;
    for (const auto& seam : engine::Seams::All()) {
        const bool textInput = seam.Name.starts_with("uikit::I")
            && (seam.Name.find("Keyboard") != std::string::npos || seam.Name.find("Clipboard") != std::string::npos
                || seam.Name.find("Composition") != std::string::npos);
        if (textInput) {
            EXPECT_TRUE(seam.Bound) << seam.Name;
            ++textSeams;
        }
    }
    EXPECT_EQ(textSeams, 4) << "the keyboard device and frame, the copy buffer and the composition are seams";
}

// A real-money purchase through the host's own wiring: the catalogue hands its product ids to the purchase manager,
// the stand-in store takes the payment, the receipt goes to "store/purchase", and the credit is announced, the
// server's inventory taken over and the payment confirmed.
TEST_F(HostStartUpTest, APurchaseGoesFromTheCatalogueThroughTheStandInStoreToTheServersCredit)
{
    Screen screen(*this);
    ASSERT_NO_FATAL_FAILURE(StartHostToTheRootScreen(screen));
    auto* storefronts = CommonServiceFactory::GetServiceIfExists<ui::StorefrontsManager>();
    auto* purchases = CommonServiceFactory::GetServiceIfExists<ui::InAppPurchaseManager>();
    auto* store = dynamic_cast<sdk::HeadlessInAppPurchasing*>(
        CommonServiceFactory::GetServiceIfExists<sdk::IInAppPurchasing>());
    ASSERT_TRUE(storefronts && purchases && store);

    Response<PurchaseResponse> credited;
    credited.Data = std::make_shared<PurchaseResponse>();
    credited.Data->TransactionResponse = std::make_shared<InventoryTransactionResponse>();
    credited.Data->TransactionResponse->Inventory = std::make_shared<InventoryResponse>();
    auto rolls = std::make_shared<UserInventoryLineItemDto>();
    rolls->Count = 5;
    credited.Data->TransactionResponse->Inventory->OwnedItems["BonusRoll"] = rolls;
    auto added = std::make_shared<LineItemAdjustmentDto>();
    added->CommodityKey = "BonusRoll";
    added->Quantity = 5;
    credited.Data->TransactionResponse->Adjustments = std::make_shared<InventoryAdjustmentDto>();
    credited.Data->TransactionResponse->Adjustments->Adjustments.emplace().push_back(added);
    Http->Set("store/purchase", testing::ScriptedHttp::Protobuf(nettest::Encode(credited)));
    // The server is back: the heartbeat answers, and the routes nobody scripted are refused rather than unreachable.
    testing::ScriptedHttp::Answer alive;
    const std::string heartbeat = R"({"Error":null,"IsSuccess":true})";
    alive.Body.assign(heartbeat.begin(), heartbeat.end());
    Http->Set("heartbeat", alive);
    testing::ScriptedHttp::Answer refused;
    refused.StatusCode = 404;
    Http->SetDefault(refused);

    auto listing = std::make_shared<StoreListingSkuDto>();
    listing->Name = "bonus_rolls_5";
    listing->IapSku = "bonusrolls.5";
    auto entry = std::make_shared<StoreFrontStoreListingDto>();
    entry->Name = listing->Name;
    entry->StoreListing = listing;
    auto mapping = std::make_shared<StoreFrontMappingDto>();
    mapping->StoreFront = std::make_shared<StoreFrontDto>();
    mapping->StoreFront->Name = "Main Store";
    mapping->StoreFront->Listings.emplace().push_back(entry);
    storefronts->UpdateStoreListings({{"BonusRollStore", mapping}});
    store->LocalizedPrices = {{"bonusrolls.5", "$4.99"}};
    ui::StorefrontsManager::InitializeInAppPurchasing({"bonusrolls.5"});
    StepFrames(5);
    ASSERT_TRUE(purchases->IsInitialized());
    EXPECT_FALSE(purchases->IsPurchasingDisabled());
    EXPECT_EQ(ui::StoreListingComparer::LocalizedPrice(*listing), "$4.99");

    std::vector<ui::PurchaseCreditedEvent> credits;
    auto handle = DomainEvents::RegisterDomainEventHandler<ui::PurchaseCreditedEvent>(
        [&credits](const ui::PurchaseCreditedEvent& event) { credits.push_back(event); });
    purchases->Purchase(storefronts->GetListingById("bonus_rolls_5"), "BonusRollStore", "main");
    // The receipt goes out on the request thread: wait by the clock, not by frames, so a loaded machine has time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (credits.empty() && std::chrono::steady_clock::now() < deadline)
        StepFrames(1);
    DomainEvents::UnregisterDomainEventHandler<ui::PurchaseCreditedEvent>(*handle);
    ASSERT_EQ(credits.size(), 1U);
    EXPECT_EQ(credits[0].StoreSkuId, "bonus_rolls_5");
    EXPECT_EQ(Http->CountFor("store/purchase"), 1U);
    EXPECT_EQ(store->CallsNamed("ConfirmPendingPurchase").size(), 1U);
    EXPECT_TRUE(store->OpenTransactions().empty());
    EXPECT_EQ(purchases->FindPendingPurchase("bonus_rolls_5"), nullptr);

    // The thanks popup, loaded with the start-up's scenes, shows the credit; the failed and cancelled purchase
    // popups are the popup manager's to show.
    auto* thanks = World().FindObjectOfType<ui::PurchaseThanksViewModelV2>(true);
    ASSERT_NE(thanks, nullptr);
    auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
    ASSERT_NE(stack, nullptr);
    for (int frame = 0; frame < 120 && stack->GetViewModelOnTop() != thanks; ++frame)
        StepFrames(1);
    EXPECT_EQ(stack->GetViewModelOnTop(), thanks);
    EXPECT_NE(ui::PopupManager::PresenterFor(ui::PopupType::TransactionFailedPopup), nullptr);
    EXPECT_NE(ui::PopupManager::PresenterFor(ui::PopupType::TransactionCancelledPopup), nullptr);
}

} // namespace
} // namespace ruvo::app
