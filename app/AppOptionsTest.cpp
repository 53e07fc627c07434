/*
 * Tests the command-line parser, the choice of the default data folder and its preparation by
 * calling the functions directly. Most tests walk a table of inputs and expected results. The
 * error texts are compared in full, so rewording a message means editing the table with it. The
 * folder tests use the real file system inside a TemporaryFolder, and the last one forks a child
 * so that dropping root's rights does not affect the rest of the run.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

using ruvo::LogLevel;
using ruvo::app::AppOptions;
using ruvo::app::ParseAppOptions;

TEST(AppOptions, ParsesEveryOptionInBothSpellings)
{
    // Mixes separate and "=" values in one call, and gives the level in capitals to show that case
    // does not matter.
    auto result = ParseAppOptions({"--data", "/tmp/d", "--server=https://example.test", "--frames=12", "--headless",
        "--log-level", "DEBUG", "--log-file"});
    // ASSERT leaves the test at once, so the lines below do not dereference an empty optional; the
    // parser's own message is printed as the reason.
    ASSERT_TRUE(result.Options) << result.Error;
    EXPECT_EQ(result.Options->DataFolder, "/tmp/d");
    EXPECT_EQ(result.Options->ServerBaseUrl, "https://example.test");
    EXPECT_EQ(result.Options->Frames, AppOptions::FrameMode::Count);
    EXPECT_EQ(result.Options->FrameCount, 12);
    EXPECT_TRUE(result.Options->Headless);
    EXPECT_EQ(result.Options->LogLevel, LogLevel::Debug);
    EXPECT_TRUE(result.Options->LogToFile);

    // A value that starts with "-" is given with "=".
    result = ParseAppOptions({"--data=-odd", "--server", "http://localhost:8080"});
    ASSERT_TRUE(result.Options) << result.Error;
    EXPECT_EQ(result.Options->DataFolder, "-odd");
    EXPECT_EQ(result.Options->ServerBaseUrl, "http://localhost:8080");
}

TEST(AppOptions, DefaultsRunUntilQuitAtInfo)
{
    // A lone "--" is consumed by getopt, which leaves optind equal to argc, so nothing remains to
    // be called unexpected.
    for (const std::vector<std::string>& args : {std::vector<std::string> {}, {"--"}}) {
        auto result = ParseAppOptions(args);
        ASSERT_TRUE(result.Options) << result.Error;
        EXPECT_EQ(result.Options->Frames, AppOptions::FrameMode::UntilQuit);
        EXPECT_FALSE(result.Options->Headless);
        EXPECT_EQ(result.Options->LogLevel, LogLevel::Info);
        EXPECT_FALSE(result.Options->LogToFile);
    }
}

TEST(AppOptions, RejectsBadInputWithAClearError)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // "--frames=-1" needs the "=" to reach the number check, since a separate "-1" would be taken
    // for an option. "9000x10" has the shape of a size and so gets the range error, while "big"
    // does not and is reported as a stray argument.
    const Case cases[] = {
        {{"--frames", "ten"}, "option --frames needs a whole number of frames, got \"ten\""},
        {{"--frames=-1"}, "option --frames needs a whole number of frames, got \"-1\""},
        {{"--frames"}, "option --frames needs a value"},
        {{"--server", "ftp://x"}, "option --server needs an http:// or https:// URL, got \"ftp://x\""},
        {{"--data="}, "option --data needs a non-empty value"},
        {{"--colour"}, "unknown option \"--colour\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--log-level", "loud"},
            "option --log-level needs one of trace, debug, info, warn, error, fatal, got \"loud\""},
        // The missing value of an option is an error, never the next option taken as its value.
        {{"--data", "--headless"},
            "option --data needs a value (got the option \"--headless\"; write --data=VALUE for a value that "
            "starts with \"-\")"},
        {{"--server", "-h"},
            "option --server needs a value (got the option \"-h\"; write --server=VALUE for a value that starts "
            "with \"-\")"},
        // "--" ends the options; the host takes no other arguments.
        {{"--", "--headless"}, "unexpected argument \"--headless\""},
        {{"frames"}, "unexpected argument \"frames\""},
        // The window's size and shape.
        {{"--window=540"}, "option --window needs a size WIDTHxHEIGHT (1 to 8192 pixels each), got \"540\""},
        {{"--window=0x960"}, "option --window needs a size WIDTHxHEIGHT (1 to 8192 pixels each), got \"0x960\""},
        {{"--window", "9000x10"}, "option --window needs a size WIDTHxHEIGHT (1 to 8192 pixels each), got \"9000x10\""},
        {{"--window", "big"}, "unexpected argument \"big\""},
        {{"--device", "phablet"}, "option --device needs one of classic, tall, notch, got \"phablet\""},
        {{"--window", "--headless"}, "options --window and --device show a window; --headless runs without one"},
        {{"--device=notch", "--window=300x500"},
            "option --device sets the screen's size; give --window without a size"},
    };
    // All cases run in one process, so each parse after the first also shows that getopt's global
    // state was reset after a failure.
    for (const auto& c : cases) {
        auto result = ParseAppOptions(c.args);
        EXPECT_FALSE(result.Options) << c.error;
        EXPECT_EQ(result.Error, c.error);
    }
    // A parse starts afresh after an error.
    EXPECT_TRUE(ParseAppOptions({"--headless"}).Options);
}

TEST(AppOptions, WindowTakesASizeEitherWayAndDeviceAPhoneShape)
{
    struct Case {
        std::vector<std::string> args;
        int width, height;
        const char* device;
    };
    // The "--frames 2" after a separate size checks that parsing resumes behind the size. With
    // --device the width and height stay at 540 and 960: the profile is stored by name and its
    // size is not copied into these fields.
    const Case cases[] = {
        {{"--window"}, 540, 960, ""},
        {{"--window", "300x500", "--frames", "2"}, 300, 500, ""},
        {{"--window=1080x1920"}, 1080, 1920, ""},
        {{"--device", "notch"}, 540, 960, "notch"},
        {{"--window", "--device=tall"}, 540, 960, "tall"},
    };
    for (const auto& c : cases) {
        auto result = ParseAppOptions(c.args);
        ASSERT_TRUE(result.Options) << result.Error;
        EXPECT_TRUE(result.Options->Window);
        EXPECT_EQ(result.Options->WindowWidth, c.width);
        EXPECT_EQ(result.Options->WindowHeight, c.height);
        EXPECT_EQ(result.Options->DeviceProfile, c.device);
    }
    EXPECT_FALSE(ParseAppOptions({}).Options->Window) << "no window unless asked: scripts run without one";
    const auto* notch = ruvo::app::FindDeviceProfile("notch");
    // Stops the test before the null pointer would be used.
    ASSERT_NE(notch, nullptr);
    EXPECT_GT(notch->InsetTop, 0) << "the notch profile has a notch";
}

TEST(AppOptions, DefaultDataFolderFollowsTheEnvironment)
{
    struct Case {
        std::map<std::string, std::string> environment;
        const char* folder;
    };
    // The cases go down the order of preference: an absolute XDG_DATA_HOME wins, a relative one is
    // passed over for HOME, and an empty or unset HOME leaves the working folder.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/ruvo"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}, "/h/.local/share/ruvo"},
        {{{"HOME", ""}}, "/work/ruvo-data"},
        {{}, "/work/ruvo-data"},
    };
    for (const auto& c : cases) {
        // The returned pointer leads into the map's own string, which outlives the call because
        // the table stays in scope.
        auto lookup = [&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(ruvo::app::DefaultDataFolder(lookup, "/work"), c.folder);
    }
}

namespace {

// A fresh folder for one test, made in the constructor and deleted with its contents in the
// destructor, also when an ASSERT leaves the test early.
struct TemporaryFolder {
    TemporaryFolder()
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string; Path
        // copies the result before that string is gone.
        std::string pattern = (std::filesystem::temp_directory_path() / "ruvo-app-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder()
    {
        std::error_code error;
        // Gives the owner full rights again so that the contents can be removed. The error_code
        // overloads keep the destructor from throwing.
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(Path, error);
    }
    std::filesystem::path Path;
};

} // namespace

TEST(AppDataFolder, CreatesAPrivateFolderAndKeepsAnExistingOne)
{
    TemporaryFolder temporary;
    // The parent "a" does not exist either, so this covers creating the whole chain.
    const auto fresh = temporary.Path / "a" / "ruvo";
    EXPECT_EQ(ruvo::app::PrepareDataFolder(fresh), "");
    EXPECT_EQ(std::filesystem::status(fresh).permissions(), std::filesystem::perms::owner_all);

    const auto shared = temporary.Path / "shared";
    std::filesystem::create_directory(shared);
    // Set explicitly because the mode from create_directory depends on the umask. 0750 differs
    // from 0700, so a wrongly narrowed folder would show.
    std::filesystem::permissions(shared, std::filesystem::perms(0750));
    EXPECT_EQ(ruvo::app::PrepareDataFolder(shared), "");
    EXPECT_EQ(std::filesystem::status(shared).permissions(), std::filesystem::perms(0750));
}

TEST(AppDataFolder, RefusesAFileAndAFolderItCannotWrite)
{
    TemporaryFolder temporary;
    const auto file = temporary.Path / "file";
    std::fclose(std::fopen(file.c_str(), "w"));
    EXPECT_EQ(ruvo::app::PrepareDataFolder(file), "the data folder \"" + file.string() + "\" is not a folder");

    // A read-only folder. The superuser may write anywhere, so the check runs in a child process
    // that has given up its rights (when the test runs as root) on a folder it owns.
    const auto readOnly = temporary.Path / "read-only";
    std::filesystem::create_directory(readOnly);
    // mkdtemp makes the folder 0700. Without search permission for others, the unprivileged child
    // could not reach the folder inside and would get a different error.
    std::filesystem::permissions(temporary.Path, std::filesystem::perms(0755));
    const uid_t unprivileged = 65534;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(readOnly.c_str(), unprivileged, unprivileged), 0);
    }
    // Comes after the chown, so the owner bits apply to the child: it may list and enter the
    // folder but not write, which makes access fail with EACCES.
    std::filesystem::permissions(readOnly, std::filesystem::perms(0500));
    const std::string expected
        = "the data folder \"" + readOnly.string() + "\" is not writable: " + std::generic_category().message(EACCES);
    // Rights given up with setuid cannot be taken back, so a child does it and the parent keeps
    // its own for the cleanup.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The group goes first, because after setuid the process may no longer change it. Status 3
    // means that the rights could not be dropped, 1 a wrong message. _exit skips destructors and
    // exit handlers, so the child does not delete the parent's temporary folder.
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(unprivileged) != 0 || ::setuid(unprivileged) != 0))
            ::_exit(3);
        ::_exit(ruvo::app::PrepareDataFolder(readOnly) == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "the read-only data folder was accepted (or the child could not drop its rights)";
}
