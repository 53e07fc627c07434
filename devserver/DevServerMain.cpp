/*
 * Turns the command line into a running development server, then waits on signals until it is told
 * to stop. ParseCommandLine yields the options or a reason for refusing them, and DevServerMain
 * prints the help, prints the games or serves. Serving follows a fixed order: logger, signal mask,
 * data folder, deployment settings, and only then the server and its threads. What a person or
 * script needs to connect goes to stdout, while log lines and errors go to stderr. The exit code
 * is 0 for a normal end, 1 for a failure and 2 for a refused command line.
 */
#include "devserver/DevServerMain.h"

#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "devserver/ClientSettings.h"
#include "devserver/GameReport.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace ruvo::devserver {

// A const pointer at namespace scope would be private to this source; the extern declaration in
// the header is what lets other sources link to it. The raw string ends at the first closing
// parenthesis directly followed by a double quote, so the text must not contain that pair.
const char* const UsageText = R"(Usage: ruvo-devserver [options]

A development game server for the ruvo client: the game API over HTTPS on 127.0.0.1 and the
realtime channel on the same port. Data (database, certificates, realtime credentials, the client's
settings) is kept in the data folder; the client trusts the server through DATA/ca.pem.

Options:
  --data FOLDER       the data folder (default: ./devserver-data)
  --port N            the port; 0 picks a free one (default: 0); the chosen port is printed
  --log-level LEVEL   trace, debug, info, warn or error (default: info)
  --plain-http        serve plain HTTP instead of HTTPS (only for tools that cannot do TLS)
  --print-games       print every game in the data folder (players, scores, sheets) and exit
  --help              show this text

SIGINT and SIGTERM stop the server; SIGUSR1 closes every realtime connection and serves on;
SIGUSR2 stops the server as soon as it has applied the next turn, leaving that turn unanswered.

Settings: the server signs and scrambles with the deployment settings RUVO_SIGNING_SECRET,
RUVO_DEFAULT_SESSION_TOKEN and RUVO_SCRAMBLE_MASK when all three are set in the environment;
with none set it makes its own on first start and keeps them in the data folder. At every start
it writes DATA/client.env (private, 0600): those three, RUVO_SERVER_URL, RUVO_REALTIME_HOST and
RUVO_PUSH_RELAY_URL (where the clients of this server receive their pushes),
everything a client needs, and prints the command that starts a client with it.

Playing by hand, in two terminals (from the checkout, after scripts/run or a dev build):
  build/dev/ruvo-devserver --data devserver-data
  set -a; . devserver-data/client.env; set +a; build/dev/app/ruvo --headless \
      --data bob-data --trust-ca devserver-data/ca.pem --autoplay bob
A second client with its own data folder plays against the first:
  set -a; . devserver-data/client.env; set +a; build/dev/app/ruvo --headless \
      --data alice-data --trust-ca devserver-data/ca.pem --autoplay alice --challenge bob
)";

namespace {

// Names match exactly and in lower case, so "Debug" is refused just like "loud".
std::optional<LogLevel> ParseLevel(const std::string& text)
{
    static const std::pair<const char*, LogLevel> levels[] = {{"trace", LogLevel::Trace}, {"debug", LogLevel::Debug},
        {"info", LogLevel::Info}, {"warn", LogLevel::Warn}, {"error", LogLevel::Error}};
    for (const auto& [name, level] : levels)
        if (text == name)
            return level;
    return std::nullopt;
}

// Writes one line per message to stderr, which keeps stdout free for the lines that scripts read,
// such as the port.
class StderrLogger final : public ILogger {
public:
    using ILogger::Log;
    // The threshold is read from LogManager on each call, so a later SetLogLevel takes effect
    // without making a new logger.
    bool IsEnabled(LogLevel level) const override { return level >= LogManager::Instance().GetLogLevel(); }
    void Log(LogLevel level, std::string_view message) override
    {
        if (!IsEnabled(level))
            return;
        const std::time_t now = std::time(nullptr);
        std::tm utc {};
        // gmtime_r fills the caller's own buffer; gmtime would share one between the threads that
        // log.
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        // Being static, the mutex is shared by all instances, so lines from different threads do
        // not mix. It is taken after the time is read, so two lines may come out slightly out of
        // order by their stamps.
        static std::mutex lock;
        std::lock_guard guard(lock);
        std::cerr << stamp << ' ' << ToString(level) << ' ' << message << std::endl;
    }
};

class StderrLoggerFactory final : public ILoggerFactory {
public:
    // The name is ignored: each caller shares the one logger, and the name does not appear in the
    // output.
    std::shared_ptr<ILogger> GetLogger(std::string_view) override { return _logger; }

private:
    std::shared_ptr<ILogger> _logger = std::make_shared<StderrLogger>();
};

// The client's path as the build lays it out beside this program (build/dev/ruvo-devserver and
// build/dev/app/ruvo), as the program was started, or plain "ruvo" when it is not there.
std::string ClientProgram(const char* self)
{
    // argv[0] may be null, and a path must not be built from a null pointer. An empty path has no
    // parent and falls through to "ruvo".
    const std::filesystem::path program(self ? self : "");
    if (program.has_parent_path()) {
        auto client = program.parent_path() / "app" / "ruvo";
        // With an error code the check does not throw; a path that cannot be examined counts as
        // not there.
        std::error_code error;
        if (std::filesystem::is_regular_file(client, error))
            return client.string();
    }
    return "ruvo";
}

} // namespace

