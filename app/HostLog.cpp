/*
 * Turns log entries into single text lines and sends them to stderr and an optional file.
 * InstallHostLog opens the file first, then sets LogManager's level and factory and the engine
 * console's sink. Entries then arrive by two paths, a HostLogger made by the factory or the
 * console callback, and both check the level before calling HostLogSink::Write, which does no
 * filtering. Write formats the line, then holds the sink's mutex while it writes to both targets.
 * Loggers, factory, callback and caller share ownership of one sink.
 */
#include "app/HostLog.h"

#include "core/common/LogManager.h"
#include "platform/engine/Console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace ruvo::app {

namespace {

const char* LevelText(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace:
        return "TRACE";
    case LogLevel::Debug:
        return "DEBUG";
    case LogLevel::Info:
        return "INFO ";
    case LogLevel::Warn:
        return "WARN ";
    case LogLevel::Error:
        return "ERROR";
    case LogLevel::Fatal:
        return "FATAL";
    }
    // Reached only by a value that matches no enumerator; it keeps the five-character width of the
    // other texts.
    return "?????";
}

void AppendEscaped(std::string& line, std::string_view message)
{
    static const char digits[] = "0123456789abcdef";
    for (const char c : message) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // control characters; the unsigned copy keeps it out.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += '\t';
        } else if (byte < 0x20 || byte == 0x7f) {
            line += "\\x";
            // High digit first: byte 0x1b gives '1' and then 'b'.
            line += digits[byte >> 4];
            line += digits[byte & 0xf];
        } else {
            line += c;
        }
    }
}

// Writes all of `line` (a short write is resumed; a failure drops the line: the log never stops the host).
void WriteAll(int fd, std::string_view line)
{
    while (!line.empty()) {
        const ssize_t written = ::write(fd, line.data(), line.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Zero ends the loop too, since retrying without progress could spin forever.
        if (written <= 0)
            return;
        // If 60 of 100 bytes went out, the next pass writes the remaining 40.
        line.remove_prefix(static_cast<std::size_t>(written));
    }
}

class HostLogger final : public ILogger {
public:
    HostLogger(std::shared_ptr<HostLogSink> sink, std::string name)
        : _sink(std::move(sink))
        , _name(std::move(name))
    { }
    using ILogger::Log;
    // The minimum is read on each call, so a later SetLogLevel also reaches loggers already handed
    // out.
    bool IsEnabled(LogLevel level) const override { return level >= LogManager::Instance().GetLogLevel(); }
    void Log(LogLevel level, std::string_view message) override
    {
        if (IsEnabled(level))
            _sink->Write(level, _name, message);
    }

private:
    std::shared_ptr<HostLogSink> _sink;
    std::string _name;
};

} // namespace

std::string FormatLogLine(
    std::chrono::system_clock::time_point time, LogLevel level, std::string_view logger, std::string_view message)
{
    using namespace std::chrono;
    const auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    long fraction = static_cast<long>(millis % 1000);
    // Division truncates toward zero, so times before the epoch need a borrow: -1 ms gives second
    // 0 and fraction -1, corrected to second -1 and fraction 999.
    if (fraction < 0) {
        fraction += 1000;
        --seconds;
    }
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char stamp[40];
    const int stampLength = std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ",
        utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, fraction);

    std::string line;
    // Only a size hint: an escape can turn one byte into four characters, and the string then
    // grows by itself.
    line.reserve(static_cast<std::size_t>(stampLength) + logger.size() + message.size() + 12);
    line.append(stamp, static_cast<std::size_t>(stampLength));
    line += ' ';
    line += LevelText(level);
    line += ' ';
    AppendEscaped(line, logger.empty() ? std::string_view("ruvo") : logger);
    line += ": ";
    AppendEscaped(line, message);
    line += '\n';
    return line;
}

HostLogSink::~HostLogSink()
{
    if (_fileDescriptor >= 0)
        ::close(_fileDescriptor);
}

std::string HostLogSink::OpenFile(const std::filesystem::path& file)
{
    const std::string shown = "\"" + file.string() + "\"";
    // O_NONBLOCK: a FIFO planted at the path must not hang the open; it is refused below.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return "cannot open the log file " + shown + ": " + std::generic_category().message(errno);
    struct stat status { };
    // The check is made on the open descriptor, not the path, so it describes the very file that
    // would be written.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return "the log file " + shown + " is not a regular file";
    }
    // The swap comes after the checks, so a refused file leaves the earlier one in use, and the
    // lock keeps Write off a descriptor being closed.
    std::lock_guard lock(_lock);
    if (_fileDescriptor >= 0)
        ::close(_fileDescriptor);
    _fileDescriptor = fd;
    return {};
}

void HostLogSink::Write(LogLevel level, std::string_view logger, std::string_view message)
{
    // Formatting happens before the lock, so the order of lines follows who gets the lock, not the
    // time stamps.
    const std::string line = FormatLogLine(std::chrono::system_clock::now(), level, logger, message);
    // One lock across both targets keeps the two in the same order.
    std::lock_guard lock(_lock);
    WriteAll(STDERR_FILENO, line);
    if (_fileDescriptor >= 0)
        WriteAll(_fileDescriptor, line);
}

std::shared_ptr<ILogger> HostLoggerFactory::GetLogger(std::string_view name)
{
    return std::make_shared<HostLogger>(_sink, std::string(name));
}

HostLogResult InstallHostLog(LogLevel level, const std::filesystem::path* logFile)
{
    auto sink = std::make_shared<HostLogSink>();
    // A null logFile means stderr alone. A failed open returns before the level, factory or
    // console sink is touched, so the previous logging stays in place.
    if (logFile)
        if (auto error = sink->OpenFile(*logFile); !error.empty())
            return {nullptr, std::move(error)};
    LogManager::Instance().SetLogLevel(level);
    LogManager::Instance().SetFactory(std::make_shared<HostLoggerFactory>(sink));
    // The engine's own messages (and anything written to the console directly) get the same lines.
    engine::Console::SetSink([sink](engine::ConsoleSeverity severity, std::string_view message) {
        const LogLevel entryLevel = severity == engine::ConsoleSeverity::Error ? LogLevel::Error
            : severity == engine::ConsoleSeverity::Warning                     ? LogLevel::Warn
                                                                               : LogLevel::Info;
        if (entryLevel >= LogManager::Instance().GetLogLevel())
            sink->Write(entryLevel, "engine", message);
    });
    return {sink, {}};
}

} // namespace ruvo::app
