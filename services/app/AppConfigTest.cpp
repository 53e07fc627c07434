/*
 * Checks AppConfig and the preference helpers against the fixture's preference store, data folder
 * and console. Most tests write a raw value and read it through the code under test, or the other
 * way round, so the stored form is pinned as well as the answer. AppConfig keeps its caches in
 * statics that outlive a test, which is why the fixture class clears them before and after each
 * one.
 */
#include "services/app/AppConfig.h"
#include "services/app/PreferenceStoreExtras.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace ruvo {
namespace {

namespace fs = std::filesystem;
using engine::ConsoleSeverity;

class AppConfigTest : public testing::EngineFixture {
protected:
    void SetUp() override { AppConfig::ResetCaches(); }
    void TearDown() override
    {
        // Caches and handlers are static state and go before the base class tears down its own
        // part. A handler left registered could write into a local variable of a finished test.
        AppConfig::ResetCaches();
        DomainEvents::RemoveAllHandlers();
        EngineFixture::TearDown();
    }
};

TEST_F(AppConfigTest, TogglesReadOneAsOnAbsentAsOnAndAnythingElseAsOff)
{
    struct Toggle {
        const char* Key;
        bool (*Get)();
        void (*Set)(bool);
    };
    // Presence is left out because its getter caches: after the first read, the 2 written straight
    // into the store would not be seen.
    const Toggle toggles[] = {
        {AppConfig::soundPrefsKey, AppConfig::IsAudioEnabled, AppConfig::SetAudioEnabled},
        {AppConfig::notificationsSoundPrefsKey, AppConfig::IsNotificationSoundEnabled,
            AppConfig::SetNotificationSoundEnabled},
        {AppConfig::shinyDazuPrefsKey, AppConfig::IsShinyDazuEnabled, AppConfig::SetShinyDazuEnabled},
        {AppConfig::scratchersPrefsKey, AppConfig::AreScratchersEnabled, AppConfig::SetScratchersEnabled},
        {AppConfig::promotedPallosPrefsKey, AppConfig::PromotedPallosActivated, AppConfig::SetPromotedPallosActivated},
        {AppConfig::turnCardSortPrefsKey, AppConfig::TurnCardSortNewestFirst, AppConfig::SetTurnCardSortNewestFirst},
    };
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle.Key);
        EXPECT_TRUE(toggle.Get());
        // 2 is neither of the values the setters write; it shows that the getter compares with 1
        // and does not merely test for non-zero.
        Preferences().SetInt(toggle.Key, 2);
        EXPECT_FALSE(toggle.Get());
        toggle.Set(true);
        EXPECT_EQ(Preferences().GetInt(toggle.Key), 1);
        toggle.Set(false);
        EXPECT_EQ(Preferences().GetInt(toggle.Key), 0);
        // Absent reads as on, so off here also proves that the 0 was really stored.
        EXPECT_FALSE(toggle.Get());
    }
}

TEST_F(AppConfigTest, AudioSetterRaisesTheChangeAndPresenceIsCachedAfterTheFirstRead)
{
    std::vector<bool> raised;
    auto handler = DomainEvents::RegisterDomainEventHandler<OnAudioEnabledChangedEvent>(
        [&](const OnAudioEnabledChangedEvent& e) { raised.push_back(e.Enabled); });
    AppConfig::SetAudioEnabled(false);
    // Exactly one event, already delivered when the setter returns.
    EXPECT_EQ(raised, std::vector<bool> {false});

    // Nothing is stored yet, so this read caches the default, on. The 0 written next must not
    // change the answer.
    EXPECT_TRUE(AppConfig::IsPresenceEnabled());
    Preferences().SetInt(AppConfig::presencePrefsKey, 0); // not read again
    EXPECT_TRUE(AppConfig::IsPresenceEnabled());
    AppConfig::SetPresenceEnabled(false);
    EXPECT_FALSE(AppConfig::IsPresenceEnabled());
    // The default 5 would show up if the key were absent, so 0 can only be the stored value.
    EXPECT_EQ(Preferences().GetInt(AppConfig::presencePrefsKey, 5), 0);
}

