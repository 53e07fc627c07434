/*
 * Drives the settings manager through a scripted HTTP reply, a steppable clock and local storage,
 * and checks what its getters answer, log and announce. The fixture builds the services the
 * manager looks up, and each test scripts the "config" reply before the frames that fetch it.
 * Start creates the manager without running a frame, so a test can look at the state before any
 * table arrives; later frames let the cache file and the download come in. The final test needs no
 * manager and pins keys and defaults of the constant catalogue.
 */
#include "services/settings/ConfigManagerV2.h"

#include "core/common/messages/device/SettingGetResponse.h"
#include "services/account/UserEvents.h"
#include "services/account/UserLoggedOutEvent.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkTestSupport.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/IConfigLocalization.h"
#include "services/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <future>
#include <set>
#include <thread>

namespace ruvo {

// An object setting as a feature would define it.
struct TimingConfig {
    int Seconds = 0;
    std::string Name;
};
// Seconds is required, since at throws when the member is absent, while a missing Name becomes an
// empty text.
inline void from_json(const nlohmann::json& json, TimingConfig& config)
{
    config.Seconds = json.at("Seconds").get<int>();
    config.Name = json.value("Name", "");
}
// Having a to_json makes the type convertible to json, which is what lets DefaultAsJson write a
// TimingConfig default into the warning.
inline void to_json(nlohmann::json& json, const TimingConfig& config)
{
    json = {{"Seconds", config.Seconds}, {"Name", config.Name}};
}
// Reads the same "Seconds" member as TimingConfig but has no to_json, so DefaultAsJson takes its
// "no JSON form" branch for it.
struct OtherConfig {
    int Seconds = 0;
};
inline void from_json(const nlohmann::json& json, OtherConfig& config)
{
    config.Seconds = json.at("Seconds").get<int>();
}

namespace {

using namespace nettest;
using Table = std::map<std::string, std::optional<std::string>>;

// An empty Id means nobody is logged in; a test sets it before Start when the manager should find
// a user on its first pass.
struct Nobody final : ILoggedInUser {
    std::optional<std::int32_t> Id;
    std::optional<std::int32_t> LoggedInUserId() const override { return Id; }
};

// Shared set-up for the manager tests. Local storage and the user service exist before a manager
// is created and outlive it in TearDown.
class ConfigManagerV2Test : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // Works on a copy of the current settings, so installing it changes the mask and leaves
        // the other fields as they were.
        DeploymentSettings scrambling = DeploymentSettings::Current();
        scrambling.ScrambleMask = 0xA7; // a throwaway test mask
        DeploymentSettings::Install(scrambling);
        OrvantaServices::IsFilePersistenceEnabled = true;
        // The host is kept as a member because one test reaches through it to the worker that
        // storage uses.
        StorageHost = &World().CreateGameObject("StorageHost").AddComponent<RoutineHost>();
        LocalStorage::Initialize(*StorageHost);
        StepFrames(1);
        CommonServiceFactory::Register<ILoggedInUser>(User);
        // The handler captures the fixture, so the returned handle is kept and TearDown
        // unregisters it before the fixture goes away.
        _updated = DomainEvents::RegisterDomainEventHandler<ConfigSettingsUpdatedEvent>(
            [this](const ConfigSettingsUpdatedEvent&) { ++Updates; });
    }

    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<ConfigSettingsUpdatedEvent>(*_updated);
        // Manager is null when a test never started one or has already destroyed it; a test that
        // destroys it must clear the pointer, or it would be destroyed twice.
        if (Manager)
            World().Destroy(&Manager->GetGameObject());
        // A frame runs after the destroy request and pending writes are waited for, all before
        // storage shuts down beneath them.
        Frames(1);
        Settle();
        LocalStorage::ShutDown({});
        CommonServiceFactory::Unregister<ILoggedInUser>();
        // The flag is static and outlives the test; left true, the next test's manager would find
        // the services initialised before Start says so.
        OrvantaServices::IsInitialized = false;
        NetworkServiceFixture::TearDown();
    }

    // Blocks until storage reports no write in progress. It runs no frames, so results that are
    // handed back to the main thread still need Frames afterwards.
    static void Settle()
    {
        while (LocalStorage::IsWriting())
            std::this_thread::yield();
    }

    // The manager as start-up makes it; its loop starts once the services are initialised.
    ConfigManagerV2& Start()
    {
        Manager = &World().CreateGameObject("Singletons").AddComponent<ConfigManagerV2>();
        // Subscribes before the services count as initialised and before a frame runs, so
        // Announced has the loop's notifications in order from the first one.
        Manager->OnPropertyChanged.Subscribe([this](const std::string& name) { Announced.push_back(name); });
        OrvantaServices::IsInitialized = true;
        return *Manager;
    }

    // Writes the file under the name the manager loads, and waits for it to be complete. Call it
    // before Start, so that the file is there when the manager looks.
    void StoreCacheFile(const Table& table)
    {
        auto stored = std::make_shared<SettingGetResponse>();
        stored->Settings = table;
        LocalStorage::SaveObjectAsync(ConfigManagerV2::CachedSettingsFilename(), stored, {}, true);
        Settle();
    }

    // Searches the text of each entry for a fragment, whatever else the entry holds, so the tests
    // need not spell out whole messages.
    bool Logged(std::string_view text) const
    {
        for (const auto& entry : Logs->Entries())
            if (entry.second.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<Nobody> User = std::make_shared<Nobody>();
    ConfigManagerV2* Manager = nullptr;
    RoutineHost* StorageHost = nullptr;
    std::vector<std::string> Announced;
    int Updates = 0;

private:
    std::shared_ptr<GenericHandler<ConfigSettingsUpdatedEvent>> _updated;
};

TEST_F(ConfigManagerV2Test, EachGetterConvertsTheTablesTextOrAnswersTheDefault)
{
    Http->Set("config",
        testing::ScriptedHttp::Protobuf(SettingsReply({{"bool-True", "True"}, {"bool-true", "true"},
            {"bool-TRUE", "TRUE"}, {"bool-1", "1"}, {"int", " -42 "}, {"int-plus", "+7"}, {"int-letter", "12a"},
            {"int-big", "3000000000"}, {"float", " 2.5e1 "}, {"float-comma", "2,5"}, {"float-inf", "inf"},
            {"text", "Zürich"}, {"ints", " 4 , 5,6 "}, {"ints-gap", "4,,6"}, {"map", R"({"a":"x","b":"y"})"},
            {"map-number", R"({"a":1})"}, {"null-value", std::nullopt}})));
    auto& config = Start();
    Frames(10);
    ASSERT_TRUE(config.HasSettings());

    struct BoolCase {
        const char* Key;
        bool Default;
        bool Expected;
    };
    // A present text other than "True" or "true" answers false, not the default: "TRUE" and "1"
    // are read with default true and still give false. A key without a text counts as missing, so
    // "null-value" keeps its default.
    for (const auto& c :
        {BoolCase {"bool-True", false, true}, BoolCase {"bool-true", false, true}, BoolCase {"bool-TRUE", true, false},
            BoolCase {"bool-1", true, false}, BoolCase {"absent", true, true}, BoolCase {"null-value", true, true}})
        EXPECT_EQ(config.GetBoolGameConfig(c.Key, c.Default), c.Expected) << c.Key;

    struct IntCase {
        const char* Key;
        int Expected;
    };
    // The whole text must be a number that fits: "12a" is not cut to 12, and 3000000000 exceeds
    // the int32 maximum of 2147483647, so both answer 99.
    for (const auto& c : {IntCase {"int", -42}, IntCase {"int-plus", 7}, IntCase {"int-letter", 99},
             IntCase {"int-big", 99}, IntCase {"absent", 99}})
        EXPECT_EQ(config.GetIntGameConfig(c.Key, 99), c.Expected) << c.Key;
    EXPECT_TRUE(Logged("Failed to parse integer settings value for [int-letter] from value [12a]"));

    // Blanks are trimmed and the exponent applied: " 2.5e1 " is 2.5 times 10, or 25.
    EXPECT_FLOAT_EQ(config.GetFloatGameConfig("float", 1.0F), 25.0F);
    EXPECT_FLOAT_EQ(config.GetFloatGameConfig("float-comma", 1.0F), 1.0F) << "the invariant culture";
    EXPECT_FLOAT_EQ(config.GetFloatGameConfig("float-inf", 1.0F), 1.0F);
    EXPECT_EQ(config.GetStringGameConfig("text", "d"), "Zürich");
    EXPECT_EQ(config.GetStringGameConfig("absent", "d"), "d");

    EXPECT_EQ(config.GetIntArrayGameConfig("ints", std::nullopt), (std::vector<int> {4, 5, 6}));
    // One empty piece spoils the whole list: "4,,6" gives the default {1}, not {4, 6}.
    EXPECT_EQ(config.GetIntArrayGameConfig("ints-gap", std::vector<int> {1}), (std::vector<int> {1}));
    EXPECT_TRUE(Logged("Failed to parse integer array settings value for [ints-gap] from value [4,,6]"));
    EXPECT_EQ(
        config.GetDictionaryGameConfig("map", std::nullopt), (ConfigManagerV2::StringMap {{"a", "x"}, {"b", "y"}}));
    // One member that is not a text rejects the whole object; the 1 is not turned into "1".
    EXPECT_EQ(config.GetDictionaryGameConfig("map-number", std::nullopt), std::nullopt);
    EXPECT_TRUE(Logged("Failed to parse string dictionary settings value for [map-number]"));

    // This comes from the bool read above with default true, which the log writes with a capital
    // letter.
    EXPECT_TRUE(Logged("Attempted to get a game config for [absent], but no matching game config was found. "
                       "Will use the default value [True]"));
    // The per-day video counters are absent until used: no warning for them.
    const auto before = Logs->Entries().size();
    EXPECT_EQ(config.GetIntGameConfig(ConfigConstants::IncentivizedVideo::VideosUsed::Scratcher.Key, 0), 0);
    EXPECT_EQ(Logs->Entries().size(), before);
}

// The defaults, the cache file, the downloads and the 4101 reply, read by one key after another.
TEST_F(ConfigManagerV2Test, DefaultsGiveWayToTheCacheFileAndEachDownload)
{
    StoreCacheFile({{"turns", "5"}, {"stale", "1"}});
    // The launch download fails, so the table of the second step can only come from the cache
    // file.
    Http->Set("config", testing::ScriptedHttp::TransportFailure());
    auto& config = Start();

    // One stage of the sequence. Act changes the table, then the same keys are read again, so
    // values cached in one stage carry over into the next.
    struct Step {
        const char* What;
        std::function<void()> Act;
        int Turns; // read with default 13
        int TurnsOtherDefault; // read with default 20
        int New; // a key only the second download has, default 0
    };
    // The order matters, because each step builds on the table and the cached values of the one
    // before. "turns" goes from the callers' own 13 and 20 to 5, 8 and 9; "new" is cached as its
    // default 0 until the second download clears the cache and brings 4. The 4101 reply leaves the
    // cached 9 and 4 in place.
    const Step steps[] = {
        {"before any table: each caller's own default", [] {}, 13, 20, 0},
        {"cache file applied", [&] { Frames(10); }, 5, 5, 0},
        {"first download",
            [&] {
                Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply({{"turns", "8"}})));
                config.DownloadSettings();
                Frames(10);
            },
            8, 8, 0},
        {"second download",
            [&] {
                Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply({{"turns", "9"}, {"new", "4"}})));
                config.DownloadSettings();
                Frames(10);
            },
            9, 9, 4},
        {"4101 empties the table, read values stay",
            [&] {
                Http->Set("config", testing::ScriptedHttp::Protobuf(ErrorReply(4101, "SessionToken is required")));
                config.DownloadSettings();
                Frames(10);
            },
            9, 9, 4},
    };
    for (const auto& step : steps) {
        step.Act();
        EXPECT_EQ(config.GetIntGameConfig("turns", 13), step.Turns) << step.What;
        // The second default shows whether the first read was cached: with a table both reads
        // agree, without one this read answers its own 20.
        EXPECT_EQ(config.GetIntGameConfig("turns", 20), step.TurnsOtherDefault) << step.What;
        EXPECT_EQ(config.GetIntGameConfig("new", 0), step.New) << step.What;
    }
    EXPECT_EQ(config.GetIntGameConfig("stale", 3), 3) << "not read before 4101: the emptied table's default";
    // The failed launch download and the 4101 reply announce nothing, so two refreshes remain,
    // matched by two update events.
    EXPECT_EQ(Announced, (std::vector<std::string> {"HasCacheLoaded", "HasRefreshedSettings", "HasRefreshedSettings"}));
    EXPECT_EQ(Updates, 2);
    EXPECT_TRUE(config.DownloadSettingsComplete()) << "the first attempt failed, and still completed";
    EXPECT_TRUE(Logged("You are trying to access a game config [turns] before game configs are loaded. The "
                       "default value [13] will be returned"));
}

