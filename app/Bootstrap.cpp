/*
 * Builds the client's start-up as an ordered list of named steps and runs them one after another,
 * stopping at the first that throws. The constructor only fills the list. When Run works through
 * it, later steps read what earlier ones left in members and process-wide statics: the
 * environment, bundle, serializer and initial user feed the services' initialisation, and the
 * managers are attached to one shared object after that. Several steps hook into global state and
 * push an undo closure, which ShutDown runs before it stops the services. A later feature update
 * adds the managers whose gate was closed at start-up.
 */
#include "app/Bootstrap.h"

#include "app/EngineDeviceInfo.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/EngineRandomImpl.h"
#include "core/common/LogManager.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/wire/Serializers.h"
#include "features/ads/AdsManager.h"
#include "features/analytics/VavoDidoduzoz.h"
#include "features/economy/commodities/CommodityAssetManager.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/commodities/CommoditySpritesheetBuilder.h"
#include "features/economy/consumables/ConsumablesManager.h"
#include "features/economy/inventory/InventoryManager.h"
#include "features/economy/piggybank/PiggyBankManager.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gameboard/BonusSectionViewModel.h"
#include "features/gameboard/GameplayPopupsScene.h"
#include "features/messaging/ClientInAppMessagingService.h"
#include "features/messaging/RidaDezer.h"
#include "features/messaging/UserDataService.h"
#include "features/rewards/RewardCalendarManager.h"
#include "features/rewards/RewardFlowManager.h"
#include "features/vanity/VanityItemManager.h"
#include "game/gameboard/DynamicGameboardService.h"
#include "game/gameboard/GameboardScheduler.h"
#include "game/gameboard/GameboardService.h"
#include "game/manager/EndGameManager.h"
#include "game/manager/EndOfGameRewardFactory.h"
#include "game/manager/GamesManagerVeo.h"
#include "game/manager/RematchListManager.h"
#include "game/modes/GameModesManager.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/AuthenticationSwapper.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/app/AppConfig.h"
#include "services/app/PreferenceStoreExtras.h"
#include "services/content/AssetBundleManager.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/core/OrvantaServicesConfiguration.h"
#include "services/device/DeviceQualityManager.h"
#include "services/device/PerformanceReporter.h"
#include "services/device/PerformanceThrottler.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureService.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkServiceFlusher.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/notifications/DeepLinkManager.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/notifications/PushApprovalManager.h"
#include "services/notifications/RemoteNotificationManager.h"
#include "services/realtime/PusherEndpoint.h"
#include "services/sdk/PellidorPlatform.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/SimpleDoober.h"
#include "ui/overlays/Toasts.h"
#include "ui/overlays/VideoPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/shell/ConnectivityPrompts.h"
#include "ui/shell/GameboardSplash.h"
#include "ui/shell/PostPreloadScheduler.h"
#include "ui/shell/PushNotificationOptIn.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/SplashScreens.h"
#include "ui/theming/ImageAssetManager.h"
#include "ui/theming/TextureManager.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/PointAtTarget.h"
#include "ui/widgets/ScreenshotManager.h"
#include "ui/widgets/SequenceableSteps.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace ruvo::app {

// An empty component that gives the services something to run their routines on:
// InitializeServices attaches it to the services' object and passes a handle to it as the
// configuration's CoroutineRunner.
class Bootstrap::RoutineHost final : public engine::Component { };

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("Bootstrap");
}

// 32 hexadecimal digits, so that test runs never share a disk cache.
std::string NewCacheSuffix()
{
    // Sixteen bytes at two digits each give the 32 digits.
    std::uint8_t bytes[16];
    crypto::FillSecureRandom(bytes);
    std::string text;
    // Room for two digits and the terminating null that snprintf writes.
    char digit[3];
    for (std::uint8_t byte : bytes) {
        // The zero padding keeps the length fixed: the byte 10 becomes "0a", not "a".
        std::snprintf(digit, sizeof digit, "%02x", byte);
        text += digit;
    }
    return text;
}

// Decided when the file is compiled. It controls whether ServerEnvironment reads the stored
// override and which build type the device facts carry. An undefined RUVO_DEVELOPER counts as 0
// for the preprocessor, so such a build is a release build.
bool IsDevelopmentBuild()
{
#if RUVO_DEVELOPER
    return true;
#else
    return false;
#endif
}

} // namespace

// The names have to match the text passed to UnbuiltStep in BuildSteps: a step missing from this
// list would report a seam that was never declared here. The vector is created on the first call,
// so the static initialiser below can already use it.
const std::vector<std::string>& Bootstrap::UnbuiltSteps()
{
    static const std::vector<std::string> steps {"DisableMultitouch", "LeaderboardService"};
    return steps;
}

// The one place that forms the seam's name, so that declaring and reporting agree:
// "DisableMultitouch" becomes "Bootstrap::DisableMultitouch".
std::string Bootstrap::UnbuiltStepSeam(const std::string& step)
{
    return "Bootstrap::" + step;
}

