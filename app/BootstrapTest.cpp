/*
 * Runs the start-up sequence against a scripted HTTP transport and checks its step order, how it
 * stops on a failure, what it leaves in the service locator and how it treats stored preferences.
 * Much of what start-up touches is static and process-wide, so the fixture sets known values
 * before each test and puts them back after it. Make() builds one start-up at a time and shuts the
 * previous one down first, which lets a single test play several launches over the same stored
 * preferences. Tests change steps, preferences or the registry before Run() and then read the
 * results from the statics, the locator and the "Singletons" object. The device fact tests near
 * the end build EngineDeviceInfo directly, or call its static text functions, without running the
 * sequence.
 */
#include "app/Bootstrap.h"

#include "app/EngineDeviceInfo.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "features/economy/commodities/CommodityAssetManager.h"
#include "features/economy/consumables/ConsumablesManager.h"
#include "features/economy/inventory/InventoryManager.h"
#include "features/economy/piggybank/PiggyBankManager.h"
#include "features/rewards/RewardCalendarManager.h"
#include "features/vanity/VanityItemManager.h"
#include "game/manager/EndGameManager.h"
#include "game/manager/EndOfGameRewardFactory.h"
#include "game/manager/GamesManagerVeo.h"
#include "game/manager/RematchListManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Seams.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "services/content/AssetBundleManager.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/device/DeviceQualityManager.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkService.h"
#include "services/sdk/PellidorPlatform.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "testing/ScriptedHttp.h"
#include "testing/TestSecrets.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/GameboardSplash.h"
#include "ui/theming/ImageAssetManager.h"
#include "ui/theming/TextureManager.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/SequenceableSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ruvo::app {
namespace {

// An HTTPS address, so builds that refuse plain HTTP accept it too. The .invalid top-level domain
// is reserved and never resolves, so a request that slipped past the scripted transport could
// reach no real host.
constexpr const char* BaseUrl = "https://api.test.invalid";

// A manager that counts how often start-up created it.
struct CountedManager final : engine::Component {
    // One counter for all registrations that add this component, so a total of 1 means exactly one
    // of them was created. It is static and outlives the components, hence the zeroing in SetUp.
    static inline int Created = 0;
    void Awake() override { ++Created; }
};

// Owns the start-up under test and the saved copies of the process-wide settings that SetUp
// changes and TearDown restores.
class BootstrapTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The saved copy stays untouched while a second copy gets the test values. TearDown
        // installs the saved one again, so later tests see the deployment they would have seen
        // without this one.
        _savedDeployment = DeploymentSettings::Current();
        DeploymentSettings settings = _savedDeployment;
        settings.SigningSecret = testing::TestSecrets::SigningSecret;
        settings.DefaultSessionToken = testing::TestSecrets::DefaultSessionToken;
        settings.ScrambleMask = 0xA7;
        DeploymentSettings::Install(settings);
        NetworkService::RestoreInitialState();
        DeviceInfo::SetInstance(nullptr);
        // The preference is written before the reset, so that the device class is worked out anew
        // from it and not from what an earlier test left. The device facts table below keeps the
        // same order.
        Preferences().SetInt(DeviceQualityManager::kSlowDeviceKey, 0);
        DeviceQualityManager::Reset();
        Http = std::make_shared<testing::ScriptedHttp>(World(), BaseUrl);
        // Start-up may send requests that a test does not care about; the default answer covers
        // those the test has not scripted.
        Http->SetDefault(testing::ScriptedHttp::Answer {});
        // Tests append entries to this process-wide list. Without the copy put back in TearDown,
        // their classes would show up in the skipped sets and creation counts of later tests.
        _savedRegistry = Bootstrap::Registry();
        _savedLevel = LogManager::Instance().GetLogLevel();
        CountedManager::Created = 0;
    }

    void TearDown() override
    {
        // The start-up goes first because it holds a reference to the world, which belongs to the
        // base fixture, torn down further below. It also has to be gone before the statics it
        // wrote are set back.
        _bootstrap.reset();
        Bootstrap::Registry() = _savedRegistry;
        NetworkService::RestoreInitialState();
        DeviceInfo::SetInstance(nullptr);
        DiskBasedCache::SetCacheVersionSuffix("");
        DeploymentSettings::Install(_savedDeployment);
        shell::SafeAreaHelper::Reset();
        // Start-up wrote these statics during Run, and nothing else in the fixture puts them back.
        // They get fixed values, not saved ones, so a new static that start-up sets needs its own
        // line here if tests are to stay independent of their order.
        Bootstrap::EnvironmentUrl.clear();
        Bootstrap::IsRunningTests = false;
        Bootstrap::HasClientVersionChanged = false;
        AssetBundleManager::HasClientVersionChanged = false;
        AppConfig::CurrentServiceConfig = ServerConfig::Production;
        AppConfig::IsOrvantaServicesInitialized = false;
        LogManager::Instance().SetLogLevel(_savedLevel);
        EngineFixture::TearDown();
        DeviceQualityManager::Reset();
    }

    // Starts a new launch with the given host URL and returns it unrun, so a test can still
    // replace step bodies. The fixture keeps ownership: the reference from an earlier Make()
    // dangles once this is called again.
    Bootstrap& Make(std::string url = BaseUrl)
    {
        // The assignment below builds the new object before it destroys the old one. Without this
        // explicit shut-down two start-ups would hold the services at once, although only one per
        // process is allowed.
        if (_bootstrap)
            _bootstrap->ShutDown();
        BootstrapOptions options;
        options.UnitTests = true;
        options.ServerUrl = std::move(url);
        // Every launch of a test shares this one transport, and giving one at all keeps the
        // libcurl client out of the tests.
        options.Transport = Http;
        _bootstrap = std::make_unique<Bootstrap>(World(), std::move(options));
        return *_bootstrap;
    }

    std::shared_ptr<testing::ScriptedHttp> Http;

