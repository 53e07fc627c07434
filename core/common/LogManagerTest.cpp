#include "core/common/LogManager.h"
#include "core/common/EngineLogger.h"
#include "platform/engine/Console.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo {
namespace {

struct Entry {
    LogLevel Level;
    std::string Text;
};

// Records entries; applies the minimum level as the engine logger does, and counts the questions.
class CapturingLogger final : public ILogger {
public:
    using ILogger::Log;
    bool IsEnabled(LogLevel level) const override
    {
        ++EnabledQuestions;
        return level >= LogManager::Instance().GetLogLevel();
    }
    void Log(LogLevel level, std::string_view message) override
    {
        ++LogCalls;
        if (level >= LogManager::Instance().GetLogLevel())
            Entries.push_back({level, std::string(message)});
    }
    mutable int EnabledQuestions = 0;
    int LogCalls = 0;
    std::vector<Entry> Entries;
};

class CapturingFactory final : public ILoggerFactory {
public:
    std::shared_ptr<ILogger> GetLogger(std::string_view) override { return Logger; }
    std::shared_ptr<CapturingLogger> Logger = std::make_shared<CapturingLogger>();
};

// Counts how often it is formatted, to show that disabled levels build no text.
struct Costly {
    static inline int Formatted = 0;
    std::string ToString() const
    {
        ++Formatted;
        return "costly";
    }
};

class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogManager::Instance().SetFactory(_factory);
        LogManager::Instance().SetLogLevel(LogLevel::Trace);
    }
    void TearDown() override
    {
        LogManager::Instance().SetFactory(nullptr);
        LogManager::Instance().SetLogLevel(LogLevel::Trace);
    }
    std::shared_ptr<CapturingFactory> _factory = std::make_shared<CapturingFactory>();
    CapturingLogger& Captured() { return *_factory->Logger; }
};

TEST(LogManager, WithoutFactoryEveryLoggerIsTheNullLogger)
{
    LogManager::Instance().SetFactory(nullptr);
    const auto logger = LogManager::Instance().GetLogger("NetworkService");
    EXPECT_EQ(logger, LogManager::NullLoggerInstance());
    EXPECT_EQ(LogManager::Instance().GetLogger(), logger);
    for (auto level :
        {LogLevel::Trace, LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error, LogLevel::Fatal})
        EXPECT_FALSE(logger->IsEnabled(level));
    logger->Error("dropped {0}", 1);
    logger->ErrorException("dropped", std::runtime_error("x"));
}

TEST_F(LoggingTest, MessagesReachLogWhichFiltersAndFormatsAreNotBuiltWhenDisabled)
{
    LogManager::Instance().SetLogLevel(LogLevel::Warn);
    auto logger = LogManager::Instance().GetLogger("UserService");
    logger->Info("plain");
    EXPECT_EQ(Captured().LogCalls, 1); // handed to Log, which dropped it
    EXPECT_TRUE(Captured().Entries.empty());

    Costly::Formatted = 0;
    logger->Info("{0}", Costly {});
    EXPECT_EQ(Captured().LogCalls, 1);
    EXPECT_EQ(Costly::Formatted, 0); // disabled: the argument was never turned into text
    logger->Warn("value {0:n0} of {1}", 1234, Costly {});
    ASSERT_EQ(Captured().Entries.size(), 1u);
    EXPECT_EQ(Captured().Entries[0].Level, LogLevel::Warn);
    EXPECT_EQ(Captured().Entries[0].Text, "value 1,234 of costly");
    EXPECT_EQ(Costly::Formatted, 1);
}

TEST_F(LoggingTest, EachCallWritesItsLevel)
{
    auto logger = LogManager::Instance().GetLogger();
    logger->Trace("t");
    logger->Debug("d");
    logger->Info("i");
    logger->Warn("w");
    logger->Error("e");
    logger->Trace("t{0}", 1);
    logger->Info("i{0}", 1);
    logger->Error("e{0}", 1);
    logger->Log(LogLevel::Fatal, "f{0}", 1);
    const std::vector<std::pair<LogLevel, std::string>> expected = {{LogLevel::Trace, "t"}, {LogLevel::Debug, "d"},
        {LogLevel::Info, "i"}, {LogLevel::Warn, "w"}, {LogLevel::Error, "e"}, {LogLevel::Trace, "t1"},
        {LogLevel::Info, "i1"}, {LogLevel::Error, "e1"}, {LogLevel::Fatal, "f1"}};
    ASSERT_EQ(Captured().Entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Captured().Entries[i].Level, expected[i].first) << i;
        EXPECT_EQ(Captured().Entries[i].Text, expected[i].second) << i;
    }
}

