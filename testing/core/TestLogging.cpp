// Linked into the test binaries of every area above the platform layer: the client's loggers write
// to the engine console for the whole run, as they do in the application, so that the secret-in-log
// check sees every line a test makes the code write (with no factory installed, lines are dropped
// unseen). Tests that need a logger of their own still install one and restore this afterwards.

#include "core/common/EngineLogger.h"
#include "core/common/LogManager.h"

#include <memory>

namespace {

const bool EngineLoggingInstalled = [] {
    ruvo::LogManager::Instance().SetFactory(std::make_shared<ruvo::EngineLoggerFactory>());
    ruvo::LogManager::Instance().SetLogLevel(ruvo::LogLevel::Trace);
    return true;
}();

} // namespace
