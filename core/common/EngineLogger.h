#pragma once

// The logger sink start-up installs: every logger is one shared EngineLogger that applies the
// process-wide minimum level and writes to the engine's console (Trace, Debug and Info as
// messages, Warn as warnings, Error and Fatal as errors; a Fatal entry is marked as a level the
// console lacks, and keeps its message). Safe from any thread; the console serialises. The `ruvo`
// host installs its own factory (app/HostLog.h) with named loggers and timestamps.

#include "core/common/ILogger.h"

#include <memory>
#include <string_view>

namespace ruvo {

class EngineLogger final : public ILogger {
public:
    using ILogger::Log;
    // True when `level` is at or above LogManager's minimum level.
    bool IsEnabled(LogLevel level) const override;
    void Log(LogLevel level, std::string_view message) override;
};

class EngineLoggerFactory final : public ILoggerFactory {
public:
    // Ignores the name: there is one shared logger.
    std::shared_ptr<ILogger> GetLogger(std::string_view name) override;
};

} // namespace ruvo
