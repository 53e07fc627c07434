#include "devserver/DevServerMain.h"

#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "devserver/GameReport.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace ruvo::devserver {

const char* const UsageText = R"(Usage: ruvo-devserver [options]

A development game server for the ruvo client: the game API over HTTPS on 127.0.0.1 and the
realtime channel on the same port. Data (database, certificates, realtime credentials) is kept in
the data folder; the client trusts the server through DATA/ca.pem.

Options:
  --data FOLDER       the data folder (default: ./devserver-data)
  --port N            the port; 0 picks a free one (default: 0); the chosen port is printed
  --log-level LEVEL   trace, debug, info, warn or error (default: info)
  --plain-http        serve plain HTTP instead of HTTPS (only for tools that cannot do TLS)
  --print-games       print every game in the data folder (players, scores, sheets) and exit

SIGINT and SIGTERM stop the server; SIGUSR1 closes every realtime connection and serves on;
SIGUSR2 stops the server as soon as it has applied the next turn, leaving that turn unanswered.
  --help              show this text

The request-signing settings come from the environment as for the client:
RUVO_SIGNING_SECRET, RUVO_DEFAULT_SESSION_TOKEN and RUVO_SCRAMBLE_MASK.
)";

namespace {

std::optional<LogLevel> ParseLevel(const std::string& text)
{
    static const std::pair<const char*, LogLevel> levels[] = {{"trace", LogLevel::Trace}, {"debug", LogLevel::Debug},
        {"info", LogLevel::Info}, {"warn", LogLevel::Warn}, {"error", LogLevel::Error}};
    for (const auto& [name, level] : levels)
        if (text == name)
            return level;
    return std::nullopt;
}

class StderrLogger final : public ILogger {
public:
    using ILogger::Log;
    bool IsEnabled(LogLevel level) const override { return level >= LogManager::Instance().GetLogLevel(); }
    void Log(LogLevel level, std::string_view message) override
    {
        if (!IsEnabled(level))
            return;
        const std::time_t now = std::time(nullptr);
        std::tm utc {};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        static std::mutex lock;
        std::lock_guard guard(lock);
        std::cerr << stamp << ' ' << ToString(level) << ' ' << message << std::endl;
    }
};

class StderrLoggerFactory final : public ILoggerFactory {
public:
    std::shared_ptr<ILogger> GetLogger(std::string_view) override { return _logger; }

private:
    std::shared_ptr<ILogger> _logger = std::make_shared<StderrLogger>();
};

} // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    CommandLine line;
    line.Server.DataFolder = "devserver-data";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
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
                error = error.empty() ? "--data needs a folder" : error;
                return std::nullopt;
            }
            line.Server.DataFolder = *folder;
        } else if (argument == "--port") {
            auto text = value();
            if (!text)
                return std::nullopt;
            std::size_t used = 0;
            unsigned long port = 0;
            try {
                port = std::stoul(*text, &used);
            } catch (const std::exception&) {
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
    if (line->PrintGames) {
        try {
            PrintGames(line->Server.DataFolder, std::cout);
        } catch (const std::exception& e) {
            std::cerr << "ruvo-devserver: " << e.what() << std::endl;
            return 1;
        }
        return 0;
    }
    LogManager::Instance().SetFactory(std::make_shared<StderrLoggerFactory>());
    LogManager::Instance().SetLogLevel(line->Level);
    auto log = LogManager::Instance().GetLogger("devserver");

    // The signals are taken by sigwait below; every thread started after this inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        DevServer server(line->Server, log);
        server.Start();
        std::cout << "ruvo-devserver listening on " << server.BaseUrl() << std::endl;
        std::cout << "port " << server.Port() << std::endl;
        int received = 0;
        // SIGUSR1 drops the realtime connections (the clients' reconnection under test) and serves on;
        // SIGUSR2 has the server go down between committing a turn and answering it (the client's
        // retry of the same request under test): the server's thread raises SIGTERM, taken here.
        while (sigwait(&signals, &received) == 0 && (received == SIGUSR1 || received == SIGUSR2)) {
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
        std::cerr << "ruvo-devserver: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

} // namespace ruvo::devserver
