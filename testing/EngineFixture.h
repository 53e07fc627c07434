#pragma once

#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "testing/FakeClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ruvo::testing {

// A folder under the system's temporary directory, removed with everything in it when this goes away.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Collects console entries while it lives (and restores the previous sink after). Errors are also echoed to
// stderr, so an unexpected one shows up in the test's output.
class ConsoleCapture {
public:
    struct Entry {
        engine::ConsoleSeverity Severity;
        std::string Message;
    };
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<Entry> Entries() const;
    // Entries of that severity whose message contains the text.
    std::size_t Count(engine::ConsoleSeverity severity, std::string_view containing = {}) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    engine::ConsoleSink _previous;
};

// A fresh world on a fake clock with in-memory preferences and a temporary data folder, for any test that needs
// the engine. Usable on its own; EngineFixture wraps it as a GoogleTest fixture.
class EngineHarness {
public:
    EngineHarness();
    ~EngineHarness();

    engine::World& World() { return *_world; }
    FakeClock& Clock() { return *_clock; }
    engine::Preferences& Preferences() { return *_preferences; }
    const std::filesystem::path& DataFolder() const { return _world->GetApplication().PersistentDataPath(); }
    ConsoleCapture& Console() { return _console; }

    // How far the clock moves before each stepped frame (1/60 s unless a test changes it).
    std::chrono::nanoseconds FrameInterval = std::chrono::nanoseconds(16'666'667);

    // Destroys the world now (its components get their OnDisable and OnDestroy); World() is unusable after.
    void ShutDown() { _world.reset(); }

    // Advances the clock by FrameInterval and steps one frame, count times.
    void StepFrames(int count = 1);
    // Steps frames of FrameInterval until at least this much clock time has passed.
    void AdvanceTime(double seconds);

private:
    ConsoleCapture _console;
    TemporaryFolder _dataFolder;
    std::shared_ptr<FakeClock> _clock;
    std::shared_ptr<engine::Preferences> _preferences;
    std::unique_ptr<engine::World> _world;
};

// The world is shut down in TearDown, while the members of a derived fixture (journals the components write to)
// still exist.
class EngineFixture : public ::testing::Test, public EngineHarness {
protected:
    void TearDown() override { ShutDown(); }
};

} // namespace ruvo::testing
