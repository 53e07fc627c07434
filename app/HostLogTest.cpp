/*
 * Checks the host log from the formatted line up to the installed loggers. The plain test compares
 * FormatLogLine with exact strings. The HostLogFile tests work in a temporary folder and change
 * process-wide state, which the fixture saves before and restores after each test. They cover
 * which entries reach stderr and the file, which paths are refused as a log file, and how a
 * network request's dump appears.
 */
#include "app/HostLog.h"

#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "platform/engine/Console.h"
#include "services/network/NetworkRequest.h"
#include "services/network/RequestPreparation.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace std::chrono;
using ruvo::LogLevel;
using ruvo::app::FormatLogLine;

// Expected strings are written out in full, so a change to padding, separators or escapes shows
// here. The two spaces after INFO are the level's padding plus the separator.
TEST(HostLog, OneLinePerEntryWithUtcTimeLevelAndLogger)
{
    // 2026-12-27 18:49:50.123 UTC
    const system_clock::time_point time {milliseconds(1798397390123)};
    EXPECT_EQ(FormatLogLine(time, LogLevel::Info, "NetworkService", "sent"),
        "2026-12-27T18:49:50.123Z INFO  NetworkService: sent\n");
    // An empty logger name is replaced by "ruvo".
    EXPECT_EQ(FormatLogLine(time, LogLevel::Debug, "", "x"), "2026-12-27T18:49:50.123Z DEBUG ruvo: x\n");
    // A fatal entry keeps its message.
    EXPECT_EQ(FormatLogLine(time, LogLevel::Fatal, "Host", "out of disk"),
        "2026-12-27T18:49:50.123Z FATAL Host: out of disk\n");
    // Line breaks and control characters are escaped: an entry never spans or forges lines.
    EXPECT_EQ(FormatLogLine(time, LogLevel::Warn, "A\nB", "one\ntwo\r\x01\tend"),
        "2026-12-27T18:49:50.123Z WARN  A\\nB: one\\ntwo\\r\\x01\tend\n");
    // Before the epoch the fraction still counts forward within its second.
    EXPECT_EQ(FormatLogLine(system_clock::time_point {milliseconds(-1)}, LogLevel::Error, "E", "m"),
        "1969-12-31T23:59:59.999Z ERROR E: m\n");
}

namespace {

// LogManager and the engine console are shared by the whole test process, so what a test installs
// would leak into later tests without this fixture.
class HostLogFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so it needs a writable string rather than
        // a temporary or a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "ruvo-log-XXXXXX").string();
        _folder = ::mkdtemp(pattern.data());
        _previousFactory = ruvo::LogManager::Instance().GetFactory();
        _previousLevel = ruvo::LogManager::Instance().GetLogLevel();
        // SetSink hands back the sink it replaces; the console has an empty one until the test
        // installs its own.
        _previousSink = ruvo::engine::Console::SetSink({});
    }
    void TearDown() override
    {
        // The saved state goes back before the folder is removed, so the test's own logging is no
        // longer installed when its file disappears.
        ruvo::LogManager::Instance().SetFactory(_previousFactory);
        ruvo::LogManager::Instance().SetLogLevel(_previousLevel);
        ruvo::engine::Console::SetSink(_previousSink);
        std::filesystem::remove_all(_folder);
    }
    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path _folder;
    std::shared_ptr<ruvo::ILoggerFactory> _previousFactory;
    LogLevel _previousLevel = LogLevel::Trace;
    ruvo::engine::ConsoleSink _previousSink;
};

} // namespace

// With the minimum at Debug, the Trace entry is dropped and three lines remain: two from the named
// logger and one from the engine console.
TEST_F(HostLogFile, InstallsNamedLoggersAtTheMinimumLevelIntoAPrivateFile)
{
    const auto file = _folder / ruvo::app::LogFileName;
    ::testing::internal::CaptureStderr();
    auto installed = ruvo::app::InstallHostLog(LogLevel::Debug, &file);
    ASSERT_TRUE(installed.Sink) << installed.Error;
    auto log = ruvo::LogManager::Instance().GetLogger("RequestPreparation");
    log->Trace("dropped");
    log->Debug("POST https://api.test.invalid/games/turn");
    // Goes through the formatting overload inherited from ILogger, which fills {0} with 1 before
    // the sink sees the text.
    log->Log(LogLevel::Fatal, "fatal {0}", 1);
    ruvo::engine::Console::LogWarning("from the engine");
    const std::string stderrText = ::testing::internal::GetCapturedStderr();

    const std::string text = Read(file);
    // Both targets receive the same bytes, time stamps included, because each line is formatted
    // once and then written twice.
    EXPECT_EQ(text, stderrText);
    std::istringstream lines(text);
    std::vector<std::string> tails;
    for (std::string line; std::getline(lines, line);)
        tails.push_back(line.substr(line.find(' ') + 1)); // after the time
    const std::vector<std::string> expected = {"DEBUG RequestPreparation: POST https://api.test.invalid/games/turn",
        "FATAL RequestPreparation: fatal 1", "WARN  engine: from the engine"};
    EXPECT_EQ(tails, expected);
    struct stat status { };
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also holds, leaving only the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(HostLogFile, RefusesALinkOrAFifoAsTheLogFile)
{
    // The target is never created, so the link dangles. An open that followed it with O_CREAT
    // would create the target, which the existence check below would catch.
    const auto target = _folder / "elsewhere";
    const auto link = _folder / "link.log";
    std::filesystem::create_symlink(target, link);
    ruvo::app::HostLogSink sink;
    EXPECT_NE(sink.OpenFile(link), "");
    EXPECT_FALSE(std::filesystem::exists(target));

    const auto fifo = _folder / "fifo.log";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Without a reader a blocking open would never return.
    EXPECT_NE(sink.OpenFile(fifo), "");
}

// Prepares the same request at Info and then at Debug, into the same file. The second installation
// appends, so the final text shows the output of both passes.
TEST_F(HostLogFile, ARequestDumpIsOneDebugLineWithItsSecretsMasked)
{
    const auto saved = ruvo::DeploymentSettings::Current();
    // Known secrets are installed so that the test can search the log for the session token.
    ruvo::DeploymentSettings::Install(
        {ruvo::testing::TestSecrets::SigningSecret, ruvo::testing::TestSecrets::DefaultSessionToken, 0x5A});
    const auto file = _folder / ruvo::app::LogFileName;
    auto prepare = [] {
        ruvo::NetworkRequest<> request("games/turn", {}, ruvo::HttpMethod::Post, ruvo::RequestBody {},
            ruvo::NetworkRequestPriority::High, std::nullopt, std::nullopt);
        return ruvo::RequestPreparation::Prepare(request, {"https://api.test.invalid", "application/x-test", {}});
    };

    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(ruvo::app::InstallHostLog(LogLevel::Info, &file).Sink);
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(ruvo::app::InstallHostLog(LogLevel::Debug, &file).Sink);
    ASSERT_TRUE(prepare());
    ::testing::internal::GetCapturedStderr();
    // Restored before the checks on the text, because a failing ASSERT returns from the test at
    // once.
    ruvo::DeploymentSettings::Install(saved);

    const std::string text = Read(file);
    // A count of one proves both points: the Info pass wrote nothing, and the Debug pass's
    // multi-line dump was folded into one entry.
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text; // only at debug, and one line
    EXPECT_NE(text.find(" DEBUG NetworkService: Sending Request Post https://api.test.invalid/games/turn?"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\\nsize:0\\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(ruvo::testing::TestSecrets::DefaultSessionToken), std::string::npos);
}
