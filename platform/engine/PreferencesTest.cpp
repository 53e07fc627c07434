/*
 * Checks the preference store through its public calls, mostly by saving with one instance and
 * reading the same path with another, so that a value has to travel through the file. The fixture
 * gives each test its own folder and a console capture. The captured log matters because opening a
 * bad file still returns a usable store, and the warning is what tells the cases apart. Other
 * cases put broken, blocking or leftover files at the path, race two writers against a reader, and
 * let a world do the saving.
 */
#include "platform/engine/Preferences.h"

#include "platform/engine/SafeFile.h"
#include "testing/EngineFixture.h"
#include "testing/FileFaults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace ruvo::engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    testing::ConsoleCapture console;
    testing::TemporaryFolder folder;
    // Must stay declared after folder, since members are initialised in declaration order and this
    // path is built from it. The data folder is not created here, so a test that does not create
    // it relies on Save to do so.
    std::filesystem::path file = folder.Path() / "data" / "Preferences-v1.json";

    void WriteFile(const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before a store opens it.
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
    // The first store went out of scope above, so these values can only come from the file.
    auto reopened = Preferences::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("GAME_LOCALID_KEY"), -3);
    EXPECT_EQ(reopened->GetFloat("Volume"), 0.25f);
    EXPECT_EQ(reopened->GetString("ServerOverride"), "Staging \"quoted\" \xc3\xa9");
    EXPECT_FALSE(reopened->HasKey("Doomed"));
    // The first open found no file at all, which must not count as a problem worth a warning.
    EXPECT_EQ(console.Entries().size(), 0u);

    struct stat info { };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and keeps the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "no temporary file";
}

