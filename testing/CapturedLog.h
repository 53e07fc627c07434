#pragma once

// Test support: installs a client logger factory that records every entry of every logger (level and
// message exactly as logged, before any sink formats them), and restores the previous factory when it
// goes out of scope. Header-only, because ruvo_testing links only the platform layer; include it from
// test binaries of core and above. For what reaches the engine console, see ConsoleCapture.

#include "core/common/LogManager.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::testing {

class CapturedLog {
public:
    using Entry = std::pair<LogLevel, std::string>;

    CapturedLog()
        : _previous(LogManager::Instance().GetFactory())
    {
        LogManager::Instance().SetFactory(_factory);
    }
    ~CapturedLog() { LogManager::Instance().SetFactory(_previous); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<Entry> Entries() const { return _factory->_logger->Entries(); }

    // How many entries of that level contain the text.
    std::size_t Count(LogLevel level, std::string_view containing) const
    {
        std::size_t count = 0;
        for (const auto& [entryLevel, text] : Entries())
            count += entryLevel == level && text.find(containing) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    class Logger final : public ILogger {
    public:
        using ILogger::Log;
        bool IsEnabled(LogLevel) const override { return true; }
        void Log(LogLevel level, std::string_view message) override
        {
            std::lock_guard lock(_lock);
            _entries.emplace_back(level, std::string(message));
        }
        std::vector<Entry> Entries() const
        {
            std::lock_guard lock(_lock);
            return _entries;
        }

    private:
        mutable std::mutex _lock;
        std::vector<Entry> _entries;
    };

    class Factory final : public ILoggerFactory {
    public:
        std::shared_ptr<ILogger> GetLogger(std::string_view) override { return _logger; }
        std::shared_ptr<Logger> _logger = std::make_shared<Logger>();
    };

    std::shared_ptr<ILoggerFactory> _previous;
    std::shared_ptr<Factory> _factory = std::make_shared<Factory>();
};

} // namespace ruvo::testing