private:
    DeploymentSettings _savedDeployment;
    std::vector<RegisteredSingleton> _savedRegistry;
    std::unique_ptr<Bootstrap> _bootstrap;
    LogLevel _savedLevel = LogLevel::Trace;
    // The screen manager that start-up creates lowers the resolution; the screen is put back after.
    uikit::ScopedScreen _screen {uikit::Screen::Facts()};
};

// The 29 names are spelled out and not taken from the code, so that a step that is moved, renamed,
// added or dropped fails here and the change of order has to be a deliberate one.
TEST_F(BootstrapTest, RunsTheStepsInTheirOrder)
{
    const std::vector<std::string> order {"ServerConfigAuto", "TargetFrameRate", "RunningTests",
        "StreamingAssetBundles", "DisableMultitouch", "CertificatePolicy", "LogLevel", "BuildTypeAndBots", "Bundle",
        "DiskCacheVersion", "ServicesInitializedFlag", "AnalyticsHook", "ProtobufSerializer", "Localization",
        "ClientVersion", "ServerEnvironment", "InitialUser", "InitializeServices", "NetworkServiceSettings",
        "Registrations", "PlatformSdkRegistrations", "FeatureService", "ScreenFacts", "Singletons",
        "ClientActionManager", "TrackAppOpen", "LeaderboardService", "NotificationsSound", "ForcedAspectRatio"};
    auto& bootstrap = Make();
    EXPECT_EQ(bootstrap.StepNames(), order);
    // Ties the list of unbuilt steps to the sequence: a name misspelt there would never run as a
    // step, and its seam would never warn.
    for (const auto& name : Bootstrap::UnbuiltSteps())
        EXPECT_NE(std::find(order.begin(), order.end(), name), order.end()) << name;

    std::vector<std::string> ran;
    // Wraps each body to record its name. The init-capture copies the original function before the
    // assignment replaces it, so the wrapper calls the old body and not itself. The name is pushed
    // before the call, so a step that throws is still the last one recorded.
    for (auto& step : bootstrap.Steps())
        step.Run = [&ran, name = step.Name, run = step.Run] {
            ran.push_back(name);
            run();
        };
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
    // Equality of the whole lists shows that each step ran once as well as in its place.
    EXPECT_EQ(ran, order);
    // A step whose subsystem is not built is no silent success: its seam warns.
    for (const auto& name : Bootstrap::UnbuiltSteps())
        EXPECT_EQ(engine::Seams::UnboundUses(Bootstrap::UnbuiltStepSeam(name)), 1U) << name;
    EXPECT_TRUE(OrvantaServices::CoroutineRunner);
    EXPECT_EQ(Bootstrap::EnvironmentUrl, BaseUrl);
    // With no override stored, the environment resolves to Production even though the URL in use
    // is the host's: the two are settled separately.
    EXPECT_EQ(AppConfig::CurrentServiceConfig, ServerConfig::Production);
    EXPECT_TRUE(Bootstrap::IsRunningTests);
    EXPECT_EQ(DeviceInfo::Instance()->Bundle, Bootstrap::Bundle);
    // The hardware identifiers have to stay empty after a full start-up. The device facts table
    // below asks the same of EngineDeviceInfo on its own.
    EXPECT_TRUE(DeviceInfo::Instance()->MacAddress.empty());
    EXPECT_TRUE(DeviceInfo::Instance()->IMEI.empty());
    EXPECT_TRUE(DeviceInfo::Instance()->AndroidId.empty());
    ASSERT_NE(bootstrap.SingletonsObject(), nullptr);
    EXPECT_NE(bootstrap.SingletonsObject()->GetComponent<shell::ScreenManager>(), nullptr);
    // The current generation of the games manager, found under both types, and the end of game beside it.
    EXPECT_NE(bootstrap.SingletonsObject()->GetComponent<GamesManagerVeo>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<GamesManager>(),
        CommonServiceFactory::GetServiceIfExists<GamesManagerVeo>());
    EXPECT_NE(bootstrap.SingletonsObject()->GetComponent<EndGameManager>(), nullptr);
    EXPECT_NE(bootstrap.SingletonsObject()->GetComponent<RematchListManager>(), nullptr);
    // The inventory manager, in the locator; it fetches nothing before a player is ready to play.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::InventoryManager>(),
        bootstrap.SingletonsObject()->GetComponent<ui::InventoryManager>());
    // The comparison above would also hold if both sides were null. This check is what proves the
    // manager was created and registered, and the vanity and commodity pairs below work the same
    // way.
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::InventoryManager>(), nullptr);
    // The vanity items and the commodity artwork the dice trays read, in the locator under their interfaces.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IVanityItemManager>(),
        static_cast<IVanityItemManager*>(bootstrap.SingletonsObject()->GetComponent<ui::VanityItemManager>()));
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<IVanityItemManager>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::ICommodityAssetManager>(),
        static_cast<ui::ICommodityAssetManager*>(
            bootstrap.SingletonsObject()->GetComponent<ui::CommodityAssetManager>()));
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::ICommodityAssetManager>(), nullptr);
    EXPECT_TRUE(CommonServiceFactory::ServiceExists<ui::CentralTimer>()); // the carousels' and countdowns' tick
    EXPECT_TRUE(CommonServiceFactory::ServiceExists<EndOfGameRewardFactory>());
    // The cast yields null both when nothing is registered and when another class stands behind
    // the interface, so this one check covers presence and concrete type.
    EXPECT_NE(
        dynamic_cast<shell::GameboardSplash*>(CommonServiceFactory::GetServiceIfExists<IGameboardSplash>()), nullptr);
    // The server the host named, not the environment it stands in for.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log,
                  "Running against the server [https://api.test.invalid] given by the host with app build [v"),
        1u);
    // Finishing the sequence is not enough to set this flag. Start-up leaves a handler on the
    // event bus, and the flag turns true during the raise itself, with no frame stepped in
    // between.
    EXPECT_FALSE(AppConfig::IsOrvantaServicesInitialized);
    DomainEvents::Raise(OrvantaServicesInitializedEvent {});
    EXPECT_TRUE(AppConfig::IsOrvantaServicesInitialized);
    // The safe area is known from the first frame on; the first raise of held gameplay events is watched.
    EXPECT_FALSE(shell::SafeAreaHelper::HasNotchInformation);
    // Run() alone does not fill in the notch information; it takes one frame after start-up.
    StepFrames(1);
    EXPECT_TRUE(shell::SafeAreaHelper::HasNotchInformation);
    EXPECT_TRUE(DomainEvents::OnFirstRaise());
}

