#include "core/common/LogManager.h"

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
    return logger ? logger : NullLoggerInstance();
}

} // namespace ruvo