TEST_F(ConfigManagerV2Test, ADownloadIsKeptForTheNextLaunchAndOutranksALateCacheFile)
{
    // First launch: the download must reach the file before the manager is destroyed, hence the
    // wait inside the block.
    Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply({{"turns", "8"}})));
    {
        auto& config = Start();
        Frames(10);
        EXPECT_EQ(config.GetIntGameConfig("turns", 0), 8);
        Settle();
        World().Destroy(&Manager->GetGameObject());
        Manager = nullptr;
        Frames(1);
    }
    auto stored
        = LocalStorage::GetObject<std::shared_ptr<SettingGetResponse>>(ConfigManagerV2::CachedSettingsFilename());
    ASSERT_TRUE(stored && stored->Settings);
    EXPECT_EQ(stored->Settings->at("turns"), "8");

    // The file says 8, the next download 9; the file's answer is held back until the download was applied.
    Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply({{"turns", "9"}})));
    std::promise<void> release;
    // Occupies the storage worker until the promise is fulfilled, so the cache file cannot be read
    // meanwhile. The shared future keeps the lambda copyable.
    StorageHost->GetComponent<BackgroundWorkComponent>()->Work().ScheduleBackgroundWork(
        [held = release.get_future().share()] { held.wait(); });
    // Drops what the first launch announced, so the last check sees the second launch alone.
    Announced.clear();
    auto& config = Start();
    Frames(10);
    EXPECT_EQ(config.GetIntGameConfig("turns", 0), 9);
    // Frees the worker before waiting on storage; the two frames then give the late file its
    // chance to be applied, and 9 must survive it.
    release.set_value();
    Settle();
    Frames(2);
    EXPECT_EQ(config.GetIntGameConfig("turns", 0), 9);
    EXPECT_EQ(Announced, (std::vector<std::string> {"HasRefreshedSettings"})) << "the late file is dropped";
}