TEST_F(BootstrapTest, EachStepLogsItsOwnTimeAtDebugAndAFailedStepToo)
{
    // Created before the first launch and kept through both, so the counts below are totals over
    // the two runs.
    testing::CapturedLog log;
    auto& bootstrap = Make();
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
    for (const auto& name : bootstrap.StepNames())
        EXPECT_EQ(log.Count(LogLevel::Debug, "Start-up step " + name + " took "), 1u) << name;

    // The sequence stops at a failing step: its time is logged, no later step's is.
    auto& failing = Make();
    // Bodies can be replaced only between Make() and Run(). The name stays, so the log and the
    // error still report the real step.
    for (auto& step : failing.Steps())
        if (step.Name == "Registrations")
            step.Run = [] { throw std::runtime_error("the locator is full"); };
    EXPECT_FALSE(failing.Run());
    // One line comes from the complete first run and one from the failing run, which makes 2.
    // Singletons stands four steps after Registrations, so the second run never reaches it and its
    // total stays at 1.
    EXPECT_EQ(log.Count(LogLevel::Debug, "Start-up step Registrations took "), 2u);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Start-up step Singletons took "), 1u);
}

TEST_F(BootstrapTest, AFailingStepStopsTheSequenceWithItsNameAndLaterStepsStayUndone)
{
    auto& bootstrap = Make();
    for (auto& step : bootstrap.Steps())
        if (step.Name == "Registrations")
            step.Run = [] { throw std::runtime_error("the locator is full"); };
    EXPECT_FALSE(bootstrap.Run());
    EXPECT_EQ(bootstrap.Error(), "Start-up step Registrations failed: the locator is full");
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Error, "Registrations failed: the locator is full; start-up stopped"),
        1u);
    EXPECT_EQ(bootstrap.SingletonsObject(), nullptr);
    EXPECT_EQ(World().Find("Singletons"), nullptr);
    // InitializeServices comes two steps before Registrations, so the failed run had already
    // started the services. ShutDown has to work after a partial run and clear the runner.
    bootstrap.ShutDown();
    EXPECT_FALSE(OrvantaServices::CoroutineRunner);

    // A base URL the build does not allow stops before the services start.
    auto& refused = Make("ftp://api.test.invalid");
    EXPECT_FALSE(refused.Run());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the message, after "the server URL", is left open.
    EXPECT_EQ(refused.Error().rfind("Start-up step ServerEnvironment failed: the server URL", 0), 0u)
        << refused.Error();
    // ServerEnvironment comes two steps before InitializeServices, so a refused URL leaves nothing
    // running and no ShutDown is needed to get an empty runner.
    EXPECT_FALSE(OrvantaServices::CoroutineRunner);
}

