/*
 * Checks the command line twice over: by calling ParseCommandLine directly, and by running the
 * built program as a child process. Program starts the child with a controlled environment and
 * collects its stdout through a pipe; the tests wait for a known line, read the port from it,
 * connect as a client, then send a signal and check the exit status. Waiting for the line comes
 * first, because the port and the files in the data folder are ready only once it is printed.
 */
#include "devserver/DevServerMain.h"
#include "devserver/DevServerTestSupport.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. The child's environment is built from it.
extern char** environ;

namespace ruvo::devserver {

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up in the checks
// that use the content.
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
        // ParseCommandLine does not clear the error, so a reason left from the previous case would
        // satisfy the check below.
        error.clear();
        EXPECT_FALSE(ParseCommandLine(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty()) << bad[0];
    }
}

// Entries in the NAME=value form of an environment block. All three are given because the server
// refuses a partial set.
std::vector<std::string> TestSettings()
{
    return {std::string("RUVO_SIGNING_SECRET=") + testing::TestSecrets::SigningSecret,
        std::string("RUVO_DEFAULT_SESSION_TOKEN=") + testing::TestSecrets::DefaultSessionToken,
        "RUVO_SCRAMBLE_MASK=90"};
}

// The program itself, started as a child with the given deployment settings (by default the test's),
// and none of the caller's.
class Program {
public:
    // Starts the child at once with its stdout on a pipe; its stderr stays that of the test, so
    // refusal messages are not in the text that ReadUntil returns.
    explicit Program(const std::vector<std::string>& arguments, std::vector<std::string> settings = TestSettings())
    {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        // The child has no use for the read end. The parent in turn closes its copy of the write
        // end after the spawn; otherwise read would not report the end of output when the child
        // exits.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> all {RUVO_DEVSERVER_PROGRAM};
        all.insert(all.end(), arguments.begin(), arguments.end());
        // The pointers refer into the strings of `all`, so they are collected only after the last
        // insertion; a vector that grew later would move the strings and leave them dangling.
        std::vector<char*> argv;
        for (auto& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = std::move(settings);
        // RUVO_ variables of the caller are dropped, so a developer's own settings cannot change
        // the result. The rest, such as PATH, is passed on.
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
        // Wait sets _pid to -1, so this runs only for a child not yet waited for, as when an
        // assertion leaves the test early. The check matters: kill with -1 would signal every
        // process the user may signal.
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            // Reaps the killed child so that no zombie is left behind.
            Wait();
        }
        ::close(_out);
    }