TEST_F(ConfigManagerV2Test, TheLoginStatusFollowsTheDownloadsItStarts)
{
    Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply({})));
    User->Id = 7;
    auto& config = Start();
    EXPECT_EQ(config.ConfigsUpdatedStatus(), ABTestConfigValuesUpdatedStatus::NotStarted);
    // A single frame catches the state between sending the request and handling the reply; more
    // frames could run past it.
    StepFrames(1);
    EXPECT_EQ(config.ConfigsUpdatedStatus(), ABTestConfigValuesUpdatedStatus::Retrieving) << "logged in at the start";
    Frames(10);
    EXPECT_EQ(config.ConfigsUpdatedStatus(), ABTestConfigValuesUpdatedStatus::Retrieved);

    DomainEvents::Raise(UserLoggedOutEvent {});
    EXPECT_EQ(config.ConfigsUpdatedStatus(), ABTestConfigValuesUpdatedStatus::NotStarted);
    DomainEvents::Raise(UserLoggedInEvent {});
    // No frame has run since the login event, so the status must change inside the event handler
    // itself.
    EXPECT_EQ(config.ConfigsUpdatedStatus(), ABTestConfigValuesUpdatedStatus::Retrieving);
    Frames(10);
    EXPECT_EQ(config.ConfigsUpdatedStatus(), ABTestConfigValuesUpdatedStatus::Retrieved);
    EXPECT_EQ(Http->CountFor("config"), 2U);

    // The loop asks again an hour later.
    Clock().AdvanceSeconds(3601);
    Frames(10);
    EXPECT_EQ(Http->CountFor("config"), 3U);
}

