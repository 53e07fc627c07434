#pragma once

#include <functional>
#include <string_view>

namespace ruvo::engine {

enum class ConsoleSeverity { Log, Warning, Error };

// Receives every console entry. Called on the thread that logged; must be safe from any thread.
using ConsoleSink = std::function<void(ConsoleSeverity, std::string_view)>;

// Sees every line handed to the console (before the sink, whichever sink is installed) and every line
// the client's loggers are given (LogManager reports those, whichever logger factory is installed).
// The test main installs one to check that no secret reaches a log; the product installs none, which
// costs one atomic load per line. Called on the thread that logged; must be safe from any thread and
// must not log.
using LogLineObserver = void (*)(std::string_view line);

// The engine's console: where the engine's own messages (and, through the common logger, the client's) end up.
// Safe from any thread. The sink is process-wide; the default writes one line per entry to stderr.
class Console {
public:
    static void Log(std::string_view message) { Write(ConsoleSeverity::Log, message); }
    static void LogWarning(std::string_view message) { Write(ConsoleSeverity::Warning, message); }
    static void LogError(std::string_view message) { Write(ConsoleSeverity::Error, message); }
    static void Write(ConsoleSeverity severity, std::string_view message);

    // Installs a sink (an empty one restores the stderr default) and returns the one it replaces.
    static ConsoleSink SetSink(ConsoleSink sink);

    // Installs the observer (null: none) and returns the one it replaces.
    static LogLineObserver SetObserver(LogLineObserver observer);
    // Hands a line to the observer, if one is installed.
    static void Observe(std::string_view line);
    static bool IsObserved();
};

} // namespace ruvo::engine
