#pragma once

// The process-wide entry point of logging: holds the installed logger factory and the minimum level.
// It writes nothing itself; until start-up installs a factory every logger is the null logger.
//
// Both properties may be read from any thread (the worker logs while it encodes and decodes), so
// they are kept thread-safe even though start-up writes them once on the main thread.
// LogManager keeps no table of loggers: every GetLogger asks the factory again.

#include "core/common/ILogger.h"
#include "core/common/LogLevel.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace ruvo {

class LogManager {
public:
    static LogManager& Instance();

    // The logger the installed factory gives for `context` (a component name, or none), or the
    // shared null logger when there is no factory or it gives none. Never null, never throws.
    // While the console has a line observer (the test run), a logger other than the engine logger
    // comes wrapped so that the observer sees its lines too.
    std::shared_ptr<ILogger> GetLogger(std::optional<std::string_view> context = std::nullopt) const;

    std::shared_ptr<ILoggerFactory> GetFactory() const;
    void SetFactory(std::shared_ptr<ILoggerFactory> factory);

    // Trace at first, so that everything passes until start-up sets it.
    LogLevel GetLogLevel() const { return _logLevel.load(std::memory_order_relaxed); }
    void SetLogLevel(LogLevel level) { _logLevel.store(level, std::memory_order_relaxed); }

    // Drops every entry; IsEnabled is false for every level.
    class NullLogger final : public ILogger {
    public:
        using ILogger::Log;
        bool IsEnabled(LogLevel) const override { return false; }
        void Log(LogLevel, std::string_view) override { }
    };
    static const std::shared_ptr<ILogger>& NullLoggerInstance();

private:
    LogManager() = default;

    mutable std::mutex _factoryLock;
    std::shared_ptr<ILoggerFactory> _factory;
    std::atomic<LogLevel> _logLevel {LogLevel::Trace};
};

} // namespace ruvo