    // Output up to the line that starts with `prefix` (or the end), within 20 s.
    std::string ReadUntil(std::string_view prefix)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            // The prefix counts only at the start of a line, and the line must have its newline. A
            // read may end in the middle of a number: "port 80" might be the beginning of "port
            // 8080".
            const auto at = _text.find(std::string("\n") + std::string(prefix));
            if ((at != std::string::npos && _text.find('\n', at + 1) != std::string::npos)
                || (_text.starts_with(prefix) && _text.find('\n') != std::string::npos))
                return _text;
            pollfd fd {_out, POLLIN, 0};
            // Waits at most 100 ms at a time, so the deadline is checked again even when the child
            // prints nothing.
            if (::poll(&fd, 1, 100) > 0) {
                char buffer[512];
                const auto n = ::read(_out, buffer, sizeof buffer);
                // Zero is the end of the output, once the child has exited. What was collected is
                // returned, and the caller has to check whether the line is in it.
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
        // Forgets the process id, since the system may give it to another process once the child
        // is reaped.
        _pid = -1;
        // A child ended by a signal gives -1, so a test expecting 0 also proves that the server
        // handled the signal itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    // Kept between calls: ReadUntil returns everything read so far, not only the new part.
    std::string _text;
};

TEST(DevServerProgram, PrintsHelpAndRefusesUnknownOptions)
{
    Program help({"--help"});
    // The help text does not contain this character, so the call reads up to the end of the
    // output.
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
    // Both rounds use the same folder, so the second one starts on the database and certificates
    // left by the first.
    for (const int signal : {SIGTERM, SIGINT}) {
        Program server({"--data", folder.Path().string(), "--port", "0", "--log-level", "warn"});
        const std::string text = server.ReadUntil("port ");
        const auto at = text.find("\nport ");
        ASSERT_NE(at, std::string::npos) << text;
        // Six is the length of the newline plus "port "; stoi then stops at the end of the line.
        const int port = std::stoi(text.substr(at + 6));
        EXPECT_GT(port, 0);

        testsupport::DeploymentScope deployment;
        // The authority is read after the port line has arrived, when the server has already made
        // or loaded it.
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

// NAME=value lines of a file.
std::map<std::string, std::string> ReadSettings(const std::filesystem::path& path)
{
    // Splits at the first '=', so a value may itself contain one. Comment lines and lines without
    // '=' are skipped.
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.find('=') != std::string::npos)
            values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    return values;
}

// Playing by hand needs nothing set up: the server makes its settings, keeps them, writes them for the
// client (privately, never printing them) and prints the command that starts a client.
TEST(DevServerProgram, WithoutSettingsItMakesItsOwnAndWritesTheClientsFile)
{
    testing::TemporaryFolder folder;
    const auto file = folder.Path() / "client.env";
    std::string firstSecret;
    // The first start makes the settings and the second must find them again in the same folder.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // The empty list leaves the child without any RUVO_ variable, which is the case where the
        // server makes its own settings.
        Program server({"--data", folder.Path().string(), "--port", "0", "--log-level", "warn"}, {});
        // The start command is printed after the port and the file's path, so waiting for it
        // guarantees that the earlier lines are in the text as well.
        const std::string text = server.ReadUntil("  set -a");
        const auto at = text.find("\nport ");
        ASSERT_NE(at, std::string::npos) << text;
        const std::string port = std::to_string(std::stoi(text.substr(at + 6)));
        EXPECT_NE(text.find("client settings in " + file.string()), std::string::npos) << text;
        EXPECT_NE(text.find("  set -a; . " + file.string() + "; set +a; "), std::string::npos) << text;
        EXPECT_NE(text.find(" --headless --data NAME-data --trust-ca " + (folder.Path() / "ca.pem").string()
                      + " --autoplay NAME"),
            std::string::npos)
            << text;

        // Exact equality, not just a test for the owner's bits: any permission for group or others
        // fails it.
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        auto values = ReadSettings(file);
        const auto& secret = values["RUVO_SIGNING_SECRET"];
        EXPECT_EQ(secret.size(), 40U);
        EXPECT_EQ(values["RUVO_DEFAULT_SESSION_TOKEN"].size(), 40U);
        // The range is checked before the value is narrowed to eight bits below; 256 would
        // otherwise turn into 0 unnoticed.
        const int mask = std::stoi(values["RUVO_SCRAMBLE_MASK"]);
        EXPECT_GE(mask, 1);
        EXPECT_LE(mask, 255);
        // The port is a free one picked at each start, so this also proves that the second start
        // rewrote the file instead of keeping the old address.
        EXPECT_EQ(values["RUVO_SERVER_URL"], "https://127.0.0.1:" + port);
        EXPECT_EQ(values["RUVO_REALTIME_HOST"], "127.0.0.1:" + port);
        EXPECT_TRUE(values["RUVO_PUSH_RELAY_URL"].starts_with("wss://127.0.0.1:" + port + "/app/"))
            << values["RUVO_PUSH_RELAY_URL"];
        EXPECT_EQ(text.find(secret), std::string::npos) << "the secret is only in the private file";
        if (start == 0)
            firstSecret = secret;
        else
            EXPECT_EQ(secret, firstSecret) << "kept across restarts";

        // A client loaded with the file is served.
        testsupport::DeploymentScope deployment(
            DeploymentSettings {secret, values["RUVO_DEFAULT_SESSION_TOKEN"], static_cast<std::uint8_t>(mask)});
        testsupport::TestClient client(values["RUVO_SERVER_URL"], ReadFile(folder.Path() / "ca.pem"));
        const auto reply = client.Send("GET", "config", {});
        EXPECT_EQ(reply.Http.StatusCode, 200) << reply.Http.ErrorText;
        // The signature verifies only if client and server hold the same secret, so the file
        // really carries the one the server signs with.
        EXPECT_TRUE(reply.SignatureValid);
        server.Signal(SIGTERM);
        EXPECT_EQ(server.Wait(), 0);
    }

    // Some of the settings in the environment but not all is a mistake, named.
    Program partial({"--data", folder.Path().string(), "--port", "0"},
        {std::string("RUVO_SIGNING_SECRET=") + testing::TestSecrets::SigningSecret});
    // The folder already holds complete settings from the runs above, yet the partial environment
    // is refused rather than filled up from them.
    EXPECT_EQ(partial.Wait(), 1);
}

} // namespace

} // namespace ruvo::devserver