namespace {

// Each unbuilt step is a seam of its own, so that it is listed with the others and warns when it runs.
const bool UnbuiltStepsDeclared = [] {
    for (const auto& step : Bootstrap::UnbuiltSteps())
        engine::Seams::Declare(
            Bootstrap::UnbuiltStepSeam(step), engine::SeamKind::StartupStep, [](const void*) { return false; },
            nullptr);
    // The value means nothing by itself. The constant exists so that the loop runs during static
    // initialisation.
    return true;
}();

// The body of an unbuilt step: its seam's warning.
std::function<void()> UnbuiltStep(const std::string& step)
{
    // The name is formed now and held by value, because the argument is a temporary at the call
    // sites and is gone by the time the step runs.
    return [seam = Bootstrap::UnbuiltStepSeam(step)] { engine::Seams::ReportUnbound(seam); };
}

// Turns each property's variant into an engine::Value under the same name. The visitor states its
// return type because both branches have to yield the same one.
analytics::AnalyticsParameters ToParameters(const OrvantaAnalytics::Properties& properties)
{
    analytics::AnalyticsParameters parameters;
    for (const auto& [name, value] : properties)
        parameters.emplace(name,
            std::visit(
                [](const auto& held) -> engine::Value {
                    // A monostate is a property without a value and becomes an empty
                    // engine::Value. The decay is needed because the type of held is a const
                    // reference, which would never compare equal to plain std::monostate.
                    if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                        return engine::Value();
                    else
                        return engine::Value(held);
                },
                value));
    return parameters;
}

// Once the services report initialised, every analytics event of the services library goes to the platform SDK.
engine::Routine AnalyticsHookRoutine()
{
    // Looks at the flag once a frame. ServicesInitializedFlag lowers the flag before AnalyticsHook
    // starts this routine, so a value left by an earlier start-up in the same process cannot let
    // it through early.
    while (!AppConfig::IsOrvantaServicesInitialized)
        co_await engine::WaitForNextFrame {};
    // Installed once, after which the routine ends. The undo closure of the AnalyticsHook step
    // takes the tracker out again by passing null.
    OrvantaAnalytics::TrackEventsWith([](const std::string& eventName, const OrvantaAnalytics::Properties& properties) {
        PellidorPlatform::Instance().TrackCustomEvent(eventName, ToParameters(properties), false);
    });
}

} // namespace

// The FeatureService step hands this table to the feature service. "PiggyBank" and "Consumables"
// are also gates in Registry(), so renaming a feature means changing both places. If a name is
// listed twice, the map keeps the first entry and drops the second without a word.
const std::map<std::string, ClientVersion>& Bootstrap::FeatureVersions()
{
    static const std::map<std::string, ClientVersion> versions {{"DailyGifting", {5, 5, 0}},
        {"TournamentsX", {5, 6, 0}}, {"TournamentsXV2", {5, 6, 1}}, {"VanityGameboards", {5, 6, 0}},
        {"TaskListOnboarding", {5, 6, 0}}, {"RewardCalendar", {5, 5, 5}}, {"Head2HeadEndOfGameAnimationsV2", {5, 8, 0}},
        {"GameModeSolitaire", {5, 7, 0}}, {"StoreV2", {5, 8, 0}}, {"HomeLobbyV2", {5, 9, 0}}, {"PallosV2", {5, 13, 0}},
        {"DailyGiftingV2", {5, 10, 0}}, {"ChatV2", {6, 0, 0}}, {"GameModeStars", {5, 13, 0}}, {"Families", {6, 0, 0}},
        {"FamilyChat", {6, 0, 0}}, {"FamilyGifting", {6, 0, 0}}, {"GameModeFamilyFeast", {6, 2, 0}},
        {"DMSBonusGoal", {6, 2, 0}}, {"StoreV3", {6, 2, 0}}, {"RewardedVideoV3", {6, 3, 0}}, {"VictoryRush", {6, 3, 0}},
        {"Consumables", {6, 5, 0}}, {"ZeruRaduraVuvaz", {6, 6, 0}}, {"EventLobbyV2", {6, 5, 0}},
        {"BannerAds", {6, 5, 0}}, {"PiggyBank", {6, 7, 0}}, {"Survivor", {6, 8, 0}}, {"Harvest", {6, 10, 0}},
        {"FamilyGameNight", {6, 12, 0}}, {"PrizePass", {7, 0, 0}}};
    return versions;
}

namespace {

// Makes an entry with neither a feature gate nor a bundle, which ShouldInstantiateSingleton
// accepts in every configuration. The fields are in the order name, feature gate, bundle, adder.
template<class T> RegisteredSingleton Manager(std::string name)
{
    return {std::move(name), "", "", [](engine::GameObject& object) { object.AddComponent<T>(); }};
}

} // namespace

