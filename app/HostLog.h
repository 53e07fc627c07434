#pragma once

// The host's log: every entry of the client's loggers and of the engine console becomes one line,
//
//   2026-12-27T18:49:50.123Z INFO  NetworkService: message
//
// (UTC time to the millisecond, level, logger name, message), written to stderr and, when asked, to
// ruvo.log in the data folder (created 0600, appended to). Control characters in a message are
// escaped ("\n" becomes the two characters \ and n), so an entry is always exactly one line and
// text from outside cannot forge one. Safe from any thread: each line is one write per target.

#include "core/common/ILogger.h"
#include "core/common/LogLevel.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace ruvo::app {

// The line of one entry, newline included.
std::string FormatLogLine(
    std::chrono::system_clock::time_point time, LogLevel level, std::string_view logger, std::string_view message);

// Where the lines go: stderr (fd 2) and an optional log file.
class HostLogSink {
public:
    HostLogSink() = default;
    ~HostLogSink();
    HostLogSink(const HostLogSink&) = delete;
    HostLogSink& operator=(const HostLogSink&) = delete;

    // Opens (creating it 0600 when missing) `file` for appending; a link or anything but a regular
    // file is refused. Returns the error as one line, or empty.
    std::string OpenFile(const std::filesystem::path& file);
    void Write(LogLevel level, std::string_view logger, std::string_view message);

private:
    std::mutex _lock;
    int _fileDescriptor = -1;
};

// Loggers named after their component, at LogManager's minimum level, writing to one sink.
class HostLoggerFactory final : public ILoggerFactory {
public:
    explicit HostLoggerFactory(std::shared_ptr<HostLogSink> sink)
        : _sink(std::move(sink))
    { }
    std::shared_ptr<ILogger> GetLogger(std::string_view name) override;

private:
    std::shared_ptr<HostLogSink> _sink;
};

// Installs the host's logging for the process: the logger factory, the minimum level and the engine
// console's sink (its lines come from the logger "engine"). Returns the sink (the caller keeps it
// for the life of the process) or, when the log file cannot be opened, the error as one line.
struct HostLogResult {
    std::shared_ptr<HostLogSink> Sink;
    std::string Error;
};
HostLogResult InstallHostLog(LogLevel level, const std::filesystem::path* logFile);

// The file name of the log inside the data folder.
inline constexpr const char* LogFileName = "ruvo.log";

} // namespace ruvo::app