TEST_F(ConfigManagerV2Test, ObjectSettingsAreReadPerType)
{
    Http->Set("config",
        testing::ScriptedHttp::Protobuf(
            SettingsReply({{"timing", R"({"Seconds": 15, "Name": "round"})"}, {"broken", "{"}})));
    auto& config = Start();
    auto fallback = std::make_shared<const TimingConfig>(TimingConfig {3, "default"});
    // Compares pointers: the getter hands back the caller's own default object, not a copy.
    EXPECT_EQ(config.GetObjectGameConfig<TimingConfig>("timing", fallback), fallback) << "before the table";
    Frames(10);
    auto timing = config.GetObjectGameConfig<TimingConfig>("timing", fallback);
    ASSERT_TRUE(timing);
    EXPECT_EQ(timing->Seconds, 15);
    // The same pointer as before proves that the text was not parsed a second time.
    EXPECT_EQ(config.GetObjectGameConfig<TimingConfig>("timing", fallback), timing) << "cached";
    auto other = config.GetObjectGameConfig<OtherConfig>("timing", nullptr);
    ASSERT_TRUE(other) << "another type reads the same text for itself";
    EXPECT_EQ(other->Seconds, 15);

    EXPECT_EQ(config.GetObjectGameConfig<TimingConfig>("broken", fallback), fallback);
    EXPECT_TRUE(Logged("Failed to parse object settings value for [broken] from value [{]"));
    EXPECT_EQ(config.GetObjectGameConfig<TimingConfig>("absent", fallback), fallback);
    // The json library keeps object members sorted by key, so Name comes before Seconds although
    // to_json lists them the other way round.
    EXPECT_TRUE(Logged("Attempted to get a game config for [absent], but no matching game config was found. "
                       "Will use the default value [{\"Name\":\"default\",\"Seconds\":3}]"));
    // The default has to be a real object: a null one would be logged as "null" and never reach
    // the message about the missing JSON form.
    auto otherDefault = std::make_shared<const OtherConfig>();
    EXPECT_EQ(config.GetObjectGameConfig<OtherConfig>("absent", otherDefault), otherDefault);
    EXPECT_TRUE(Logged("The default value could not be serialized - Error the type has no JSON form"));
}