TEST_F(PreferencesTest, GivesTheDefaultForMissingKeysAndOtherTypes)
{
    auto preferences = Preferences::InMemory();
    preferences->SetString("Name", "value");
    // The key exists but holds a string, so the default 9 comes back instead of a conversion or an
    // error.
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
    // Each text must be refused as a whole. The numeric cases guard against narrowing: 4294967297
    // cut to 32 bits would be 1 and pass as a valid format, 99999999999 does not fit an int, and
    // 1e300 is beyond the largest float. The run of brackets tries deep nesting.
    const char* corrupt[] = {
        "not json at all",
        "{\"Format\":1,\"Values\":{\"a\":{\"int\":\"seven\"}}}",
        "{\"Format\":2,\"Values\":{}}",
        "{\"Format\":4294967297,\"Values\":{}}", // 2^32 + 1 is not version 1
        "{\"Format\":1,\"Values\":{\"big\":{\"int\":99999999999}}}",
        // 2^64 - 1 must not wrap to -1, nor 2^63 to a negative number.
        "{\"Format\":1,\"Values\":{\"big\":{\"int\":18446744073709551615}}}",
        "{\"Format\":1,\"Values\":{\"big\":{\"int\":9223372036854775808}}}",
        "{\"Format\":1,\"Values\":{\"big\":{\"float\":1e300}}}",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
        "",
    };
    for (const char* text : corrupt) {
        SCOPED_TRACE(text);
        // Without this the warnings of earlier texts would add up and the count of exactly one
        // would fail on the second pass.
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
    // A plain file stands where the path needs a folder, so the write fails whatever the user's
    // rights; a test based on permission bits would not fail for root.
    auto blocked = Preferences::OpenFile(folder.Path() / "data" / "Preferences-v1.json" / "inside");
    blocked->SetInt("a", 1);
    EXPECT_FALSE(blocked->Save());
    EXPECT_EQ(console.Count(ConsoleSeverity::Warning, "cannot write"), 1u);
}

TEST_F(PreferencesTest, AFifoAtThePathIsRefusedWithoutBlocking)
{
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(testing::MakeFifo(file));
    std::shared_ptr<Preferences> preferences;
    // Opening a FIFO for reading normally waits for a writer, and none exists here. The pointer is
    // declared outside the lambda so that the store can be checked afterwards.
    EXPECT_TRUE(testing::ReturnsWithoutBlocking(file, [&] { preferences = Preferences::OpenFile(file); }));
    ASSERT_TRUE(preferences);
    EXPECT_FALSE(preferences->HasKey("a"));
    EXPECT_EQ(console.Count(ConsoleSeverity::Warning, "cannot read"), 1u);
}

// Temporary files left by saves that a kill interrupted go at the next load; a fresh one may belong to a save
// of another process and stays, as does a file that only looks similar.
TEST_F(PreferencesTest, LoadingRemovesTheTemporaryFilesOfKilledSaves)
{
    WriteFile("{\"Format\":1,\"Values\":{\"a\":{\"int\":1}}}");
    // The ages bracket the limit: five minutes and thirty hours are old enough to be removed, zero
    // seconds is not.
    const auto stale = testing::LeaveKilledSave(file, "00112233445566aa", std::chrono::minutes(5));
    const auto staleToo = testing::LeaveKilledSave(file, "ffeeddccbbaa9988", std::chrono::hours(30));
    const auto fresh = testing::LeaveKilledSave(file, "0123456789abcdef", std::chrono::seconds(0));
    const auto similar = file.parent_path() / "notes.tmp";
    std::ofstream(similar) << "x";
    // At one hour this file is older than the five-minute leftover that gets removed, so it
    // survives because of its name and not its age.
    std::filesystem::last_write_time(similar, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    EXPECT_EQ(Preferences::OpenFile(file)->GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(staleToo));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_TRUE(std::filesystem::exists(similar));
}

// Two stores of one file (two processes, as far as the file is concerned) saving at once: every save lands
// whole, and a reader never finds a file it cannot parse.
TEST_F(PreferencesTest, TwoWritersOfOneFileNeverCorruptIt)
{
    std::filesystem::create_directories(file.parent_path());
    auto first = Preferences::OpenFile(file);
    auto second = Preferences::OpenFile(file);
    // Shared between threads, hence atomic. The unreadable counter below can be a plain int
    // because only the reader changes it and the test looks at it after the join.
    std::atomic<int> failedSaves = 0;
    std::atomic<bool> writing = true;
    auto writer = [&](Preferences& store, const std::string& text) {
        for (int i = 0; i < 150; ++i) {
            // The text differs on every pass, so each Save has a change to write; an unchanged
            // store would skip the file and the race would not happen.
            store.SetString("Who", text + std::to_string(i));
            if (!store.Save())
                ++failedSaves;
        }
    };
    int unreadable = 0;
    std::thread a(writer, std::ref(*first), std::string(2000, 'a'));
    // The lengths differ (2000 and 3000 characters), so a short text written over a long one would
    // leave a tail that does not parse.
    std::thread b(writer, std::ref(*second), std::string(3000, 'b'));
    std::thread reader([&] {
        while (writing) {
            std::ifstream in(file, std::ios::binary);
            // Until the first save lands there is no file, which is not a failure.
            if (!in)
                continue;
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Preferences::Values values;
            if (!Preferences::Parse(text, values))
                ++unreadable;
        }
    });
    a.join();
    b.join();
    // Cleared only after both writers are done, so reading covers all the saves, and before the
    // reader's join, which would otherwise never return.
    writing = false;
    reader.join();
    EXPECT_EQ(failedSaves, 0);
    EXPECT_EQ(unreadable, 0);
    // Either writer may have saved last, so only the key is checked and not its value.
    EXPECT_TRUE(Preferences::OpenFile(file)->HasKey("Who"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "no temporary file";
}

TEST_F(PreferencesTest, ASaveSyncsItsFolderAfterTheRename)
{
    auto preferences = Preferences::OpenFile(file);
    preferences->SetInt("a", 1);
    // Taken after the open, so only syncs from here on count towards the increase.
    const auto before = SafeFile::FolderSyncCount();
    ASSERT_TRUE(preferences->Save());
    EXPECT_GT(SafeFile::FolderSyncCount(), before);
}

TEST_F(PreferencesTest, TheWorldSavesWhenTheApplicationPauses)
{
    testing::FakeClock* clock = nullptr;
    auto fake = std::make_shared<testing::FakeClock>();
    clock = fake.get();
    WorldOptions options;
    options.Clock = fake;
    // Points the world at the fixture's data folder, so its store and the file reopened below are
    // the same.
    options.Facts.PersistentDataPath = folder.Path() / "data";
    World world(options);
    world.GetPreferences().SetInt("Launches", 1);
    world.GetApplication().NotifyPause(true);
    clock->AdvanceSeconds(0.1);
    // Nothing here calls Save; the step after the pause notice has to lead to it.
    world.Step();
    // The world is still alive at this point, so the value cannot come from a save made while it
    // shuts down.
    EXPECT_EQ(Preferences::OpenFile(file)->GetInt("Launches"), 1);
}

} // namespace
} // namespace ruvo::engine
