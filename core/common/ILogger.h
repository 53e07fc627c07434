#pragma once

// The logging facade every subsystem writes through. A logger is an interface with two operations
// (IsEnabled, Log); the convenience calls below are plain members built on them, so any sink (the
// engine console, a test's capturing logger) gets them for free.
//
// Level filtering is the logger's: message-only calls hand their text to Log unconditionally and
// Log drops what is below the minimum; the format and exception calls ask IsEnabled first and build
// no text at all when it answers false. A logger must accept calls from any thread.
//
// Never pass a secret (keys, session tokens, passwords, a signature's input) to a logger.

#include "core/common/LogLevel.h"
#include "core/common/StringFormat.h"

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual bool IsEnabled(LogLevel level) const = 0;
    // Writes one entry. Implementations that override it should add `using ILogger::Log;` so that
    // the formatting overload below stays visible through the derived type.
    virtual void Log(LogLevel level, std::string_view message) = 0;

    void Trace(std::string_view message) { Log(LogLevel::Trace, message); }
    void Debug(std::string_view message) { Log(LogLevel::Debug, message); }
    void Info(std::string_view message) { Log(LogLevel::Info, message); }
    void Warn(std::string_view message) { Log(LogLevel::Warn, message); }
    void Error(std::string_view message) { Log(LogLevel::Error, message); }

    // There is deliberately no Debug with a format.
    template<class A0, class... A> void Trace(std::string_view format, const A0& arg0, const A&... args)
    {
        Log(LogLevel::Trace, format, arg0, args...);
    }
    template<class A0, class... A> void Info(std::string_view format, const A0& arg0, const A&... args)
    {
        Log(LogLevel::Info, format, arg0, args...);
    }
    template<class A0, class... A> void Warn(std::string_view format, const A0& arg0, const A&... args)
    {
        Log(LogLevel::Warn, format, arg0, args...);
    }
    template<class A0, class... A> void Error(std::string_view format, const A0& arg0, const A&... args)
    {
        Log(LogLevel::Error, format, arg0, args...);
    }

    template<class A0, class... A> void Log(LogLevel level, std::string_view format, const A0& arg0, const A&... args)
    {
        if (!IsEnabled(level))
            return;
        const FormatArg list[] = {FormatArg(arg0), FormatArg(args)...};
        LogFormatted(level, format, list);
    }

    // "message - exception text"; a null exception leaves the part after the separator empty.
    void WarnException(std::string_view message, const std::exception* exception)
    {
        LogException(LogLevel::Warn, message, exception);
    }
    void ErrorException(std::string_view message, const std::exception* exception)
    {
        LogException(LogLevel::Error, message, exception);
    }
    void WarnException(std::string_view message, const std::exception& exception)
    {
        LogException(LogLevel::Warn, message, &exception);
    }
    void ErrorException(std::string_view message, const std::exception& exception)
    {
        LogException(LogLevel::Error, message, &exception);
    }
    void LogException(LogLevel level, std::string_view message, const std::exception* exception);
    void LogException(LogLevel level, std::string_view message, const std::exception& exception)
    {
        LogException(level, message, &exception);
    }

private:
    // A malformed format is written as the format itself with the formatter's complaint, rather than
    // thrown: a diagnostic must never take down the thread that wrote it.
    void LogFormatted(LogLevel level, std::string_view format, std::span<const FormatArg> args);
};

class ILoggerFactory {
public:
    virtual ~ILoggerFactory() = default;
    // May answer null; LogManager then hands out the null logger.
    virtual std::shared_ptr<ILogger> GetLogger(std::string_view name) = 0;
};

} // namespace ruvo