TEST_F(BootstrapTest, ServerOverrideAndImpersonationOnlyInDeveloperBuilds)
{
    // The environment variable gives Staging its address, and the stored value 4 selects Staging.
    // Both are in place before Run, and a release build has to ignore the stored choice and the
    // impersonation values alike.
    setenv("RUVO_SERVER_URL_STAGING", "http://staging.test.invalid", 1);
    Preferences().SetInt(Bootstrap::ServerOverrideKey, 4);
    Preferences().SetString(Bootstrap::ImpersonateSessionTokenKey, "secret-token");
    Preferences().SetInt(Bootstrap::ImpersonateUserIdKey, 77);
    // No host URL is given here, because one would replace the environment's own URL and hide
    // which environment was chosen.
    auto& bootstrap = Make("");
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
#if RUVO_DEVELOPER
    EXPECT_EQ(AppConfig::CurrentServiceConfig, ServerConfig::Staging);
    EXPECT_EQ(Bootstrap::EnvironmentUrl, "http://staging.test.invalid");
    ASSERT_NE(bootstrap.InitialUser(), nullptr);
    EXPECT_EQ(bootstrap.InitialUser()->SecretKey, "secret-token");
    EXPECT_EQ(bootstrap.InitialUser()->Id, 77);
#else
    EXPECT_EQ(AppConfig::CurrentServiceConfig, ServerConfig::Production);
    EXPECT_EQ(bootstrap.InitialUser(), nullptr);
#endif
    unsetenv("RUVO_SERVER_URL_STAGING");

    // A value that names no environment is logged and falls back to Production.
    Preferences().SetInt(Bootstrap::ServerOverrideKey, 9);
    // Only the token is removed. The user id 77 stays stored, so the null user below shows that an
    // id without a token impersonates nobody.
    Preferences().DeleteKey(Bootstrap::ImpersonateSessionTokenKey);
    auto& again = Make();
    ASSERT_TRUE(again.Run()) << again.Error();
    EXPECT_EQ(AppConfig::CurrentServiceConfig, ServerConfig::Production);
    EXPECT_EQ(again.InitialUser(), nullptr);
}

