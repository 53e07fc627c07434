#include "core/common/LogManager.h"

#include "core/common/EngineLogger.h"
#include "platform/engine/Console.h"

#include <utility>

namespace ruvo {

std::string ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace:
        return "Trace";
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warn:
        return "Warn";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Fatal:
        return "Fatal";
    }
    return std::to_string(static_cast<std::int32_t>(level));
}

void ILogger::LogException(LogLevel level, std::string_view message, const std::exception* exception)
{
    if (!IsEnabled(level))
        return;
    std::string text(message);
    text += " - ";
    if (exception)
        text += ExceptionText(*exception);
    Log(level, text);
}

void ILogger::LogFormatted(LogLevel level, std::string_view format, std::span<const FormatArg> args)
{
    FormatResult result = TryFormat(format, args);
    if (result) {
        Log(level, result.Text);
        return;
    }
    std::string text(format);
    text += " [format error: ";
    text += *result.Error;
    text += "]";
    Log(level, text);
}

namespace {

// Hands every line to the console's observer before passing it on. Used only while an observer is
// installed (the test run checks every line for secrets), so that a factory whose loggers keep or
// drop lines cannot hide them from it. The engine logger is not wrapped: it writes to the console,
// which reports its lines itself.
class ObservedLogger final : public ILogger {
public:
    explicit ObservedLogger(std::shared_ptr<ILogger> inner)
        : _inner(std::move(inner))
    { }
    using ILogger::Log;
    bool IsEnabled(LogLevel level) const override { return _inner->IsEnabled(level); }
    void Log(LogLevel level, std::string_view message) override
    {
        engine::Console::Observe(message);
        _inner->Log(level, message);
    }

private:
    std::shared_ptr<ILogger> _inner;
};

} // namespace

LogManager& LogManager::Instance()
{
    static LogManager instance;
    return instance;
}

const std::shared_ptr<ILogger>& LogManager::NullLoggerInstance()
{
    static const std::shared_ptr<ILogger> instance = std::make_shared<NullLogger>();
    return instance;
}

std::shared_ptr<ILoggerFactory> LogManager::GetFactory() const
{
    std::lock_guard lock(_factoryLock);
    return _factory;
}

void LogManager::SetFactory(std::shared_ptr<ILoggerFactory> factory)
{
    std::lock_guard lock(_factoryLock);
    _factory = std::move(factory);
}

std::shared_ptr<ILogger> LogManager::GetLogger(std::optional<std::string_view> context) const
{
    const auto factory = GetFactory();
    if (!factory)
        return NullLoggerInstance();
    auto logger = factory->GetLogger(context.value_or(std::string_view {}));
    if (!logger)
        return NullLoggerInstance();
    if (engine::Console::IsObserved() && !dynamic_cast<EngineLogger*>(logger.get()))
        return std::make_shared<ObservedLogger>(std::move(logger));
    return logger;
}

} // namespace ruvo