// Options are handled from left to right and a repeated one overrides the earlier value. --help
// and --print-games only set flags, so a bad option after them is still refused. `error` is
// written only on refusal and is not cleared here.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    CommandLine line;
    line.Server.DataFolder = "devserver-data";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. The value is not inspected: in "--port --help" the text "--help"
        // becomes the port and is refused as a number.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            line.ShowHelp = true;
        } else if (argument == "--print-games") {
            line.PrintGames = true;
        } else if (argument == "--plain-http") {
            line.Server.PlainHttp = true;
        } else if (argument == "--data") {
            auto folder = value();
            if (!folder || folder->empty()) {
                // Two cases meet here: a missing value, for which value() has already set the
                // reason, and an empty one, for which it has not.
                error = error.empty() ? "--data needs a folder" : error;
                return std::nullopt;
            }
            line.Server.DataFolder = *folder;
        } else if (argument == "--port") {
            auto text = value();
            if (!text)
                return std::nullopt;
            // `used` receives how many characters stoul consumed. For "12x" it returns 12 with
            // used at 2 against a size of 3, so the text is refused; "65536" is consumed whole but
            // fails the range check.
            std::size_t used = 0;
            unsigned long port = 0;
            try {
                port = std::stoul(*text, &used);
            } catch (const std::exception&) {
                // Text without a leading number, or one too large for unsigned long, throws; zero
                // sends it to the same refusal as the other bad ports.
                used = 0;
            }
            if (used == 0 || used != text->size() || port > 65535) {
                error = "--port takes a number from 0 to 65535";
                return std::nullopt;
            }
            line.Server.Port = static_cast<std::uint16_t>(port);
        } else if (argument == "--log-level") {
            auto text = value();
            if (!text)
                return std::nullopt;
            auto level = ParseLevel(*text);
            if (!level) {
                error = "--log-level takes trace, debug, info, warn or error";
                return std::nullopt;
            }
            line.Level = *level;
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    return line;
}

int DevServerMain(int argc, char** argv)
{
    std::string error;
    auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "ruvo-devserver: " << error << "\n\n" << UsageText;
        return 2;
    }
    if (line->ShowHelp) {
        std::cout << UsageText;
        return 0;
    }
    // Handled before the logger, the signal mask and the folder setup, so printing the games
    // starts no server.
    if (line->PrintGames) {
        try {
            PrintGames(line->Server.DataFolder, std::cout);
        } catch (const std::exception& e) {
            std::cerr << "ruvo-devserver: " << e.what() << std::endl;
            return 1;
        }
        return 0;
    }
    // The factory has to be in place before GetLogger is called below, so that the server's log
    // goes to stderr.
    LogManager::Instance().SetFactory(std::make_shared<StderrLoggerFactory>());
    LogManager::Instance().SetLogLevel(line->Level);
    auto log = LogManager::Instance().GetLogger("devserver");

    // The signals are taken by sigwait below; every thread started after this inherits the mask.
    sigset_t signals;
    // sigwait needs its signals blocked. If a thread were started before the mask is set, a signal
    // could be delivered there and end the process by default action, without Stop.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        const auto& folder = line->Server.DataFolder;
        std::filesystem::create_directories(folder);
        // Applied at each start, so an existing folder with wider permissions is narrowed to its
        // owner too.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
        const auto settings = LoadOrMakeDeploymentSettings(folder, [](const char* name) { return std::getenv(name); });
        // Installed before the server is constructed, so that the settings are in place before any
        // request is served.
        DeploymentSettings::Install(settings);
        DevServer server(line->Server, log);
        server.Start();
        // Needs the constructed server: with port 0 the real port is known only once it is bound.
        // The file is therefore written anew at each start.
        const auto clientFile = WriteClientSettings(folder, settings, server.BaseUrl(), server.Realtime().Key);
        // std::endl flushes; through a pipe stdout is fully buffered, and a program waiting for
        // the port line would otherwise not see it while the server runs.
        std::cout << "ruvo-devserver listening on " << server.BaseUrl() << std::endl;
        std::cout << "port " << server.Port() << std::endl;
        std::cout << "client settings in " << clientFile.string() << " (private: the signing secret is in it)\n"
                  << "start a scripted client against this server in another terminal with\n"
                  << "  set -a; . " << clientFile.string() << "; set +a; " << ClientProgram(argv[0])
                  << " --headless --data NAME-data --trust-ca " << (folder / "ca.pem").string() << " --autoplay NAME"
                  << std::endl;
        int received = 0;
        // SIGUSR1 drops the realtime connections (the clients' reconnection under test) and serves on;
        // SIGUSR2 has the server go down between committing a turn and answering it (the client's
        // retry of the same request under test): the server's thread raises SIGTERM, taken here.
        while (sigwait(&signals, &received) == 0 && (received == SIGUSR1 || received == SIGUSR2)) {
            // The SIGUSR2 callback runs on the server's thread, which cannot call Stop itself
            // because Stop joins that thread. It raises SIGTERM instead, which stays pending until
            // sigwait takes it on this thread and ends the loop.
            if (received == SIGUSR1)
                server.DropRealtimeConnections();
            else
                server.StopAfterNextTurn([] { ::kill(::getpid(), SIGTERM); });
        }
        log->Info(std::string("stopping on ") + (received == SIGINT ? "SIGINT" : "SIGTERM"));
        server.Stop();
    } catch (const MissingDeploymentSetting& missing) {
        std::cerr << "ruvo-devserver: " << missing.what() << std::endl;
        return 1;
    } catch (const std::exception& e) {
        // The server lives inside the try block, so its destructor has already run when the reason
        // is printed.
        std::cerr << "ruvo-devserver: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

} // namespace ruvo::devserver