TEST_F(BootstrapTest, ClientVersionChangeIsSeenOnceAndTestCachesNeverRepeat)
{
    // Three launches over the same preferences: the first counts as a version change, the second
    // runs the same version and does not, and the third does because the stored override makes the
    // version 7.0.0.
    ASSERT_TRUE(Make().Run());
    EXPECT_TRUE(Bootstrap::HasClientVersionChanged);
    // The asset bundle manager lives below the host and keeps its own copy of the flag.
    EXPECT_TRUE(AssetBundleManager::HasClientVersionChanged);
    const auto firstSuffix = DiskBasedCache::CacheVersionSuffix();
    ASSERT_TRUE(Make().Run());
    EXPECT_FALSE(Bootstrap::HasClientVersionChanged);
    EXPECT_FALSE(AssetBundleManager::HasClientVersionChanged);
    // Each launch in test mode gets a suffix of its own, so a cache written by one is not picked
    // up by the next. The 32 characters also tell it apart from the fixed suffix "v4".
    EXPECT_NE(DiskBasedCache::CacheVersionSuffix(), firstSuffix);
    EXPECT_EQ(DiskBasedCache::CacheVersionSuffix().size(), 32u);
    Preferences().SetString(AppConfig::OverriddenVersionPrefsKey, "7.0.0");
    ASSERT_TRUE(Make().Run());
    EXPECT_TRUE(Bootstrap::HasClientVersionChanged);
    EXPECT_EQ(DeviceInfo::Instance()->ClientVersion, ClientVersion(7, 0, 0));
}

TEST_F(BootstrapTest, TheLanguageChosenBeforeARestartIsTheDeviceFactsLocale)
{
    ASSERT_TRUE(Make().Run());
    // Copied into a string because the next launch puts new device facts in place of this
    // instance.
    const std::string hostLocale = DeviceInfo::Instance()->Locale;
    LocalizationManager::SetOverrideLanguage("fr");
    LocalizationManager::Reset(); // a new process: only the stored choice is left
    ASSERT_TRUE(Make().Run());
    EXPECT_EQ(DeviceInfo::Instance()->Locale, "fr");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "fr");

    // Clearing the choice has to bring the host's locale back on the next launch, which shows that
    // "fr" came from the stored preference and was not kept in memory.
    LocalizationManager::SetOverrideLanguage(std::nullopt);
    LocalizationManager::Reset();
    ASSERT_TRUE(Make().Run());
    EXPECT_EQ(DeviceInfo::Instance()->Locale, hostLocale);
    // The fixture's TearDown does not reset the localization, so the test does it itself.
    LocalizationManager::Reset();
}