// One list for the whole process, returned as a mutable reference: a change by a caller is seen by
// every later walk, both in the Singletons step and in OnFeaturesUpdated. Names of gated entries
// have to be unique, since the skipped ones are remembered by name alone.
std::vector<RegisteredSingleton>& Bootstrap::Registry()
{
    // The managers built so far, in the creation order of the start-up's list; the others join at their place.
    static std::vector<RegisteredSingleton> registry {
        Manager<ui::ImageAssetManager>("ImageAssetManager"),
        Manager<EndGameManager>("EndGameManager"),
        Manager<DeepLinkManager>("DeepLinkManager"),
        // The current generation of the games manager; found in the locator as GamesManager too.
        Manager<GamesManagerVeo>("GamesManagerVeo"),
        Manager<GameModesManager>("GameModesManager"),
        Manager<shell::SplashScreenManager>("SplashScreenManager"),
        Manager<ui::PopupManager>("PopupManager"),
        Manager<ui::RootViewStack>("RootViewStack"),
        Manager<ui::GroupedBindingHandler>("GroupedBindingHandler"),
        Manager<ui::ToasterManager>("ToasterManager"),
        Manager<shell::DomainEventSceneLoader>("DomainEventSceneLoader"),
        Manager<LocalNotificationManager>("LocalNotificationManager"),
        Manager<ui::TextureManager>("TextureManager"),
        Manager<ui::CentralTimer>("CentralTimer"),
        Manager<PerformanceThrottler>("PerformanceThrottler"),
        Manager<ui::VideoPlayerManager>("VideoPlayerManager"),
        // Found in the locator as the root screen's banner support and the push opt-in's interstitials too.
        Manager<ads::AdsManager>("AdsManager"),
        Manager<PerformanceReporter>("PerformanceReporter"),
        Manager<AssetBundleManager>("AssetBundleManager"),
        Manager<AuthenticationManager>("AuthenticationManager"),
        Manager<AuthenticationSwapper>("AuthenticationSwapper"),
        Manager<shell::SlowNetworkFeedbackManager>("SlowNetworkFeedbackManager"),
        Manager<RematchListManager>("RematchListManager"),
        Manager<RemoteNotificationManager>("RemoteNotificationManager"),
        Manager<PushApprovalManager>("PushApprovalManager"),
        Manager<shell::PushNotificationOptInManager>("PushNotificationOptInManager"),
        Manager<shell::ScreenManager>("ScreenManager"),
        Manager<shell::PostPreloadScheduler>("PostPreloadScheduler"),
        Manager<ui::ScreenshotManager>("ScreenshotManager"),
        Manager<ui::PointAtTargetManager>("PointAtTargetManager"),
        Manager<ui::ClientInAppMessagingService>("ClientInAppMessagingService"),
        // The analytics service: its login and navigation handlers are live before any screen shows.
        Manager<ui::VavoDidoduzoz>("VavoDidoduzoz"),
        Manager<ConfigManagerV2>("ConfigManagerV2"),
        // Found in the locator as the gameboard's IGameboardActionSequencer too.
        Manager<ui::ActionSequencer>("ActionSequencer"),
        Manager<ui::InventoryManager>("InventoryManager"),
        // The store catalogue; found in the locator as StorefrontsManager and IStorefrontsManager too.
        Manager<ui::StorefrontsManagerVeo>("StorefrontsManagerVeo"),
        // Real-money purchases over the phone store's purchase platform; no feature gate.
        Manager<ui::InAppPurchaseManager>("InAppPurchaseManager"),
        // Found in the locator as the games manager's IVanityItemManager too.
        Manager<ui::VanityItemManager>("VanityItemManager"),
        Manager<ui::CommodityAssetManager>("CommodityAssetManager"),
        // Feature-gated: created while their feature is on, or when a feature update turns it on.
        {"PiggyBankManager", "PiggyBank", "",
            [](engine::GameObject& object) { object.AddComponent<ui::PiggyBankManager>(); }},
        {"ConsumablesManager", "Consumables", "",
            [](engine::GameObject& object) { object.AddComponent<ui::ConsumablesManager>(); }},
        // Every screen's commodity icons; no feature gate.
        Manager<ui::CommoditySpriteHelper>("CommoditySpriteHelper"),
        // The dynamic slots of the rich-text sprite sheet, into which downloaded icons are painted for texts.
        {"CommoditySpritesheetBuilder", "", "",
            [](engine::GameObject& object) {
                // The extra call on the new component is why this entry spells out its own adder
                // and does not use Manager.
                object.AddComponent<ui::CommoditySpritesheetBuilder>().UseDefaultSheet();
            }},
        // Every feature reveals granted rewards through it; no feature gate.
        Manager<ui::RewardFlowManager>("RewardFlowManager"),
        // The daily prize calendar: created while "RewardCalendar" is on.
        {"RewardCalendarManager", ui::RewardCalendarManager::FeatureName, "",
            [](engine::GameObject& object) { object.AddComponent<ui::RewardCalendarManager>(); }},
        // The targets of the simple doobers' flights by id; no feature gate.
        Manager<ui::SimpleDooberManager>("SimpleDooberManager"),
    };
    return registry;
}