TEST_F(LoggingTest, ExceptionsFollowTheMessageAfterASeparator)
{
    auto logger = LogManager::Instance().GetLogger();
    logger->ErrorException("Failed to save", std::runtime_error("disk full"));
    logger->WarnException("No exception", nullptr);
    ASSERT_EQ(Captured().Entries.size(), 2u);
    EXPECT_EQ(Captured().Entries[0].Level, LogLevel::Error);
    EXPECT_EQ(Captured().Entries[0].Text, "Failed to save - std::runtime_error: disk full");
    EXPECT_EQ(Captured().Entries[1].Text, "No exception - ");
}

TEST_F(LoggingTest, AMalformedFormatIsWrittenWithItsErrorInsteadOfThrowing)
{
    auto logger = LogManager::Instance().GetLogger();
    EXPECT_NO_THROW(logger->Error("missing {1}", 1));
    ASSERT_EQ(Captured().Entries.size(), 1u);
    EXPECT_EQ(Captured().Entries[0].Text.rfind("missing {1} [format error: ", 0), 0u);
}

class EngineLoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _previous = engine::Console::SetSink([this](engine::ConsoleSeverity severity, std::string_view text) {
            std::lock_guard lock(_lock);
            _entries.push_back({severity, std::string(text)});
        });
        LogManager::Instance().SetFactory(std::make_shared<EngineLoggerFactory>());
    }
    void TearDown() override
    {
        engine::Console::SetSink(_previous);
        LogManager::Instance().SetFactory(nullptr);
        LogManager::Instance().SetLogLevel(LogLevel::Trace);
    }
    engine::ConsoleSink _previous;
    std::mutex _lock;
    std::vector<std::pair<engine::ConsoleSeverity, std::string>> _entries;
};

TEST_F(EngineLoggerTest, WritesLevelsToTheConsoleAsMessagesWarningsAndErrors)
{
    auto logger = LogManager::Instance().GetLogger("Pusher");
    EXPECT_EQ(logger, LogManager::Instance().GetLogger()); // one shared logger, whatever the name
    logger->Trace("t");
    logger->Debug("d");
    logger->Info("i");
    logger->Warn("w");
    logger->Error("e");
    logger->Log(LogLevel::Fatal, "f{0}", 1);
    using S = engine::ConsoleSeverity;
    const std::vector<std::pair<S, std::string>> expected
        = {{S::Log, "t"}, {S::Log, "d"}, {S::Log, "i"}, {S::Warning, "w"}, {S::Error, "e"},
            {S::Error, "Attempt to log a new logging level that hasn't been implemented yet - f1"}};
    EXPECT_EQ(_entries, expected);
}

TEST_F(EngineLoggerTest, AppliesTheMinimumLevel)
{
    LogManager::Instance().SetLogLevel(LogLevel::Error);
    auto logger = LogManager::Instance().GetLogger();
    EXPECT_FALSE(logger->IsEnabled(LogLevel::Warn));
    EXPECT_TRUE(logger->IsEnabled(LogLevel::Fatal));
    logger->Warn("dropped");
    logger->Log(LogLevel::Fatal, "fatal {0}", 1);
    ASSERT_EQ(_entries.size(), 1u);
    EXPECT_EQ(_entries[0].first, engine::ConsoleSeverity::Error);
}

std::vector<std::string>& ObservedLines()
{
    static std::vector<std::string> lines;
    return lines;
}

// A factory's own loggers (a test's capture) cannot hide lines from the console's observer, which
// the test run uses to check every line for secrets; the engine logger's lines are seen once.
TEST_F(LoggingTest, LinesOfAnyFactoryReachTheConsoleObserverToo)
{
    ObservedLines().clear();
    const auto previous
        = engine::Console::SetObserver([](std::string_view line) { ObservedLines().emplace_back(line); });
    LogManager::Instance().GetLogger("A")->Warn("captured {0}", 1);
    const auto sink = engine::Console::SetSink([](engine::ConsoleSeverity, std::string_view) {});
    LogManager::Instance().SetFactory(std::make_shared<EngineLoggerFactory>());
    LogManager::Instance().GetLogger("B")->Info("written");
    engine::Console::SetSink(sink);
    engine::Console::SetObserver(previous);

    ASSERT_EQ(Captured().Entries.size(), 1u);
    EXPECT_EQ(Captured().Entries[0].Text, "captured 1");
    EXPECT_EQ(ObservedLines(), (std::vector<std::string> {"captured 1", "written"}));
}

} // namespace
} // namespace ruvo
