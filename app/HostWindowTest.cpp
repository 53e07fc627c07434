// The `ruvo` host with a window, as a person runs it: the real executable on a private X server, closed through
// its window as a window manager's close button does. Skipped, with the reason, where no X server can start.

#include "testing/EngineFixture.h"
#include "testing/TestSecrets.h"
#include "testing/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Waits up to the time-out for the child to end: its wait status, or none (the child is killed then).
std::optional<int> WaitFor(pid_t child, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return status;
        std::this_thread::sleep_for(20ms);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return std::nullopt;
}

bool WaitForText(const std::filesystem::path& file, const std::string& text, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        if (ReadFile(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

TEST(HostWindow, ClosingTheWindowEndsTheHostWithStatusZeroAndItsPreferencesSaved)
{
    std::string whyNot;
    auto display = ruvo::testing::VirtualDisplay::Start(whyNot);
    if (!display)
        GTEST_SKIP() << "no X server could start here, so the host's window is not tested: " << whyNot;
    ruvo::testing::TemporaryFolder folder;
    const auto data = folder.Path() / "data";
    const auto log = folder.Path() / "ruvo.stderr";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDERR_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::setenv("RUVO_SIGNING_SECRET", ruvo::testing::TestSecrets::SigningSecret, 1);
        ::setenv("RUVO_DEFAULT_SESSION_TOKEN", ruvo::testing::TestSecrets::DefaultSessionToken, 1);
        ::setenv("RUVO_SCRAMBLE_MASK", "0xA7", 1);
        ::setenv("RUVO_PLATFORM_SDK_CONFIG", R"({"appKey": "window-test", "production": false})", 1);
        // Nothing listens on port 9: every request fails fast, which the host takes in its stride.
        ::execl(RUVO_HOST_EXECUTABLE, "ruvo", "--window", "270x480", "--data", data.c_str(), "--server",
            "https://127.0.0.1:9", static_cast<char*>(nullptr));
        ::_exit(127);
    }

    ruvo::testing::XSession x(display->Name());
    ASSERT_TRUE(x.IsOpen());
    // The window is looked for once the services have started: the renderer may replace the first
    // window the host opens with one of its own kind while the host starts.
    EXPECT_TRUE(WaitForText(log, "Host: services started", 60s)) << ReadFile(log);
    const unsigned long window = x.WaitForWindow("ruvo", 60s);
    EXPECT_NE(window, 0u) << ReadFile(log);
    if (window)
        x.RequestClose(window);

    const auto status = WaitFor(child, 60s);
    ASSERT_TRUE(status.has_value()) << "the host did not end after its window was closed\n" << ReadFile(log);
    ASSERT_TRUE(WIFEXITED(*status)) << ReadFile(log);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << ReadFile(log);
    const std::string output = ReadFile(log);
    EXPECT_NE(output.find("Host: services shut down"), std::string::npos) << output;
    EXPECT_EQ(output.find("AddressSanitizer"), std::string::npos) << output;
    // What start-up stored is on disk: the quit saved the preferences.
    EXPECT_NE(ReadFile(data / "Preferences-v1.json").find("ClientVersion"), std::string::npos);
}

} // namespace