TEST_F(BootstrapTest, StartUpBindsTheWidgetsSeams)
{
    auto& bootstrap = Make();
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
    // The gameboard's action queue is the sequencer singleton.
    auto* sequencer = bootstrap.SingletonsObject()->GetComponent<ui::ActionSequencer>();
    // Stops the test here if the sequencer is missing; otherwise the two comparisons below could
    // pass with null on both sides.
    ASSERT_NE(sequencer, nullptr);
    EXPECT_EQ(ui::ActionSequencer::Instance(), sequencer);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IGameboardActionSequencer>(), sequencer);
    // The bonus texts count as the gameboard's bonus section formats a score.
    ASSERT_TRUE(ui::SequenceableBonusText::FormatBonusScore);
    // The formatter is asserted to be set just before, so an unbound seam ends the test there and
    // is not called.
    EXPECT_EQ(ui::SequenceableBonusText::FormatBonusScore(12, 63), "12/63");
}

TEST_F(BootstrapTest, GatedSingletonsAreCreatedOnceWhenTheirFeatureTurnsOn)
{
    Preferences().SetString(AppConfig::OverriddenVersionPrefsKey, "6.12.1");
    // The entries have to be in the registry before Run, since the Singletons step decides from it
    // what to create. All three add the same counting component.
    Bootstrap::Registry().push_back(
        {"GameNightManager", "FamilyGameNight", "", [](engine::GameObject& o) { o.AddComponent<CountedManager>(); }});
    Bootstrap::Registry().push_back(
        {"PrizePassManager", "PrizePass", "", [](engine::GameObject& o) { o.AddComponent<CountedManager>(); }});
    Bootstrap::Registry().push_back(
        {"OtherBundleManager", "", "another-bundle", [](engine::GameObject& o) { o.AddComponent<CountedManager>(); }});
    auto& bootstrap = Make();
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
    EXPECT_EQ(CountedManager::Created, 0);
    // The three managers not added by this test are start-up's own gated ones. OtherBundleManager
    // has no gate at all and is held back only by its bundle name, yet it is kept in the same set.
    EXPECT_EQ(bootstrap.SkippedFeatureGatedSingletons(),
        (std::set<std::string> {"ConsumablesManager", "GameNightManager", "OtherBundleManager", "PiggyBankManager",
            "PrizePassManager", "RewardCalendarManager"}));

    FeatureService::Instance().SetFeature("FamilyGameNight");
    FeatureService::Instance().SetFeature("PrizePass");
    // The count is already 1 before the test raises any event, so turning the feature on is enough
    // to create the class. PrizePass is switched on as well but stays skipped at client version
    // 6.12.1: the switch alone does not open the gate.
    EXPECT_EQ(CountedManager::Created, 1);
    // A repeated update must not create a class twice. A created class leaves the skipped set, and
    // only what remains there is tried again.
    DomainEvents::Raise(FeaturesUpdatedEvent {});
    EXPECT_EQ(CountedManager::Created, 1);
    EXPECT_EQ(bootstrap.SkippedFeatureGatedSingletons(),
        (std::set<std::string> {"ConsumablesManager", "OtherBundleManager", "PiggyBankManager", "PrizePassManager",
            "RewardCalendarManager"}));
}

