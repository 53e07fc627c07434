#include "core/common/EngineLogger.h"

#include "core/common/LogManager.h"
#include "platform/engine/Console.h"

#include <string>

namespace ruvo {

bool EngineLogger::IsEnabled(LogLevel level) const
{
    return level >= LogManager::Instance().GetLogLevel();
}

void EngineLogger::Log(LogLevel level, std::string_view message)
{
    if (!IsEnabled(level))
        return;
    using engine::Console;
    using engine::ConsoleSeverity;
    switch (level) {
    case LogLevel::Trace:
    case LogLevel::Debug:
    case LogLevel::Info:
        Console::Write(ConsoleSeverity::Log, message);
        return;
    case LogLevel::Warn:
        Console::Write(ConsoleSeverity::Warning, message);
        return;
    case LogLevel::Error:
        Console::Write(ConsoleSeverity::Error, message);
        return;
    default:
        // The console has no severity above error; the entry still says what happened, so the
        // fixed notice is followed by the message instead of replacing it.
        Console::Write(ConsoleSeverity::Error,
            "Attempt to log a new logging level that hasn't been implemented yet - " + std::string(message));
        return;
    }
}

std::shared_ptr<ILogger> EngineLoggerFactory::GetLogger(std::string_view)
{
    static const std::shared_ptr<ILogger> shared = std::make_shared<EngineLogger>();
    return shared;
}

} // namespace ruvo
