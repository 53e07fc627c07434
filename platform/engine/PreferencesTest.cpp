#include "platform/engine/Preferences.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace ruvo::engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    testing::ConsoleCapture console;
    testing::TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "data" / "Preferences-v1.json";

    void WriteFile(const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

TEST_F(PreferencesTest, KeepsTypedValuesAcrossInstances)
{
    {
        auto preferences = Preferences::OpenFile(file);
        preferences->SetInt("GAME_LOCALID_KEY", -3);
        preferences->SetFloat("Volume", 0.25f);
        preferences->SetString("ServerOverride", "Staging \"quoted\" \xc3\xa9");
        preferences->SetString("Doomed", "x");
        preferences->DeleteKey("Doomed");
        ASSERT_TRUE(preferences->Save());
    }
    auto reopened = Preferences::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("GAME_LOCALID_KEY"), -3);
    EXPECT_EQ(reopened->GetFloat("Volume"), 0.25f);
    EXPECT_EQ(reopened->GetString("ServerOverride"), "Staging \"quoted\" \xc3\xa9");
    EXPECT_FALSE(reopened->HasKey("Doomed"));
    EXPECT_EQ(console.Entries().size(), 0u);

    struct stat info { };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(PreferencesTest, GivesTheDefaultForMissingKeysAndOtherTypes)
{
    auto preferences = Preferences::InMemory();
    preferences->SetString("Name", "value");
    EXPECT_EQ(preferences->GetInt("Name", 9), 9);
    EXPECT_EQ(preferences->GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(preferences->GetString("Missing", "fallback"), "fallback");
    preferences->SetInt("Name", 4); // a new type replaces the old value
    EXPECT_EQ(preferences->GetString("Name", "gone"), "gone");
    EXPECT_EQ(preferences->GetInt("Name"), 4);
    preferences->DeleteAll();
    EXPECT_FALSE(preferences->HasKey("Name"));
    EXPECT_TRUE(preferences->Save());
}

TEST_F(PreferencesTest, ReadsACorruptFileAsEmptyWithAWarning)
{
    const char* corrupt[] = {
        "not json at all",
        "{\"Format\":1,\"Values\":{\"a\":{\"int\":\"seven\"}}}",
        "{\"Format\":2,\"Values\":{}}",
        "{\"Format\":1,\"Values\":{\"big\":{\"int\":99999999999}}}",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
        "",
    };
    for (const char* text : corrupt) {
        SCOPED_TRACE(text);
        console.Clear();
        WriteFile(text);
        auto preferences = Preferences::OpenFile(file);
        EXPECT_FALSE(preferences->HasKey("a"));
        EXPECT_EQ(console.Count(ConsoleSeverity::Warning, "is corrupt"), 1u);
        // Still usable, and the next save replaces the bad file.
        preferences->SetInt("a", 1);
        ASSERT_TRUE(preferences->Save());
        EXPECT_EQ(Preferences::OpenFile(file)->GetInt("a"), 1);
    }
}

TEST_F(PreferencesTest, ReportsAFileItCannotWrite)
{
    WriteFile("");
    auto blocked = Preferences::OpenFile(folder.Path() / "data" / "Preferences-v1.json" / "inside");
    blocked->SetInt("a", 1);
    EXPECT_FALSE(blocked->Save());
    EXPECT_EQ(console.Count(ConsoleSeverity::Warning, "cannot write"), 1u);
}

TEST_F(PreferencesTest, TheWorldSavesWhenTheApplicationPauses)
{
    testing::FakeClock* clock = nullptr;
    auto fake = std::make_shared<testing::FakeClock>();
    clock = fake.get();
    WorldOptions options;
    options.Clock = fake;
    options.Facts.PersistentDataPath = folder.Path() / "data";
    World world(options);
    world.GetPreferences().SetInt("Launches", 1);
    world.GetApplication().NotifyPause(true);
    clock->AdvanceSeconds(0.1);
    world.Step();
    EXPECT_EQ(Preferences::OpenFile(file)->GetInt("Launches"), 1);
}

} // namespace
} // namespace ruvo::engine
