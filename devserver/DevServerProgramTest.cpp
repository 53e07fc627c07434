#include "devserver/DevServerMain.h"
#include "devserver/DevServerTestSupport.h"

#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ruvo::devserver {

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DevServerCommandLine, ParsesTheOptionsAndRefusesBadOnes)
{
    std::string error;
    auto line = ParseCommandLine({"--data", "/tmp/x", "--port", "0", "--log-level", "debug", "--plain-http"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->Server.DataFolder, "/tmp/x");
    EXPECT_EQ(line->Server.Port, 0);
    EXPECT_EQ(line->Level, LogLevel::Debug);
    EXPECT_TRUE(line->Server.PlainHttp);
    EXPECT_TRUE(ParseCommandLine({"--help"}, error)->ShowHelp);
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>> {{"--port", "65536"},
             {"--port", "12x"}, {"--port"}, {"--log-level", "loud"}, {"--data", ""}, {"--frobnicate"}}) {
        error.clear();
        EXPECT_FALSE(ParseCommandLine(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty()) << bad[0];
    }
}

// The program itself, started as a child with the test's deployment settings.
class Program {
public:
    explicit Program(const std::vector<std::string>& arguments)
    {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> all {RUVO_DEVSERVER_PROGRAM};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> env {std::string("RUVO_SIGNING_SECRET=") + testing::TestSecrets::SigningSecret,
            std::string("RUVO_DEFAULT_SESSION_TOKEN=") + testing::TestSecrets::DefaultSessionToken,
            "RUVO_SCRAMBLE_MASK=90"};
        for (char** e = environ; *e; ++e)
            if (!std::string_view(*e).starts_with("RUVO_"))
                env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _out = fds[0];
    }
    ~Program()
    {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        ::close(_out);
    }

    // Output up to the line that starts with `prefix` (or the end), within 20 s.
    std::string ReadUntil(std::string_view prefix)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto at = _text.find(std::string("\n") + std::string(prefix));
            if ((at != std::string::npos && _text.find('\n', at + 1) != std::string::npos)
                || (_text.starts_with(prefix) && _text.find('\n') != std::string::npos))
                return _text;
            pollfd fd {_out, POLLIN, 0};
            if (::poll(&fd, 1, 100) > 0) {
                char buffer[512];
                const auto n = ::read(_out, buffer, sizeof buffer);
                if (n <= 0)
                    return _text;
                _text.append(buffer, static_cast<std::size_t>(n));
            }
        }
        return _text;
    }
    void Signal(int signal) { ::kill(_pid, signal); }
    // The exit status, or -1 when it did not end normally.
    int Wait()
    {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _text;
};

TEST(DevServerProgram, PrintsHelpAndRefusesUnknownOptions)
{
    Program help({"--help"});
    const std::string text = help.ReadUntil("\x01");
    EXPECT_EQ(help.Wait(), 0);
    for (const char* option : {"--data", "--port", "--log-level", "--plain-http", "--help"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    Program bad({"--frobnicate"});
    EXPECT_EQ(bad.Wait(), 2);
}

TEST(DevServerProgram, PicksAFreePortAndStopsCleanlyOnEachSignal)
{
    testing::TemporaryFolder folder;
    for (const int signal : {SIGTERM, SIGINT}) {
        Program server({"--data", folder.Path().string(), "--port", "0", "--log-level", "warn"});
        const std::string text = server.ReadUntil("port ");
        const auto at = text.find("\nport ");
        ASSERT_NE(at, std::string::npos) << text;
        const int port = std::stoi(text.substr(at + 6));
        EXPECT_GT(port, 0);

        testsupport::DeploymentScope deployment;
        auto ca = ReadFile(folder.Path() / "ca.pem");
        testsupport::TestClient client("https://127.0.0.1:" + std::to_string(port), ca);
        const auto reply
            = client.Raw({"GET", "https://127.0.0.1:" + std::to_string(port) + "/heartbeat", {}, {}, false});
        EXPECT_EQ(reply.StatusCode, 200) << reply.ErrorText;

        server.Signal(signal);
        EXPECT_EQ(server.Wait(), 0);
        // A closed database has folded its write-ahead log back into the file.
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "devserver.db"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "devserver.db-wal"));
    }
}

} // namespace

} // namespace ruvo::devserver