// The feature service is asked afresh on each call, so the same entry can be refused at start-up
// and accepted after a feature update. An entry without a gate never reaches the service.
bool Bootstrap::ShouldInstantiateSingleton(const RegisteredSingleton& singleton, const std::string& bundle)
{
    const bool feature = singleton.FeatureGate.empty() || FeatureService::Instance().HasFeature(singleton.FeatureGate);
    // A gate and a bundle must both agree when both are given. With "PiggyBank" as gate and no
    // bundle, the feature alone decides; with a bundle named, an enabled feature is still refused
    // when the running bundle differs.
    return singleton.BundleName.empty() ? feature : feature && singleton.BundleName == bundle;
}

// Nothing is started here; that waits for Run. The steps capture this object's address, so it must
// stay where it is once they are built, and the world has to outlive it.
Bootstrap::Bootstrap(engine::World& world, BootstrapOptions options)
    : _world(world)
    , _options(std::move(options))
{
    BuildSteps();
}

Bootstrap::~Bootstrap()
{
    // Runs while the members still exist, which matters because the feature-update handler
    // captures this object. After an explicit ShutDown there is nothing left to undo and the call
    // does no harm.
    ShutDown();
}

std::vector<std::string> Bootstrap::StepNames() const
{
    std::vector<std::string> names;
    for (const auto& step : _steps)
        names.push_back(step.Name);
    return names;
}

// Returns true only when every step has finished. On a failure the remaining steps do not run, the
// text stays in _error, and whatever the earlier steps set up remains until ShutDown.
bool Bootstrap::Run()
{
    // The loop takes a non-empty _error as the sign of failure, so the text of an earlier run has
    // to go first.
    _error.clear();
    const auto log = Log();
    for (auto& step : _steps) {
        // The steady clock does not jump when the device's time is set, so a step's duration
        // cannot come out negative.
        const auto started = std::chrono::steady_clock::now();
        try {
            step.Run();
        } catch (const std::exception& error) {
            _error = "Start-up step " + step.Name + " failed: " + error.what();
        } catch (...) {
            // Catches thrown values that do not derive from std::exception; they carry no text to
            // add, so the step's name is all the message has.
            _error = "Start-up step " + step.Name + " failed";
        }
        // Each step's own time, for the start-up's timeline (the LogLevel step itself decides whether it is written).
        if (log->IsEnabled(LogLevel::Debug)) {
            // Rounds down to whole microseconds: a step of 1.9 microseconds is logged as 1.
            const auto took
                = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
            log->Debug("Start-up step " + step.Name + " took " + std::to_string(took.count()) + " us");
        }
        // Tested after the timing, so the step that failed has its duration logged as well.
        if (!_error.empty()) {
            Log()->Error(_error + "; start-up stopped");
            return false;
        }
    }
    // A server named by the host is none of the named environments: the line says which it is.
    const std::string service = _options.ServerUrl.empty()
        ? "service [" + std::string(ToString(AppConfig::CurrentServiceConfig)) + "]"
        : "the server [" + _options.ServerUrl + "] given by the host";
    // With Auto selected the line names Production, because ServerEnvironment resolves Auto before
    // it stores the value in AppConfig.
    Log()->Info("Running against " + service + " with app build [" + AppConfig::BuildInfo() + "]");
    return true;
}

// Can be called more than once, and also after a start-up that stopped half-way: it undoes only
// what the steps recorded.
void Bootstrap::ShutDown()
{
    // The closures run in the order they were added, while the services are still up. Clearing the
    // list afterwards keeps a second call from undoing anything twice.
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    // Stays false when start-up stopped before the services were initialised, in which case there
    // is nothing to shut down. It is lowered before the call, so a repeated ShutDown skips this
    // block.
    if (_running) {
        _running = false;
        OrvantaServices::ShutDown();
    }
    // The per-frame polling ends before this object lets go of the client it polls. When the host
    // supplied its own transport, _http was never set.
    _poll.Disconnect();
    _http.reset();
}

// Can be null, as before the Singletons step has created the object, so a caller has to check, as
// OnFeaturesUpdated does.
engine::GameObject* Bootstrap::SingletonsObject() const
{
    return _singletons.Get();
}

// Works one way only: a feature that is turned on gets its manager, while a manager already
// created stays when its feature is turned off. Managers added here come after all those of the
// start-up, whatever their place in the registry.
void Bootstrap::OnFeaturesUpdated()
{
    auto* object = _singletons.Get();
    if (!object)
        return;
    const auto skipped = _skipped;
    for (const auto& singleton : Registry())
        if (skipped.contains(singleton.Name) && ShouldInstantiateSingleton(singleton, _bundle)) {
            singleton.Add(*object);
            // Forgetting the name keeps the next feature update from adding the same component a
            // second time.
            _skipped.erase(singleton.Name);
        }
}