TEST_F(AppConfigTest, BuildInfoWithoutTheResourceIsVersionAndLocal)
{
    EXPECT_EQ(AppConfig::BuildNumber(), "local");
    // Only the "v" and the ending are checked, so the test need not change with the version
    // number.
    EXPECT_TRUE(AppConfig::BuildInfo().starts_with("v"));
    EXPECT_TRUE(AppConfig::BuildInfo().ends_with(" (local)"));
}

TEST_F(AppConfigTest, ServerUrlsAreHttpsOnlyOutsideDeveloperBuilds)
{
    EXPECT_TRUE(AppConfig::IsAllowedServerUrl("https://api.example.test"));
    EXPECT_FALSE(AppConfig::IsAllowedServerUrl("ftp://api.example.test"));
#if RUVO_DEVELOPER
    EXPECT_TRUE(AppConfig::IsAllowedServerUrl("http://127.0.0.1:8080"));
    // Checks only that the build contains the environment. An unset variable still gives a value,
    // the empty text, so the test needs no configured address.
    EXPECT_TRUE(AppConfig::ApiUrl(ServerConfig::Staging).has_value());
#else
    EXPECT_FALSE(AppConfig::IsAllowedServerUrl("http://127.0.0.1:8080"));
    EXPECT_FALSE(AppConfig::ApiUrl(ServerConfig::Staging).has_value());
#endif
    // Auto shares the case of Production and therefore has a value in both kinds of build.
    EXPECT_TRUE(AppConfig::ApiUrl(ServerConfig::Auto).has_value());
}

TEST_F(AppConfigTest, ClearAllDataWipesTheDataFolderOnlyAndNeverFollowsLinks)
{
    // Holds the targets of the links made below. Its files must survive, which shows that the wipe
    // does not go through a link.
    testing::TemporaryFolder outside;
    const auto keep = outside.Path() / "keep.txt";
    std::ofstream(keep) << "x";
    fs::create_directories(outside.Path() / "folder");
    std::ofstream(outside.Path() / "folder" / "inner.txt") << "x";

    const auto& data = DataFolder();
    std::ofstream(data / "Settings-v2.dat") << "x";
    fs::create_directories(data / "DiskBasedCacheDirectory");
    std::ofstream(data / "DiskBasedCacheDirectory" / "a") << "x";
    fs::create_directories(data / "DownloadableContent" / "item");
    std::ofstream(data / "DownloadableContent" / "item" / "b") << "x";
    fs::create_symlink(keep, data / "link-to-file");
    // The link bears the name of a folder that ClearAllData clears, the case in which following it
    // would empty a folder outside the data folder.
    fs::create_directory_symlink(outside.Path() / "folder", data / "RemoteContentCache");
    fs::create_directories(data / "Other");
    Preferences().SetInt("Anything", 3);

    AppConfig::ClearAllData();

    EXPECT_FALSE(fs::exists(data / "Settings-v2.dat"));
    EXPECT_FALSE(fs::exists(data / "DiskBasedCacheDirectory"));
    EXPECT_FALSE(fs::exists(data / "DownloadableContent"));
    // exists on the path alone would follow the link and also say no for one whose target is
    // missing. Asking for the link's own status proves that the link itself is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "link-to-file")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "RemoteContentCache")));
    EXPECT_TRUE(fs::exists(data / "Other")); // folders other than the named ones stay
    EXPECT_TRUE(fs::exists(keep));
    EXPECT_TRUE(fs::exists(outside.Path() / "folder" / "inner.txt"));
    EXPECT_FALSE(Preferences().HasKey("Anything"));
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "Deleted " + (data / "Settings-v2.dat").string()), 1u);
}

TEST_F(AppConfigTest, ClearDiskBasedCacheLogsWhenThereIsNothing)
{
    AppConfig::ClearDiskBasedCacheIfExists(true);
    // The logged message goes on with the folder's path; the expected text is only its beginning.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "Nothing to clear at "), 1u);
}

