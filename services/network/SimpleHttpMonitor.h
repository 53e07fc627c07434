#pragma once

// SimpleHttpMonitor: a developer's network log. Once installed it writes every request that the
// network service starts and every reply it finishes into an HTML file of this run under
// "NetworkLogs" in the persistent data folder, and optionally to the console. Its level and console
// switch are preferences, read when the log is installed. Developer builds only.
//
// What it never writes: the calls of the sign-in and purchase routes (entries are left out entirely,
// also inside a batch), the values of secret headers (session token, client id, signature) and of
// query parameters named like a token. Every text it takes from a request or a reply is HTML-escaped.
// Bodies are shown at level Deep: pretty JSON when the body is JSON, otherwise hexadecimal. A failure
// of the monitor is logged and never reaches the request it observes.
//
// Main thread (the request events are raised there).

#if RUVO_DEVELOPER

#include "platform/engine/Seams.h"
#include "services/network/NetworkService.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class SimpleHttpMonitor {
public:
    enum class LoggingLevel { None = 0, Simple = 1, Deep = 2 };

    static constexpr std::string_view NetworkLoggingLevelKey = "NetworkLoggingLevelKey";
    static constexpr std::string_view NetworkLoggingToConsoleKey = "NetworkLoggingToConsoleKey";

    struct MonitoredNetworkRequest {
        NetworkService::Request Request;
        double StartTime = 0; // engine real time
        double Elapsed() const;
    };

    SimpleHttpMonitor() = delete;

    // A stored name that is not a level reads as None (with a warning).
    static LoggingLevel NetworkLoggingLevel();
    static void SetNetworkLoggingLevel(LoggingLevel level);
    static bool NetworkLoggingToConsole();
    static void SetNetworkLoggingToConsole(bool value);

    static void Install();
    // The file of this run, fixed at first use.
    static const std::filesystem::path& LogFilename();

    // The logged-in user's id, "User not logged in yet", or "UserService not ready". The user service
    // installs its source; none: not ready.
    static std::string GetUserIdString();
    static inline engine::Hook<std::optional<std::int64_t>()> LoggedInUserId {"SimpleHttpMonitor::LoggedInUserId"};

    // Whether a route's calls are left out of the log (sign-in, account and purchase routes).
    static bool IsSensitiveRoute(std::string_view route);
    static std::string EscapeHtml(std::string_view text);
    // How the log shows a body (a reply's, or a request's): pretty, escaped JSON when it is a JSON object
    // or array, otherwise hexadecimal; a scrambled body is unscrambled first. Public for its fuzz target.
    static std::string BodyText(std::span<const std::uint8_t> bytes, bool obfuscated);

    // Unsubscribes, forgets the timers and the file name (tests).
    static void RestoreInitialState();

private:
    static void OnStarted(const NetworkRequestStartedEventArgs& args);
    static void OnFinished(const NetworkRequestFinishedEventArgs& args);
    static void Append(const std::string& text);
    static bool IsSensitive(const NetworkRequest<>& request);

    static inline LoggingLevel _level = LoggingLevel::None;
    static inline std::optional<std::filesystem::path> _logFilename;
    static inline std::map<std::string, MonitoredNetworkRequest> _timers;
};

} // namespace ruvo

#endif