TEST_F(ConfigManagerV2Test, TheNextSplashTipIsNeverTheLastOfSeveral)
{
    const std::string tips = R"([{"Value": "first"}, {"Value": "second"}, {"Value": "third"}])";
    Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply({{"splash-screen-tips", tips}})));
    auto& config = Start();
    Frames(10);
    std::set<std::string> picked;
    // Repeats the pick to collect every tip that can come up. If both are equally likely, 60 picks
    // miss one of them with a chance of about 2 in 2^60.
    for (int i = 0; i < 60; ++i) {
        config.GetNextSplashScreenTip();
        picked.insert(OrvantaPlayerPrefs::GetString("NextSplashScreenTip"));
    }
    EXPECT_EQ(picked, (std::set<std::string> {"first", "second"}));

    struct Case {
        const char* Tips;
        const char* Expected;
    };
    // A lone tip is used even though it is also the last, while an empty list or an empty text
    // leaves the stored tip alone.
    for (const auto& c :
        {Case {R"([{"Value": "only"}])", "only"}, Case {"[]", "kept"}, Case {R"([{"Value": ""}])", "kept"}}) {
        OrvantaPlayerPrefs::SetString("NextSplashScreenTip", "kept");
        Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply({{"splash-screen-tips", c.Tips}})));
        // No explicit pick follows, so the stored tip can change only through the download being
        // applied.
        config.DownloadSettings();
        Frames(10);
        EXPECT_EQ(OrvantaPlayerPrefs::GetString("NextSplashScreenTip"), c.Expected) << c.Tips;
    }
}