TEST_F(BootstrapTest, ThePiggyBankAndTheTimedConsumablesAreCreatedWhileTheirFeaturesAreOn)
{
    Preferences().SetString(AppConfig::OverriddenVersionPrefsKey, "6.12.1");
    auto& bootstrap = Make();
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::IPiggyBankManager>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::IConsumablesManager>(), nullptr);
    // A gate needs the feature switched on and a client that is new enough. The minimums 6.7.0 and
    // 6.5.0 both lie below the overridden 6.12.1, so the switches that follow decide the outcome.
    FeatureService::Instance().SetFeatureVersions({{"PiggyBank", {6, 7, 0}}, {"Consumables", {6, 5, 0}}});
    FeatureService::Instance().SetFeature("PiggyBank");
    FeatureService::Instance().SetFeature("Consumables");
    DomainEvents::Raise(FeaturesUpdatedEvent {});
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::IPiggyBankManager>(),
        static_cast<ui::IPiggyBankManager*>(bootstrap.SingletonsObject()->GetComponent<ui::PiggyBankManager>()));
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::IPiggyBankManager>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::IConsumablesManager>(),
        static_cast<ui::IConsumablesManager*>(bootstrap.SingletonsObject()->GetComponent<ui::ConsumablesManager>()));
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<ui::IConsumablesManager>(), nullptr);
}

TEST_F(BootstrapTest, ThePrizeCalendarManagerIsCreatedWhileItsFeatureIsOn)
{
    Preferences().SetString(AppConfig::OverriddenVersionPrefsKey, "6.12.1");
    auto& bootstrap = Make();
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::RewardCalendarManager>(), nullptr);
    // No version table is installed here, unlike in the test before: with the one from start-up,
    // the switch is enough at 6.12.1.
    FeatureService::Instance().SetFeature(ui::RewardCalendarManager::FeatureName);
    DomainEvents::Raise(FeaturesUpdatedEvent {});
    auto* manager = bootstrap.SingletonsObject()->GetComponent<ui::RewardCalendarManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::RewardCalendarManager>(), manager);
    EXPECT_FALSE(bootstrap.SkippedFeatureGatedSingletons().contains("RewardCalendarManager"));
}

TEST_F(BootstrapTest, ForcedAspectRatioCentresTheViewport)
{
    uikit::ScopedScreen screen(uikit::ScreenFacts {1080, 1920, 440, {}, {0, 0, 1080, 1920}});
    // The camera has to exist before Run, because the last step of the sequence sets its viewport.
    auto& cameraObject = World().CreateGameObject("Main Camera");
    auto& camera = cameraObject.AddComponent<uikit::Camera>();
    // This only stores the two numbers. The viewport changes at the next launch, which is why it
    // comes before Make().
    Bootstrap::StoreForcedAspectRatio(4, 3);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "Aspect ratio 4:3 stored. Restart to use it."), 1u);
    auto& bootstrap = Make();
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
    const auto rect = camera.PixelRect();
    EXPECT_FLOAT_EQ(rect.Width, 1080);
    // The full width is kept and the height follows from it: 1080 * 3 / 4 = 810. Of the 1920
    // pixels 1110 are left over, half of them on each side, so the viewport starts at 555.
    EXPECT_FLOAT_EQ(rect.Height, 810);
    EXPECT_FLOAT_EQ(rect.Y, (1920 - 810) * 0.5f);
    EXPECT_NE(World().Find("Forced Aspect Ratio Background Camera"), nullptr);
    Bootstrap::ClearForcedAspectRatio();
    EXPECT_FALSE(Preferences().HasKey(Bootstrap::ForcedAspectRatioWidthKey));
}

TEST(EngineDeviceInfoRules, ModelAndOperatingSystemTexts)
{
    // The text is lower-cased, and the comma and each space become an underscore of their own.
    // Runs are not merged, so ", " gives two.
    EXPECT_EQ(EngineDeviceInfo::NormalizeDeviceModel("Pixel 3, XL"), "pixel_3__xl");
    EXPECT_EQ(EngineDeviceInfo::ShortOSVersion("Android OS 9 / API-28 (PPR1)"), "9");
    // The full form drops the "Android OS" lead, removes the spaces and lower-cases the rest,
    // while the short form keeps just the "9". A text without that shape gives an empty short
    // version and no error.
    EXPECT_EQ(EngineDeviceInfo::FullOSVersion("Android OS 9 / API-28 (PPR1)"), "9/api-28(ppr1)");
    EXPECT_EQ(EngineDeviceInfo::ShortOSVersion("Plain"), "");
}