// Only stores the numbers; the ForcedAspectRatio step reads them at the next start. They are not
// checked here: a zero or negative value is stored as given, and ApplyForcedAspectRatio then
// leaves the camera alone.
void Bootstrap::StoreForcedAspectRatio(int width, int height)
{
    auto& store = PreferenceStoreExtras::Store();
    store.SetInt(ForcedAspectRatioWidthKey, width);
    store.SetInt(ForcedAspectRatioHeightKey, height);
    Log()->Info("Aspect ratio {0}:{1} stored. Restart to use it.", width, height);
}

// Affects the next start only. A camera that has already been fitted keeps its viewport until
// then.
void Bootstrap::ClearForcedAspectRatio()
{
    auto& store = PreferenceStoreExtras::Store();
    store.DeleteKey(ForcedAspectRatioWidthKey);
    store.DeleteKey(ForcedAspectRatioHeightKey);
    Log()->Info("Cleared stored aspect ratio. Restart to use native.");
}

// Fits the largest centred rectangle of the stored ratio into the main camera's area and puts a
// plain-coloured camera behind it. For 4:3 on a full-screen camera of 1920 by 1080, the width
// becomes 1440 and X becomes 240, which gives the viewport {0.125, 0, 0.75, 1}.
void Bootstrap::ApplyForcedAspectRatio()
{
    auto& store = PreferenceStoreExtras::Store();
    // Both numbers have to be above zero for a ratio to count as stored. The test also keeps the
    // division by h below from dividing by zero.
    const int w = store.GetInt(ForcedAspectRatioWidthKey), h = store.GetInt(ForcedAspectRatioHeightKey);
    if (w <= 0 || h <= 0)
        return;
    auto* camera = shell::CameraManager::MainCamera(_world);
    if (!camera) {
        Log()->Warn("Forced aspect ratio {0}:{1} not applied: there is no main camera", w, h);
        return;
    }
    const float screenWidth = static_cast<float>(uikit::Screen::Width());
    const float screenHeight = static_cast<float>(uikit::Screen::Height());
    // Converted before dividing, since 4 / 3 in integers would give 1.
    const float ratio = static_cast<float>(w) / static_cast<float>(h);
    uikit::Rect rect = camera->PixelRect();
    // First attempt: keep the full height and derive the width from it.
    rect.Width = ratio * rect.Height;
    if (rect.Width > screenWidth) {
        // Too wide, so start again from the camera's own rectangle, whose width the first attempt
        // overwrote, and derive the height instead. For 4:3 on 1080 by 1920 the first attempt
        // gives a width of 2560; the second keeps 1080 and gives a height of 810, with Y at 555.
        rect = camera->PixelRect();
        rect.Height = rect.Width / ratio;
    }
    // Half of the unused space goes on each side; along the axis that fills the screen this comes
    // to 0.
    rect.X = (screenWidth - rect.Width) * 0.5f;
    rect.Y = (screenHeight - rect.Height) * 0.5f;
    // The viewport is given in fractions of the screen, so the pixel values are divided by the
    // screen's size.
    camera->ViewportRect
        = {rect.X / screenWidth, rect.Y / screenHeight, rect.Width / screenWidth, rect.Height / screenHeight};
    auto& background = _world.CreateGameObject("Forced Aspect Ratio Background Camera");
    auto& fill = background.AddComponent<uikit::Camera>();
    // One below the main camera, so that it lies behind and its solid colour fills the strips the
    // smaller viewport leaves uncovered.
    fill.Depth = camera->Depth - 1;
    fill.ClearFlags = uikit::CameraClearFlags::SolidColor;
}