// The localization hears of the first table once, whichever table it is.
TEST_F(ConfigManagerV2Test, TheTextOverridesStartWithTheFirstTable)
{
    // Counts how often the manager asks for the overrides to be set up; its GetString finds
    // nothing.
    struct Localization final : IConfigLocalization {
        int Hooked = 0;
        std::optional<std::string> GetString(
            const std::string&, const std::optional<std::string>&, const std::optional<std::string>&) override
        {
            return std::nullopt;
        }
        void InitializeConfigStringsOverrides() override { ++Hooked; }
    };
    auto localization = std::make_shared<Localization>();
    CommonServiceFactory::Register<IConfigLocalization>(localization);
    Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply({})));
    Start();
    Frames(10);
    EXPECT_EQ(localization->Hooked, 1);
    // A second table arrives, yet the count must stay at 1.
    Manager->DownloadSettings();
    Frames(10);
    EXPECT_EQ(localization->Hooked, 1);
    CommonServiceFactory::Unregister<IConfigLocalization>();
}

// Pins keys as literal texts, because they must match the server's table and some differ from the
// constant's name, such as "JoinAFamilyPopupCounter".
TEST(ConfigConstants, KeysDefaultsAndSharedDefaults)
{
    namespace C = ConfigConstants;
    EXPECT_STREQ(C::Ads::BannerAds::DisplayDay.Key, "BannerAdsDisplayDay");
    EXPECT_EQ(C::Ads::BannerAds::DisplayDay.Default, 120);
    EXPECT_EQ(C::Ads::GlobalTurnsForInterstitial::PvP.Default, -1);
    EXPECT_STREQ(C::Families::JoinFamilyNowPopupResetSeconds.Key, "JoinAFamilyPopupCounter");
    EXPECT_STREQ(C::EventLobby::V2::Enabled.Key, "is-event-lobbyV2-enabled");
    EXPECT_STREQ(C::VanityGameboard::TradeInFallbackKey, C::VanityGameboard::TradeInFallback.Key);
    EXPECT_FLOAT_EQ(C::TactileFeedback::ReadSpeedWordsPerSecond.Default, 3.5F);
    EXPECT_STREQ(C::IncentivizedVideo::ButtonColorOverride::ButtonType::Scratchers.Default, "c22dff");
    EXPECT_EQ(C::ServerDrivenConfigs::IncentivizedVideoKeys(),
        (std::vector<std::string> {"incentivized_video_daily_free_bonus_roll",
            "incentivized_video_daily_tournament_free_entry", "incentivized_video_daily_scratcher",
            "incentivized_video_daily_daily_team_goal", "incentivized_video_daily_maze_currency",
            "incentivized_video_daily_vanity_dazu", "incentivized_video_daily_vanity_frame"}));

    EXPECT_EQ(C::Ads::InterstitialTurnsToShow::PvP.Default()->size(), 13U);
    // Compares addresses, not contents: two calls must return a reference to one and the same
    // object.
    EXPECT_EQ(
        &C::StoreConfig::StoreListingDefaultColors.Default(), &C::StoreConfig::StoreListingDefaultColors.Default())
        << "built once and shared";
    EXPECT_EQ(C::StoreConfig::StoreListingDefaultColors.Default()->at("PanelShading"), "#cc6d38");
    EXPECT_EQ(*C::StoreConfig::ActiveStoreTabs.Default(), (std::vector<std::string> {"BonusRollStore"}));
}

} // namespace
} // namespace ruvo