TEST_F(AppConfigTest, BoolHelpersStoreOneAndZero)
{
    EXPECT_TRUE(PreferenceStoreExtras::GetBool("k", true));
    EXPECT_FALSE(PreferenceStoreExtras::GetBool("k", false));
    PreferenceStoreExtras::SetBool("k", false);
    // The default 9 tells a stored 0 from an absent key.
    EXPECT_EQ(Preferences().GetInt("k", 9), 0);
    EXPECT_FALSE(PreferenceStoreExtras::GetBool("k", true));
    Preferences().SetInt("k", 2);
    // The default true is not used, because the key exists; its 2 is not 1 and so reads as false.
    EXPECT_FALSE(PreferenceStoreExtras::GetBool("k", true));
}

TEST_F(AppConfigTest, DatesRoundTripWithTheirKind)
{
    using Kind = StoredDateTime::Kind;
    struct Case {
        const char* Text;
        Kind DateKind;
    };
    // The ending decides the kind: Z is Utc, an offset is Local, none is Unspecified. The cases
    // include a leap day, the first day of year 1, and a last fractional digit that would be lost
    // if the time were rounded to microseconds.
    for (const Case c :
        {Case {"2026-12-27T23:18:16.1234567Z", Kind::Utc}, Case {"2024-02-29T00:00:00.0000000+05:30", Kind::Local},
            Case {"0001-01-01T00:00:00.0000000-08:00", Kind::Local},
            Case {"2026-01-02T03:04:05.0000001", Kind::Unspecified}}) {
        SCOPED_TRACE(c.Text);
        auto parsed = StoredDateTime::Parse(c.Text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->DateKind, c.DateKind);
        PreferenceStoreExtras::SetDateTime("d", *parsed);
        // The text must come back character for character, including all seven fractional digits
        // and the offset.
        EXPECT_EQ(Preferences().GetString("d"), c.Text);
        EXPECT_EQ(PreferenceStoreExtras::GetDateTime("d", {}), *parsed);
    }
    const StoredDateTime fallback {42, Kind::Utc, {}};
    EXPECT_EQ(PreferenceStoreExtras::GetDateTime("absent", fallback), fallback);
    // The refused forms include a day that February lacks, a space in place of the T, a point
    // without digits after it, and an offset of a single digit.
    for (const char* bad :
        {"", "2026-02-30T00:00:00Z", "2026-01-01 00:00:00", "2026-01-01T00:00:00.Z", "2026-01-01T00:00:00+5"}) {
        SCOPED_TRACE(bad);
        Preferences().SetString("d", bad);
        // A key that exists but cannot be parsed gives the fallback, just like an absent one.
        EXPECT_EQ(PreferenceStoreExtras::GetDateTime("d", fallback), fallback);
    }
    // A second has 10,000,000 ticks, so the remainder drops the whole seconds and .5 leaves
    // 5,000,000. A single fractional digit counts as tenths, not as one tick.
    EXPECT_EQ(StoredDateTime::Parse("2026-01-01T00:00:00.5Z")->Ticks % 10'000'000, 5'000'000);
}

TEST_F(AppConfigTest, PrintKeyToLogReadsTheKeyAsTheGivenType)
{
    Preferences().SetInt("n", 1);
    // The same stored 1 is printed as "True" or as "1", depending on the type passed. The later
    // call with Other must not add a second "n - 1", since that line is expected once.
    PreferenceStoreExtras::PrintKeyToLog("n", PreferenceStoreExtras::ValueType::Boolean);
    PreferenceStoreExtras::PrintKeyToLog("n", PreferenceStoreExtras::ValueType::Integer);
    PreferenceStoreExtras::PrintKeyToLog("n", PreferenceStoreExtras::ValueType::Other);
    PreferenceStoreExtras::PrintKeyToLog("missing", PreferenceStoreExtras::ValueType::Text);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "n - True"), 1u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "n - 1"), 1u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Log, "Key [missing] does not exist"), 1u);
}

} // namespace
} // namespace ruvo