// Only assembles the closures; Run executes them. The order of the list is part of the design,
// since many steps rely on values set by the ones before them, so moving a step means checking
// what it reads and who reads what it writes.
void Bootstrap::BuildSteps()
{
    // The steps that capture this run after the method has returned. They refer to the world's
    // preferences object itself, not to this local name for it.
    auto& store = _world.GetPreferences();
    _steps = {
        {"ServerConfigAuto", [this] { _serverConfig = ServerConfig::Auto; }},
        {"TargetFrameRate",
            [this] {
                const int rate = DeviceQualityManager::IsPoorBatteryDevice() ? 30 : 60;
                // A headless host runs unpaced and keeps it.
                if (_world.GetApplication().TargetFrameRate() > 0)
                    _world.GetApplication().SetTargetFrameRate(rate);
            }},
        {"RunningTests",
            [this] {
                // The scene loader keeps a flag of its own, and both are set from the same option
                // so that they agree.
                IsRunningTests = _options.UnitTests;
                shell::SceneLoader::IsRunningTests = _options.UnitTests;
            }},
        {"StreamingAssetBundles",
            [this] {
                // The option can only raise the flag. When it is off, whatever value the static
                // already holds stays and is copied to the asset bundle manager below.
                if (_options.LoadAssetBundlesFromStreamingAssets)
                    LoadAssetBundlesFromStreamingAssets = true;
                // The asset bundle manager lives below the host and reads its own copy.
                AssetBundleManager::LoadAssetBundlesFromStreamingAssets = LoadAssetBundlesFromStreamingAssets;
            }},
        {"DisableMultitouch", UnbuiltStep("DisableMultitouch")},
        {"CertificatePolicy", [] {}},
        {"LogLevel",
            [this] {
                // On a build agent the level asked for in the options is ignored in favour of
                // Info. Steps listed before this one have their timings filtered by whatever level
                // was set earlier.
                LogManager::Instance().SetLogLevel(
                    AppConfig::IsRunningOnBuildAgent() ? LogLevel::Info : _options.LogLevel);
            }},
        {"BuildTypeAndBots", [this] { AppConfig::PreferBots = _options.PreferBots; }},
        {"Bundle", [this] { _bundle = Bundle; }},
        {"DiskCacheVersion",
            [this] {
                DiskBasedCache::SetCacheVersionSuffix(_options.UnitTests ? NewCacheSuffix() : CacheVersionSuffix);
            }},
        {"ServicesInitializedFlag",
            [this] {
                // Lowered and hooked up before InitializeServices runs, so that the event cannot
                // pass unnoticed and the analytics routine does not act on an old value.
                AppConfig::IsOrvantaServicesInitialized = false;
                auto handler = DomainEvents::RegisterDomainEventHandler<OrvantaServicesInitializedEvent>(
                    [](const OrvantaServicesInitializedEvent&) { AppConfig::IsOrvantaServicesInitialized = true; });
                _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler(*handler); });
            }},
        {"AnalyticsHook",
            [this] {
                _world.StartCoroutine(AnalyticsHookRoutine());
                // Recorded at once, though the routine may still be waiting for the services;
                // clearing a tracker that was not yet installed changes nothing.
                _unregister.push_back([] { OrvantaAnalytics::TrackEventsWith(nullptr); });
            }},
        {"ProtobufSerializer", [this] { _serializer = std::make_shared<Serializers>(); }},
        {"Localization",
            [] {
                // The services' device facts do not exist yet at this step: the player's chosen language,
                // else the host's own locale.
                const auto& chosen = LocalizationManager::OverrideLanguage();
                LocalizationManager::Initialize(chosen ? chosen : EngineDeviceInfo::GetLocale(false));
            }},
        {"ClientVersion",
            [&store] {
                const auto version = EngineDeviceInfo::GetAppVersion(true);
                // True on the first start, when no version is stored, and on each start whose
                // version differs from the stored one. With "6.9.0" stored and "7.0.0" running it
                // is true and "7.0.0" is written, so the next start with the same version gets
                // false.
                HasClientVersionChanged
                    = !store.HasKey(ClientVersionKey) || store.GetString(ClientVersionKey) != version;
                if (HasClientVersionChanged)
                    store.SetString(ClientVersionKey, version);
                // The asset bundle manager reads its own copy, so this has to follow the
                // comparison.
                AssetBundleManager::HasClientVersionChanged = HasClientVersionChanged;
            }},
        {"ServerEnvironment",
            [this, &store] {
                // Overrides are developer features: a release build always talks to Production.
                int value = static_cast<int>(_serverConfig);
                // A release build does not read the stored override at all and keeps the Auto set
                // by the first step.
                if (IsDevelopmentBuild())
                    value = store.GetInt(ServerOverrideKey, value);
                // Checks the range before the cast, with Auto as the upper bound: a stored -1 or
                // anything above Auto's number falls back to Auto. An environment added after Auto
                // in the enumeration would therefore be refused.
                if (value < 0 || value > static_cast<int>(ServerConfig::Auto)) {
                    Log()->Error("ServerOverride holds {0}, which names no environment; using Production", value);
                    value = static_cast<int>(ServerConfig::Auto);
                }
                _serverConfig = static_cast<ServerConfig>(value);
                // Readers of AppConfig see a concrete environment and not Auto, while
                // _serverConfig keeps Auto for the URL lookup that follows.
                AppConfig::CurrentServiceConfig
                    = _serverConfig == ServerConfig::Auto ? ServerConfig::Production : _serverConfig;
                // Three outcomes follow. No value means the build lacks that environment and
                // start-up stops; an empty URL only warns and start-up goes on; any other URL has
                // to pass IsAllowedServerUrl or start-up stops. A URL given by the host goes
                // through the same test.
                auto url = _options.ServerUrl.empty() ? AppConfig::ApiUrl(_serverConfig) : _options.ServerUrl;
                if (!url)
                    throw std::runtime_error(
                        "this build has no server environment " + std::string(ToString(_serverConfig)));
                if (url->empty())
                    Log()->Warn(std::string("No game server is configured (--server or ")
                        + AppConfig::ProductionUrlVariable + "); every request will fail");
                else if (!AppConfig::IsAllowedServerUrl(*url))
                    throw std::runtime_error(
                        "the server URL \"" + *url + "\" is not allowed in this build (HTTPS only)");
                // Set only when nothing above has thrown; InitializeServices passes it on as the
                // configuration's server URL.
                EnvironmentUrl = *url;
            }},
        {"InitialUser",
            [this, &store] {
                // Drops the user of an earlier run. It stays null unless a developer build finds a
                // stored session token, and the services then get a null initial user.
                _initialUser.reset();
#if RUVO_DEVELOPER
                const auto token = store.GetString(ImpersonateSessionTokenKey);
                if (!token.empty()) {
                    _initialUser = std::make_shared<DeviceUserDto>();
                    _initialUser->SecretKey = token;
                    _initialUser->Id = store.GetInt(ImpersonateUserIdKey, 0);
                    Log()->Warn("Impersonating user {0}", _initialUser->Id);
                }
#else
                (void)store;
#endif
            }},
        {"InitializeServices",
            [this] {
                auto& services = _world.CreateGameObject("OrvantaServices");
                _world.DontDestroyOnLoad(services);
                // Kept for the Registrations step, which looks for the background worker on this
                // object.
                _servicesObject = &services;
                auto& host = services.AddComponent<RoutineHost>();
                services.AddComponent<NetworkServiceFlusher>();
                // A transport given by the host replaces the built-in client, and then neither
                // _http nor _poll is set. Either way an IHttpTransport is registered before
                // OrvantaServices::Initialize is called.
                if (_options.Transport) {
                    CommonServiceFactory::Register<net::IHttpTransport>(_options.Transport);
                } else {
                    net::CurlHttpClientOptions httpOptions;
#if RUVO_DEVELOPER
                    if (!_options.TrustedCertificatesPem.empty()) {
                        httpOptions.TrustedCertificatesPem = _options.TrustedCertificatesPem;
                        // Takes the current endpoint, changes only its certificates and installs
                        // it again, so that its other settings survive. The HTTP client and the
                        // realtime connection thus get the same certificates.
                        auto endpoint = PusherEndpoint::Current();
                        endpoint.TrustedCertificatesPem = _options.TrustedCertificatesPem;
                        PusherEndpoint::Install(std::move(endpoint));
                    }
#endif
                    _http = std::make_shared<net::CurlHttpClient>(std::move(httpOptions));
                    // Ties the client's polling to the world's frames. The connection is kept so
                    // that ShutDown can end it.
                    _poll = _http->PollEachFrame(_world);
                    CommonServiceFactory::Register<net::IHttpTransport>(_http);
                }
                OrvantaServicesConfiguration config;
                config.IsPusherEnabled = true;
                config.ServerUrl = EnvironmentUrl;
                config.ProtobufSerializer = _serializer;
                config.CoroutineRunner = engine::Handle<engine::Component>(&host);
                config.NetworkTimeoutSeconds = _options.UnitTests ? 180 : 40;
                config.InitialUser = _initialUser;
                config.AllowNetworkRequestBatching = true;
                config.UseJsonForDefaultSerialization = false;
                config.IsOfflineEnabled = true;
                config.UseLegacyInventoryResponse = true;
                config.PurgeDlcOnClientUpdates = false;
                const auto buildType = IsDevelopmentBuild() ? BuildType::Debug : BuildType::Production;
                // Copied into a local so that the closure below holds plain values and does not
                // depend on this object.
                const auto bundle = _bundle;
                OrvantaServices::Initialize(
                    [buildType, bundle] {
                        // When no language was chosen, or the stored choice is empty, the facts
                        // keep the locale they determine themselves.
                        auto facts = std::make_shared<EngineDeviceInfo>(0, bundle, buildType);
                        // The language the player chose (kept across restarts) is the locale the server hears.
                        if (const auto& chosen = LocalizationManager::OverrideLanguage(); chosen && !chosen->empty())
                            facts->OverrideLanguage(*chosen);
                        return std::static_pointer_cast<DeviceInfo>(facts);
                    },
                    config);
                // Raised only once Initialize has returned; if it throws, ShutDown does not try to
                // stop the services.
                _running = true;
            }},
        {"NetworkServiceSettings",
            [] {
                // The client answers from offline responses or waits for the server; it never fails a call
                // for being offline.
                NetworkService::OfflineIsError = false;
            }},
        {"Registrations",
            [this] {
                // Depends on InitializeServices having run: the worker is expected on the
                // services' object and is not created here. Without it the step throws, which ends
                // the start-up with this message.
                auto* worker = _servicesObject ? _servicesObject->GetComponent<BackgroundWorkComponent>() : nullptr;
                if (!worker)
                    throw std::runtime_error("the services' background worker is missing");
                CommonServiceFactory::Register<BackgroundWork>(worker->SharedWork());
                DuriRazorevAvireveDezuzev::RegisterInstance();
            }},
        {"PlatformSdkRegistrations",
            [] {
                // The SDK's in-app messaging reads the game's clock and the player's attributes.
                auto& messaging = PellidorPlatform::Instance().GetPellidorMessagingPlatform();
                messaging.SetClockProvider(std::make_shared<ui::RidaDezer>());
                messaging.SetAttributesProvider(std::make_shared<ui::UserDataProvider>());
            }},
        {"FeatureService",
            [] {
                // Has to come before the Singletons step, whose gated entries ask this service
                // whether their feature is on.
                auto& features = FeatureService::Instance();
                // No feature is refused on this client: both lists of refused features are empty.
                features.CanClientSupportFeature([](const std::string&) { return true; });
                features.SetFeatureVersions(FeatureVersions());
            }},
        // The safe area is measured once, in the first frame, before the screen manager lowers the resolution.
        {"ScreenFacts",
            [this] {
                auto& object = _world.CreateGameObject("SafeAreaHelper");
                _world.DontDestroyOnLoad(object);
                object.AddComponent<shell::SafeAreaHelper>();
            }},
        {"Singletons",
            [this] {
                // Registered ahead of the loop below, so that a manager can already find these two
                // while it is being added.
                CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>());
                CommonServiceFactory::Register<EndOfGameRewardFactory>(std::make_shared<EndOfGameRewardFactory>());
                _unregister.push_back([] { CommonServiceFactory::Unregister<EndOfGameRewardFactory>(); });
                auto& object = _world.CreateGameObject("Singletons");
                _world.DontDestroyOnLoad(object);
                // Kept for OnFeaturesUpdated, which adds late managers to this same object.
                _singletons = engine::Handle<engine::GameObject>(&object);
                // Names left by an earlier run would make a feature update add managers that this
                // run has already created.
                _skipped.clear();
                for (const auto& singleton : Registry()) {
                    if (ShouldInstantiateSingleton(singleton, _bundle))
                        singleton.Add(object);
                    else if (!singleton.FeatureGate.empty() || !singleton.BundleName.empty())
                        _skipped.insert(singleton.Name);
                }
                // The one gameboard service: the dynamic boards from client 5.6.0 on, else the classic
                // screen's. Each registers itself as IGameboardService and makes its own factory.
                const auto device = DeviceInfo::Instance();
                // Client 5.5.9 gets the classic service and 5.6.0 the dynamic one. Without device
                // facts the classic one is used, so the services, which are given those facts,
                // have to be initialised before this step.
                if (device && device->ClientVersion >= ClientVersion(5, 6, 0))
                    object.AddComponent<DynamicGameboardService>();
                else
                    object.AddComponent<GameboardServiceVeo>();
                // The splash that covers a board while it loads: the shell's game-board splash.
                CommonServiceFactory::Register<IGameboardSplash>(std::make_shared<shell::GameboardSplash>());
                _unregister.push_back([] { CommonServiceFactory::Unregister<IGameboardSplash>(); });
                // The bonus sequences count their texts as the gameboard's bonus section shows a score.
                ui::SequenceableBonusText::FormatBonusScore = &ui::BonusSectionViewModel::FormatBonusScore;
                _unregister.push_back([] { ui::SequenceableBonusText::FormatBonusScore = nullptr; });
                // The first of the gameplay popups' events waits until their scene has loaded.
                if (auto* loader = object.GetComponent<shell::DomainEventSceneLoader>())
                    ui::HoldGameplayPopupEvents(*loader);
                // The frame clock of the boards and their submitters (bot polling, the event games' pauses).
                object.AddComponent<GameboardScheduler>();
                // Subscribed only after the loop, when _skipped is complete. The handler captures
                // this object, so its undo closure has to run before the object goes away, which
                // the destructor sees to through ShutDown.
                auto handler = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatedEvent>(
                    [this](const FeaturesUpdatedEvent&) { OnFeaturesUpdated(); });
                _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler(*handler); });
            }},
        // The services' start-up has initialised the client-action log on their routine host (its offline
        // option); the game has no client-action executors to register yet.
        {"ClientActionManager", [] {}},
        {"TrackAppOpen", [] { PellidorPlatform::Instance().TrackAppOpen(); }},
        {"LeaderboardService", UnbuiltStep("LeaderboardService")},
        {"NotificationsSound",
            [] { PellidorPlatform::Instance().SetNotificationsSoundEnabled(AppConfig::IsNotificationSoundEnabled()); }},
        {"ForcedAspectRatio", [this] { ApplyForcedAspectRatio(); }},
    };
}

} // namespace ruvo::app