TEST_F(BootstrapTest, DeviceFactsFormFactorAndFidelityFollowTheScreenAndTheDeviceClass)
{
    struct Case {
        int Width;
        float Dpi;
        bool Slow;
        FormFactor Form;
        FidelityType Fidelity;
    };
    // Each later row changes one fact of the first. Width 899 makes a phone and leaves the
    // fidelity high, 249 dpi lowers the fidelity and leaves the form alone, and a slow device
    // changes both, whatever its screen.
    for (const Case c : {Case {1080, 440, false, FormFactor::Tablet, FidelityType::High},
             {899, 440, false, FormFactor::Smartphone, FidelityType::High},
             {1080, 249, false, FormFactor::Tablet, FidelityType::Low},
             {1080, 440, true, FormFactor::Smartphone, FidelityType::Low}}) {
        SCOPED_TRACE(
            std::to_string(c.Width) + " px, " + std::to_string(c.Dpi) + " dpi, slow " + std::to_string(c.Slow));
        uikit::ScopedScreen screen(uikit::ScreenFacts {c.Width, 1920, c.Dpi, {}, {}});
        Preferences().SetInt(DeviceQualityManager::kSlowDeviceKey, c.Slow ? 1 : 0);
        // Without this the device class found for the previous row could carry over, and the row
        // with the slow device would be judged as a fast one.
        DeviceQualityManager::Reset();
        // Stored before the facts are built, since they take the advertising id from this
        // preference.
        Preferences().SetString(EngineDeviceInfo::AdIdPreferenceKey, "ad-1");
        EngineDeviceInfo facts(0, "b", BuildType::Production);
        EXPECT_EQ(facts.FormFactor(), c.Form);
        EXPECT_EQ(facts.Fidelity(), c.Fidelity);
        EXPECT_EQ(facts.AdId, "ad-1");
        EXPECT_TRUE(facts.MacAddress.empty() && facts.IMEI.empty() && facts.AndroidId.empty());
    }
}

TEST_F(BootstrapTest, StartUpCreatesTheImageManagersAndScreensFindTheTextureManager)
{
    auto& bootstrap = Make();
    ASSERT_TRUE(bootstrap.Run()) << bootstrap.Error();
    ASSERT_NE(bootstrap.SingletonsObject(), nullptr);
    auto* textures = bootstrap.SingletonsObject()->GetComponent<ui::TextureManager>();
    ASSERT_NE(textures, nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::TextureManager>(), textures);
    // One object registered under its class and its interface, so a caller that asks for either
    // gets the same manager.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::ITextureManager>(), textures);
    auto* assets = bootstrap.SingletonsObject()->GetComponent<ui::ImageAssetManager>();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ui::ImageAssetManager>(), assets);
    // The texture manager's cache failures go to analytics through the platform bridge, which start-up runs.
    EXPECT_NE(World().FindObjectOfType<PellidorPlatform>(true), nullptr);
    // Read after Run, because start-up adds its own classes to the registry during the sequence.
    const auto names = [] {
        std::vector<std::string> all;
        for (const auto& singleton : Bootstrap::Registry())
            all.push_back(singleton.Name);
        return all;
    }();
    // Created in the game's order of registered singletons: the asset manager first, the texture manager after
    // the local notifications.
    EXPECT_EQ(names.front(), "ImageAssetManager");
    const auto local = std::find(names.begin(), names.end(), "LocalNotificationManager");
    ASSERT_NE(local, names.end());
    // Checks direct neighbours, so a class registered between these two fails here even when their
    // relative order is kept.
    EXPECT_EQ(*(local + 1), "TextureManager");
}

} // namespace
} // namespace ruvo::app
